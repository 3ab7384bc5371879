// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation sheet, one page in French: the title, the beam, the date of
// the calculation and the program that made it; the inputs and the results as
// tables (caption, number, unit; numbers aligned on their decimal separator);
// the diagram; and a legend that tells a reader who never saw the program what
// each colour and stroke stands for.
//
// The diagram is the recorded drawing painted by the graph window's own
// painter at the window's client size, kDiagramSize, then scaled to the width
// of the page's paintable area, so that pens, dots and circles keep their
// proportion to it. Everything on the page is text or vector shapes: no image.
#include "graph_window/retained_drawing.h"
#include "sheet/sheet_content.h"

#include <QRectF>
#include <QSize>

class QPagedPaintDevice;
class QPainter;

namespace sheet {

inline constexpr QSize kDiagramSize(761, 401);

// Paints the sheet into `area`, given in the painter's coordinates with
// `dotsPerInch` of them to the inch. The sheet takes the area's whole width; an
// area too short for it gets the whole sheet scaled down to fit, centred.
void paintSheet(QPainter& painter, const QRectF& area, double dotsPerInch, const Content& content,
                const graph::RetainedDrawing& drawing);

// The sheet as the one page of `device` (a PDF writer, a printer), in its
// paintable area. False when the device could not be painted on.
bool paintSheetPage(QPagedPaintDevice& device, const Content& content, const graph::RetainedDrawing& drawing);

}  // namespace sheet
