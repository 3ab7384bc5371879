// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Windows stay reachable. The placement itself on a table of frames; then
// windows at the graph window's and the main window's given places on a small
// offscreen screen (1600 x 1200 at a scale factor of 2: 800 x 600 logical,
// with the platform's 2-pixel frames).
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "main_window/window_placement.h"
#include "tests/support/platform_lines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

using mainwin::reachablePlace;

class TestWindowPlacement : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }
    void placement_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        const QRect screen(0, 0, 800, 600);
        QTest::newRow("fits") << QRect(43, 66, 687, 230) << screen << QPoint(43, 66);
        QTest::newRow("fits exactly") << QRect(0, 0, 800, 600) << screen << QPoint(0, 0);
        QTest::newRow("past the bottom and right")
            << QRect(106, 351, 765, 405) << screen << QPoint(800 - 765, 600 - 405);
        QTest::newRow("one pixel past the right") << QRect(1, 10, 800, 20) << screen << QPoint(0, 10);
        QTest::newRow("left of the area") << QRect(-30, 100, 200, 100) << screen << QPoint(0, 100);
        QTest::newRow("above the area") << QRect(100, -5, 200, 100) << screen << QPoint(100, 0);
        QTest::newRow("wider than the area") << QRect(300, 50, 900, 100) << screen << QPoint(0, 50);
        QTest::newRow("larger than the area") << QRect(300, 250, 900, 700) << screen << QPoint(0, 0);
        const QRect belowPanel(0, 30, 800, 570);
        QTest::newRow("under a top panel") << QRect(43, 10, 687, 230) << belowPanel << QPoint(43, 30);
        QTest::newRow("taller than the area under a panel") << QRect(43, 100, 687, 580) << belowPanel << QPoint(43, 30);
        const QRect second(800, 0, 1024, 768);
        QTest::newRow("on a second screen") << QRect(1700, 700, 200, 100) << second << QPoint(1624, 668);
    }
    void placement()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(reachablePlace(frame, available), place);
        const QRect moved(place, frame.size());
        if (frame.width() <= available.width() && frame.height() <= available.height())
            QVERIFY(available.contains(moved));
    }

    void windowsOnASmallScreen_data()
    {
        QTest::addColumn<QRect>("given");  // frame position, client size
        QTest::addColumn<QString>("expected");
        QTest::newRow("graph window") << QRect(106, 351, 761, 401) << QStringLiteral("against the bottom right");
        QTest::newRow("main window") << QRect(43, 66, 683, 226) << QStringLiteral("as given");
        QTest::newRow("larger than the screen") << QRect(20, 20, 900, 700) << QStringLiteral("top left");
    }
    void windowsOnASmallScreen()
    {
        QFETCH(QRect, given);
        QFETCH(QString, expected);
        const QRect screen(0, 0, 800, 600);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), screen);
        QWidget window;
        window.move(given.topLeft());
        window.resize(given.size());
        mainwin::keepReachable(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame counts: the platform draws one around the client area.
        const QSize frame = window.windowHandle()->frameGeometry().size();
        QVERIFY(frame.width() > given.width() && frame.height() > given.height());
        QPoint place = given.topLeft();
        if (expected == QStringLiteral("against the bottom right"))
            place = QPoint(screen.width() - frame.width(), screen.height() - frame.height());
        else if (expected == QStringLiteral("top left"))
            place = QPoint(0, 0);
        QTRY_COMPARE(window.windowHandle()->frameGeometry().topLeft(), place);
        QCOMPARE(window.frameGeometry().topLeft(), place);
        QCOMPARE(window.size(), given.size());  // moved, never resized

        // Shown again after a close, from 400 pixels lower: kept inside again,
        // its bottom edge on the screen's.
        window.close();
        window.move(given.topLeft() + QPoint(0, 400));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int top = frame.height() > screen.height() ? 0 : screen.height() - frame.height();
        QTRY_COMPARE(window.windowHandle()->frameGeometry().topLeft(), QPoint(place.x(), top));
    }

    // The program's windows as they start: the main window fits and stays in
    // its given place; the graph window's frame would pass the screen's bottom
    // and right edges and stands against them instead.
    void programWindows()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Form2& graph = form.graphWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&graph));
        QCOMPARE(form.windowHandle()->frameGeometry().topLeft(), QPoint(43, 66));
        const QRect frame = graph.windowHandle()->frameGeometry();
        QCOMPARE(frame.bottomRight(), QPoint(799, 599));
        QCOMPARE(graph.size(), QSize(761, 401));
    }
};

int main(int argc, char* argv[])
{
    // The platform argument splits at ':', so the file is named from its folder.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0,
                 "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QDir::setCurrent(cwd);
    TestWindowPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_placement.moc"
