// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The cursor as drawn and as a screen reader finds it: where its readout box
// goes (beside the line, inside the window), what it paints, and the focusable
// child that carries its readout as its accessible name and its abscissa as
// its value.
#include "graph_window/accessible_factory.h"
#include "graph_window/cursor_overlay.h"
#include "graph_window/diagram_cursor.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

class TestCursorOverlay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { graph::installAccessibleFactory(); }

    void placement_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("box");
        const QSize text(120, 50);  // a box of 130 x 60 with its border and padding
        const QSize window(761, 401);
        QTest::newRow("right of the line") << 100 << window << QRect(105, 4, 130, 60);
        QTest::newRow("at the axis") << 0 << window << QRect(5, 4, 130, 60);
        QTest::newRow("last that fits on the right") << 626 << window << QRect(631, 4, 130, 60);
        QTest::newRow("left of the line near the tip") << 627 << window << QRect(493, 4, 130, 60);
        QTest::newRow("at the tip") << 760 << window << QRect(626, 4, 130, 60);
        // Too narrow for either side: moved in from the edges, over the line.
        QTest::newRow("narrow window") << 70 << QSize(140, 401) << QRect(0, 4, 130, 60);
        QTest::newRow("low window") << 100 << QSize(761, 62) << QRect(105, 2, 130, 60);
    }
    void placement()
    {
        QFETCH(int, column);
        QFETCH(QSize, window);
        QFETCH(QRect, box);
        const graph::CursorOverlay overlay = graph::cursorOverlay(column, QSize(120, 50), window);
        QCOMPARE(overlay.box, box);
        QCOMPARE(overlay.line, QRect(column, 0, 1, window.height()));
        QVERIFY(QRect(QPoint(0, 0), window).contains(overlay.box));
        QVERIFY(overlay.box.contains(overlay.text));
        QCOMPARE(overlay.text.size(), QSize(120, 50));
    }

    void painting()
    {
        QImage image(761, 401, QImage::Format_RGB32);
        image.fill(qRgb(255, 224, 192));
        const QString text = QStringLiteral("x = 1.20 m (attache de hauban)\nT EXT. = -458.3 kg\nT INT. = 626.7 kg\nM = -343.7 mkg");
        QFont font;
        const graph::CursorOverlay overlay = graph::cursorOverlay(338, graph::readoutSize(text, font), image.size());
        QPainter painter(&image);
        painter.setFont(font);
        graph::paintCursorOverlay(painter, overlay, text);
        painter.end();

        const QRgb blue = qRgb(0, 0, 128);
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixel(338, y), blue);
        QCOMPARE(image.pixel(337, 200), qRgb(255, 224, 192));
        QCOMPARE(image.pixel(339, 200), qRgb(255, 224, 192));
        // The box: its border in the line's colour, white inside, text in black.
        const QRect box = overlay.box;
        QCOMPARE(image.pixel(box.topLeft()), blue);
        QCOMPARE(image.pixel(box.bottomRight()), blue);
        QCOMPARE(image.pixel(box.left() + 2, box.bottom() - 2), qRgb(255, 255, 255));
        int dark = 0;
        for (int y = overlay.text.top(); y <= overlay.text.bottom(); ++y)
            for (int x = overlay.text.left(); x <= overlay.text.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 64;
        QVERIFY(dark > 100);
        // The text is measured with the font it is written in: four lines.
        QVERIFY(overlay.text.height() >= 4 * QFontMetrics(font).height());
    }

    void accessibleChild()
    {
        QWidget window;
        window.resize(761, 401);
        graph::DiagramCursor cursor(&window);
        QSignalSpy asked(&cursor, &graph::DiagramCursor::placeRequested);
        QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(&cursor);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Slider);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(&window));

        // Each reading sets the name, which has Qt send NameChanged (seen by
        // the end-to-end test on the accessibility bus: offscreen, Qt hands
        // such events to no one).
        cursor.setReading(1.2, 0, 2.7, QStringLiteral("x = 1.20 m"), QRect(338, 0, 140, 401));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("x = 1.20 m"));
        QCOMPARE(cursor.geometry(), QRect(338, 0, 140, 401));

        QAccessibleValueInterface* const value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toDouble(), 1.2);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), 2.7);
        value->setCurrentValue(0.5);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toDouble(), 0.5);
        value->setCurrentValue(QStringLiteral("pas un nombre"));
        QCOMPARE(asked.count(), 1);
    }
};

QTEST_MAIN(TestCursorOverlay)
#include "test_cursor_overlay.moc"
