// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The classic captioned frame of the results, at the results frame's size and
// colour with a row placed 15 pixels down as the first row is: a few pixels
// of its four sides, the break behind the caption, and the children's fonts.
#include "main_window/captioned_frame.h"
#include "tests/support/platform_lines.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

namespace {

const QColor kBackground(255, 224, 192);

}  // namespace

class TestCaptionedFrame : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;
    CaptionedFrame* frame = nullptr;
    QLabel* row = nullptr;

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }
    void init()
    {
        window = new QWidget;
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(8);
        window->setFont(font);
        window->resize(340, 230);
        frame = new CaptionedFrame(QStringLiteral("RÉSULTATS :"), window);
        frame->setGeometry(10, 10, 311, 206);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, kBackground);
        frame->setPalette(palette);
        frame->setAutoFillBackground(true);
        row = new QLabel(QStringLiteral("Demi-envergure utile (m) : "), frame);
        row->setGeometry(5, 15, 251, 16);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup() { delete window; }

    void sides()
    {
        const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int ratio = qRound(image.devicePixelRatio());
        const auto at = [&](int x, int y) { return QColor(image.pixel(x * ratio, y * ratio)); };
        const int w = frame->width();
        const int h = frame->height();
        const int top = frame->borderTop();
        const QRect gap = frame->captionGap();

        // The line runs at half the caption's height, above the first row.
        QCOMPARE(top, frame->fontMetrics().height() / 2);
        QVERIFY(top < row->y());
        const QColor line = at(0, h / 2);
        QVERIFY(line != kBackground);
        for (const QPoint p : {QPoint(0, top + 1), QPoint(0, row->y() + 2), QPoint(0, h - 3),  // left
                               QPoint(w - 2, top + 2), QPoint(w - 2, h / 2),                   // right
                               QPoint(8, h - 2), QPoint(w / 2, h - 2),                         // bottom
                               QPoint(1, top), QPoint(gap.right() + 4, top), QPoint(w - 10, top)})  // top
            QVERIFY2(at(p.x(), p.y()) == line, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        // Inside the border and above its top line: the frame's own colour.
        QCOMPARE(at(4, h / 2), kBackground);
        QCOMPARE(at(w - 10, top - 2), kBackground);
        QCOMPARE(at(w / 2, h - 4), kBackground);
        // Broken behind the caption: no stretch of the line between the
        // gap's ends, where the caption's letters stand.
        int onLine = 0;
        for (int x = gap.left() + 1; x < gap.right(); ++x)
            onLine += at(x, top) == line;
        QVERIFY(onLine < gap.width() / 4);
        int ink = 0;
        for (int y = 0; y < gap.height(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x)
                ink += at(x, y) != kBackground;
        QVERIFY(ink > 20);  // the caption is drawn
    }

    void childrenKeepTheirFonts()
    {
        QVERIFY(frame->styleSheet().isEmpty());
        QCOMPARE(row->font(), window->font());
        QCOMPARE(frame->font(), window->font());
        QCOMPARE(frame->title(), QStringLiteral("RÉSULTATS :"));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestCaptionedFrame test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_captioned_frame.moc"
