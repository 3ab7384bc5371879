// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/cursor_overlay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>

namespace graph {

namespace {

constexpr int kGap = 4;      // between the line and the box, and the box and the top
constexpr int kPadding = 4;  // between the border and the text
constexpr int kBorder = 1;

}  // namespace

QColor cursorColour() { return QColor(0, 0, 128); }

CursorOverlay cursorOverlay(int column, QSize textSize, QSize window)
{
    const int inset = kBorder + kPadding;
    const QSize boxSize = textSize + QSize(2 * inset, 2 * inset);
    // The 1 is the line's own width. With a 60-pixel box in a 200-pixel window, column 150 gives
    // 155, which overruns, so the box goes to 86 and ends at 145, four clear pixels before the
    // line.
    int left = column + 1 + kGap;
    if (left + boxSize.width() > window.width())
        left = column - kGap - boxSize.width();
    // The outer max wins when the box is wider than the window: the limit is then negative, and
    // starting at 0 keeps the beginning of the text in view.
    left = std::max(0, std::min(left, window.width() - boxSize.width()));
    const int top = std::max(0, std::min(kGap, window.height() - boxSize.height()));
    const QRect box(QPoint(left, top), boxSize);
    return {QRect(column, 0, 1, window.height()), box, box.adjusted(inset, inset, -inset, -inset)};
}

QSize readoutSize(const QString& text, const QFont& font)
{
    // Without Qt::TextSingleLine in the flags, newlines break the text into lines.
    return QFontMetrics(font).size(0, text);
}

void paintCursorOverlay(QPainter& painter, const CursorOverlay& overlay, const QString& text)
{
    painter.save();
    // Line first, since a box moved in from the edges can lie across it.
    painter.fillRect(overlay.line, cursorColour());
    painter.fillRect(overlay.box, cursorColour());
    painter.fillRect(overlay.box.adjusted(kBorder, kBorder, -kBorder, -kBorder), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(overlay.text, Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

}  // namespace graph
