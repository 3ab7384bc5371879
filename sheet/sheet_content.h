// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one calculation sheet shows, as texts already written by the program's
// reading and display rules; the sheet lays them out and adds its own fixed
// French wording (headings, the legend). The recorded drawing of the diagram
// is handed over beside it.
#include "graph_window/drawing_surface.h"

#include <QString>

#include <vector>

namespace sheet {

// One line of the inputs' or the results' table.
struct Row {
    QString caption;  // spelled out, without the unit and without " : "
    QString value;    // by the display rule, with the locale's separator
    QString unit;     // "kg", "m", "mkg"; empty for a pure number
};

// A station line of the diagram, for the legend.
struct Station {
    QString name;      // "Attache de hauban"
    QString abscissa;  // as the pointer readout writes it: "1.20 m"
    graph::Colour colour = graph::Colour::Foreground;
};

struct Content {
    QString title;         // the main window's caption
    QString subtitle;      // the beam it computes; may be empty
    QString programName;   // the command's name
    QString version;
    QString calculatedAt;  // date and time of the calculation, in the user's locale
    QString decimalPoint = QStringLiteral(".");  // for the legend's own numbers
    std::vector<Row> inputs;   // in the main window's order on screen
    std::vector<Row> results;  // likewise, the ditto rows spelled out
    std::vector<Station> stations;  // from the fuselage axis outward
};

}  // namespace sheet
