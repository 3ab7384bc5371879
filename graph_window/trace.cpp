// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/trace.h"

#include "spar/diagram_law.h"

#include "graph_window/loop_counter.h"

#include <cmath>

namespace graph {

namespace {

// Turns a computed spar record into drawing primitives. TRACE issues them in a fixed order and
// stores the four stations and the lowest value as it goes. The vertical scale comes from that
// lowest value, so whatever is placed relative to Y0 has to follow it. For repeated lines and
// moment dots, loopPasses first decides between an exact run and a dense substitute.
bool withinBound(double counter, double s, double b) { return s > 0 ? counter <= b : counter >= b; }

// Y0 is a double, so differences such as Y0 - T are formed in double and narrowed to float only
// here.
UserPoint at(double x, double y) { return {float(x), float(y)}; }

// The moment points of one stretch: its counter runs from 0 by 0.025 to the
// stretch's length, each moment held in single precision, at x = start - i;
// beyond the pass limit, kPassLimit evenly spaced values and the extreme.
void momentPoints(const spar::SparRecord& r, spar::Stretch stretch, double Y0, Colour colour,
                  DrawingSurface& surface)
{
    // A 600 m stretch would need about 24,000 passes, above the 20,000 limit, so it is sampled
    // instead of looped.
    const long passes = loopPasses(0, 0.025, spar::stretchLength(r, stretch));
    if (passes == 0)
        return;
    // The run starts with no loop and zero samples; exactly one of the two is then filled in.
    MomentRun run{r, stretch, Y0, {}, 0};
    if (passes <= kPassLimit)
        run.loop = {0, 0.025, passes};
    else
        run.samples = kPassLimit;
    surface.momentRun(run, colour);
}

}  // namespace

// The bound is inclusive, and drift in the sum can drop the last pass: from 0 by 0.1 to 0.3 gives
// 3 passes, because the third addition lands just above 0.3.
long loopPasses(double a, double s, double b)
{
    if (!withinBound(a, s, b))
        return 0;
    // Far beyond the limit, don't count: the counter may not even grow.
    if (!((b - a) / s <= 2.0 * kPassLimit))
        return kPassLimit + 1;
    // Counting to one past the limit keeps a loop of exactly kPassLimit passes distinct from a
    // longer one.
    return LoopCounter(a, s, b, kPassLimit + 1).passes();
}

void TRACE(spar::SparRecord& r, double& VMIN, DrawingSurface& surface)
{
    using spar::Stretch;

    surface.clear();                                                     // 1
    surface.setUserWidth(r.ENV);                                         // 2

    const long gridPasses = loopPasses(0, 0.1, r.ENV);                   // 3
    surface.setPenWidth(1);
    if (gridPasses <= kPassLimit) {
        // Pen 2 for the first line and every tenth after it.
        if (gridPasses > 0)
            surface.lineRun({Orientation::Vertical, {0, 0.1, gridPasses}, 0, 0, surface.userHeight(), 10, 2},
                            Colour::Black);
    } else {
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

    // The scale needs VMIN, and Y0, the height of the zero line, comes from the scale, so this
    // order is fixed.
    VMIN = spar::lowestValue(r);                                         // 6
    const spar::VerticalScale scale = spar::verticalScale(r.TAi, VMIN);  // 7
    surface.setUserHeight(scale.height);
    const double Y0 = scale.Y0;

    surface.setPenWidth(1);                                              // 8
    const auto greyLines = [&](double a, double s, double b, double offset) {
        const long passes = loopPasses(a, s, b);
        if (passes == 0)
            return;
        if (passes <= kPassLimit)
            surface.lineRun({Orientation::Horizontal, {a, s, passes}, offset, 0, r.ENV, 0, 0}, Colour::LightGrey);
        else
            surface.band(Orientation::Horizontal, float(a + offset), float(b + offset), Colour::LightGrey);
    };
    // With Y0 = 250 and VMIN = -250, the first call gives lines at 250, 150 and 50, the second at
    // 250, 350, 450 and 550.
    greyLines(Y0, -100, 0, 0);
    greyLines(0, 100, 100 - VMIN, Y0);

    surface.setPenWidth(3);                                              // 9
    surface.line(at(0, Y0), at(r.ENV, Y0), Colour::LightBlue);

    surface.setPenWidth(2);                                              // 10
    // User y grows downward, so values are subtracted from Y0: with Y0 = 600, a shear of 500 lies
    // at y = 100.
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
