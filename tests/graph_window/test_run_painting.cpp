// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A run painted as one primitive against its passes painted one by one: a line
// run gives the same pixels, whatever its density, pens, ends, scale and the
// device pixel ratio; a moment run the same except where more than two of its
// points share a device column (tests/support/merged_columns.h).
#include "graph_window/diagram_painter.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/trace.h"
#include "tests/support/merged_columns.h"
#include "tests/support/pass_by_pass.h"
#include "tests/support/platform_lines.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// The moment rows hold spar::Inputs in a QVariant, which requires this declaration at global
// scope.
Q_DECLARE_METATYPE(spar::Inputs)

namespace {

// Paints at a logical size into an image of size times ratio device pixels: 200 x 130 at 1.5 gives
// 300 x 195. With the ratio set on the image, paintDrawing still works in logical pixels.
QImage painted(const graph::RetainedDrawing& drawing, QSize size, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so without this fill two images could differ where
    // nothing was painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    graph::paintDrawing(painter, drawing, size);
    return image;
}

// Scans row by row and describes the first pixel that differs; an empty string means the images
// are equal. It walks over the size of a, so b must be at least as large, which holds when both
// come from painted() with the same size and ratio.
QString firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2) is %3, pass by pass %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    return {};
}

// At 1.5 the edges of logical pixels can fall in the middle of a device pixel, which whole ratios
// do not produce.
const qreal kRatios[] = {1, 1.5, 2, 3};

}  // namespace

