// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "painting_check.h"

#include "graph_window/diagram_painter.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/trace.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

namespace fuzzcheck {

namespace {

// The fuzzer's bytes, read in order; past the end, zeros.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool exhausted() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Little-endian; each byte read in a statement of its own, as the order in
    // which an expression's operands are evaluated is the compiler's.
    std::uint16_t u16()
    {
        const std::uint16_t low = byte();
        return std::uint16_t(low | byte() << 8);
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | std::uint32_t(u16()) << 16;
    }

    // Any finite double, likewise.
    double anyDouble()
    {
        const std::uint64_t low = u32();
        std::uint64_t bits = low | std::uint64_t(u32()) << 32;
        if ((bits & 0x7ff0000000000000u) == 0x7ff0000000000000u)
            bits ^= 0x0010000000000000u;
        return std::bit_cast<double>(bits);
    }

    // Any finite float: the bits as they come, an infinity or NaN turned into
    // a finite number of the largest exponent.
    float anyFloat()
    {
        std::uint32_t bits = u32();
        if ((bits & 0x7f800000u) == 0x7f800000u)
            bits ^= 0x00800000u;
        return std::bit_cast<float>(bits);
    }

    // A coordinate: mostly a fraction of the user extent in force, from -2 to
    // 2 of it, so that the fuzzer reaches the window; else any finite float.
    float coordinate(float extent)
    {
        const std::uint8_t tag = byte();
        if (tag >= 0xc0)
            return anyFloat();
        const float value = float(std::int16_t(u16())) / 16384.0f * extent;
        return std::isfinite(value) ? value : 0.0f;
    }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr int kWidest = 4000;
constexpr int kTallest = 3000;
constexpr std::array<qreal, 4> kRatios = {1, 1.5, 2, 3};
// Written directly, written directly, left to QPainter.
constexpr std::array<QImage::Format, 3> kFormats = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                                     QImage::Format_RGB888};
// What the image holds before painting: in no palette.
const QRgb kStale = qRgb(1, 2, 3);
// Below this many device pixels an image is also painted in two pieces and,
// when its runs hold no more lines than this, with the lines written out
// (dozens of lines to a device column already).
constexpr int kPiecewisePixels = 128 * 128;
constexpr long kLinesWrittenOut = 5000;

// A length along one axis, most often small: small images are fast to paint,
// and the painter's branches are the same on them.
int extentOf(Bytes& bytes, int largest)
{
    const std::uint8_t kind = bytes.byte();
    const std::uint16_t n = bytes.u16();
    return 1 + (kind >= 0xf0 ? n % largest : n % 256);
}

graph::Colour colourOf(Bytes& bytes)
{
    // Inside the palette and out of it: an index the painter must map to the
    // foreground, as it does -1.
    return static_cast<graph::Colour>(std::int8_t(bytes.byte()) % 20);
}

void drawFrom(Bytes& bytes, graph::RetainedDrawing& d)
{
    std::vector<graph::UserPoint> dots;
    for (int op = 0; op < 256 && !bytes.exhausted(); ++op) {
        const auto x = [&] { return bytes.coordinate(d.userWidth()); };
        const auto y = [&] { return bytes.coordinate(d.userHeight()); };
        const auto point = [&] {
            const float px = x();
            return graph::UserPoint{px, y()};
        };
        switch (bytes.byte() % 11) {
        case 0: d.setUserWidth(bytes.anyFloat()); break;
        case 1: d.setUserHeight(bytes.anyFloat()); break;
        case 2: d.setPenWidth(bytes.byte() % 11); break;
        case 3: {
            const graph::Colour colour = colourOf(bytes);
            const graph::UserPoint a = point();
            const std::uint8_t shape = bytes.byte();
            // Straight lines along an axis take a path of their own.
            const graph::UserPoint b = shape % 3 == 0 ? graph::UserPoint{a.x, y()}
                                       : shape % 3 == 1 ? graph::UserPoint{x(), a.y}
                                                        : point();
            d.line(a, b, colour);
            break;
        }
        case 4: {
            const graph::Colour colour = colourOf(bytes);
            const graph::UserPoint centre = point();
            d.circle(centre, bytes.coordinate(d.userWidth()), colour);
            break;
        }
        case 5: {
            const graph::Colour colour = colourOf(bytes);
            d.point(point(), colour);
            break;
        }
        case 6: {
            const graph::Colour colour = colourOf(bytes);
            const bool vertical = bytes.byte() % 2;
            const float extent = vertical ? d.userWidth() : d.userHeight();
            const float from = bytes.coordinate(extent);
            d.band(vertical ? graph::Orientation::Vertical : graph::Orientation::Horizontal, from,
                   bytes.coordinate(extent), colour);
            break;
        }
        case 7: {
            const graph::Colour colour = colourOf(bytes);
            dots.resize(bytes.byte() % 64);
            for (graph::UserPoint& dot : dots)
                dot = point();
            d.dotRun(dots, colour);
            break;
        }
        case 8: d.clear(); break;
        case 9: {
            const graph::Colour colour = colourOf(bytes);
            graph::LineRun run;
            const bool vertical = bytes.byte() % 2;
            run.orientation = vertical ? graph::Orientation::Vertical : graph::Orientation::Horizontal;
            const float across = vertical ? d.userWidth() : d.userHeight();
            const float along = vertical ? d.userHeight() : d.userWidth();
            const long passes = 1 + bytes.u16() % graph::kPassLimit;
            const float start = bytes.coordinate(across);
            // Mostly a step that spreads the passes over a part of the window.
            const std::uint8_t stepKind = bytes.byte();
            run.loop = {start, stepKind >= 0xc0 ? double(bytes.anyFloat()) : double(bytes.coordinate(across)) / double(passes), passes};
            run.offset = bytes.byte() % 2 ? 0.0 : double(bytes.coordinate(across));
            run.from = bytes.coordinate(along);
            run.to = bytes.coordinate(along);
            run.thickEvery = bytes.byte() % 12;
            run.thickPen = bytes.byte() % 11;
            d.lineRun(run, colour);
            break;
        }
        case 10: {
            const graph::Colour colour = colourOf(bytes);
            graph::MomentRun run;
            // Any record: its stretch's law may be any parabola, or none (a
            // division by zero), and its stations anywhere.
            spar::SparRecord& r = run.record;
            for (double* v : {&r.pp, &r.pl, &r.pl1, &r.MA, &r.MB, &r.AH})
                *v = bytes.anyDouble();
            r.pl2 = bytes.anyFloat();
            r.AC = bytes.anyFloat();
            r.CS = bytes.anyFloat();
            run.stretch = static_cast<spar::Stretch>(bytes.byte() % 3);
            run.Y0 = bytes.anyDouble();
            const long passes = 1 + bytes.u16() % graph::kPassLimit;
            if (bytes.byte() % 2)
                run.samples = passes;
            else
                run.loop = {bytes.anyDouble(), bytes.anyDouble(), passes};
            d.momentRun(run, colour);
            break;
        }
        }
    }
}

// Loops over every pixel of an image as large as 4000 x 3000 would spend the
// fuzzer's time on the coverage of one comparison and on checking reads that
// stay inside the image by construction: they tell nothing about the painter,
// so they go uncounted and unchecked.
#if defined(__clang__)
#define SPAR_UNCOUNTED __attribute__((no_sanitize("coverage", "address")))
#else
#define SPAR_UNCOUNTED
#endif

// The first pixel, row by row, that is neither the background nor one of the
// 16 colours a colour index can name, opaque; none when all are.
SPAR_UNCOUNTED std::optional<QPoint> firstStrangePixel(const QImage& image)
{
    const QRgb shown[] = {
        graph::backgroundColour().rgb(),
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
    };
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* const row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb known = shown[0];  // the last pixel found good: most are as their neighbours
        for (int x = 0; x < width; ++x) {
            if (row[x] == known)
                continue;
            bool good = false;
            for (const QRgb colour : shown)
                good = good || row[x] == colour;
            if (!good)
                return QPoint(x, y);
            known = row[x];
        }
    }
    return std::nullopt;
}

