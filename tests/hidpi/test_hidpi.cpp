// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows on a screen of twice the density (scale factor 2, offscreen):
// the main window keeps its layout in logical pixels and shows every caption
// whole; the diagram is painted at device resolution, its pens twice as wide in
// device pixels and nothing blurred or enlarged from a low-resolution image.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_texts.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kRatio = 2;

using testsupport::child;

// What the widget paints, in device pixels. (On the offscreen platform a screen
// grab of a scaled window comes back at its logical size.)
QImage rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRect deviceRect(const QRect& logical)
{
    return QRect(logical.topLeft() * kRatio, logical.size() * kRatio);
}

int count(const QImage& image, const QRect& area, QRgb rgb)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

int inkOf(const QImage& image, const QRect& area, QRgb background)
{
    return area.width() * area.height() - count(image, area, background);
}

// The run of pixels of one colour through (x, y), along a row or a column.
struct Run {
    int start = 0;
    int length = 0;
};

Run runThrough(const QImage& image, int x, int y, bool alongRow)
{
    const QRgb rgb = image.pixel(x, y);
    const int limit = alongRow ? image.width() : image.height();
    const auto at = [&](int i) { return alongRow ? image.pixel(i, y) : image.pixel(x, i); };
    int first = alongRow ? x : y;
    int last = first;
    while (first > 0 && at(first - 1) == rgb)
        --first;
    while (last + 1 < limit && at(last + 1) == rgb)
        ++last;
    return {first, last - first + 1};
}

QList<Run> runsInRow(const QImage& image, int y, QRgb rgb)
{
    QList<Run> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != rgb)
            continue;
        const Run run = runThrough(image, x, y, true);
        runs.append(run);
        x = run.start + run.length;
    }
    return runs;
}

}  // namespace

