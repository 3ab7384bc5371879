// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The spar calculation: the defaults variable by variable, the rounding, the
// single-precision values reaching the results, and the refused inputs.
#include "spar/spar.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

using spar::ARRONDI;
using spar::CALCUL;
using spar::Inputs;
using spar::Refusal;
using spar::SparRecord;

// Qt Test stores data columns as meta-types, so these let addColumn() and QFETCH carry the spar
// types.
Q_DECLARE_METATYPE(spar::Refusal)
Q_DECLARE_METATYPE(spar::Inputs)
Q_DECLARE_METATYPE(spar::Quantity)

namespace {

// In the order GP, pa, fc, pl, pl1, d. The load is (300 - 25) x 6 = 1650 and the half-span 2.7.
const Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};

// Works on its own copy, so kDefaults stays as it is and each case differs from it in one named
// field.
Inputs with(Inputs in, double Inputs::*field, double value)
{
    in.*field = value;
    return in;
}

}  // namespace

class TestCalcul : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        SparRecord r;
        QCOMPARE(CALCUL(r, kDefaults), Refusal::None);
        QCOMPARE(r.pl, 1.5);
        QCOMPARE(r.pl1, 0.75);
        // pl2 and ENV are the nearest single values: just below 0.9, just above 2.7.
        QCOMPARE(r.pl2, 0.9f);
        // QCOMPARE on floating-point values is approximate, so a strict comparison is needed to
        // show on which side of the decimal the stored single lies.
        QVERIFY(double(r.pl2) < 0.9);
        QCOMPARE(r.ENV, 2.7f);
        QVERIFY(double(r.ENV) > 2.7);
        // The load per metre divides by the single 2 x ENV, not by 5.4.
        QCOMPARE(r.pp, 1650.0 / double(5.4f));
        // 1650 is (300 - 25) x 6. The two quotients differ by about two parts in a hundred
        // million, small but enough to change a rounded result, as singleHalfSpanReachesResults()
        // shows.
        QVERIFY(r.pp != 1650.0 / 5.4);
        // From here on the values are rounded to one decimal, and the reactions are differences of
        // the rounded shears: -458.3 - 626.7 = -1085.0 and 397.5 - 137.5 = 260.
        QCOMPARE(r.MA, -343.7);
        QCOMPARE(r.MB, 40.4);
        QCOMPARE(r.TAe, -458.3);
        QCOMPARE(r.TAi, 626.7);
        QCOMPARE(r.TBe, 397.5);
        QCOMPARE(r.TBi, 137.5);
        QCOMPARE(r.RA, -1085.0);
        // RB is held in single precision, unlike RA, hence the float literal: QCOMPARE wants both
        // sides of one type.
        QCOMPARE(r.RB, 260.0f);
        // The stations belong to the drawing, not to the calculation.
        QCOMPARE(r.AC, 0.0f);
        QCOMPARE(r.CS, 0.0f);
    }

    void arrondi_data()
    {
        QTest::addColumn<double>("N");
        QTest::addColumn<double>("expected");
        // A half goes towards plus infinity, not away from zero: 0.25 gives 0.3 but -0.25 gives
        // -0.2.
        QTest::newRow("0.25 up") << 0.25 << 0.3;
        QTest::newRow("-0.25 up") << -0.25 << -0.2;
        QTest::newRow("-0.06") << -0.06 << -0.1;
        QTest::newRow("0.04") << 0.04 << 0.0;
        QTest::newRow("-0.05 to zero") << -0.05 << 0.0;
        // The double nearest to 0.35 lies slightly below it, so it is no true half and goes down.
        // The one nearest to 0.45 lies slightly above and goes up.
        QTest::newRow("0.35 just below") << 0.35 << 0.3;
        QTest::newRow("0.45") << 0.45 << 0.5;
        QTest::newRow("whole") << -1085.0 << -1085.0;
        QTest::newRow("-0") << -0.0 << 0.0;
    }
    void arrondi()
    {
        QFETCH(double, N);
        QFETCH(double, expected);
        const double result = ARRONDI(N);
        QCOMPARE(result, expected);
        // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is looked at apart. A set bit is
        // accepted for a result that is really below zero.
        QVERIFY2(!std::signbit(result) || result < 0, "never a negative zero");
    }

    void zeroLoadGivesZeros_data()
    {
        QTest::addColumn<Inputs>("in");
        // Either factor of (GP - pa) x fc can be zero. Both cases are accepted calculations, not
        // refusals.
        QTest::newRow("equal masses") << with(kDefaults, &Inputs::pa, 300);
        QTest::newRow("zero load factor") << with(kDefaults, &Inputs::fc, 0);
    }
    void zeroLoadGivesZeros()
    {
        QFETCH(Inputs, in);
        SparRecord r;
        QCOMPARE(CALCUL(r, in), Refusal::None);
        // The cast on RB gives the list a single element type, which a braced list in a range-for
        // needs.
        for (const double v : {r.pp, r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi, r.RA, double(r.RB)}) {
            QCOMPARE(v, 0.0);
            QVERIFY(!std::signbit(v) || v == 0);
        }
        // The lengths do not depend on the load, so the half-span is still filled in.
        QCOMPARE(r.ENV, 2.7f);
    }

    void heavierWingReversesSigns()
    {
        SparRecord forward, reversed;
        QCOMPARE(CALCUL(forward, kDefaults), Refusal::None);
        QCOMPARE(CALCUL(reversed, Inputs{25, 300, 6, 1.5, 0.75, 0.45}), Refusal::None);
        // The load goes from 275 x 6 to -275 x 6 over the same span. pp is not rounded to a tenth,
        // so it mirrors without the allowance made below.
        QCOMPARE(reversed.pp, -forward.pp);
        // The two arrays must list the same quantities in the same order, since they are compared
        // index by index.
        const double f[] = {forward.MA, forward.MB, forward.TAe, forward.TAi, forward.TBe, forward.TBi, forward.RA, forward.RB};
        const double b[] = {reversed.MA, reversed.MB, reversed.TAe, reversed.TAi, reversed.TBe, reversed.TBi, reversed.RA, reversed.RB};
        for (int i = 0; i < 8; ++i) {
            // Halves round upward, so a mirrored value may differ by one tenth.
            QVERIFY2(std::fabs(f[i] + b[i]) <= 0.1 + 1e-9, qPrintable(QString::number(i)));
            // A zero has no opposite sign to look for, so it is let through.
            QVERIFY(f[i] == 0 || std::signbit(f[i]) != std::signbit(b[i]));
        }
    }

    void singleHalfSpanReachesResults()
    {
        // With ENV held as exactly 2.7 the load per metre would be 306.17777...;
        // the single ENV gives 306.17777237..., and MA falls on the other side
        // of a rounding boundary: -344.4, not -344.5.
        SparRecord r;
        QCOMPARE(CALCUL(r, with(kDefaults, &Inputs::GP, 300.56)), Refusal::None);
        QCOMPARE(r.MA, -344.4);
        // Shows that the case really sits on the boundary: 275.56 x 6 / 5.4 x 1.125 is 344.45, and
        // with a double 5.4 it rounds to -344.5. Without this line the check above could pass
        // whatever precision ENV had.
        QVERIFY(ARRONDI(-(275.56 * 6 / 5.4) * 1.5 * 1.5 / 2) == -344.5);
    }

    void refusals_data()
    {
        using Q = spar::Quantity;
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<Refusal>("expected");
        QTest::addColumn<spar::Quantity>("quantity");
        // The inner span is zero here as well, so this row also fixes which refusal comes first.
        QTest::newRow("all distances zero") << Inputs{300, 25, 6, 0, 0, 0} << Refusal::ZeroHalfSpan << Q::ENV;
        // Negative lengths are not refused as such; -0.75 + 0.75 + 0 makes the half-span zero
        // while the inner span is not.
        QTest::newRow("distances cancel") << Inputs{300, 25, 6, -0.75, 0.75, 0} << Refusal::ZeroHalfSpan << Q::ENV;
        QTest::newRow("inner span zero") << with(kDefaults, &Inputs::pl1, 0) << Refusal::ZeroInnerSpan << Q::pl1;
        // pl2 is twice d, here 1.0, and the divisor 2 pl1 + 3 pl2 becomes -3 + 3 = 0. The
        // half-span is 0.5, so the earlier check does not catch it.
        QTest::newRow("moment divisor zero")
            << Inputs{300, 25, 6, 1.5, -1.5, 0.5} << Refusal::ZeroMomentDivisor << Q::momentDivisor;
        QTest::newRow("infinite mass") << with(kDefaults, &Inputs::GP, inf) << Refusal::NonFiniteInput << Q::Input;
        QTest::newRow("NaN load factor") << with(kDefaults, &Inputs::fc, nan) << Refusal::NonFiniteInput << Q::Input;
        QTest::newRow("-inf distance") << with(kDefaults, &Inputs::d, -inf) << Refusal::NonFiniteInput << Q::Input;
        // The largest single is about 3.4e38. Here d fits, and so does the half-span, but pl2 = 2
        // d = 4e38 does not.
        QTest::newRow("pl2 beyond single") << with(kDefaults, &Inputs::d, 2e38) << Refusal::LengthOutOfRange << Q::pl2;
        QTest::newRow("ENV beyond single")
            << Inputs{300, 25, 6, 3.4e38, 3.4e38, 0.45} << Refusal::LengthOutOfRange << Q::ENV;
        // The half-span of 3e38 fits in a single and its double, 6e38, does not.
        QTest::newRow("2 x ENV beyond single")
            << with(kDefaults, &Inputs::pl, 3e38) << Refusal::LengthOutOfRange << Q::span;
        // pl2 is 3e38 and twice the half-span is 3e38, both within range; three times pl2 is 9e38,
        // so this term is the first to fail.
        QTest::newRow("3 x pl2 beyond single")
            << with(kDefaults, &Inputs::d, 1.5e38) << Refusal::LengthOutOfRange << Q::centreTerm;
        // GP - pa is 2e308, beyond the largest double of about 1.8e308, though both inputs are
        // finite.
        QTest::newRow("load per metre overflows")
            << Inputs{1e308, -1e308, 6, 1.5, 0.75, 0.45} << Refusal::ForceOutOfRange << Q::pp;
        QTest::newRow("moment at A overflows")
            << Inputs{1e308, 0, 1, 1.5, 0.75, 0.45} << Refusal::ForceOutOfRange << Q::MA;
        QTest::newRow("large mass, shear overflows")
            << with(kDefaults, &Inputs::GP, 1e307) << Refusal::ForceOutOfRange << Q::TAi;
        // The values held as doubles take this load easily. RB, near 9e39, is the one that must
        // fit in a single.
        QTest::newRow("RB beyond single") << with(kDefaults, &Inputs::GP, 1e40) << Refusal::ForceOutOfRange << Q::RB;
        QTest::newRow("tiny inner span")
            << with(kDefaults, &Inputs::pl1, 1e-300) << Refusal::ForceOutOfRange << Q::RB;
        QTest::newRow("huge load factor")
            << with(kDefaults, &Inputs::fc, 1e300) << Refusal::ForceOutOfRange << Q::RB;
        // The moments, some hundreds, are divided by pl1 to give the shears. With 1e-307 the
        // quotient passes the largest double; with the 1e-300 of the earlier row it still fits,
        // and RB fails instead.
        QTest::newRow("inboard shear at A overflows")
            << with(kDefaults, &Inputs::pl1, 1e-307) << Refusal::ForceOutOfRange << Q::TAi;
        QTest::newRow("diagram height beyond single")
            << Inputs{8e38, 0, 1, 1, 1, 1e-10} << Refusal::ForceOutOfRange << Q::diagramValue;
        // The first two lengths cancel, leaving a half-span of 0.45, and there is no load. What
        // remains out of range is the strut station, at d + pl1 = 1e39.
        QTest::newRow("strut station beyond single")
            << Inputs{0, 0, 0, -1e39, 1e39, 0.45} << Refusal::LengthOutOfRange << Q::diagramStation;
    }
    void refusals()
    {
        QFETCH(Inputs, in);
        QFETCH(Refusal, expected);
        QFETCH(spar::Quantity, quantity);
        SparRecord r;
        // Fills the record with known results first, so that a refused run which had already
        // written some of its values would be noticed.
        QCOMPARE(CALCUL(r, kDefaults), Refusal::None);
        const SparRecord before = r;
        QCOMPARE(CALCUL(r, in), expected);
        // A refusal leaves the previous results whole.
        QCOMPARE(r.MA, before.MA);
        QCOMPARE(r.RB, before.RB);
        QCOMPARE(r.ENV, before.ENV);
        QCOMPARE(r.pp, before.pp);
        // Where it arose, told by the same calculation.
        const spar::Outcome outcome = spar::calculate(r, in);
        // The second call uses the record the first refusal left, so both entry points are held to
        // the same refusal and to leaving it untouched.
        QCOMPARE(outcome.refusal, expected);
        QCOMPARE(outcome.quantity, quantity);
        QCOMPARE(r.MA, before.MA);
    }

    // Telling where a refusal arose changes nothing of an accepted calculation.
    void calculateGivesTheSameResults_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::newRow("defaults") << kDefaults;
        QTest::newRow("another aircraft") << Inputs{350, 30, 5.7, 1.2, 0.9, 0.5};
        QTest::newRow("wing heavier") << Inputs{25, 300, 6, 1.5, 0.75, 0.45};
        QTest::newRow("large load") << Inputs{4e38, 0, 1, 1, 1, 1e-10};
    }
    void calculateGivesTheSameResults()
    {
        QFETCH(Inputs, in);
        SparRecord byCalcul;
        SparRecord byCalculate;
        QCOMPARE(CALCUL(byCalcul, in), Refusal::None);
        const spar::Outcome outcome = spar::calculate(byCalculate, in);
        QCOMPARE(outcome.refusal, Refusal::None);
        QCOMPARE(outcome.quantity, spar::Quantity::None);
        // Compares bytes, so it covers every field without naming them and allows none of the
        // tolerance of QCOMPARE. A last-bit difference or a zero of the other sign would fail.
        QCOMPARE(std::memcmp(&byCalcul, &byCalculate, sizeof(SparRecord)), 0);
    }

    void largeButRepresentableLoadIsComputed()
    {
        // Half the load of the "diagram height" refusal: every value fits.
        SparRecord r;
        QCOMPARE(CALCUL(r, Inputs{4e38, 0, 1, 1, 1, 1e-10}), Refusal::None);
        // RB is widened from single, and an overflow there would stay infinite as a double, so the
        // check holds for it too.
        for (const double v : {r.pp, r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi, r.RA, double(r.RB)})
            QVERIFY(std::isfinite(v));
    }
};

// No GUI application is created: the calculation needs no window platform.
QTEST_GUILESS_MAIN(TestCalcul)
#include "test_calcul.moc"
