// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRACE: draws the shear-force and bending-moment diagrams of the half-wing of a
// computed spar record onto a drawing surface, in this order: clear, user width
// ENV, the grid of tenths of a metre, the four station lines, one yield, the
// user height, the grey lines of hundreds, the baseline, the shear segments, the
// two moment circles and the moment points of the three stretches.
//
// Loops run "from a by s to b": the counter starts at a, adds s in double after
// each pass and runs while it does not pass b, so it drifts as double sums do.
// A loop of at most kPassLimit passes is recorded as one run: its counter's
// start, step and number of passes, and how each pass's line or dot follows
// from the counter, so that every pass is exactly as the loop makes it (see
// runs.h, which also writes them out one by one). A longer one (a mistyped
// overhang, a counter that no longer grows) would freeze or hang the window;
// it is drawn as one dense primitive instead: a band for a family of lines,
// for a family of moment points a moment run of kPassLimit evenly spaced
// counter values (both ends and any moment extreme included).
//
// Writes AF, AC, AH and CS into `record` and the lowest value into VMIN. The
// record must come from a successful CALCUL, so that every coordinate is finite.
#include "graph_window/drawing_surface.h"
#include "spar/spar.h"

#include <cstddef>

namespace graph {

inline constexpr long kPassLimit = 20'000;

// Most primitives one TRACE records: the grid, four stations, two families of
// grey lines, the baseline, three shear segments, two circles and three
// stretches of moment points.
inline constexpr std::size_t kMaxTraceRecorded = 16;
// Most primitives of that recording written out pass by pass: two line loops
// of grey lines, the grid, three moment loops and the singles.
inline constexpr std::size_t kMaxTracePrimitives = 6 * kPassLimit + 16;

void TRACE(spar::SparRecord& record, double& VMIN, DrawingSurface& surface);

// Passes a loop from a by s to b makes (s nonzero), or kPassLimit + 1 for any
// number above kPassLimit, a counter that stalls included.
long loopPasses(double a, double s, double b);

}  // namespace graph
