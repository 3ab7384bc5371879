#pragma once
// The pixel-level helpers of the diagram painter: the palette, the single
// mapping from user units to logical pixels, clipping, the device-pixel shape
// of a dot, and direct access to a 32-bit image's pixels. Used by
// diagram_painter.cpp alone; kept apart so that the painting pass reads on
// its own.
#include "graph_window/retained_drawing.h"

#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace graph::raster {

// The standard 16-colour palette, by index; the diagram draws with a few of them.
inline constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

inline QColor colourOf(Colour colour)
{
    const int index = static_cast<int>(colour);
    if (index < 0 || index >= static_cast<int>(kPalette.size()))
        return QColor(kPalette[0]);  // the foreground
    return QColor(kPalette[static_cast<std::size_t>(index)]);
}

// The one place where user units become logical pixels, along one axis. Nothing
// when the axis has no extent or the result is not a finite number: such a
// primitive is not painted.
inline std::optional<double> toPixels(double user, double userExtent, int logicalExtent)
{
    if (userExtent == 0)
        return std::nullopt;
    const double pixels = user / userExtent * logicalExtent;
    if (!std::isfinite(pixels))
        return std::nullopt;
    return pixels;
}

inline std::optional<QPointF> toPixels(UserPoint at, const Primitive& p, QSize size)
{
    const std::optional<double> x = toPixels(at.x, p.userWidth, size.width());
    const std::optional<double> y = toPixels(at.y, p.userHeight, size.height());
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// Wider pens would only test the rasterizer's coordinate range.
inline constexpr int kWidestPen = 1024;
// A circle this large is a straight line across the window; Qt's curve
// flattening is no longer exact there, so it is left out.
inline constexpr double kLargestRadius = 1 << 20;
// Consecutive lines with one pen are painted in batches of this size.
inline constexpr std::size_t kBatch = 4096;

// Where a band runs across its axis, in logical pixels: a pen's half width
// beyond its ends, and never more than a pixel beyond the window.
struct BandExtent {
    double low = 0;
    double high = 0;
};

inline std::optional<BandExtent> bandExtent(const Primitive& p, QSize size)
{
    const bool vertical = p.orientation == Orientation::Vertical;
    const float userExtent = vertical ? p.userWidth : p.userHeight;
    const int extent = vertical ? size.width() : size.height();
    const std::optional<double> from = toPixels(p.from, userExtent, extent);
    const std::optional<double> to = toPixels(p.to, userExtent, extent);
    if (!from || !to)
        return std::nullopt;
    const double halfPen = std::clamp(p.penWidth, 1, kWidestPen) / 2.0;
    const double low = std::max(std::min(*from, *to) - halfPen, -1.0);
    const double high = std::min(std::max(*from, *to) + halfPen, extent + 1.0);
    if (high <= low)
        return std::nullopt;
    return BandExtent{low, high};
}

// The last band over the whole window (a grid denser than the screen), if
// any: it hides the background and everything painted before it.
inline std::optional<std::size_t> lastCoveringBand(std::span<const Primitive> primitives, QSize size)
{
    for (std::size_t i = primitives.size(); i-- > 0;) {
        const Primitive& p = primitives[i];
        if (p.kind != Primitive::Kind::Band)
            continue;
        const int extent = p.orientation == Orientation::Vertical ? size.width() : size.height();
        if (const std::optional<BandExtent> e = bandExtent(p, size); e && e->low == -1.0 && e->high == extent + 1.0)
            return i;
    }
    return std::nullopt;
}

// Cohen-Sutherland: shortens the segment a-b to its part inside `r`; false when
// no part is. Lines far beyond the window cost nothing and keep the rasterizer
// in its range. Each moved end is put exactly on the edge it crosses, so a
// horizontal or vertical line keeps its row or column however long it is.
enum : unsigned { kLeftOf = 1, kRightOf = 2, kAbove = 4, kBelow = 8 };

inline unsigned outside(QPointF p, const QRectF& r)
{
    return (p.x() < r.left() ? kLeftOf : 0u) | (p.x() > r.right() ? kRightOf : 0u)
           | (p.y() < r.top() ? kAbove : 0u) | (p.y() > r.bottom() ? kBelow : 0u);
}

inline bool clipToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    unsigned codeA = outside(a, r);
    unsigned codeB = outside(b, r);
    // Rounding near a corner could move an end back and forth; a line that
    // still grazes the margin after this many moves does not show.
    for (int moves = 0; moves < 8; ++moves) {
        if ((codeA | codeB) == 0)
            return true;
        if (codeA & codeB)
            return false;
        const bool movingA = codeA != 0;
        QPointF& end = movingA ? a : b;
        const QPointF other = movingA ? b : a;
        const unsigned code = movingA ? codeA : codeB;
        // The other end is on the inner side of that edge: no division by zero.
        if (code & (kAbove | kBelow)) {
            const double y = (code & kAbove) ? r.top() : r.bottom();
            end = QPointF(end.x() + (other.x() - end.x()) * ((y - end.y()) / (other.y() - end.y())), y);
        } else {
            const double x = (code & kLeftOf) ? r.left() : r.right();
            end = QPointF(x, end.y() + (other.y() - end.y()) * ((x - end.x()) / (other.x() - end.x())));
        }
        (movingA ? codeA : codeB) = outside(end, r);
    }
    return false;
}

