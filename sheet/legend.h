// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The legend under the diagram: the four stations with their abscissae, the
// baseline, the shear segments, the dotted moment curve, the two circles and
// the scale. Each entry has a sample drawn as the diagram is: recorded on a
// drawing surface and painted by the graph window's painter, at the diagram's
// scale on the page, so its colours and pens are the diagram's own.
#include "graph_window/retained_drawing.h"
#include "sheet/sheet_content.h"

#include <QSize>
#include <QString>

#include <vector>

namespace sheet {

// A sample's size in the diagram's logical pixels.
inline constexpr QSize kSampleSize(40, 16);

struct LegendEntry {
    graph::RetainedDrawing sample;  // user units are the sample's logical pixels
    QString text;
    bool halfWidth = false;  // consecutive half-width entries share a line
};

std::vector<LegendEntry> legendEntries(const Content& content);

}  // namespace sheet
