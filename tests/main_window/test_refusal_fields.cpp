// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Which fields a refused calculation names, in which order: every field the
// failing quantity is computed from, those far outside ordinary magnitudes
// first. Inputs as the fields read them, computed as OK computes them.
#include "main_window/refusal_fields.h"
#include "main_window/refusal_message.h"
#include "spar/spar.h"

#include <QTest>

#include <array>
#include <vector>

using mainwin::Field;

// Makes the expected lists usable as a typed column of the data table. It stands outside the
// unnamed namespace because the macro specializes a Qt template, which has to be done at global
// scope.
Q_DECLARE_METATYPE(std::vector<mainwin::Field>)

namespace {

using Readings = std::array<double, mainwin::kFieldCount>;

// The defaults, indexed by Field, with one or two changed.
Readings defaults() { return {300, 1.5, 0.75, 0.45, 6, 25}; }
// Takes the readings by value and returns the changed copy, so calls nest to alter several fields:
// the innermost starts from the defaults and each outer one adds its own change.
Readings with(Field f, double v, Readings r = defaults())
{
    r[std::size_t(f)] = v;
    return r;
}

mainwin::RefusalMessage refused(const Readings& r)
{
    // Picks values by enumerator, since the calculation's argument order (GP, pa, fc, pl, pl1, d)
    // is its own and need not match the array's.
    const auto at = [&r](Field f) { return r[std::size_t(f)]; };
    spar::SparRecord record;
    const spar::Outcome outcome = spar::calculate(
        record, {at(Field::GP), at(Field::pa), at(Field::fc), at(Field::pl), at(Field::pl1), at(Field::d)});
    return mainwin::refusalMessage(outcome, r);
}

}  // namespace

class TestRefusalFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void named_data()
    {
        using F = Field;
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<std::vector<Field>>("fields");
        // The order used among fields that are equally ordinary or equally far out. A mass of
        // 1e307 is far out but already first, so its row expects this list unchanged.
        const std::vector<Field> screen{F::GP, F::pa, F::pl, F::pl1, F::d, F::fc};
        QTest::newRow("inner span 1e-300") << with(F::pl1, 1e-300)
                                           << std::vector<Field>{F::pl1, F::GP, F::pa, F::pl, F::d, F::fc};
        QTest::newRow("load factor 1e300") << with(F::fc, 1e300)
                                           << std::vector<Field>{F::fc, F::GP, F::pa, F::pl, F::pl1, F::d};
        QTest::newRow("mass 1e307") << with(F::GP, 1e307) << screen;
        // Both 1e307 and 1e-4 are far out, so both go first and keep their screen order between
        // them: GP, then pl1.
        QTest::newRow("mass 1e307, inner span 1e-4")
            << with(F::pl1, 1e-4, with(F::GP, 1e307)) << std::vector<Field>{F::GP, F::pl1, F::pa, F::pl, F::d, F::fc};
        QTest::newRow("zero inner span") << with(F::pl1, 0) << std::vector<Field>{F::pl1};
        // -0.75 + 0.75 + 0 gives 0. None of the three counts as far out, zero included, so they
        // stay in screen order.
        QTest::newRow("distances cancel")
            << with(F::d, 0, with(F::pl1, 0.75, with(F::pl, -0.75))) << std::vector<Field>{F::pl, F::pl1, F::d};
        // 0.0005 * 2 * 3 is 0.003, rounded to single after each step; pl1 is minus half of that,
        // about -0.0015, so twice pl1 cancels it exactly. Only d lies below 1e-3, which puts it
        // before pl1.
        QTest::newRow("moment divisor zero, tiny cabane distance")
            << with(F::d, 0.0005, with(F::pl1, -double(float(double(float(0.0005 * 2)) * 3)) / 2))
            << std::vector<Field>{F::d, F::pl1};
        // 2e38 still fits in single precision, whose limit is about 3.4e38; twice that value does
        // not.
        QTest::newRow("cabane distance beyond single") << with(F::d, 2e38) << std::vector<Field>{F::d};
        QTest::newRow("overhang beyond single") << with(F::pl, 3e38) << std::vector<Field>{F::pl, F::pl1, F::d};
    }
    void named()
    {
        QFETCH(Readings, readings);
        QFETCH(std::vector<Field>, fields);
        const mainwin::RefusalMessage message = refused(readings);
        QVERIFY(!message.cause.isEmpty());
        QCOMPARE(message.fields, fields);
        // Every named field's caption is in the text, in the same order.
        qsizetype at = 0;
        for (const Field f : fields) {
            const qsizetype found = message.text().indexOf(mainwin::fieldCaption(f), at);
            // A missing caption gives -1 and fails here, as does one found again at the previous
            // position. Since the search starts at 0, the first caption may not open the text
            // either.
            QVERIFY2(found > at, qPrintable(mainwin::fieldCaption(f)));
            at = found;
        }
    }

    void farFromOrdinary_data()
    {
        // Magnitude decides, not sign. Both limits, 1e-3 and 1e6, still count as ordinary, and so
        // does zero although it is below the lower one.
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("far");
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("1e-3") << 1e-3 << false;
        QTest::newRow("below 1e-3") << -0.00099 << true;
        QTest::newRow("1e6") << -1e6 << false;
        QTest::newRow("beyond 1e6") << 1000000.5 << true;
        QTest::newRow("default mass") << 300.0 << false;
    }
    void farFromOrdinary()
    {
        QFETCH(double, value);
        QFETCH(bool, far);
        QCOMPARE(mainwin::farFromOrdinary(value), far);
    }

    void headings()
    {
        // One named field gets the singular heading; several get the one that announces an order.
        QVERIFY(refused(with(Field::pl1, 0)).text().contains(QStringLiteral("Corrigez le champ :")));
        QVERIFY(refused(with(Field::pl1, 1e-300)).text().contains(QStringLiteral("Vérifiez les champs, dans cet ordre :")));
    }
};

// Runs without a GUI application, so the code tested here must not create widgets.
QTEST_GUILESS_MAIN(TestRefusalFields)
#include "test_refusal_fields.moc"
