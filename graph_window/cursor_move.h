// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard cursor of the graph window: where each key takes it along the
// half-span. The cursor stands at an abscissa, in metres from the fuselage
// axis, always between the fuselage axis and the tip, and is drawn in the
// pixel column that the painter puts that abscissa in. Moves are in screen
// terms: "right" goes away from the fuselage axis, towards the tip.
#include "spar/diagram_law.h"

#include <Qt>

#include <optional>

namespace graph {

enum class CursorMove {
    ColumnLeft,       // Left: to the previous pixel column of the window
    ColumnRight,      // Right: to the next one
    StepLeft,         // Ctrl+Left: kCursorStep towards the fuselage axis
    StepRight,        // Ctrl+Right: kCursorStep towards the tip
    FuselageAxis,     // Home
    Tip,              // End
    PreviousStation,  // Page Up
    NextStation,      // Page Down
};

inline constexpr double kCursorStep = 0.1;  // metres

// The move a key makes, if it makes one; the keypad's keys as the others.
std::optional<CursorMove> cursorMoveFor(int key, Qt::KeyboardModifiers modifiers);

// What the cursor moves along: the drawing's user width and the window's
// logical width, which map abscissae to pixel columns through the painter's
// own mapping (user_mapping.h), and the stations of the diagram shown.
struct CursorTrack {
    float userWidth = 0;
    int logicalWidth = 0;
    spar::StationAbscissae stations{};
};

// Where `move` takes the cursor standing at x. A column move lands on the
// first abscissa of the neighbouring column. A station move goes to the next
// station in that direction, passing over the one whose readout the cursor
// already gives (a station within kAttachmentPixels columns reads as itself).
double moveCursor(double x, CursorMove move, const CursorTrack& track);

// The column the cursor at x is drawn in, kept inside the window.
int cursorColumn(double x, const CursorTrack& track);

// Where a click in `column` places the cursor: the first abscissa the column
// shows, as the pointer's readout reads it, kept on the half-span.
double cursorAtColumn(int column, const CursorTrack& track);

// From the fuselage axis to the tip, the lesser abscissa first.
struct HalfSpan {
    double from = 0;
    double to = 0;
};
HalfSpan halfSpan(const CursorTrack& track);

// x kept between the fuselage axis and the tip.
double onHalfSpan(double x, const CursorTrack& track);

}  // namespace graph
