// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded drawing with its runs written out pass by pass (graph::expandRuns)
// and drawn again, one surface operation a primitive: the drawing as the
// routine's loops make it, for tests that look at single lines and points.
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"

namespace testsupport {

inline void drawPrimitive(graph::RetainedDrawing& d, const graph::Primitive& p)
{
    using Kind = graph::Primitive::Kind;
    d.setUserWidth(p.userWidth);
    d.setUserHeight(p.userHeight);
    d.setPenWidth(p.penWidth);
    switch (p.kind) {
    case Kind::Line: d.line(p.a, p.b, p.colour); break;
    case Kind::Circle: d.circle(p.a, p.radius, p.colour); break;
    case Kind::Point: d.point(p.a, p.colour); break;
    case Kind::Band: d.band(p.orientation, p.from, p.to, p.colour); break;
    case Kind::DotRun: d.dotRun(p.dots, p.colour); break;
    case Kind::LineRun: d.lineRun(p.lineRun, p.colour); break;
    case Kind::MomentRun: d.momentRun(p.momentRun, p.colour); break;
    }
}

inline graph::RetainedDrawing passByPass(const graph::RetainedDrawing& recorded)
{
    graph::RetainedDrawing d;
    for (const graph::Primitive& p : graph::expandRuns(recorded.primitives()))
        drawPrimitive(d, p);
    d.setUserWidth(recorded.userWidth());
    d.setUserHeight(recorded.userHeight());
    d.setPenWidth(recorded.penWidth());
    return d;
}

}  // namespace testsupport
