// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The largest shear and moment of the diagram and where they stand: checked
// against the figures of the results for the defaults, and against a dense
// sampling of the diagram read along the whole half-span.
#include "spar/diagram_extremes.h"
#include "tests/support/drawn_record.h"

#include <QTest>

#include <cmath>

using spar::Side;
using spar::Station;

Q_DECLARE_METATYPE(spar::Inputs)
Q_DECLARE_METATYPE(spar::Station)
Q_DECLARE_METATYPE(spar::Side)

using testsupport::drawnRecord;

class TestDiagramExtremes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void extremes_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<double>("T");
        QTest::addColumn<Station>("Tstation");
        QTest::addColumn<Side>("Tside");
        QTest::addColumn<double>("M");
        QTest::addColumn<Station>("Mstation");
        // The results of the defaults: TAi = 626.7 inboard of the strut, MA = -343.7 on it.
        QTest::newRow("defaults") << spar::Inputs{300, 25, 6, 1.5, 0.75, 0.45} << 626.7 << Station::Strut
                                  << Side::Inboard << -343.7 << Station::Strut;
        QTest::newRow("negative load") << spar::Inputs{25, 300, 6, 1.5, 0.75, 0.45} << -626.7 << Station::Strut
                                       << Side::Inboard << 343.7 << Station::Strut;
        // A wide centre: TBe = -772.6 outboard of the cabane, MB = -362.8 on it.
        QTest::newRow("wide centre") << spar::Inputs{300, 25, 6, 0.3, 0.5, 2.0} << -772.6 << Station::Cabane
                                     << Side::Outboard << -362.8 << Station::Cabane;
        // A short overhang: the inner span sags more than either support holds.
        // Its parabola, from MA = -3.2 to MB = -51.8 under pp = 634.615 kg/m,
        // peaks 0.42341 m inboard of the strut: 53.688 mkg at x = 0.7766 m.
        QTest::newRow("inner span peak") << spar::Inputs{300, 25, 6, 0.1, 1.0, 0.2} << -365.9 << Station::Cabane
                                         << Side::Outboard << 53.688 << Station::None;
        // Nothing anywhere: the first station, the fuselage axis.
        QTest::newRow("no load") << spar::Inputs{300, 300, 6, 1.5, 0.75, 0.45} << 0.0 << Station::FuselageAxis
                                 << Side::Outboard << 0.0 << Station::FuselageAxis;
    }
    void extremes()
    {
        QFETCH(spar::Inputs, in);
        QFETCH(double, T);
        QFETCH(Station, Tstation);
        QFETCH(Side, Tside);
        QFETCH(double, M);
        QFETCH(Station, Mstation);
        const spar::SparRecord r = drawnRecord(in);
        const spar::DiagramExtreme shear = spar::largestShear(r);
        const spar::DiagramExtreme moment = spar::largestMoment(r);

        QCOMPARE(shear.value, T);
        QCOMPARE(shear.station, Tstation);
        QCOMPARE(shear.side, Tside);
        QCOMPARE(shear.x, spar::abscissaOf(spar::stationAbscissae(r), Tstation));
        QVERIFY2(std::fabs(moment.value - M) <= 1e-3, qPrintable(QString::number(moment.value, 'g', 17)));
        QCOMPARE(moment.station, Mstation);
        if (Mstation != Station::None)
            QCOMPARE(moment.x, spar::abscissaOf(spar::stationAbscissae(r), Mstation));
        else
            QVERIFY(std::fabs(moment.x - 0.7766) <= 1e-4);

        // Read along the half-span at 20,000 places, stations included, no
        // value of the diagram is larger (but for the rounding of MA), and
        // the extremes are read where they are said to stand.
        const auto read = [&](double x) { return spar::diagramValuesAt(r, x, 0); };
        double largestT = 0;
        double largestM = 0;
        const int n = 20'000;
        for (int k = 0; k <= n + 4; ++k) {
            const double x = k <= n ? double(r.CS) * k / n : spar::stationAbscissae(r)[k - n - 1];
            const auto v = read(x);
            QVERIFY(v);
            largestT = std::fmax(largestT, std::fmax(std::fabs(v->T), std::fabs(v->Tinboard)));
            largestM = std::fmax(largestM, std::fabs(v->M));
        }
        QCOMPARE(largestT, std::fabs(shear.value));
        // The overhang's own moment, unrounded, comes within 0.05 of MA just
        // outboard of the strut, where the diagram marks MA as rounded.
        QVERIFY2(largestM <= std::fabs(moment.value) + 0.05 + 1e-9 && std::fabs(moment.value) - largestM <= 1e-6 * (largestM + 1),
                 qPrintable(QStringLiteral("%1 sampled, %2 said").arg(largestM, 0, 'g', 17).arg(moment.value, 0, 'g', 17)));
        const auto atMoment = read(moment.x);
        QVERIFY(atMoment);
        QVERIFY(std::fabs(atMoment->M - moment.value) <= 1e-9 * (std::fabs(moment.value) + 1));
        const auto atShear = read(shear.x);
        QVERIFY(atShear);
        QCOMPARE(shear.side == Side::Inboard ? atShear->Tinboard : atShear->T, shear.value);
    }
};

QTEST_GUILESS_MAIN(TestDiagramExtremes)
#include "test_diagram_extremes.moc"
