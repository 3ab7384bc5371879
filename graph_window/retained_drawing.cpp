// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/retained_drawing.h"

namespace graph {

// Records drawing calls as a list of primitives that can be painted later. The drawing methods go
// through add(), which stamps the pen width and user scale then in force, so a later change of
// either leaves recorded primitives alone. Clearing empties the list but keeps pen and scale, and
// it raises the revision as add() does.
void RetainedDrawing::clear()
{
    m_primitives.clear();
    ++m_revision;
}

// The reference points into the vector, so fill it in before the next add(), which may reallocate
// and leave it dangling.
Primitive& RetainedDrawing::add(Primitive::Kind kind, Colour colour)
{
    ++m_revision;
    Primitive& p = m_primitives.emplace_back();
    p.kind = kind;
    p.colour = colour;
    p.penWidth = m_penWidth;
    p.userWidth = m_width;
    p.userHeight = m_height;
    return p;
}

void RetainedDrawing::line(UserPoint from, UserPoint to, Colour colour)
{
    Primitive& p = add(Primitive::Kind::Line, colour);
    p.a = from;
    p.b = to;
}

void RetainedDrawing::circle(UserPoint centre, float radius, Colour colour)
{
    Primitive& p = add(Primitive::Kind::Circle, colour);
    p.a = centre;
    p.radius = radius;
}

void RetainedDrawing::point(UserPoint at, Colour colour)
{
    add(Primitive::Kind::Point, colour).a = at;
}

void RetainedDrawing::band(Orientation orientation, float from, float to, Colour colour)
{
    Primitive& p = add(Primitive::Kind::Band, colour);
    p.orientation = orientation;
    p.from = from;
    p.to = to;
}

void RetainedDrawing::dotRun(std::span<const UserPoint> points, Colour colour)
{
    // Copied, since the span does not own its points.
    add(Primitive::Kind::DotRun, colour).dots.assign(points.begin(), points.end());
}

void RetainedDrawing::lineRun(const LineRun& run, Colour colour)
{
    add(Primitive::Kind::LineRun, colour).lineRun = run;
}

void RetainedDrawing::momentRun(const MomentRun& run, Colour colour)
{
    add(Primitive::Kind::MomentRun, colour).momentRun = run;
}

void RetainedDrawing::yield()
{
    if (m_onYield)
        m_onYield();
}

}  // namespace graph