class TestHiDpi : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        MainWindowTest::initTestCase();
        QCOMPARE(qApp->devicePixelRatio(), kRatio);
    }

    void init()
    {
        MainWindowTest::init();
        QCOMPARE(form->devicePixelRatio(), kRatio);
    }

    // The sizes stay in logical pixels, on a screen of twice as many.
    void windowSizes()
    {
        Form2& graph = form->graphWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        QCOMPARE(form->size(), QSize(683, 226));
        QCOMPARE(graph.size(), QSize(761, 401));
        QCOMPARE(form->windowHandle()->devicePixelRatio(), kRatio);
        QCOMPARE(graph.windowHandle()->devicePixelRatio(), kRatio);
    }

    // Each coloured box fills its own place, scaled to device pixels.
    void coloursWhereTheControlsStand_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        using testsupport::kResults;
        QTest::newRow("Label1") << "Label1" << testsupport::kTitleColour;
        QTest::newRow("Label3") << "Label3" << kResults[1].background;
        QTest::newRow("Label4") << "Label4" << kResults[2].background;
        QTest::newRow("Label9") << "Label9" << kResults[7].background;
        for (int i = 0; i < 9; ++i) {
            const QByteArray name = "S(" + QByteArray::number(i) + ")";
            QTest::newRow(name.constData()) << QString::fromLatin1(name) << testsupport::kResultColour;
        }
    }
    void coloursWhereTheControlsStand()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        const QWidget* w = child<QWidget>(*form, name);
        const QRect box = deviceRect(QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()));
        const QImage shot = rendered(*form);
        const int filled = count(shot, box, colour.rgb());
        QVERIFY2(filled * 2 >= box.width() * box.height(),
                 qPrintable(QStringLiteral("%1: %2 of %3 device pixels").arg(name).arg(filled).arg(box.width() * box.height())));
    }

    // A caption is whole when its box shows as much ink as the same label with
    // room to spare. Clipping would show less.
    void noCaptionIsClipped()
    {
        testsupport::clickOk(*form);
        int checked = 0;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisible())
                continue;
            ++checked;
            QLabel twin(label->text());
            twin.setFont(label->font());
            twin.setPalette(label->palette());
            twin.setAutoFillBackground(label->autoFillBackground());
            twin.setFrameStyle(label->frameStyle());
            twin.setAlignment(label->alignment());
            twin.setMargin(label->margin());
            twin.setIndent(label->indent());
            // An even widening keeps centred text on the same fraction of a pixel.
            twin.setFixedSize(label->width() + 400, label->height());

            const QRgb background = label->palette().color(label->backgroundRole()).rgb();
            const QImage shown = rendered(*label);
            const QImage whole = rendered(twin);
            QCOMPARE(shown.size(), label->size() * kRatio);
            QCOMPARE(whole.size(), twin.size() * kRatio);
            const int shownInk = inkOf(shown, deviceRect(label->contentsRect()), background);
            const int wholeInk = inkOf(whole, deviceRect(twin.contentsRect()), background);
            QVERIFY2(wholeInk > 0, qPrintable(label->objectName()));
            QVERIFY2(shownInk == wholeInk, qPrintable(QStringLiteral("%1 \"%2\": %3 of %4 ink pixels shown")
                                                          .arg(label->objectName(), label->text())
                                                          .arg(shownInk)
                                                          .arg(wholeInk)));
        }
        QVERIFY(checked >= 25);  // the title, the 15 other captions and the 9 results
    }

    void diagramAtDeviceResolution()
    {
        Form2& graph = form->graphWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        testsupport::clickOk(*form);
        const spar::SparRecord& r = form->record();

        const QRgb blue = qRgb(0, 0, 255);
        QImage shot;
        QTRY_VERIFY((shot = rendered(graph), count(shot, shot.rect(), blue) > 0));
        QCOMPARE(shot.size(), QSize(1522, 802));

        // Nothing but the palette's colours and the background: no line is
        // smoothed, and no image was enlarged with interpolation.
        const QSet<QRgb> palette{qRgb(255, 224, 192), qRgb(0, 0, 0),   qRgb(192, 192, 192), blue,
                                 qRgb(0, 255, 0),     qRgb(0, 255, 255), qRgb(255, 0, 0),   qRgb(255, 0, 255)};
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!palette.contains(shot.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("colour %1 at %2, %3")
                                         .arg(QColor(shot.pixel(x, y)).name())
                                         .arg(x)
                                         .arg(y)));

        // The diagram's scale in device pixels: metres across, and values down
        // from the top edge, which stands for |TAi| x 1.1 in a height of
        // (|TAi| + |VMIN|) x 1.1.
        const double top = std::abs(r.TAi) * 1.1;
        const double height = float((std::abs(r.TAi) + std::abs(std::min(r.MA, r.TAe))) * 1.1);
        const auto column = [&](double metres) { return int(std::floor(metres / r.ENV * 761 * kRatio)); };
        const auto rowOf = [&](double value) { return int(std::floor((top - value) / height * 401 * kRatio)); };

        // Near the top edge only the vertical lines cross: the highest grey line
        // and the shear diagram lie lower, even with their pens' widths.
        const int row = 10 * kRatio;
        QVERIFY(row + 4 < rowOf(std::max(r.TAi, std::floor(top / 100) * 100)));

        // Station lines have pen 3: six device pixels.
        const Run green = runThrough(shot, column(r.AC), row, true);
        const Run red = runThrough(shot, column(r.AH), row, true);
        QCOMPARE(shot.pixel(column(r.AC), row), qRgb(0, 255, 0));
        QCOMPARE(shot.pixel(column(r.AH), row), qRgb(255, 0, 0));
        QCOMPARE(green.length, 6);
        QCOMPARE(red.length, 6);

        // The grid of tenths: pen 1 (two device pixels) and, at whole metres, 2 (four).
        const QList<Run> grid = runsInRow(shot, row, qRgb(0, 0, 0));
        QVERIFY(grid.size() > 20);
        int thin = 0, thick = 0;
        for (const Run& run : grid) {
            QVERIFY2(run.length == 2 || run.length == 4, qPrintable(QString::number(run.length)));
            (run.length == 2 ? thin : thick) += 1;
        }
        QVERIFY(thin > 0 && thick > 0);

        // The baseline has pen 3: six device pixels high, through the
        // baseline's height, between two grid lines.
        const int baseline = rowOf(0);
        const int between = column(0.15);
        QCOMPARE(shot.pixel(between, baseline), blue);
        const Run base = runThrough(shot, between, baseline, false);
        QCOMPARE(base.length, 6);

        // Drawn at device resolution, edges fall on odd device pixels too; an
        // image enlarged from logical pixels has every edge on an even one.
        bool odd = base.start % 2 || green.start % 2 || red.start % 2;
        for (const Run& run : grid)
            odd = odd || run.start % 2;
        QVERIFY(odd);
    }
};

int main(int argc, char* argv[])
{
    // The whole run on a screen of twice the density; read when the
    // application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // as the program does
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
