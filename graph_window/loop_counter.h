// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counter of a loop "from a by s to b": it starts at a, adds s in double
// after each pass, and the loop runs while it does not pass b. Its values are
// exactly those of the repeated additions, drift included, yet found without
// making them one by one.
//
// Why that is possible: while the counter stays inside one binade [2^e, 2^(e+1))
// (or its negative), every double there is a multiple of the same spacing u,
// and adding s rounds to the nearest multiple of u; unless s lies exactly half
// way between two multiples, that adds the same amount r each pass. The counter
// is then a + k r, exactly, until it nears the binade's edge, where it is
// stepped by real additions into the next binade. A loop of 20,000 passes is a
// few dozen such stretches.
#include <cstddef>
#include <vector>

namespace graph {

// A loop as the drawing records it: its counter's start and step, and how many
// passes it made.
struct LoopRun {
    double start = 0;
    double step = 0;
    long passes = 0;
};

class LoopCounter {
public:
    // The loop from `start` by `step` (nonzero) to `bound`, counted up to
    // `cap` passes: passes() is the number it makes, or `cap` if it makes at
    // least that many (a counter that stalls included).
    LoopCounter(double start, double step, double bound, long cap);
    // The first `passes` passes of the loop from `start` by `step`, whatever
    // its bound.
    explicit LoopCounter(const LoopRun& run);

    long passes() const { return m_passes; }
    // The counter at pass `pass` (0 <= pass < passes()): `start` plus `step`
    // added `pass` times in double, one addition at a time.
    double at(long pass) const;
    // The same, `stretch` being where the last pass asked about lay: passes
    // asked near one another in turn are found without a search.
    double at(long pass, std::size_t& stretch) const;
    // How many stretches of exact additions hold the passes: what at() and
    // the counting cost.
    std::size_t stretchCount() const { return m_stretches.size(); }

private:
    // Passes from `first` on (to the next stretch's first) have the value
    // value + (pass - first) x increment, each exact.
    struct Stretch {
        long first = 0;
        double value = 0;
        double increment = 0;
    };
    void count(double start, double step, const double* bound, long cap);

    std::vector<Stretch> m_stretches;
    long m_passes = 0;
};

}  // namespace graph
