// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window on the offscreen platform: its place and size, what it
// shows after a change, a resize and a yield, and showing it again.
// What the window shows is read back from its backing store, which holds only
// what its paint events painted.
#include "graph_window/form2.h"
#include "tests/support/image_scan.h"
#include "tests/support/event_counter.h"
#include "tests/support/platform_lines.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

using graph::Colour;

namespace {

const QRgb kBackground = qRgb(255, 224, 192);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

QImage shown(Form2& form)
{
    return form.screen()->grabWindow(form.winId()).toImage();
}

using testsupport::columnsWith;
using testsupport::EventCounter;
using testsupport::rowsWith;

bool onlyBackground(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBackground)
                return false;
    return true;
}

}  // namespace

class TestForm2 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void window()
    {
        QWidget main;
        Form2 form(&main);
        QCOMPARE(form.windowTitle(), QStringLiteral("GRAPHIQUE"));
        QCOMPARE(form.objectName(), QStringLiteral("Form2"));
        QVERIFY(form.isWindow());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.size(), QSize(761, 401));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(106, 351));
        const QImage image = shown(form);
        QCOMPARE(image.size(), QSize(761, 401));
        QVERIFY(onlyBackground(image));
    }

    // What a finished drawing routine leaves is shown, and only that: a
    // drawing cleared and drawn again does not keep the earlier one.
    void showsTheDrawingAfterEachChange()
    {
        QWidget main;
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const EventCounter paints(&form, QEvent::Paint);
        graph::RetainedDrawing& d = form.drawing();

        d.line({7.5f, -1}, {7.5f, 16}, Colour::LightRed);
        form.drawingChanged();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 1);
        QCOMPARE(columnsWith(shown(form), 200, kRed), QList<int>{380});

        d.clear();
        d.line({3.75f, -1}, {3.75f, 16}, Colour::LightBlue);
        form.drawingChanged();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 2);
        const QImage redrawn = shown(form);
        QCOMPARE(columnsWith(redrawn, 200, kBlue), QList<int>{190});
        QCOMPARE(columnsWith(redrawn, 200, kRed), QList<int>());

        d.clear();
        form.drawingChanged();
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 3);
        QVERIFY(onlyBackground(shown(form)));
    }

    // The diagram is painted anew at the new size: the middle of the drawing
    // lands on the middle pixel, and a one-pixel line stays one pixel wide.
    void resizeRendersAtNewSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("middleColumn");
        QTest::addColumn<int>("middleRow");

        QTest::newRow("smaller") << QSize(501, 301) << 250 << 150;
        QTest::newRow("larger") << QSize(1001, 601) << 500 << 300;
    }

    void resizeRendersAtNewSize()
    {
        QFETCH(QSize, size);
        QFETCH(int, middleColumn);
        QFETCH(int, middleRow);

        QWidget main;
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        graph::RetainedDrawing& d = form.drawing();
        const float middle = d.userWidth() / 2;
        QCOMPARE(d.userHeight() / 2, middle);
        d.line({middle, -1}, {middle, d.userHeight() + 1}, Colour::LightRed);
        d.line({-1, middle}, {d.userWidth() + 1, middle}, Colour::LightBlue);
        form.drawingChanged();
        QCoreApplication::processEvents();

        form.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), size);
        const QImage image = shown(form);
        QCOMPARE(image.size(), size);
        QCOMPARE(columnsWith(image, 10, kRed), QList<int>{middleColumn});
        QCOMPARE(rowsWith(image, 10, kBlue), QList<int>{middleRow});
    }

    // The drawing routine yields once, midway: what it drew so far must be on
    // screen then, without anything else asking for a repaint.
    void yieldShowsWhatIsDrawnSoFar()
    {
        QWidget main;
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();

        form.drawing().line({7.5f, -1}, {7.5f, 16}, Colour::LightRed);
        // A paint event only copies the image: the line waits for the yield.
        form.repaint();
        QVERIFY(onlyBackground(shown(form)));
        form.drawing().yield();
        QCOMPARE(columnsWith(shown(form), 200, kRed), QList<int>{380});

        // The rest of the drawing, added to what is already shown.
        form.drawing().line({-1, 7.5f}, {16, 7.5f}, Colour::LightBlue);
        form.drawingChanged();
        QCoreApplication::processEvents();
        const QImage image = shown(form);
        QCOMPARE(columnsWith(image, 100, kRed), QList<int>{380});
        QCOMPARE(rowsWith(image, 100, kBlue), QList<int>{200});
    }

    // Closed by the window manager, Qt makes a new platform window on the next
    // show; hidden, it keeps the one it had; minimised, it stays shown and is
    // restored, and the window that had the keyboard gets it back. Either way
    // it comes back once, in its place. (That a window shown again does not
    // take the keyboard shows only under a window manager: the offscreen
    // platform activates every window it shows. The end-to-end test checks it
    // under one.)
    void showAgainIfClosedOrMinimised_data()
    {
        QTest::addColumn<QString>("gone");
        QTest::newRow("closed by the window manager") << QStringLiteral("closed");
        QTest::newRow("hidden") << QStringLiteral("hidden");
        QTest::newRow("minimised") << QStringLiteral("minimised");
    }

    void showAgainIfClosedOrMinimised()
    {
        QFETCH(QString, gone);

        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        if (gone == QStringLiteral("closed"))
            QVERIFY(form.windowHandle()->close());  // as the close button of the frame does
        else if (gone == QStringLiteral("hidden"))
            form.hide();
        else
            form.setWindowState(Qt::WindowMinimized);
        QCOMPARE(form.isVisible(), gone == QStringLiteral("minimised"));
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        const EventCounter shows(form.windowHandle(), QEvent::Show);
        form.showAgainIfClosedOrMinimised();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
        if (gone != QStringLiteral("minimised"))
            QCOMPARE(shows.count, 1);
        QCOMPARE(form.frameGeometry(), frame);
        if (gone == QStringLiteral("minimised"))
            QTRY_VERIFY(main.isActiveWindow());

        const int before = shows.count;
        form.showAgainIfClosedOrMinimised();
        QCOMPARE(shows.count, before);
    }

    // Stale, the diagram is veiled at paint time: every pixel is the drawn
    // one mixed 40 to 60 with the background, the recorded drawing and the
    // image are kept, and the readout's first line says so.
    void staleVeil()
    {
        QWidget main;
        Form2 form(&main);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        graph::RetainedDrawing& d = form.drawing();
        d.line({7.5f, -1}, {7.5f, 16}, Colour::LightBlue);
        form.drawingChanged();
        QCoreApplication::processEvents();
        QCOMPARE(columnsWith(shown(form), 200, kBlue), QList<int>{380});
        const unsigned long long revision = d.revision();

        const EventCounter paints(&form, QEvent::Paint);
        form.setStale(true);
        QVERIFY(form.isStale());
        QTRY_COMPARE(paints.count, 1);
        const QImage veiled = shown(form);
        const QColor bg(kBackground);
        const QRgb mixed = qRgb(qRound(0.6 * bg.red()), qRound(0.6 * bg.green()), qRound(0.6 * bg.blue() + 0.4 * 255));
        const QRgb line = veiled.pixel(380, 200);
        QVERIFY(std::abs(qRed(line) - qRed(mixed)) <= 2 && std::abs(qGreen(line) - qGreen(mixed)) <= 2
                && std::abs(qBlue(line) - qBlue(mixed)) <= 2);
        QCOMPARE(veiled.pixel(10, 10), kBackground);  // the background under its own colour
        QCOMPARE(d.revision(), revision);
        QCOMPARE(d.primitives().size(), std::size_t(1));

        form.setStale(false);
        QTRY_COMPARE(paints.count, 2);
        QCOMPARE(columnsWith(shown(form), 200, kBlue), QList<int>{380});
    }
};

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
