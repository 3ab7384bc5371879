// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing routine written out pass by pass, as the diagram is described:
// every loop walked one addition at a time and each pass drawn as its own line
// or point; a loop of more than graph::kPassLimit passes drawn as a band, or
// as a dot run of that many evenly spaced counter values and the stretch's
// extreme. This is what the drawing routine recorded before its loops became
// runs, kept as the tests' measure of the runs' expansion.
#include "graph_window/drawing_surface.h"
#include "graph_window/trace.h"
#include "spar/diagram_law.h"

#include <vector>

namespace testsupport {

inline bool withinLoopBound(double counter, double s, double b) { return s > 0 ? counter <= b : counter >= b; }

// Passes of the loop from a by s to b, walked; more than the limit as one more.
inline long literalPasses(double a, double s, double b)
{
    if (!withinLoopBound(a, s, b))
        return 0;
    if (!((b - a) / s <= 2.0 * graph::kPassLimit))
        return graph::kPassLimit + 1;
    long passes = 0;
    for (double counter = a; withinLoopBound(counter, s, b); counter += s)
        if (++passes > graph::kPassLimit)
            break;
    return passes;
}

inline graph::UserPoint userPoint(double x, double y) { return {float(x), float(y)}; }

inline void literalMomentPoints(const spar::SparRecord& r, spar::Stretch stretch, double Y0, graph::Colour colour,
                                graph::DrawingSurface& surface)
{
    const double length = spar::stretchLength(r, stretch);
    const double start = spar::stretchStart(r, stretch);
    const auto dot = [&](double i) {
        const float M = float(spar::momentOnStretch(r, stretch, i));
        return userPoint(start - i, Y0 - M);
    };
    const long passes = literalPasses(0, 0.025, length);
    if (passes <= graph::kPassLimit) {
        double i = 0;
        for (long pass = 0; pass < passes; ++pass, i += 0.025)
            surface.point(dot(i), colour);
        return;
    }
    std::vector<graph::UserPoint> dots;
    const auto extreme = spar::momentExtremeOnStretch(r, stretch);
    bool extremePlaced = !extreme;
    for (long k = 0; k < graph::kPassLimit; ++k) {
        const double i = length * (double(k) / double(graph::kPassLimit - 1));
        if (!extremePlaced && *extreme <= i) {
            dots.push_back(dot(*extreme));
            extremePlaced = true;
        }
        dots.push_back(dot(i));
    }
    surface.dotRun(dots, colour);
}

inline void literalTRACE(spar::SparRecord& r, double& VMIN, graph::DrawingSurface& surface)
{
    using graph::Colour;
    using graph::Orientation;
    using spar::Stretch;

    surface.clear();
    surface.setUserWidth(r.ENV);

    const long gridPasses = literalPasses(0, 0.1, r.ENV);
    if (gridPasses <= graph::kPassLimit) {
        double x = 0;
        for (long pass = 0; pass < gridPasses; ++pass, x += 0.1) {
            surface.setPenWidth(pass % 10 == 0 ? 2 : 1);
            surface.line(userPoint(x, 0), userPoint(x, surface.userHeight()), Colour::Black);
        }
    } else {
        surface.setPenWidth(1);
        surface.band(Orientation::Vertical, 0, r.ENV, Colour::Black);
    }

    surface.setPenWidth(3);
    const auto stationLine = [&](double x, Colour colour) {
        surface.line(userPoint(x, 0), userPoint(x, surface.userHeight()), colour);
    };
    r.AF = 0;
    stationLine(r.AF, Colour::LightMagenta);
    r.AC = spar::cabaneStation(r);
    stationLine(r.AC, Colour::LightGreen);
    r.AH = spar::strutStation(r);
    stationLine(r.AH, Colour::LightRed);
    r.CS = spar::tipStation(r);
    stationLine(r.CS, Colour::LightCyan);

    surface.yield();

    VMIN = spar::lowestValue(r);
    const spar::VerticalScale scale = spar::verticalScale(r.TAi, VMIN);
    surface.setUserHeight(scale.height);
    const double Y0 = scale.Y0;

    surface.setPenWidth(1);
    const auto greyLines = [&](double a, double s, double b, double offset) {
        const long passes = literalPasses(a, s, b);
        if (passes <= graph::kPassLimit) {
            double y = a;
            for (long pass = 0; pass < passes; ++pass, y += s)
                surface.line(userPoint(0, y + offset), userPoint(r.ENV, y + offset), Colour::LightGrey);
        } else {
            surface.band(Orientation::Horizontal, float(a + offset), float(b + offset), Colour::LightGrey);
        }
    };
    greyLines(Y0, -100, 0, 0);
    greyLines(0, 100, 100 - VMIN, Y0);

    surface.setPenWidth(3);
    surface.line(userPoint(0, Y0), userPoint(r.ENV, Y0), Colour::LightBlue);

    surface.setPenWidth(2);
    for (const Stretch stretch : {Stretch::Overhang, Stretch::Inner, Stretch::Centre}) {
        const spar::ShearSegment s = spar::shearSegment(r, stretch);
        surface.line(userPoint(s.outerX, Y0 - s.outerT), userPoint(s.innerX, Y0 - s.innerT), Colour::Black);
    }

    surface.setPenWidth(3);
    surface.circle(userPoint(r.AH, Y0 - r.MA), 0.04f, Colour::LightRed);
    surface.circle(userPoint(r.AC, Y0 - r.MB), 0.04f, Colour::LightGreen);

    literalMomentPoints(r, Stretch::Centre, Y0, Colour::Black, surface);
    literalMomentPoints(r, Stretch::Inner, Y0, Colour::Foreground, surface);
    literalMomentPoints(r, Stretch::Overhang, Y0, Colour::Foreground, surface);
}

}  // namespace testsupport
