// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer readout against the drawing: the values read along the shear
// segments and at the moment points are those drawn there, a pixel column reads
// the abscissa the painter puts in it, and the graph window asks its readout
// for that abscissa only over the drawing and only when it has one.
#include "graph_window/diagram_painter.h"
#include "graph_window/form2.h"
#include "graph_window/readout.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/trace.h"
#include "graph_window/user_mapping.h"
#include "spar/diagram_law.h"
#include "tests/support/platform_lines.h"

#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <cmath>

using graph::Colour;
using graph::Primitive;
using Kind = graph::Primitive::Kind;

// QVariant must know the type, since addColumn and QFETCH pass the rows through it. The macro
// specialises a Qt template, so it stays outside the namespaces.
Q_DECLARE_METATYPE(spar::Inputs)

namespace {

// About three pixels of the graph window.
constexpr double kTolerance = 0.01;

// Keeps the arguments of the last call and answers with a text made from x, so a test can check
// both what the window asked and that it passed the answer on unchanged.
class FakeReadout final : public graph::Readout {
public:
    QString textAt(double x, double tolerance) const override
    {
        askedX = x;
        askedTolerance = tolerance;
        return QStringLiteral("x = %1").arg(x);
    }
    spar::StationAbscissae stations() const override { return {0, 0.45, 1.2, 2.7}; }
    // Mutable because textAt is const. An abscissa over the drawing is zero or more, so -1 means
    // textAt has not been called.
    mutable double askedX = -1;
    mutable double askedTolerance = -1;
};

}  // namespace

