// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window moved to a screen of another density (two offscreen
// screens, of device pixel ratios 1 and 2): its image is painted anew at the
// new ratio, not enlarged from the old one.
#include "graph_window/diagram_painter.h"
#include "graph_window/form2.h"
#include "tests/support/platform_lines.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

namespace {

// What the window shows, in device pixels.
QImage rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The drawing painted straight into an image of the window's size at `ratio`.
QImage painted(const graph::RetainedDrawing& drawing, QSize logicalSize, qreal ratio)
{
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    graph::paintDrawing(painter, drawing, logicalSize);
    painter.end();
    return image;
}

QScreen* screenOfRatio(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    qFatal("no screen of device pixel ratio %g", ratio);
}

}  // namespace

class TestForm2Screens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void screenChangeRendersAtItsRatio()
    {
        QWidget main;
        Form2 form(&main);
        form.setScreen(screenOfRatio(1));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A slanted line and a circle: enlarged from one device pixel a logical
        // pixel, their edges would step by two device pixels.
        graph::RetainedDrawing& d = form.drawing();
        d.line({1, 1}, {14, 9}, graph::Colour::LightRed);
        d.circle({7.5f, 7.5f}, 3, graph::Colour::LightBlue);
        form.drawingChanged();
        QCoreApplication::processEvents();
        QCOMPARE(rendered(form), painted(d, form.size(), 1).convertToFormat(QImage::Format_RGB32));

        form.windowHandle()->setScreen(screenOfRatio(2));
        QCoreApplication::processEvents();
        QCOMPARE(form.devicePixelRatio(), 2.0);
        const QImage shown = rendered(form);
        QCOMPARE(shown.size(), form.size() * 2);
        QCOMPARE(shown, painted(d, form.size(), 2).convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char* argv[])
{
    // Two screens side by side, the second of twice the density; read when
    // the application starts.
    QTemporaryFile config;
    if (!config.open())
        qFatal("no temporary file for the screens");
    config.write(R"({"screens": [
        {"name": "single", "x": 0, "y": 0, "width": 1280, "height": 1024, "dpr": 1},
        {"name": "double", "x": 1280, "y": 0, "width": 1280, "height": 1024, "dpr": 2}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // as the program does
    TestForm2Screens test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_form2_screens.moc"
