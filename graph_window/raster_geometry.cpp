// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/raster_geometry.h"

#include <cmath>

namespace graph::raster {

namespace {

// Works out which part of a line, circle or band can show. Lines are cut edge by edge, guided by a
// bit mask of the sides each end lies beyond; circles are tested by the nearest and farthest
// distances to the rectangle. Bands become a range clamped one pixel outside the window, and
// lastCoveringBand() recognises full cover by those clamp values.
enum : unsigned { kLeftOf = 1, kRightOf = 2, kAbove = 4, kBelow = 8 };

unsigned outside(QPointF p, const QRectF& r)
{
    return (p.x() < r.left() ? kLeftOf : 0u) | (p.x() > r.right() ? kRightOf : 0u)
           | (p.y() < r.top() ? kAbove : 0u) | (p.y() > r.bottom() ? kBelow : 0u);
}

}  // namespace

bool clipToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    unsigned codeA = outside(a, r);
    unsigned codeB = outside(b, r);
    // Rounding near a corner could move an end back and forth; a line that
    // still grazes the margin after this many moves does not show.
    for (int moves = 0; moves < 8; ++moves) {
        if ((codeA | codeB) == 0)
            return true;
        // A shared bit puts both ends beyond the same edge, so nothing between them can be inside.
        if (codeA & codeB)
            return false;
        const bool movingA = codeA != 0;
        QPointF& end = movingA ? a : b;
        const QPointF other = movingA ? b : a;
        const unsigned code = movingA ? codeA : codeB;
        // The other end is on the inner side of that edge: no division by zero.
        if (code & (kAbove | kBelow)) {
            const double y = (code & kAbove) ? r.top() : r.bottom();
            // y is the edge value itself, not a computed one, so rounding cannot flag that side
            // again. With the top at 0, the line (0, -10) to (20, 10) now starts at (10, 0).
            end = QPointF(end.x() + (other.x() - end.x()) * ((y - end.y()) / (other.y() - end.y())), y);
        } else {
            const double x = (code & kLeftOf) ? r.left() : r.right();
            end = QPointF(x, end.y() + (other.y() - end.y()) * ((x - end.x()) / (other.x() - end.x())));
        }
        (movingA ? codeA : codeB) = outside(end, r);
    }
    return false;
}

bool outlineMeets(QPointF centre, double radius, const QRectF& r)
{
    // Zero along an axis where the centre lies within the rectangle. For centre (5, 5) in a square
    // 0..10, radius 8 fails because the farthest corner is only about 7.07 away.
    const double nearX = std::clamp(centre.x(), r.left(), r.right()) - centre.x();
    const double nearY = std::clamp(centre.y(), r.top(), r.bottom()) - centre.y();
    const double farX = std::max(std::abs(centre.x() - r.left()), std::abs(centre.x() - r.right()));
    const double farY = std::max(std::abs(centre.y() - r.top()), std::abs(centre.y() - r.bottom()));
    return std::hypot(nearX, nearY) <= radius && radius <= std::hypot(farX, farY);
}

std::optional<BandExtent> bandExtent(const Primitive& p, const AxisMapping& across)
{
    const std::optional<double> from = across.toPixels(p.from);
    const std::optional<double> to = across.toPixels(p.to);
    if (!from || !to)
        return std::nullopt;
    const double halfPen = penWidthOf(p) / 2.0;
    const double low = std::max(std::min(*from, *to) - halfPen, -1.0);
    const double high = std::min(std::max(*from, *to) + halfPen, across.pixelExtent() + 1.0);
    // Catches bands wholly off one side: ends at -9 and -5 with a pen of 2 give low -1 and high
    // -4.
    if (high <= low)
        return std::nullopt;
    return BandExtent{low, high};
}

std::optional<std::size_t> lastCoveringBand(std::span<const Primitive> primitives, QSize size)
{
    for (std::size_t i = primitives.size(); i-- > 0;) {
        const Primitive& p = primitives[i];
        if (p.kind != Primitive::Kind::Band)
            continue;
        const AxisMapping across = UserMapping(p.userWidth, p.userHeight, size).across(p.orientation);
        // Exact comparison works because std::max and std::min return the limit unchanged.
        if (const std::optional<BandExtent> e = bandExtent(p, across);
            e && e->low == -1.0 && e->high == across.pixelExtent() + 1.0)
            return i;
    }
    return std::nullopt;
}

}  // namespace graph::raster
