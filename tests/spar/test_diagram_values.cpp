// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram read at one abscissa: over an attachment the recorded moment and
// both shears, at the ends the ends of their stretches, along a stretch the
// moment's parabola and the shear's straight segment falling by the load per
// metre, and nothing off the half-wing.
#include "spar/diagram_law.h"
#include "tests/support/drawn_record.h"

#include <QTest>

#include <cmath>
#include <limits>

using spar::Station;
using spar::Stretch;

Q_DECLARE_METATYPE(spar::Inputs)
Q_DECLARE_METATYPE(spar::Station)
Q_DECLARE_METATYPE(spar::Stretch)

namespace {

using testsupport::drawnRecord;

const struct {
    const char* name;
    spar::Inputs in;
} kCases[] = {
    {"defaults", {300, 25, 6, 1.5, 0.75, 0.45}},
    {"long inner span", {350, 30, 6, 1.2, 1.0, 0.5}},
    {"short overhang", {280, 22, 6, 0.6, 1.4, 0.35}},
    {"negative load", {25, 300, 6, 1.5, 0.75, 0.45}},
};

// About three pixels of the graph window.
constexpr double kTolerance = 0.01;

}  // namespace

class TestDiagramValues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void overAnAttachment_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<Station>("attachment");
        QTest::addColumn<double>("offset");
        for (const auto& c : kCases)
            for (const Station a : {Station::Strut, Station::Cabane})
                for (const double offset : {0.0, -0.9 * kTolerance, 0.9 * kTolerance})
                    QTest::addRow("%s, %s, %+g", c.name, a == Station::Strut ? "strut" : "cabane", offset)
                        << c.in << a << offset;
    }
    void overAnAttachment()
    {
        QFETCH(spar::Inputs, in);
        QFETCH(Station, attachment);
        QFETCH(double, offset);
        const spar::SparRecord r = drawnRecord(in);
        const bool strut = attachment == Station::Strut;
        const double station = strut ? r.AH : r.AC;

        const auto v = spar::diagramValuesAt(r, station + offset, kTolerance);
        QVERIFY(v);
        QCOMPARE(v->station, attachment);
        QCOMPARE(v->x, station);
        QCOMPARE(v->M, strut ? r.MA : r.MB);
        QCOMPARE(v->T, strut ? r.TAe : r.TBe);
        QCOMPARE(v->Tinboard, strut ? r.TAi : r.TBi);

        // Just beyond the tolerance the stretch's own laws take over.
        const auto beyond = spar::diagramValuesAt(r, station + 1.5 * kTolerance, kTolerance);
        QVERIFY(beyond);
        QCOMPARE(beyond->station, Station::None);
        QCOMPARE(beyond->T, beyond->Tinboard);
    }

    void alongAStretch_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<Stretch>("stretch");
        QTest::addColumn<double>("fraction");  // of the way from the outer end inward
        for (const auto& c : kCases) {
            QTest::addRow("%s, mid inner span", c.name) << c.in << Stretch::Inner << 0.5;
            QTest::addRow("%s, inner span near B", c.name) << c.in << Stretch::Inner << 0.8;
            QTest::addRow("%s, centre", c.name) << c.in << Stretch::Centre << 0.4;
            QTest::addRow("%s, overhang", c.name) << c.in << Stretch::Overhang << 0.3;
        }
    }
    void alongAStretch()
    {
        QFETCH(spar::Inputs, in);
        QFETCH(Stretch, stretch);
        QFETCH(double, fraction);
        const spar::SparRecord r = drawnRecord(in);
        const double pl2 = r.pl2;
        // Outer end, inner end, and the drawn shears there.
        const double outer[] = {r.AC, r.AH, r.CS};
        const double inner[] = {0, r.AC, r.AH};
        const double Touter[] = {r.TBi, r.TAi, 0};
        const double Tinner[] = {0, r.TBe, r.TAe};
        const int k = int(stretch);
        const double i = fraction * (outer[k] - inner[k]);
        const double x = outer[k] - i;

        const auto v = spar::diagramValuesAt(r, x, kTolerance);
        QVERIFY(v);
        QCOMPARE(v->station, Station::None);
        QCOMPARE(v->x, x);

        // Each stretch's moment as a parabola of curvature -pp: through MB at
        // both cabane attachments, through MA and MB, and from 0 at the tip.
        double M = 0;
        switch (stretch) {
        case Stretch::Centre: M = r.MB + r.pp * i * (pl2 - i) / 2; break;
        case Stretch::Inner: M = r.MA + (r.MB - r.MA) * i / r.pl1 + r.pp * i * (r.pl1 - i) / 2; break;
        case Stretch::Overhang: M = -r.pp * i * i / 2; break;
        }
        QVERIFY2(std::fabs(v->M - M) <= 1e-9 * (std::fabs(M) + 1), qPrintable(QString::number(v->M - M)));

        // The shear lies on the drawn segment, which falls by the load per
        // metre inward, up to the rounding of its ends to one decimal.
        const double onSegment = Touter[k] + (Tinner[k] - Touter[k]) * fraction;
        QVERIFY2(std::fabs(v->T - onSegment) <= 1e-9 * (std::fabs(onSegment) + 1), qPrintable(QString::number(v->T - onSegment)));
        QVERIFY(std::fabs(v->T - (Touter[k] - r.pp * i)) <= 0.051);
        QCOMPARE(v->Tinboard, v->T);
    }

    void endsAndBeyond_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        for (const auto& c : kCases)
            QTest::newRow(c.name) << c.in;
    }
    void endsAndBeyond()
    {
        QFETCH(spar::Inputs, in);
        const spar::SparRecord r = drawnRecord(in);

        // The tip carries nothing; the fuselage axis has the centre's peak
        // moment, and the drawn shear comes down to 0 there. Within the
        // tolerance of either, as over its 3-pixel station line, the station
        // itself is read.
        const double half = double(r.AC);
        for (const double offset : {0.0, 0.9 * kTolerance}) {
            const auto tip = spar::diagramValuesAt(r, r.CS - offset, kTolerance);
            QVERIFY(tip);
            QCOMPARE(tip->station, Station::Tip);
            QCOMPARE(tip->x, double(r.CS));
            QCOMPARE(tip->T, 0.0);
            QCOMPARE(tip->Tinboard, 0.0);
            QCOMPARE(tip->M, 0.0);
            const auto axis = spar::diagramValuesAt(r, offset, kTolerance);
            QVERIFY(axis);
            QCOMPARE(axis->station, Station::FuselageAxis);
            QCOMPARE(axis->x, 0.0);
            QCOMPARE(axis->T, 0.0);
            QCOMPARE(axis->Tinboard, 0.0);
            QVERIFY(std::fabs(axis->M - (r.MB + r.pp * half * half / 2)) <= 1e-9 * (std::fabs(r.MB) + 1));
        }
        // Beyond it the overhang's and the centre's own laws.
        const auto nearTip = spar::diagramValuesAt(r, r.CS - 1.5 * kTolerance, kTolerance);
        QVERIFY(nearTip);
        QCOMPARE(nearTip->station, Station::None);
        QVERIFY(nearTip->T != 0);
        const auto nearAxis = spar::diagramValuesAt(r, 1.5 * kTolerance, kTolerance);
        QVERIFY(nearAxis);
        QCOMPARE(nearAxis->station, Station::None);
        QVERIFY(nearAxis->T != 0);

        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (const double x : {-1e-9, -0.1, double(r.CS) + 1e-6, double(r.CS) + 0.1, nan})
            QVERIFY2(!spar::diagramValuesAt(r, x, kTolerance), qPrintable(QString::number(x)));
    }

    // Which station a reading snaps to: the nearest within the tolerance, and
    // where two coincide or are as near, an attachment before an end.
    void stationNear_data()
    {
        QTest::addColumn<double>("AC");
        QTest::addColumn<double>("AH");
        QTest::addColumn<double>("CS");
        QTest::addColumn<double>("x");
        QTest::addColumn<Station>("expected");
        QTest::newRow("on the axis") << 0.45 << 1.2 << 2.7 << 0.0 << Station::FuselageAxis;
        QTest::newRow("near the cabane") << 0.45 << 1.2 << 2.7 << 0.441 << Station::Cabane;
        QTest::newRow("just beyond the tolerance") << 0.45 << 1.2 << 2.7 << 0.4399 << Station::None;
        QTest::newRow("on the tip") << 0.45 << 1.2 << 2.7 << 2.7 << Station::Tip;
        QTest::newRow("nearer the axis than the cabane") << 0.015 << 1.2 << 2.7 << 0.007 << Station::FuselageAxis;
        QTest::newRow("nearer the cabane than the axis") << 0.015 << 1.2 << 2.7 << 0.008 << Station::Cabane;
        QTest::newRow("as near: the cabane") << 0.015625 << 1.2 << 2.7 << 0.0078125 << Station::Cabane;
        QTest::newRow("no centre: the cabane") << 0.0 << 1.2 << 2.7 << 0.0 << Station::Cabane;
        QTest::newRow("no overhang: the strut") << 0.45 << 2.7 << 2.7 << 2.7 << Station::Strut;
        QTest::newRow("between strut and cabane") << 0.45 << 0.46 << 2.7 << 0.456 << Station::Strut;
    }
    void stationNear()
    {
        QFETCH(double, AC);
        QFETCH(double, AH);
        QFETCH(double, CS);
        QFETCH(double, x);
        QFETCH(Station, expected);
        QCOMPARE(spar::stationNear({0, AC, AH, CS}, x, kTolerance), expected);
    }
};

QTEST_GUILESS_MAIN(TestDiagramValues)
#include "test_diagram_values.moc"
