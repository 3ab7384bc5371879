// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the painter's primitives land in logical pixels, and which part of them
// can show: pens, clipping of lines to what a pen can reach, the outline of a
// circle, and the extent of a band.
#include "graph_window/retained_drawing.h"
#include "graph_window/user_mapping.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

namespace graph::raster {

// Wider pens would only test the rasterizer's coordinate range.
inline constexpr int kWidestPen = 1024;

inline int penWidthOf(const Primitive& p) { return std::clamp(p.penWidth, 1, kWidestPen); }

// Cohen-Sutherland: shortens the segment a-b to its part inside `r`; false when
// no part is. Lines far beyond the window cost nothing and keep the rasterizer
// in its range. Each moved end is put exactly on the edge it crosses, so a
// horizontal or vertical line keeps its row or column however long it is.
bool clipToRect(QPointF& a, QPointF& b, const QRectF& r);

// Whether the outline of a circle passes through `r`: the nearest point of the
// rectangle lies inside the circle and the farthest corner outside it.
bool outlineMeets(QPointF centre, double radius, const QRectF& r);

// Where a band runs across its axis, in logical pixels: a pen's half width
// beyond its ends, and never more than a pixel beyond the window.
struct BandExtent {
    double low = 0;
    double high = 0;
};

// `across` is the axis the band's positions run along (UserMapping::across).
std::optional<BandExtent> bandExtent(const Primitive& p, const AxisMapping& across);

// The last band over the whole window (a grid denser than the screen), if
// any: it hides the background and everything painted before it.
std::optional<std::size_t> lastCoveringBand(std::span<const Primitive> primitives, QSize size);

}  // namespace graph::raster
