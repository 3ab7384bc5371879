// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints the retained drawing of the graph window onto any paint device, in
// logical pixels; the device's pixel ratio makes it sharp on high-density
// screens. Nothing is antialiased: the diagram is a technical drawing, and
// crisp pixels read better than soft ones at this size.
#include "graph_window/retained_drawing.h"

#include <QColor>
#include <QSize>

#include <span>

class QPainter;

namespace graph {

QColor backgroundColour();

// The background over the whole of `logicalSize`, then every primitive in order.
void paintDrawing(QPainter& painter, const RetainedDrawing& drawing, QSize logicalSize);

// The primitives alone, in order, over what the device already shows. Painting
// a drawing's primitives in consecutive pieces gives the same pixels as
// painting them at once, so a window can add what was drawn since its last
// painting.
void paintPrimitives(QPainter& painter, std::span<const Primitive> primitives, QSize logicalSize);

}  // namespace graph