// Whether the outline of a circle passes through `r`: the nearest point of the
// rectangle lies inside the circle and the farthest corner outside it.
inline bool outlineMeets(QPointF centre, double radius, const QRectF& r)
{
    const double nearX = std::clamp(centre.x(), r.left(), r.right()) - centre.x();
    const double nearY = std::clamp(centre.y(), r.top(), r.bottom()) - centre.y();
    const double farX = std::max(std::abs(centre.x() - r.left()), std::abs(centre.x() - r.right()));
    const double farY = std::max(std::abs(centre.y() - r.top()), std::abs(centre.y() - r.bottom()));
    return std::hypot(nearX, nearY) <= radius && radius <= std::hypot(farX, farY);
}

// One row of device pixels of a dot, as offsets from its anchor pixel; rows of
// equal extent are merged.
struct Span {
    int top = 0;
    int height = 1;
    int left = 0;
    int right = 0;  // one past the last pixel
};

// A dot `diameter` device pixels across: the pixels whose centres lie within
// half the diameter of its centre. An odd diameter centres the dot on its
// anchor pixel's centre, an even one on the anchor's top-left corner, so either
// way it is symmetric; no pixel centre is ever exactly on the rim.
inline void stampFor(int diameter, std::vector<Span>& stamp)
{
    stamp.clear();
    const double shift = diameter % 2 ? 0.0 : 0.5;  // pixel centres off the dot's centre
    const double radius2 = diameter * diameter / 4.0;
    for (int row = -(diameter / 2); row <= (diameter - 1) / 2; ++row) {
        const double y = row + shift;
        const double half = std::sqrt(std::max(0.0, radius2 - y * y));
        const int left = static_cast<int>(std::ceil(-half - shift));
        const int right = static_cast<int>(std::floor(half - shift)) + 1;
        if (right <= left)
            continue;
        if (!stamp.empty() && stamp.back().left == left && stamp.back().right == right
            && stamp.back().top + stamp.back().height == row)
            ++stamp.back().height;
        else
            stamp.push_back({row, 1, left, right});
    }
}

// Qt's raster engine runs AVX code that can leave the upper halves of the
// vector registers in use; until they are cleared, the plain SSE arithmetic of
// the loops here (and of the caller) ran at half speed, measured on a drawing
// of 20,000 dots painted after a circle.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) inline void clearUpperHalves() { _mm256_zeroupper(); }
inline void afterQtPainting()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperHalves();
}
#else
void afterQtPainting() {}
#endif

// Whole device pixels go straight into the image when the painter paints on a
// 32-bit image with nothing in between: no clip, no transform of its own, plain
// opaque painting. Each fill through QPainter costs more than the few pixels
// of a dot; a dense loop has tens of thousands of them.
struct DirectPixels {
    uchar* bits = nullptr;
    qsizetype stride = 0;
};

inline std::optional<DirectPixels> directPixelsOf(QPainter& painter, double pixelRatio)
{
    QPaintDevice* const device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* const image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return std::nullopt;
    }
    if (painter.hasClipping() || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.opacity() != 1.0 || painter.deviceTransform() != QTransform::fromScale(pixelRatio, pixelRatio))
        return std::nullopt;
    // The painter has detached the image when it began: this is its buffer.
    return DirectPixels{image->bits(), image->bytesPerLine()};
}

// std::floor and std::round are library calls on plain x86-64, once a dot;
// these give the same whole numbers for anything within the reach of the
// window, which is all they are asked about.
inline int floorToInt(double v)
{
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

inline int roundToInt(double v)  // halves away from zero, as std::round
{
    const int f = floorToInt(v);
    const double rest = v - f;  // exact
    return rest > 0.5 || (rest == 0.5 && v >= 0) ? f + 1 : f;
}

// Inclusive pixel ranges, without QRect's out-of-line operators in loops that
// run once a dot.
inline bool inside(const QRect& inner, const QRect& outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top()
           && inner.bottom() <= outer.bottom();
}

inline QRect intersected(const QRect& a, const QRect& b)
{
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

}  // namespace graph::raster
