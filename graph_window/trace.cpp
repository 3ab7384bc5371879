// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/trace.h"

#include "spar/diagram_law.h"

#include <cmath>
#include <vector>

namespace graph {

namespace {

bool withinBound(double counter, double s, double b) { return s > 0 ? counter <= b : counter >= b; }

// Runs body(counter, pass) for each pass of a loop already known to be short.
template <typename Body>
void runLoop(double a, double s, long passes, Body body)
{
    double counter = a;
    for (long pass = 0; pass < passes; ++pass, counter += s)
        body(counter, pass);
}

UserPoint at(double x, double y) { return {float(x), float(y)}; }

// The moment points of one stretch: its counter runs from 0 by 0.025 to the
// stretch's length, each moment held in single precision, at x = start - i.
void momentPoints(const spar::SparRecord& r, spar::Stretch stretch, double Y0, Colour colour,
                  DrawingSurface& surface)
{
    const double length = spar::stretchLength(r, stretch);
    const double start = spar::stretchStart(r, stretch);
    const auto dot = [&](double i) {
        const float M = float(spar::momentOnStretch(r, stretch, i));
        return at(start - i, Y0 - M);
    };

    const long passes = loopPasses(0, 0.025, length);
    if (passes <= kPassLimit) {
        runLoop(0, 0.025, passes, [&](double i, long) { surface.point(dot(i), colour); });
        return;
    }

    std::vector<UserPoint> dots;
    dots.reserve(kPassLimit + 1);
    const auto extreme = spar::momentExtremeOnStretch(r, stretch);
    bool extremePlaced = !extreme;
    for (long k = 0; k < kPassLimit; ++k) {
        const double i = length * (double(k) / double(kPassLimit - 1));
        if (!extremePlaced && *extreme <= i) {
            dots.push_back(dot(*extreme));
            extremePlaced = true;
        }
        dots.push_back(dot(i));
    }
    surface.dotRun(dots, colour);
}

}  // namespace

long loopPasses(double a, double s, double b)
{
    if (!withinBound(a, s, b))
        return 0;
    // Far beyond the limit, don't walk: the counter may not even grow.
    if (!((b - a) / s <= 2.0 * kPassLimit))
        return kPassLimit + 1;
    long passes = 0;
    for (double counter = a; withinBound(counter, s, b); counter += s)
        if (++passes > kPassLimit)
            break;
    return passes;
}

void TRACE(spar::SparRecord& r, double& VMIN, DrawingSurface& surface)
{
    using spar::Stretch;

    surface.clear();                                                     // 1
    surface.setUserWidth(r.ENV);                                         // 2

    const long gridPasses = loopPasses(0, 0.1, r.ENV);                   // 3
    if (gridPasses <= kPassLimit) {
        runLoop(0, 0.1, gridPasses, [&](double x, long pass) {
            surface.setPenWidth(pass % 10 == 0 ? 2 : 1);
            surface.line(at(x, 0), at(x, surface.userHeight()), Colour::Black);
        });
    } else {
        surface.setPenWidth(1);
        surface.band(Orientation::Vertical, 0, r.ENV, Colour::Black);
    }

    surface.setPenWidth(3);                                              // 4
    const auto stationLine = [&](double x, Colour colour) {
        surface.line(at(x, 0), at(x, surface.userHeight()), colour);
    };
    r.AF = 0;
    stationLine(r.AF, Colour::LightMagenta);
    r.AC = spar::cabaneStation(r);
    stationLine(r.AC, Colour::LightGreen);
    r.AH = spar::strutStation(r);
    stationLine(r.AH, Colour::LightRed);
    r.CS = spar::tipStation(r);
    stationLine(r.CS, Colour::LightCyan);

    surface.yield();                                                     // 5

    VMIN = spar::lowestValue(r);                                         // 6
    const spar::VerticalScale scale = spar::verticalScale(r.TAi, VMIN);  // 7
    surface.setUserHeight(scale.height);
    const double Y0 = scale.Y0;

    surface.setPenWidth(1);                                              // 8
    const auto greyLines = [&](double a, double s, double b, double offset) {
        const long passes = loopPasses(a, s, b);
        if (passes <= kPassLimit)
            runLoop(a, s, passes, [&](double y, long) {
                surface.line(at(0, y + offset), at(r.ENV, y + offset), Colour::LightGrey);
            });
        else
            surface.band(Orientation::Horizontal, float(a + offset), float(b + offset), Colour::LightGrey);
    };
    greyLines(Y0, -100, 0, 0);
    greyLines(0, 100, 100 - VMIN, Y0);

    surface.setPenWidth(3);                                              // 9
    surface.line(at(0, Y0), at(r.ENV, Y0), Colour::LightBlue);

    surface.setPenWidth(2);                                              // 10
    for (const Stretch stretch : {Stretch::Overhang, Stretch::Inner, Stretch::Centre}) {
        const spar::ShearSegment s = spar::shearSegment(r, stretch);
        surface.line(at(s.outerX, Y0 - s.outerT), at(s.innerX, Y0 - s.innerT), Colour::Black);
    }

    surface.setPenWidth(3);                                              // 11
    surface.circle(at(r.AH, Y0 - r.MA), 0.04f, Colour::LightRed);
    surface.circle(at(r.AC, Y0 - r.MB), 0.04f, Colour::LightGreen);

    momentPoints(r, Stretch::Centre, Y0, Colour::Black, surface);        // 12
    momentPoints(r, Stretch::Inner, Y0, Colour::Foreground, surface);
    momentPoints(r, Stretch::Overhang, Y0, Colour::Foreground, surface);
}

}  // namespace graph