SPAR_UNCOUNTED std::optional<QPoint> firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

std::string at(int x, int y)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", x, y);
    return text;
}

}  // namespace

std::string checkPainting(const unsigned char* data, std::size_t size, QImage& scratch)
{
    Bytes bytes(data, size);
    const std::uint8_t splitAt = bytes.byte();
    const QImage::Format format = kFormats[bytes.byte() % kFormats.size()];
    const qreal ratio = kRatios[bytes.byte() % kRatios.size()];
    const bool sizesAgree = bytes.byte() % 4 != 0;
    // As the graph window makes its image: the logical size at the ratio.
    QSize logical(extentOf(bytes, int(kWidest / ratio)), extentOf(bytes, int(kTallest / ratio)));
    QSize device = logical * ratio;
    if (!sizesAgree)
        device = QSize(extentOf(bytes, kWidest), extentOf(bytes, kTallest));
    device = device.boundedTo(QSize(kWidest, kTallest));

    graph::RetainedDrawing drawing;
    drawFrom(bytes, drawing);

    // An image of the same size and format as the last one is painted over
    // again: allocating up to 48 MB an input, the fuzzer spent its time on
    // the pages.
    QImage& image = scratch;
    if (image.size() != device || image.format() != format)
        image = QImage(device, format);
    image.setDevicePixelRatio(ratio);
    image.fill(kStale);
    {
        QPainter painter(&image);
        graph::paintDrawing(painter, drawing, logical);
    }

    // The background covers at least what the logical size covers.
    if (sizesAgree) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        if (const std::optional<QPoint> strange = firstStrangePixel(rgb))
            return "colour " + std::to_string(rgb.pixel(*strange)) + " at " + at(strange->x(), strange->y())
                   + " of an image " + std::to_string(device.width()) + " x " + std::to_string(device.height())
                   + " at ratio " + std::to_string(ratio);
    }

    if (device.width() * device.height() <= kPiecewisePixels) {
        const std::span<const graph::Primitive> all(drawing.primitives());
        const std::size_t split = splitAt % (all.size() + 1);
        QImage pieces(device, format);
        pieces.setDevicePixelRatio(ratio);
        pieces.fill(kStale);
        {
            QPainter painter(&pieces);
            painter.fillRect(QRect(QPoint(0, 0), logical), graph::backgroundColour());
            graph::paintPrimitives(painter, all.first(split), logical);
            graph::paintPrimitives(painter, all.subspan(split), logical);
        }
        if (pieces != image) {
            const QPoint where = firstDifference(image, pieces).value_or(QPoint(-1, -1));
            return "painted in two pieces (" + std::to_string(split) + " primitives first), " + at(where.x(), where.y())
                   + " differs";
        }

        // Line runs paint exactly what their lines paint one by one. (Moment
        // runs of any record need not: where passes merge, they are drawn
        // from the law.)
        long passes = 0;
        bool moments = false;
        for (const graph::Primitive& p : all) {
            passes += p.kind == graph::Primitive::Kind::LineRun ? p.lineRun.loop.passes : 1;
            moments = moments || p.kind == graph::Primitive::Kind::MomentRun;
        }
        if (!moments && passes <= kLinesWrittenOut) {
            const std::vector<graph::Primitive> lines = graph::expandRuns(all);
            pieces.fill(kStale);
            {
                QPainter painter(&pieces);
                painter.fillRect(QRect(QPoint(0, 0), logical), graph::backgroundColour());
                graph::paintPrimitives(painter, lines, logical);
            }
            if (pieces != image) {
                const QPoint where = firstDifference(image, pieces).value_or(QPoint(-1, -1));
                return "line runs written out, " + at(where.x(), where.y()) + " differs";
            }
        }
    }
    return {};
}

}  // namespace fuzzcheck
