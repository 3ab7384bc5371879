// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the passes of a recorded run follow from its counter: one definition for
// the painter, which paints them, and for the expansion, which writes them out
// one primitive a pass, as the drawing routine would record them pass by pass.
#include "graph_window/loop_counter.h"
#include "graph_window/retained_drawing.h"

#include <optional>
#include <span>
#include <vector>

namespace graph {

// Where a line run's line at counter value `counter` lies across its length:
// the x of a vertical line, the y of a horizontal one.
float linePosition(const LineRun& run, double counter);
// The pen of pass `pass`, `penWidth` being the run's own.
int linePen(const LineRun& run, long pass, int penWidth);

// The dots of a moment run, in the order they are drawn.
class MomentDots {
public:
    explicit MomentDots(const MomentRun& run);

    long count() const { return m_count; }
    // The counter value of dot k (0 <= k < count()), in increasing order.
    double counterAt(long k) const;
    // The dot at any counter value of the stretch.
    UserPoint dotAt(double i) const;
    UserPoint at(long k) const { return dotAt(counterAt(k)); }
    // The stretch's moment extreme, when it lies strictly inside it.
    std::optional<double> extreme() const { return m_extreme; }

private:
    spar::SparRecord m_record;
    spar::Stretch m_stretch;
    double m_Y0;
    double m_start;
    std::optional<LoopCounter> m_loop;  // unless sampled
    mutable std::size_t m_loopStretch = 0;  // where the last dot asked about lay in the loop
    long m_samples;
    double m_length;
    std::optional<double> m_extreme;
    long m_extremeAt = -1;  // its index among the samples
    long m_count = 0;
};

// The primitives of a drawing with every run written out pass by pass: the
// lines of a line run, the points of a moment run of a loop, one dot run of
// the samples of a longer one; the counters replayed by repeated addition.
// Other primitives are copied as they are.
std::vector<Primitive> expandRuns(std::span<const Primitive> primitives);

}  // namespace graph
