// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keyboard cursor as drawn over the graph window's image, at paint time
// and never into the recorded drawing: a vertical line one logical pixel wide
// over the full height, in a colour the diagram does not use, and beside it
// its readout, black on white in an opaque box with a border of the line's
// colour, kept wholly inside the window whenever the window can hold it.
#include <QColor>
#include <QRect>
#include <QSize>

class QFont;
class QPainter;
class QString;

namespace graph {

// Dark blue (0, 0, 128).
QColor cursorColour();

struct CursorOverlay {
    QRect line;  // the cursor's column, full height
    QRect box;   // the readout box, border included
    QRect text;  // where the readout is written inside it
};

// Where the cursor in `column` of a window of `window` logical pixels goes,
// with a readout of `textSize`: the box a few pixels right of the line, or
// left of it where the right would not hold it, near the top; moved in from
// the window's edges where it still would not fit.
CursorOverlay cursorOverlay(int column, QSize textSize, QSize window);

// The size the readout takes in `font`, one line per line of text.
QSize readoutSize(const QString& text, const QFont& font);

void paintCursorOverlay(QPainter& painter, const CursorOverlay& overlay, const QString& text);

}  // namespace graph
