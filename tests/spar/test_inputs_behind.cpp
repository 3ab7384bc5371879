// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The inputs behind the quantity a refusal arose at: those it names, and a
// check that the others cannot bring it about (changing one of them leaves
// the refusal as it was).
#include "spar/inputs_behind.h"
#include "spar/spar.h"

#include <QTest>

#include <limits>

using spar::Inputs;
using spar::InputSet;

// Feeds calculate inputs it must refuse and hands the quantity it reports, with those same inputs,
// to inputsBehind, whose answer must equal the set written in the row. Each input outside that set
// is then altered alone and the calculation repeated.
Q_DECLARE_METATYPE(spar::Inputs)
Q_DECLARE_METATYPE(spar::InputSet)

namespace {

// Walked by one index with kMembers below, so both must keep the same order.
constexpr double Inputs::*kAll[] = {&Inputs::GP, &Inputs::pa, &Inputs::fc, &Inputs::pl, &Inputs::pl1, &Inputs::d};
constexpr bool InputSet::*kMembers[] = {&InputSet::GP, &InputSet::pa, &InputSet::fc,
                                        &InputSet::pl, &InputSet::pl1, &InputSet::d};

InputSet lengths() { return {false, false, false, true, true, true}; }
InputSet all() { return {true, true, true, true, true, true}; }

}  // namespace

class TestInputsBehind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refusals_data()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<InputSet>("named");
        // The half-span is pl + pl1 + d: -0.75 + 0.75 + 0 = 0.
        QTest::newRow("zero half-span") << Inputs{300, 25, 6, -0.75, 0.75, 0} << lengths();
        QTest::newRow("zero inner span") << Inputs{300, 25, 6, 1.5, 0, 0.45} << InputSet{.pl1 = true};
        // The divisor is 2 x pl1 + 3 x pl2 with pl2 = 2 x d: -3 + 3 = 0, while the half-span stays
        // at 0.5.
        QTest::newRow("zero moment divisor") << Inputs{300, 25, 6, 1.5, -1.5, 0.5} << InputSet{.pl1 = true, .d = true};
        QTest::newRow("pl2 beyond single") << Inputs{300, 25, 6, 1.5, 0.75, 2e38} << InputSet{.d = true};
        // Here pl2 = 3e38 still fits a single, whose limit is about 3.4e38; three times it does
        // not.
        QTest::newRow("3 x pl2 beyond single") << Inputs{300, 25, 6, 1.5, 0.75, 1.5e38} << InputSet{.d = true};
        QTest::newRow("ENV beyond single") << Inputs{300, 25, 6, 3.4e38, 3.4e38, 0.45} << lengths();
        QTest::newRow("2 x ENV beyond single") << Inputs{300, 25, 6, 3e38, 0.75, 0.45} << lengths();
        // The two huge lengths cancel in the half-span, leaving the strut's d + pl1 to overflow.
        // With GP, pa and fc all 0, the load (GP - pa) x fc stays 0 whichever one becomes 1.
        QTest::newRow("strut station beyond single") << Inputs{0, 0, 0, -1e39, 1e39, 0.45} << lengths();
        // GP - pa = 2e308 overflows even a double.
        QTest::newRow("load per metre") << Inputs{1e308, -1e308, 6, 1.5, 0.75, 0.45} << all();
        QTest::newRow("tiny inner span") << Inputs{300, 25, 6, 1.5, 1e-300, 0.45} << all();
        QTest::newRow("huge load factor") << Inputs{300, 25, 1e300, 1.5, 0.75, 0.45} << all();
        QTest::newRow("diagram height") << Inputs{8e38, 0, 1, 1, 1, 1e-10} << all();
        QTest::newRow("infinite mass and distance") << Inputs{inf, 25, 6, 1.5, 0.75, -inf}
                                                    << InputSet{.GP = true, .d = true};
    }
    void refusals()
    {
        QFETCH(Inputs, in);
        QFETCH(InputSet, named);
        spar::SparRecord record;
        const spar::Outcome outcome = spar::calculate(record, in);
        QVERIFY(outcome.refusal != spar::Refusal::None);
        QCOMPARE(spar::inputsBehind(outcome.quantity, in), named);
        if (outcome.quantity == spar::Quantity::Input)
            return;
        // An input not named, changed, leaves the refusal where it was.
        for (std::size_t i = 0; i < std::size(kAll); ++i) {
            // Rows naming all six inputs skip every pass, so they check the naming only.
            if (named.*kMembers[i])
                continue;
            Inputs changed = in;
            // Scaling would leave a 0 unchanged, so it becomes 1 instead.
            changed.*kAll[i] = in.*kAll[i] == 0 ? 1 : in.*kAll[i] * 1.5;
            const spar::Outcome again = spar::calculate(record, changed);
            QCOMPARE(again.refusal, outcome.refusal);
            QCOMPARE(again.quantity, outcome.quantity);
        }
    }

    void none() { QCOMPARE(spar::inputsBehind(spar::Quantity::None, Inputs{}), InputSet{}); }
};

QTEST_GUILESS_MAIN(TestInputsBehind)
#include "test_inputs_behind.moc"
