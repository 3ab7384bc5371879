// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The painter against hand-built drawings: where each primitive lands, in which
// colour and how wide, with its own user scale, at two device pixel ratios.
#include "graph_window/diagram_painter.h"
#include "graph_window/retained_drawing.h"
#include "tests/support/image_scan.h"
#include "tests/support/platform_lines.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using graph::Colour;
using graph::Orientation;
using graph::RetainedDrawing;
using graph::UserPoint;

// Lets the test tables carry these two enums as column types, to be read back with QFETCH.
Q_DECLARE_METATYPE(graph::Colour)
Q_DECLARE_METATYPE(graph::Orientation)

namespace {

// The size in logical pixels, handed to the painter unchanged at every device pixel ratio; only
// the image behind it grows.
const QSize kSize(761, 401);
const QRgb kBackground = qRgb(255, 224, 192);

// The image has kSize times ratio device pixels and is told its ratio, so the painter goes on
// working in logical pixels: at ratio 2 it is 1522 x 802, and logical column 380 covers device
// columns 760 and 761.
QImage paint(const RetainedDrawing& drawing, qreal ratio = 1)
{
    QImage image(kSize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);  // whatever the device held is painted over
    QPainter painter(&image);
    graph::paintDrawing(painter, drawing, kSize);
    return image;
}

// A drawing whose user units are the pixels of the 761 x 401 image.
RetainedDrawing pixelScaled()
{
    // With one user unit to the pixel, a coordinate ending in .5 is the centre of a pixel: 380.5
    // is the middle of column 380. The tests use such values so that no expected pixel hangs on
    // how an edge is rounded.
    RetainedDrawing drawing;
    drawing.setUserWidth(761);
    drawing.setUserHeight(401);
    return drawing;
}

using testsupport::columnsWith;
using testsupport::rowsWith;

// Both ends are included, to match the lists that columnsWith and rowsWith are compared with.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

// Counts device pixels of exactly this colour. A blended pixel is neither the primitive's colour
// nor the background's, so a soft edge makes the totals below come out wrong.
int count(const QImage& image, QRgb rgb)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == rgb;
    return n;
}

// A full-length line through the image at pixel centre `at`.
void fullLine(RetainedDrawing& d, bool vertical, float at, Colour colour, float beyond = 5)
{
    // Both ends lie outside the image by `beyond`, which keeps the line's rounded ends out of
    // sight: every row or column it crosses shows its full width.
    if (vertical)
        d.line({at, -beyond}, {at, 401 + beyond}, colour);
    else
        d.line({-beyond, at}, {761 + beyond, at}, colour);
}

}  // namespace

