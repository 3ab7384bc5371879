// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation checked against the beam itself: the half-wing solved here by
// the force method (equilibrium plus one compatibility condition), not by the
// program's own steps. Moments are positive when sagging, reactions upward.
#include "spar/spar.h"

#include <QTest>

#include <cmath>

namespace {

struct BeamSolution {
    double MA, MB;  // moments at the strut and cabane attachments
    double RA, RB;  // upward reactions
};

// Half-beam from the symmetry plane x = 0 (slope zero there) to the tip x = L,
// cabane support at xB = d, strut support at xA = d + pl1, uniform load w.
// Both supports are level, so the slope integrates to zero between them:
//   integral over [xB, xA] of theta = integral over [0, xA] of M(s) (xA - max(s, xB)) ds = 0
// M is linear in the reactions; with RA + RB = w L this fixes them.
BeamSolution solveHalfBeam(double w, double pl, double pl1, double d)
{
    const double xB = d, xA = d + pl1, L = d + pl1 + pl;
    const auto Mload = [&](double s) { return -w * (L - s) * (L - s) / 2; };
    const auto mA = [&](double s) { return s < xA ? xA - s : 0.0; };
    const auto mB = [&](double s) { return s < xB ? xB - s : 0.0; };
    const auto weight = [&](double s) { return xA - std::max(s, xB); };
    // Simpson's rule is exact for these cubic pieces.
    const auto integrate = [&](auto f, double a, double b) {
        const int n = 64;
        const double h = (b - a) / n;
        double sum = f(a) + f(b);
        for (int k = 1; k < n; ++k)
            sum += f(a + k * h) * (k % 2 ? 4 : 2);
        return sum * h / 3;
    };
    const auto C = [&](auto m) {
        const auto g = [&](double s) { return m(s) * weight(s); };
        return integrate(g, 0, xB) + integrate(g, xB, xA);
    };
    const double C0 = C(Mload), CA = C(mA), CB = C(mB);
    // C0 + RA CA + RB CB = 0 and RA + RB = w L.
    const double RA = (-C0 - w * L * CB) / (CA - CB);
    const double RB = w * L - RA;
    return {Mload(xA), Mload(xB) + RA * (xA - xB), RA, RB};
}

}  // namespace

class TestBeamPhysics : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheBeam_data()
    {
        QTest::addColumn<double>("GP");
        QTest::addColumn<double>("pa");
        QTest::addColumn<double>("fc");
        QTest::addColumn<double>("pl");
        QTest::addColumn<double>("pl1");
        QTest::addColumn<double>("d");
        QTest::newRow("defaults") << 300.0 << 25.0 << 6.0 << 1.5 << 0.75 << 0.45;
        QTest::newRow("HM-14 like") << 250.0 << 20.0 << 5.5 << 1.8 << 0.6 << 0.4;
        QTest::newRow("long inner span") << 350.0 << 30.0 << 6.0 << 1.2 << 1.0 << 0.5;
        QTest::newRow("short inner span") << 320.0 << 28.0 << 6.0 << 1.4 << 0.3 << 0.45;
        QTest::newRow("heavy two-seater") << 400.0 << 35.0 << 4.4 << 2.0 << 1.2 << 0.55;
        QTest::newRow("short overhang") << 280.0 << 22.0 << 6.0 << 0.6 << 1.4 << 0.35;
    }
    void agreesWithTheBeam()
    {
        QFETCH(double, GP);
        QFETCH(double, pa);
        QFETCH(double, fc);
        QFETCH(double, pl);
        QFETCH(double, pl1);
        QFETCH(double, d);

        spar::SparRecord r;
        QCOMPARE(spar::CALCUL(r, spar::Inputs{GP, pa, fc, pl, pl1, d}), spar::Refusal::None);

        const double halfSpan = d + pl1 + pl;
        const double w = (GP - pa) * fc / (2 * halfSpan);
        const BeamSolution beam = solveHalfBeam(w, pl, pl1, d);

        // Each rounding is at most 0.05; the rounded MA enters MB through pl1 /
        // (2 pl1 + 3 pl2), and MA and MB enter the shears divided by pl1. The
        // single-precision lengths add a few ten-thousandths.
        const double slack = 2e-3;
        const double tolMB = 0.05 + 0.025 + slack;
        const double tolTAi = 0.05 + (tolMB + 0.05) / pl1;
        const double tolRA = 0.05 + 0.05 + tolTAi + slack;
        const double tolRB = 0.05 + (0.05 + tolTAi) + 0.05 + slack;

        QVERIFY2(std::fabs(r.MA - beam.MA) <= 0.05 + slack, qPrintable(QStringLiteral("MA %1 vs %2").arg(r.MA).arg(beam.MA)));
        QVERIFY2(std::fabs(r.MB - beam.MB) <= tolMB, qPrintable(QStringLiteral("MB %1 vs %2").arg(r.MB).arg(beam.MB)));
        // The calculation's reactions are the forces on the spar's supports, downward.
        QVERIFY2(std::fabs(r.RA + beam.RA) <= tolRA, qPrintable(QStringLiteral("RA %1 vs %2").arg(r.RA).arg(-beam.RA)));
        QVERIFY2(std::fabs(r.RB + beam.RB) <= tolRB, qPrintable(QStringLiteral("RB %1 vs %2").arg(r.RB).arg(-beam.RB)));
        QVERIFY2(std::fabs(2 * (r.RA + r.RB) + (GP - pa) * fc) <= 10 * 0.05 + slack,
                 qPrintable(QStringLiteral("balance %1").arg(2 * (r.RA + r.RB) + (GP - pa) * fc)));
    }
};

QTEST_GUILESS_MAIN(TestBeamPhysics)
#include "test_beam_physics.moc"