// Both tests paint a recorded drawing and its passByPass expansion at the same size and ratio,
// then compare the pixels. Line runs must match exactly, while moment runs may differ in merged
// columns.
class TestRunPainting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    // Sparse and dense, across the window and beyond it, thin and thick
    // pens, ends inside, outside and equal, scales of either sign.
    void lineRunsAsTheirLines()
    {
        // The fixed seed makes the cases repeatable, so a failing run number can be found again.
        // Adding or removing a draw changes the cases after it.
        QRandomGenerator random(761);
        for (int n = 0; n < 240; ++n) {
            graph::RetainedDrawing d;
            // The magnitude lies between 0.5 and 2000.5 before the sign is applied, so the scale
            // is not zero.
            const float userWidth = float((random.bounded(2) ? 1 : -1) * (0.5 + random.bounded(2000.0)));
            const float userHeight = float((random.bounded(2) ? 1 : -1) * (0.5 + random.bounded(2000.0)));
            d.setUserWidth(userWidth);
            d.setUserHeight(userHeight);
            d.setPenWidth(random.bounded(6));
            graph::LineRun run;
            run.orientation = random.bounded(2) ? graph::Orientation::Vertical : graph::Orientation::Horizontal;
            // Vertical lines are stepped across the width and drawn along the height, horizontal
            // ones the other way round. Start, step and offset are therefore sized by extent, and
            // the ends by along.
            const float extent = run.orientation == graph::Orientation::Vertical ? userWidth : userHeight;
            const float along = run.orientation == graph::Orientation::Vertical ? userHeight : userWidth;
            // Every third case has at most 300 passes and the others up to 20000, which covers
            // separate lines as well as many lines to a pixel. Adding one rules out an empty run.
            const long passes = 1 + long(random.bounded(n % 3 ? 20000 : 300));
            const double span = extent * (0.2 + random.bounded(1.6));
            // The start lies within half an extent of zero and the span reaches up to 1.8 extents
            // in either direction, so runs can leave the window. An extent of 100 with a span of
            // 180 in 300 passes gives a step of 0.6.
            run.loop = {extent * (random.bounded(1.0) - 0.5), span / double(passes) * (random.bounded(2) ? 1 : -1),
                        passes};
            run.offset = random.bounded(2) ? 0.0 : extent * 0.1;
            // Case 0 draws from edge to edge, case 1 gives both ends the same value, and cases 2
            // and 3 pick each end between -0.2 and 1.2 of the length, so a line may start or stop
            // outside the window.
            const int ends = int(random.bounded(4));
            run.from = ends == 0 ? 0 : float(along * (random.bounded(1.4) - 0.2));
            run.to = ends == 0 ? along : ends == 1 ? run.from : float(along * (random.bounded(1.4) - 0.2));
            // Half of the runs keep the default thick settings. In the others the thick pen may
            // turn out thinner than the ordinary one, as both are drawn from 0 to 5.
            if (random.bounded(2)) {
                run.thickEvery = 1 + int(random.bounded(12));
                run.thickPen = int(random.bounded(6));
            }
            const graph::Colour colour = random.bounded(2) ? graph::Colour::Black : graph::Colour::LightGrey;
            d.lineRun(run, colour);
            // The cycles of 4 for the ratio and 5 for the size have no common factor, so within 20
            // cases each ratio meets both sizes.
            const qreal ratio = kRatios[n % 4];
            const QSize size = n % 5 ? QSize(200, 130) : QSize(761, 401);
            const QString problem
                = firstDifference(painted(d, size, ratio), painted(testsupport::passByPass(d), size, ratio));
            // Start and step are printed with 17 significant digits, enough to restore the exact
            // doubles when a failing case is rebuilt by hand.
            QVERIFY2(problem.isEmpty(),
                     qPrintable(QStringLiteral("run %1 (%2 x %3, pen %4, %5 from %6 by %7, %8 passes, offset %9, ")
                                    .arg(n)
                                    .arg(userWidth)
                                    .arg(userHeight)
                                    .arg(d.primitives().front().penWidth)
                                    .arg(run.orientation == graph::Orientation::Vertical ? "vertical" : "horizontal")
                                    .arg(run.loop.start, 0, 'g', 17)
                                    .arg(run.loop.step, 0, 'g', 17)
                                    .arg(passes)
                                    .arg(run.offset)
                                + QStringLiteral("along %1 to %2, thick %3 every %4; %5 x %6 at ratio %7): ")
                                      .arg(run.from)
                                      .arg(run.to)
                                      .arg(run.thickPen)
                                      .arg(run.thickEvery)
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(ratio)
                                + problem));
        }
    }

    void momentRunsAsTheirPoints_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        // By field: GP, pa, fc, pl, pl1, d.
        for (const double overhang : {1.5, 15.0, 50.0, 150.0, 499.0, 600.0, 1990.0, 1e15})
            QTest::newRow(qPrintable(QStringLiteral("overhang %1 m").arg(overhang))) << spar::Inputs{300, 25, 6, overhang, 0.75, 0.45};
        QTest::newRow("pl = pl1 = d = 499 m, fc = 100") << spar::Inputs{300, 25, 100, 499, 499, 499};
        QTest::newRow("inner span 600 m") << spar::Inputs{300, 25, 6, 1.5, 600, 0.45};
        QTest::newRow("inner span 100 m") << spar::Inputs{300, 25, 6, 1.5, 100, 0.45};
        // The field d is half the width that the label names.
        QTest::newRow("centre 2000 m") << spar::Inputs{300, 25, 6, 1.5, 0.75, 1000};
        // GP is smaller than pa here, which turns the sign of the load and so of the moments.
        QTest::newRow("negative load, long centre") << spar::Inputs{25, 300, 6, 3, 2, 40};
    }

    void momentRunsAsTheirPoints()
    {
        QFETCH(spar::Inputs, in);
        spar::SparRecord r;
        double VMIN = 0;
        graph::RetainedDrawing drawing;
        QCOMPARE(spar::CALCUL(r, in), spar::Refusal::None);
        graph::TRACE(r, VMIN, drawing);
        // The expansion does not depend on the window, so one serves all twelve pairs of ratio and
        // size.
        const graph::RetainedDrawing passes = testsupport::passByPass(drawing);
        for (const qreal ratio : kRatios) {
            for (const QSize size : {QSize(761, 401), QSize(240, 150), QSize(1500, 300)}) {
                // The merged columns are worked out from the drawing that still holds its runs,
                // and again for each width and ratio, because these decide how many points share a
                // device column.
                const QString problem = testsupport::unmergedDifference(
                    painted(drawing, size, ratio), painted(passes, size, ratio),
                    testsupport::mergedColumns(drawing.primitives(), size.width(), ratio));
                QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1 x %2 at ratio %3: ")
                                                           .arg(size.width())
                                                           .arg(size.height())
                                                           .arg(ratio)
                                                       + problem));
            }
        }
    }
};

QTEST_MAIN(TestRunPainting)
#include "test_run_painting.moc"
