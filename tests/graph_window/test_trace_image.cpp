// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram as the user sees it: the drawing routine's output painted at the
// graph window's client size, checked at a few telling pixels.
#include "graph_window/diagram_painter.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/trace.h"
#include "spar/diagram_law.h"
#include "tests/support/pass_by_pass.h"
#include "tests/support/platform_lines.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(spar::Inputs)

namespace {

const QSize kClient(761, 401);
const spar::Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};

struct Diagram {
    spar::SparRecord record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;

    void trace(const spar::Inputs& in)
    {
        QCOMPARE(spar::CALCUL(record, in), spar::Refusal::None);
        graph::TRACE(record, VMIN, drawing);
    }
    QImage image(QSize size = kClient) const
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        graph::paintDrawing(painter, drawing, size);
        return image;
    }
};

// Pixel of user x (metres) and value v (kg or m.kg) at the defaults' scale.
QPoint at(double x, double v)
{
    const double Y0 = 626.7 * 1.1;
    return QPoint(int(x / double(2.7f) * 761), int((Y0 - v) / 1193.5 * 401));
}

}  // namespace

class TestTraceImage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void defaults_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        const double AC = 0.45f, AH = double(0.45f) + 0.75;
        QTest::newRow("background") << at(0.15, 250) << QColor(255, 224, 192);
        QTest::newRow("fuselage axis") << QPoint(0, 5) << QColor(255, 0, 255);
        QTest::newRow("cabane attachment") << at(AC, 550) << QColor(0, 255, 0);
        QTest::newRow("strut attachment") << at(AH, 550) << QColor(255, 0, 0);
        QTest::newRow("tip") << QPoint(760, 5) << QColor(0, 255, 255);
        QTest::newRow("thick grid at 1 m") << at(1, 550) << QColor(0, 0, 0);
        QTest::newRow("grey line at 300") << at(2.25, 300) << QColor(192, 192, 192);
        QTest::newRow("baseline") << at(2.25, 0) << QColor(0, 0, 255);
        QTest::newRow("strut moment circle") << at(AH + 0.04, -343.7) << QColor(255, 0, 0);
        QTest::newRow("inside the strut circle") << at(AH + 0.02, -343.7) << QColor(255, 224, 192);
        QTest::newRow("cabane moment circle") << at(AC + 0.04, 40.4) << QColor(0, 255, 0);
        QTest::newRow("overhang shear") << at((AH + 2.7) / 2, -458.3 / 2) << QColor(0, 0, 0);
        QTest::newRow("inner span shear") << at((AC + AH) / 2, (626.7 + 397.5) / 2) << QColor(0, 0, 0);
    }
    void defaults()
    {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        Diagram d;
        d.trace(kDefaults);
        const QImage image = d.image();
        QCOMPARE(image.pixelColor(pixel), colour);
    }

    void nothingOfAPreviousDiagramRemains()
    {
        Diagram fresh;
        fresh.trace(kDefaults);
        Diagram again;
        again.trace(spar::Inputs{400, 30, 4, 2.1, 0.5, 0.3});
        again.trace(kDefaults);
        QCOMPARE(again.image(), fresh.image());
    }

    void denseLoopLooksLikeTheFullOne()
    {
        // An overhang of 600 m: 24,001 moment points, drawn as a run of 20,000.
        const spar::Inputs in{300, 25, 6, 600, 0.75, 0.45};
        Diagram dense;
        dense.trace(in);

        // The same drawing with the run replaced by every point of the full loop.
        graph::RetainedDrawing full;
        const spar::SparRecord& r = dense.record;
        const double Y0 = spar::verticalScale(r.TAi, dense.VMIN).Y0;
        const std::vector<graph::Primitive> passes = graph::expandRuns(dense.drawing.primitives());
        for (const graph::Primitive& p : passes) {
            if (p.kind != graph::Primitive::Kind::DotRun) {
                testsupport::drawPrimitive(full, p);
                continue;
            }
            full.setUserWidth(p.userWidth);
            full.setUserHeight(p.userHeight);
            full.setPenWidth(p.penWidth);
            for (double i = 0; i <= r.pl; i += 0.025) {
                const float M = float(spar::momentOnStretch(r, spar::Stretch::Overhang, i));
                full.point({float(r.CS - i), float(Y0 - M)}, p.colour);
            }
        }
        QVERIFY(full.primitives().size() > passes.size() + 4000);
        for (const QSize size : {kClient, QSize(1920, 1080), QSize(200, 120)}) {
            const QImage a = dense.image(size), b = full.primitives().empty() ? QImage() : [&] {
                QImage image(size, QImage::Format_RGB32);
                QPainter painter(&image);
                graph::paintDrawing(painter, full, size);
                return image;
            }();
            int differing = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    differing += a.pixel(x, y) != b.pixel(x, y);
            // A dot more or less where the sampled run and the full loop round
            // to neighbouring pixels; the curve itself is the same.
            QVERIFY2(differing <= 24, qPrintable(QStringLiteral("%1 pixels differ at %2 x %3").arg(differing).arg(size.width()).arg(size.height())));
        }
    }

    void oversizedInputsDrawAWholePicture_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::newRow("overhang 15000 m") << spar::Inputs{300, 25, 6, 15000, 0.75, 0.45};
        QTest::newRow("overhang 1e15 m") << spar::Inputs{300, 25, 6, 1e15, 0.75, 0.45};
        QTest::newRow("load 1e30 kg") << spar::Inputs{1e30, 25, 6, 1.5, 0.75, 0.45};
    }
    void oversizedInputsDrawAWholePicture()
    {
        QFETCH(spar::Inputs, in);
        Diagram d;
        d.trace(in);
        const QImage image = d.image();
        const spar::SparRecord& r = d.record;
        const double Y0 = spar::verticalScale(r.TAi, d.VMIN).Y0;
        const float H = d.drawing.userHeight();
        const int baselineRow = int(Y0 / H * 401);
        // The baseline shows across (the flat overhang shear may lie on one of
        // its rows).
        bool blue = false;
        for (int row = baselineRow - 2; row <= baselineRow + 2; ++row)
            blue = blue || image.pixelColor(380, row) == QColor(0, 0, 255);
        QVERIFY(blue);
        // Grey lines a hundred units apart are far denser than the pixels at
        // these scales: a solid grey band, as the full loop would paint it.
        QCOMPARE(image.pixelColor(200, baselineRow / 2), QColor(192, 192, 192));
        // The moment curve of the overhang shows below the baseline.
        bool curve = false;
        for (int row = baselineRow + 3; row < 401; ++row)
            curve = curve || image.pixelColor(380, row) == QColor(0, 0, 0);
        QVERIFY(curve);
    }
};

QTEST_MAIN(TestTraceImage)
#include "test_trace_image.moc"
