// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/cursor_move.h"

#include "graph_window/readout.h"
#include "graph_window/user_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace graph {

namespace {

// +1 when the abscissa grows to the right, as it does for a positive width.
double rightward(const CursorTrack& t) { return t.userWidth < 0 ? -1 : 1; }

bool hasColumns(const CursorTrack& t) { return t.logicalWidth > 0 && t.userWidth != 0; }

// The painter's mapping of abscissae to logical pixels across the window.
AxisMapping across(const CursorTrack& t) { return AxisMapping(t.userWidth, t.logicalWidth); }

// The painter's column of x, not kept inside the window.
double rawColumn(double x, const CursorTrack& t) { return std::floor(across(t).pixelsOf(x)); }

// The first abscissa (in screen order) that the painter puts in `column`: the
// mapping's inverse at the column's left edge, which rounds twice, settled on
// the exact one by a few steps of one unit in the last place.
double columnStart(int column, const CursorTrack& t)
{
    const double toRight = rightward(t) * std::numeric_limits<double>::infinity();
    double x = across(t).toUser(column);
    for (int k = 0; k < 8 && rawColumn(x, t) < column; ++k)
        x = std::nextafter(x, toRight);
    for (int k = 0; k < 8 && rawColumn(std::nextafter(x, -toRight), t) >= column; ++k)
        x = std::nextafter(x, -toRight);
    return x;
}

// The move to the next station in `direction` (+1 right, -1 left).
double toStation(double x, double direction, const CursorTrack& t)
{
    // How far ahead a station stands; not ahead, or off the half-span: none.
    const auto ahead = [&](double s) {
        const double d = (s - x) * direction * rightward(t);
        return onHalfSpan(s, t) == s && d > 0 ? d : std::numeric_limits<double>::infinity();
    };
    // The nearest station further ahead than `beyond`; NaN for none.
    const auto nearestAhead = [&](double beyond) {
        double best = std::numeric_limits<double>::quiet_NaN();
        double bestAhead = std::numeric_limits<double>::infinity();
        for (const double s : t.stations) {
            const double a = ahead(s);
            if (a > beyond && a < bestAhead) {
                best = s;
                bestAhead = a;
            }
        }
        return best;
    };
    const double first = nearestAhead(0);
    if (std::isnan(first))
        return onHalfSpan(x, t);

    // The station the cursor already reads as is not a move.
    const double tolerance = hasColumns(t) ? std::fabs(across(t).toUser(kAttachmentPixels)) : 0;
    const spar::Station current = spar::stationNear(t.stations, x, tolerance);
    if (current != spar::Station::None && first == spar::abscissaOf(t.stations, current)) {
        const double second = nearestAhead(ahead(first));
        if (!std::isnan(second))
            return second;
    }
    return first;
}

}  // namespace

std::optional<CursorMove> cursorMoveFor(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    const bool plain = held == Qt::NoModifier;
    const bool control = held == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left:
        return plain ? std::optional(CursorMove::ColumnLeft) : control ? std::optional(CursorMove::StepLeft) : std::nullopt;
    case Qt::Key_Right:
        return plain ? std::optional(CursorMove::ColumnRight) : control ? std::optional(CursorMove::StepRight) : std::nullopt;
    case Qt::Key_Home: return plain ? std::optional(CursorMove::FuselageAxis) : std::nullopt;
    case Qt::Key_End: return plain ? std::optional(CursorMove::Tip) : std::nullopt;
    case Qt::Key_PageUp: return plain ? std::optional(CursorMove::PreviousStation) : std::nullopt;
    case Qt::Key_PageDown: return plain ? std::optional(CursorMove::NextStation) : std::nullopt;
    default: return std::nullopt;
    }
}

HalfSpan halfSpan(const CursorTrack& t)
{
    const double axis = spar::abscissaOf(t.stations, spar::Station::FuselageAxis);
    const double tip = spar::abscissaOf(t.stations, spar::Station::Tip);
    return {std::fmin(axis, tip), std::fmax(axis, tip)};
}

double onHalfSpan(double x, const CursorTrack& t)
{
    if (std::isnan(x))
        return spar::abscissaOf(t.stations, spar::Station::FuselageAxis);
    const HalfSpan span = halfSpan(t);
    return std::clamp(x, span.from, span.to);
}

int cursorColumn(double x, const CursorTrack& t)
{
    if (!hasColumns(t))
        return 0;
    return int(std::clamp(rawColumn(x, t), 0.0, double(t.logicalWidth - 1)));
}

double cursorAtColumn(int column, const CursorTrack& t)
{
    if (!hasColumns(t))
        return onHalfSpan(0, t);
    return onHalfSpan(columnStart(std::clamp(column, 0, t.logicalWidth - 1), t), t);
}

double moveCursor(double x, CursorMove move, const CursorTrack& t)
{
    x = onHalfSpan(x, t);
    switch (move) {
    case CursorMove::ColumnLeft:
    case CursorMove::ColumnRight:
        if (!hasColumns(t))
            return x;
        return onHalfSpan(columnStart(cursorColumn(x, t) + (move == CursorMove::ColumnRight ? 1 : -1), t), t);
    case CursorMove::StepLeft: return onHalfSpan(x - kCursorStep * rightward(t), t);
    case CursorMove::StepRight: return onHalfSpan(x + kCursorStep * rightward(t), t);
    case CursorMove::FuselageAxis: return onHalfSpan(spar::abscissaOf(t.stations, spar::Station::FuselageAxis), t);
    case CursorMove::Tip: return onHalfSpan(spar::abscissaOf(t.stations, spar::Station::Tip), t);
    case CursorMove::PreviousStation: return toStation(x, -1, t);
    case CursorMove::NextStation: return toStation(x, +1, t);
    }
    return x;
}

}  // namespace graph