class TestReadout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void readsWhatIsDrawn_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::newRow("defaults") << spar::Inputs{300, 25, 6, 1.5, 0.75, 0.45};
        QTest::newRow("long inner span") << spar::Inputs{350, 30, 6, 1.2, 1.0, 0.5};
        QTest::newRow("negative load") << spar::Inputs{25, 300, 6, 1.5, 0.75, 0.45};
    }
    void readsWhatIsDrawn()
    {
        // CALCUL fills the record, TRACE draws from it, and the same record is then read back by
        // diagramValuesAt, so drawing and readout are compared on one set of figures.
        QFETCH(spar::Inputs, in);
        spar::SparRecord r;
        double VMIN = 0;
        graph::RetainedDrawing drawing;
        QCOMPARE(spar::CALCUL(r, in), spar::Refusal::None);
        graph::TRACE(r, VMIN, drawing);
        // The drawing's y grows downwards from the top, so a value is Y0 minus y: with a baseline
        // of 689.37, a shear of 626.7 is drawn at y = 62.67.
        const double Y0 = spar::verticalScale(r.TAi, VMIN).Y0;
        // The shear jumps at both attachments and has two values there, so samples within the
        // tolerance of either are left out.
        const auto nearAttachment = [&](double x) {
            return std::fabs(x - r.AC) <= kTolerance || std::fabs(x - r.AH) <= kTolerance;
        };

        int segments = 0;
        int points = 0;
        // TRACE records a loop as one run; expanding it gives the single points that the
        // Kind::Point branch looks for.
        for (const Primitive& p : graph::expandRuns(drawing.primitives())) {
            // The grid lines are black as well but vertical, so unequal ends in x leave just the
            // shear segments.
            if (p.kind == Kind::Line && p.colour == Colour::Black && p.a.x != p.b.x) {
                ++segments;
                for (const double f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
                    const double x = p.a.x + f * (p.b.x - p.a.x);
                    if (nearAttachment(x))
                        continue;
                    // The segment is straight, so the drawn value at fraction f comes from
                    // interpolating between its ends.
                    const double drawn = Y0 - (p.a.y + f * (p.b.y - p.a.y));
                    const auto v = spar::diagramValuesAt(r, x, kTolerance);
                    QVERIFY(v);
                    QVERIFY2(std::fabs(v->T - drawn) <= 2e-3, qPrintable(QStringLiteral("T %1 drawn %2 at %3").arg(v->T).arg(drawn).arg(x)));
                }
            } else if (p.kind == Kind::Point && !nearAttachment(p.a.x)) {
                ++points;
                const double drawn = Y0 - p.a.y;
                const auto v = spar::diagramValuesAt(r, p.a.x, kTolerance);
                QVERIFY(v);
                QVERIFY2(std::fabs(v->M - drawn) <= 2e-3, qPrintable(QStringLiteral("M %1 drawn %2 at %3").arg(v->M).arg(drawn).arg(p.a.x)));
            }
        }
        // These counts keep the test from passing on a drawing that lacks the shear or the
        // moments, where the loop would compare nothing.
        QCOMPARE(segments, 3);
        QVERIFY(points > 100);
    }

    void columnReadsThePaintedAbscissa_data()
    {
        // Three widths by four abscissae give twelve rows, two of the abscissae being the
        // attachments of the default inputs as the record holds them.
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("x");
        for (const int width : {761, 500, 1283})
            for (const double x : {double(0.45f), double(0.45f) + 0.75, 0.8231, 2.6})
                QTest::addRow("%d px, x = %g", width, x) << width << x;
    }
    void columnReadsThePaintedAbscissa()
    {
        QFETCH(int, width);
        QFETCH(double, x);
        const float userWidth = 2.7f;
        graph::RetainedDrawing drawing;
        drawing.setUserWidth(userWidth);
        drawing.setPenWidth(1);
        // The line spans the default height of 15, so it crosses pixel row 10, the one searched
        // below. Its x is narrowed to float, which is why the comparisons narrow it too.
        drawing.line({float(x), 0}, {float(x), 15}, Colour::LightRed);
        QImage image(width, 20, QImage::Format_RGB32);
        QPainter painter(&image);
        graph::paintDrawing(painter, drawing, image.size());
        // Painting has to be finished before the pixels are read.
        painter.end();

        QList<int> red;
        for (int c = 0; c < width; ++c)
            if (image.pixel(c, 10) == qRgb(255, 0, 0))
                red.append(c);
        // A pen of one pixel must colour exactly one column; this also guards the call to front().
        QCOMPARE(red.size(), 1);
        const int column = red.front();
        const graph::AxisMapping across = graph::UserMapping(userWidth, 15, image.size()).x();
        // A column covers its left edge but not its right one. At 761 pixels for 2.7 m, x = 2.6
        // falls at 732.8, hence in column 732, which reads from about 2.597 to 2.601.
        QVERIFY(across.toUser(column) <= double(float(x)));
        QVERIFY(double(float(x)) < across.toUser(column + 1));
    }

    void windowAsksItsReadout()
    {
        QWidget main;
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.drawing().setUserWidth(2.7f);
        const QPoint middle(232, 200);
        QVERIFY(form.readoutAt(middle).isEmpty());

        // The form takes ownership, so a plain pointer is kept for looking at the recorded
        // arguments. It is not used once setReadout(nullptr) has replaced the readout.
        auto owned = std::make_unique<FakeReadout>();
        const FakeReadout* const readout = owned.get();
        form.setReadout(std::move(owned));
        const QString text = form.readoutAt(middle);
        // Pixel 232 of 761 over 2.7 m is about 0.823 m, and the tolerance of three pixels about
        // 0.0106 m.
        QCOMPARE(readout->askedX, 232.0 / 761 * double(2.7f));
        QCOMPARE(readout->askedTolerance, 3.0 / 761 * double(2.7f));
        QCOMPARE(text, QStringLiteral("x = %1").arg(readout->askedX));

        // Each point lies one pixel beyond a different edge of the 761 by 401 drawing, whose last
        // column is 760 and last row 400.
        for (const QPoint outside : {QPoint(-1, 200), QPoint(761, 200), QPoint(232, -1), QPoint(232, 401)})
            QVERIFY(form.readoutAt(outside).isEmpty());

        // The tooltip shows the readout's text where the pointer rests.
        QHelpEvent rest(QEvent::ToolTip, middle, form.mapToGlobal(middle));
        QVERIFY(QCoreApplication::sendEvent(&form, &rest));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), text);

        // Without a readout the tooltip event is left unanswered.
        form.setReadout(nullptr);
        QVERIFY(form.readoutAt(middle).isEmpty());
        // A Qt event starts out accepted, so finding it not accepted shows that the form ignored
        // it.
        QHelpEvent again(QEvent::ToolTip, middle, form.mapToGlobal(middle));
        QCoreApplication::sendEvent(&form, &again);
        QVERIFY(!again.isAccepted());
    }
};

// The test shows a widget and a tooltip, so it needs a full QApplication.
QTEST_MAIN(TestReadout)
#include "test_readout.moc"