// Each test records primitives in a RetainedDrawing, paints it into an image through paint() and
// looks at single pixels. Most also compare a total count, which catches stray pixels that the
// chosen samples would miss.
class TestDiagramPainter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void background_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("1") << qreal(1);
        QTest::newRow("2") << qreal(2);
    }

    void background()
    {
        QFETCH(qreal, ratio);
        // The drawing is empty and the image starts out white, so a full count shows that the
        // painter itself lays the background over every device pixel.
        const QImage image = paint(RetainedDrawing(), ratio);
        QCOMPARE(count(image, kBackground), image.width() * image.height());
    }

    void lines_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<QRgb>("rgb");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<float>("beyond");

        QTest::newRow("light red, vertical") << Colour::LightRed << qRgb(255, 0, 0) << true << 5.0f;
        QTest::newRow("light blue, horizontal") << Colour::LightBlue << qRgb(0, 0, 255) << false << 5.0f;
        QTest::newRow("black") << Colour::Black << qRgb(0, 0, 0) << true << 5.0f;
        QTest::newRow("foreground") << Colour::Foreground << qRgb(0, 0, 0) << true << 5.0f;
        QTest::newRow("light grey") << Colour::LightGrey << qRgb(192, 192, 192) << true << 5.0f;
        QTest::newRow("light green") << Colour::LightGreen << qRgb(0, 255, 0) << true << 5.0f;
        QTest::newRow("light cyan") << Colour::LightCyan << qRgb(0, 255, 255) << true << 5.0f;
        QTest::newRow("light magenta") << Colour::LightMagenta << qRgb(255, 0, 255) << true << 5.0f;
        // Pixel positions of this size do not fit in an int. The line must still cross the whole
        // window in its own row, just as it does with ends 5 pixels outside.
        QTest::newRow("ends far beyond the window")
            << Colour::LightBlue << qRgb(0, 0, 255) << false << 1e30f;
    }

    void lines()
    {
        QFETCH(Colour, colour);
        QFETCH(QRgb, rgb);
        QFETCH(bool, vertical);
        QFETCH(float, beyond);

        RetainedDrawing d = pixelScaled();
        fullLine(d, vertical, vertical ? 380.5f : 200.5f, colour, beyond);
        const QImage image = paint(d);

        if (vertical) {
            // The first, middle and last rows: the line must reach both edges and stay in one
            // column all the way.
            for (const int row : {0, 200, 400})
                QCOMPARE(columnsWith(image, row, rgb), QList<int>{380});
            // One column of the 761 is the line and the rest must be background. Together with the
            // samples above, this rules out anything painted elsewhere.
            QCOMPARE(count(image, kBackground), 760 * 401);
        } else {
            for (const int column : {0, 380, 760})
                QCOMPARE(rowsWith(image, column, rgb), QList<int>{200});
            QCOMPARE(count(image, kBackground), 761 * 400);
        }
    }

    // A wide line ends in half a dot beyond each end: round, not square.
    void roundEnds_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical") << true;
        QTest::newRow("horizontal") << false;
    }

    void roundEnds()
    {
        QFETCH(bool, vertical);

        RetainedDrawing d = pixelScaled();
        // At width 5 the end is a disc of radius 2.5 around the pixel centre, whose rows are 3, 5,
        // 5, 5 and 3 pixels wide. The outer two, of 5 and 3, stick out beyond the line's last
        // pixel.
        d.setPenWidth(5);
        if (vertical)
            d.line({380.5f, 100.5f}, {380.5f, 200.5f}, Colour::LightRed);
        else
            d.line({100.5f, 200.5f}, {200.5f, 200.5f}, Colour::LightRed);
        const QImage image = paint(d);

        // Pixels as (along, across) from the first end's pixel.
        const auto at = [&](int along, int across) {
            // Swapping the two axes here lets the same expectations serve both directions. The
            // line's own pixels are 0 to 100 along, and -2 to 2 across.
            return vertical ? image.pixel(380 + across, 100 + along) : image.pixel(100 + along, 200 + across);
        };
        const QRgb red = qRgb(255, 0, 0);
        QCOMPARE(at(-2, 0), red);
        QCOMPARE(at(-2, 1), red);
        // The corner pixel tells round from square: its centre is about 2.83 pixels from the end's
        // centre, outside the radius of 2.5, while a square end would fill it. The pixel at (-2,
        // 1) is about 2.24 away and is painted.
        QCOMPARE(at(-2, 2), kBackground);
        QCOMPARE(at(-3, 0), kBackground);
        // The far end is at 100 along, so its two extra rows are 101 and 102, mirroring -1 and -2
        // at the near end.
        QCOMPARE(at(102, 0), red);
        QCOMPARE(at(103, 0), kBackground);
        // 101 pixels along, 5 across, and at each end two rows of 5 and 3.
        QCOMPARE(count(image, red), 101 * 5 + 2 * (5 + 3));
    }

    // Each primitive keeps the user width or height that was in force when it
    // was drawn; a later setting changes only what is drawn after it.
    void ownScale_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<float>("firstExtent");
        QTest::addColumn<float>("firstAt");
        QTest::addColumn<int>("firstPixel");
        QTest::addColumn<float>("secondExtent");
        QTest::addColumn<float>("secondAt");
        QTest::addColumn<int>("secondPixel");

        // The second line is at 601 / 1522 x 761 = 300.5, in column 300. If the last width set
        // were applied to everything, the first line would move from column 100 to 100.5 / 1522 x
        // 761 = 50.25, in column 50.
        QTest::newRow("user width") << true << 761.0f << 100.5f << 100 << 1522.0f << 601.0f << 300;
        QTest::newRow("user height") << false << 401.0f << 100.5f << 100 << 802.0f << 601.0f << 300;
        // With a negative extent it is the negative coordinates that fall inside the window:
        // -600.5 / -761 x 761 = 600.5, in column 600.
        QTest::newRow("negative user width mirrors")
            << true << 761.0f << 100.5f << 100 << -761.0f << -600.5f << 600;
        QTest::newRow("negative user height mirrors")
            << false << 401.0f << 100.5f << 100 << -401.0f << -300.5f << 300;
    }

    void ownScale()
    {
        QFETCH(bool, vertical);
        QFETCH(float, firstExtent);
        QFETCH(float, firstAt);
        QFETCH(int, firstPixel);
        QFETCH(float, secondExtent);
        QFETCH(float, secondAt);
        QFETCH(int, secondPixel);

        RetainedDrawing d = pixelScaled();
        // Changes only the axis under test; the other keeps the pixel scale from pixelScaled(),
        // which the line's overlong ends rely on.
        const auto setExtent = [&](float extent) {
            if (vertical)
                d.setUserWidth(extent);
            else
                d.setUserHeight(extent);
        };
        const auto line = [&](float at, Colour colour) {
            if (vertical)
                d.line({at, -5}, {at, 406}, colour);
            else
                d.line({-5, at}, {766, at}, colour);
        };
        // The order is the test: each extent has to be set before its own line, and both lines are
        // recorded before anything is painted.
        setExtent(firstExtent);
        line(firstAt, Colour::LightBlue);
        setExtent(secondExtent);
        line(secondAt, Colour::LightRed);
        const QImage image = paint(d);

        const QRgb blue = qRgb(0, 0, 255);
        const QRgb red = qRgb(255, 0, 0);
        if (vertical) {
            QCOMPARE(columnsWith(image, 200, blue), QList<int>{firstPixel});
            QCOMPARE(columnsWith(image, 200, red), QList<int>{secondPixel});
        } else {
            QCOMPARE(rowsWith(image, 380, blue), QList<int>{firstPixel});
            QCOMPARE(rowsWith(image, 380, red), QList<int>{secondPixel});
        }
    }

    // The radius is in horizontal units, and the circle round on screen even
    // though a vertical unit here is twice as many pixels as a horizontal one.
    void circle_data()
    {
        QTest::addColumn<float>("userWidth");
        QTest::addColumn<float>("centreX");
        QTest::addColumn<int>("pen");

        QTest::newRow("pen 1") << 761.0f << 380.5f << 1;
        QTest::newRow("pen 3") << 761.0f << 380.5f << 3;
        // The centre comes to the same place, -380.5 / -761 x 761 = 380.5, but the radius of 100
        // scales to -100 pixels. The circle must not vanish or change for that sign.
        QTest::newRow("negative user width") << -761.0f << -380.5f << 1;
    }

    void circle()
    {
        QFETCH(float, userWidth);
        QFETCH(float, centreX);
        QFETCH(int, pen);

        RetainedDrawing d;
        d.setUserWidth(userWidth);
        // One vertical unit is 401 / 200.5 = 2 pixels, so the centre at 100.25 falls on 200.5. A
        // radius scaled by each axis separately would give an ellipse 100 pixels wide and 200 high
        // on each side of the centre.
        d.setUserHeight(200.5f);
        d.setPenWidth(pen);
        d.circle({centreX, 100.25f}, 100, Colour::LightGreen);
        const QImage image = paint(d);

        // On screen: centre (380.5, 200.5), radius 100 pixels.
        const QRgb green = qRgb(0, 255, 0);
        // Half the pen lies on each side of the radius, and one more pixel is allowed for
        // rounding: 1.5 pixels at pen 1, 2.5 at pen 3.
        const double slack = pen / 2.0 + 1;
        int outline = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != green)
                    continue;
                ++outline;
                // Measured from the pixel's centre, hence the 0.5 added to its indices.
                const double r = std::hypot(x + 0.5 - 380.5, y + 0.5 - 200.5);
                QVERIFY2(std::abs(r - 100) <= slack, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
        // The circumference is about 628 pixels, but a thin outline takes fewer since it steps
        // diagonally in places. The bound of 400 at pen 1 leaves room for that and still fails
        // when a large part is missing.
        QVERIFY(outline >= 4 * 100 * pen);  // a closed outline, not a few arcs
        // Reaches its radius in all four directions, and is not filled.
        QVERIFY(image.pixel(280, 200) == green || image.pixel(281, 200) == green);
        // The exact edge is at 380.5 + 100 = 480.5, in column 480; the pixel next to it on the
        // inside is accepted too, here and in the other directions.
        QVERIFY(image.pixel(480, 200) == green || image.pixel(479, 200) == green);
        QVERIFY(image.pixel(380, 100) == green || image.pixel(380, 101) == green);
        QVERIFY(image.pixel(380, 300) == green || image.pixel(380, 299) == green);
        QCOMPARE(image.pixel(380, 200), kBackground);
        QCOMPARE(image.pixel(380, 250), kBackground);
    }

    // A dot is a disc whose diameter is the pen width, in logical pixels.
    void dots_data()
    {
        QTest::addColumn<int>("pen");
        QTest::addColumn<bool>("run");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixelsPerDot");

        // A pixel is painted when its centre lies in the disc. At pen 3 the corners are 1.41 from
        // the centre, within 1.5, so all 9 pixels count; at pen 5 the four corners, at 2.83, fall
        // outside 2.5, which leaves 25 - 4 = 21.
        QTest::newRow("point, pen 1") << 1 << false << qreal(1) << 1;
        QTest::newRow("point, pen 3") << 3 << false << qreal(1) << 9;
        QTest::newRow("point, pen 5") << 5 << false << qreal(1) << 21;
        QTest::newRow("dot run, pen 3") << 3 << true << qreal(1) << 9;
        QTest::newRow("dot run, pen 5") << 5 << true << qreal(1) << 21;
        // At ratio 2 the centre 380.5 becomes 761.0, the meeting point of four device pixels, so a
        // disc 2 wide covers all four. Pen 3 gives a disc 6 wide, whose 6 x 6 square loses only
        // its corners: 36 - 4 = 32.
        QTest::newRow("point, pen 1, ratio 2") << 1 << false << qreal(2) << 4;
        QTest::newRow("dot run, pen 3, ratio 2") << 3 << true << qreal(2) << 32;
    }

    void dots()
    {
        QFETCH(int, pen);
        QFETCH(bool, run);
        QFETCH(qreal, ratio);
        QFETCH(int, pixelsPerDot);

        RetainedDrawing d = pixelScaled();
        d.setPenWidth(pen);
        // Far enough apart that the dots never overlap, so the total is exactly twice one dot.
        // Separate points and a run must give the same pixels.
        const std::vector<UserPoint> centres = {{380.5f, 200.5f}, {100.5f, 50.5f}};
        if (run) {
            d.dotRun(centres, Colour::LightMagenta);
        } else {
            for (const UserPoint at : centres)
                d.point(at, Colour::LightMagenta);
        }
        const QImage image = paint(d, ratio);

        const QRgb magenta = qRgb(255, 0, 255);
        for (const UserPoint at : centres) {
            // The cast drops the half at ratio 1, giving pixel 380. At ratio 2 it gives 761, one
            // of the four pixels around the centre.
            const QPoint pixel(int(at.x * ratio), int(at.y * ratio));
            QCOMPARE(image.pixel(pixel), magenta);
        }
        QCOMPARE(count(image, magenta), 2 * pixelsPerDot);
    }

    void band_data()
    {
        QTest::addColumn<Orientation>("orientation");
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("to");
        QTest::addColumn<int>("pen");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");

        // Both edge pixels belong to the band, so 100.5 to 200.5 is 101 columns. The pen widens it
        // by half its width on each side: 99 to 201 at pen 3, 98 to 202 at pen 5.
        QTest::newRow("vertical") << Orientation::Vertical << 100.5f << 200.5f << 1 << 100 << 200;
        QTest::newRow("vertical, pen 3") << Orientation::Vertical << 100.5f << 200.5f << 3 << 99 << 201;
        // The two edges may come in either order and give the same band.
        QTest::newRow("vertical, backwards") << Orientation::Vertical << 200.5f << 100.5f << 1 << 100 << 200;
        QTest::newRow("horizontal") << Orientation::Horizontal << 100.5f << 200.5f << 1 << 100 << 200;
        QTest::newRow("horizontal, pen 5") << Orientation::Horizontal << 100.5f << 200.5f << 5 << 98 << 202;
    }

    void band()
    {
        QFETCH(Orientation, orientation);
        QFETCH(float, from);
        QFETCH(float, to);
        QFETCH(int, pen);
        QFETCH(int, first);
        QFETCH(int, last);

        RetainedDrawing d = pixelScaled();
        d.setPenWidth(pen);
        d.band(orientation, from, to, Colour::LightCyan);
        const QImage image = paint(d);

        const QRgb cyan = qRgb(0, 255, 255);
        const int width = last - first + 1;
        if (orientation == Orientation::Vertical) {
            for (const int row : {0, 200, 400})
                QCOMPARE(columnsWith(image, row, cyan), range(first, last));
            // A band is given no ends along its length, so it must fill the whole height, or the
            // whole width in the other branch.
            QCOMPARE(count(image, cyan), width * 401);
        } else {
            for (const int column : {0, 380, 760})
                QCOMPARE(rowsWith(image, column, cyan), range(first, last));
            QCOMPARE(count(image, cyan), width * 761);
        }
    }

    // Later primitives cover earlier ones, whatever is gathered to be painted
    // together.
    void paintsInOrder()
    {
        // The band covers columns 99 to 201 and hides the two red lines and the blue point drawn
        // before it. The point and the line at 180.5 are then drawn again, and must show on top.
        RetainedDrawing d = pixelScaled();
        d.setPenWidth(3);
        fullLine(d, true, 120.5f, Colour::LightRed);
        fullLine(d, true, 180.5f, Colour::LightRed);
        d.point({150.5f, 50.5f}, Colour::LightBlue);
        d.band(Orientation::Vertical, 100.5f, 200.5f, Colour::LightCyan);
        d.point({150.5f, 50.5f}, Colour::LightBlue);
        fullLine(d, true, 180.5f, Colour::LightRed);
        fullLine(d, false, 300.5f, Colour::LightRed);
        const QImage image = paint(d);

        // The red line at 120.5 was drawn only before the band, so the band's colour must be seen
        // here. Gathering all lines of one colour past the band would bring the red back.
        QCOMPARE(image.pixel(120, 200), qRgb(0, 255, 255));
        QCOMPARE(image.pixel(150, 50), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(150, 300), qRgb(255, 0, 0));
        // Only the line drawn again after the band is left, 3 pixels wide around column 180.
        QCOMPARE(columnsWith(image, 200, qRgb(255, 0, 0)), range(179, 181));
    }

    // Primitives that cannot be placed are left out, and the ones after them
    // are still painted.
    void unplaceable_data()
    {
        QTest::addColumn<float>("userWidth");
        QTest::addColumn<float>("userHeight");
        QTest::addColumn<float>("at");
        // These two flags say which bands the row makes unplaceable. With a zero user width a
        // horizontal band could still be placed, and would spoil the background count, so such a
        // row leaves it out.
        QTest::addColumn<bool>("verticalBand");
        QTest::addColumn<bool>("horizontalBand");

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float infinity = std::numeric_limits<float>::infinity();
        // A band across one axis needs only that axis's extent.
        QTest::newRow("zero user width") << 0.0f << 401.0f << 100.5f << true << false;
        QTest::newRow("zero user height") << 761.0f << 0.0f << 100.5f << false << true;
        QTest::newRow("zero user width and height") << 0.0f << 0.0f << 100.5f << true << true;
        // The extent is not zero, but 100.5 / 1e-30 x 761 is about 7.6e34 pixels: a finite
        // position that is still much too large for an int.
        QTest::newRow("tiny user width") << 1e-30f << 401.0f << 100.5f << true << false;
        QTest::newRow("not a number") << 761.0f << 401.0f << nan << true << true;
        QTest::newRow("infinite") << 761.0f << 401.0f << infinity << true << true;
    }

    void unplaceable()
    {
        QFETCH(float, userWidth);
        QFETCH(float, userHeight);
        QFETCH(float, at);
        QFETCH(bool, verticalBand);
        QFETCH(bool, horizontalBand);

        RetainedDrawing d;
        d.setUserWidth(userWidth);
        d.setUserHeight(userHeight);
        d.setPenWidth(3);
        // Every kind of primitive is tried with the same bad extent or coordinate. A NaN or
        // infinite `at` stays so after 10, 50, 100 or 200 is added, so the far ends are bad as
        // well.
        d.line({at, at}, {at + 200, at + 100}, Colour::LightRed);
        d.circle({at, at}, at / 2, Colour::LightGreen);
        d.point({at, at}, Colour::LightBlue);
        const std::vector<UserPoint> run = {{at, at}, {at + 10, at}};
        d.dotRun(run, Colour::LightMagenta);
        if (verticalBand)
            d.band(Orientation::Vertical, at, at + 50, Colour::LightCyan);
        if (horizontalBand)
            d.band(Orientation::Horizontal, at, at + 50, Colour::LightGrey);

        // Back to a usable scale for one last line, which shows that the painter goes on after
        // what it left out.
        d.setUserWidth(761);
        d.setUserHeight(401);
        d.setPenWidth(1);
        fullLine(d, true, 700.5f, Colour::Black);
        const QImage image = paint(d);

        QCOMPARE(columnsWith(image, 200, qRgb(0, 0, 0)), QList<int>{700});
        // Everything but column 700 is background, so none of the primitives above left a trace.
        QCOMPARE(count(image, kBackground), 760 * 401);
    }

    // Pen widths are in logical pixels: twice as many device pixels at ratio 2,
    // on the same place of the diagram.
    void devicePixelRatio_data()
    {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("pen");

        QTest::newRow("vertical, pen 1") << true << 1;
        QTest::newRow("vertical, pen 3") << true << 3;
        QTest::newRow("horizontal, pen 1") << false << 1;
        QTest::newRow("horizontal, pen 5") << false << 5;
    }

    void devicePixelRatio()
    {
        QFETCH(bool, vertical);
        QFETCH(int, pen);

        RetainedDrawing d = pixelScaled();
        d.setPenWidth(pen);
        fullLine(d, vertical, vertical ? 380.5f : 200.5f, Colour::LightRed);
        const QImage single = paint(d, 1);
        const QImage doubled = paint(d, 2);
        QCOMPARE(doubled.size(), QSize(1522, 802));

        const QRgb red = qRgb(255, 0, 0);
        // Pixels on each side of the middle one. This holds for odd pens only, which is why the
        // table has no even ones.
        const int half = (pen - 1) / 2;
        if (vertical) {
            QCOMPARE(columnsWith(single, 200, red), range(380 - half, 380 + half));
            // The line's centre is at 380.5 x 2 = 761.0, between device columns 760 and 761, so
            // its width of 2 x pen splits evenly: pen 3 covers 758 to 763. The rows below work the
            // same way around 401.
            QCOMPARE(columnsWith(doubled, 401, red), range(761 - pen, 760 + pen));
        } else {
            QCOMPARE(rowsWith(single, 380, red), range(200 - half, 200 + half));
            QCOMPARE(rowsWith(doubled, 761, red), range(401 - pen, 400 + pen));
        }
    }

    // The graph window adds to its image what was drawn since it last painted
    // it: painting in two pieces must give the pixels of painting at once.
    void piecewiseEqualsWhole_data()
    {
        QTest::addColumn<int>("split");  // from the end when negative
        QTest::addColumn<qreal>("ratio");

        QTest::newRow("after the first") << 1 << qreal(1);
        QTest::newRow("in the middle") << 1001 << qreal(1);
        QTest::newRow("in the middle, ratio 2") << 1001 << qreal(2);
        QTest::newRow("before the last") << -1 << qreal(1);
    }

    void piecewiseEqualsWhole()
    {
        QFETCH(int, split);
        QFETCH(qreal, ratio);

        // A mixture of every kind, colour and a few pens, where order shows:
        // later bands and lines cover earlier ones.
        const Colour colours[] = {Colour::LightRed, Colour::LightBlue, Colour::LightGreen,
                                  Colour::LightGrey, Colour::Foreground};
        // The fixed seed gives the same drawing in every run, so a failure can be repeated.
        QRandomGenerator random(1590);
        // Steps of a tenth of a pixel, from 0 to just under the extent, so most primitives lie off
        // the pixel centres that the other tests keep to.
        const auto coordinate = [&](int extent) { return float(random.bounded(extent * 10)) / 10; };
        RetainedDrawing d = pixelScaled();
        std::vector<UserPoint> run;
        for (int i = 0; i < 2000; ++i) {
            const Colour colour = colours[random.bounded(5)];
            d.setPenWidth(1 + random.bounded(4));
            switch (i % 9) {
            case 0:
            case 1:
                d.line({coordinate(761), coordinate(401)}, {coordinate(761), coordinate(401)}, colour);
                break;
            case 2:
                d.circle({coordinate(761), coordinate(401)}, coordinate(80), colour);
                break;
            case 3:
                run.clear();
                for (int k = 0; k < 20; ++k)
                    run.push_back({coordinate(761), coordinate(401)});
                d.dotRun(run, colour);
                break;
            case 4:
                // Only one in five of these turns draws a band, the first at i = 4 and the next at
                // 49, alternating in direction. Bands cross the whole image, and more of them
                // would hide too much of the rest.
                if (i % 45 == 4) {
                    const float from = coordinate(401);
                    d.band(i % 2 ? Orientation::Vertical : Orientation::Horizontal, from,
                           from + coordinate(3), colour);
                }
                break;
            default:
                d.point({coordinate(761), coordinate(401)}, colour);
                break;
            }
        }
        // Taken from the drawing and not from the loop count, since some turns add nothing.
        const int size = int(d.primitives().size());
        if (split < 0)
            split += size;
        // Both pieces must hold something; with an empty one, the comparison would be of a single
        // painting with itself.
        QVERIFY(split > 0 && split < size);

        const QImage whole = paint(d, ratio);
        QImage pieces(kSize * ratio, QImage::Format_RGB32);
        pieces.setDevicePixelRatio(ratio);
        // The background is laid by hand here, because the second paintPrimitives call has to add
        // to the first one's pixels and not start afresh.
        pieces.fill(kBackground);
        {
            // The inner block ends this painter before the image is compared.
            QPainter painter(&pieces);
            const std::span<const graph::Primitive> all(d.primitives());
            // The two calls share no primitive, skip none and keep the drawing's order, as if the
            // window had painted, received more and painted again.
            graph::paintPrimitives(painter, all.first(split), kSize);
            graph::paintPrimitives(painter, all.subspan(split), kSize);
        }
        // Makes sure the comparison means something: more than half of the image must be painted
        // over, so that primitives overlap often and a wrong order would show.
        QVERIFY(count(whole, kBackground) < whole.width() * whole.height() / 2);
        QCOMPARE(pieces, whole);
    }
};

QTEST_MAIN(TestDiagramPainter)
#include "test_diagram_painter.moc"
