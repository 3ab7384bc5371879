// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/loop_counter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace graph {

namespace {

bool within(double counter, double step, double bound) { return step > 0 ? counter <= bound : counter >= bound; }

// How many more additions of `step` to `value` give value + j x increment
// exactly, for j = 1 .. the result, `next` being value + step as one addition
// gives it: those whose result lies at least one spacing inside the binade of
// `value`, where each sum rounds to the multiple of the binade's spacing
// nearest to the last value + increment. 0 where that cannot be told: at zero,
// among subnormals, when `next` is in another binade, or when the step lies
// half way between two multiples (the rounding then follows the last bit of
// the value).
long exactAdditions(double value, double step, double next)
{
    if (!std::isfinite(value) || std::fabs(value) < DBL_MIN)
        return 0;
    const int e = std::ilogb(value);
    if (!std::isfinite(next) || std::ilogb(next) != e || std::signbit(next) != std::signbit(value))
        return 0;
    // Both exact: a difference within one binade, then the step within half a
    // spacing of that nonzero multiple of the spacing.
    const double increment = next - value;
    const double spacing = std::ldexp(1.0, e - 52);
    if (std::fabs(step - increment) * 2 == spacing)
        return 0;
    // Whole multiples of the spacing, below 2^53: exact in 64-bit integers.
    const auto units = [&](double v) { return std::int64_t(std::ldexp(v, 52 - e)); };
    const std::int64_t at = units(std::fabs(value));
    const std::int64_t by = units(increment) * (std::signbit(value) ? -1 : 1);  // along |value|
    const std::int64_t low = (std::int64_t(1) << 52) + 1;
    const std::int64_t high = (std::int64_t(1) << 53) - 1;
    const std::int64_t room = by > 0 ? (high - at) / by : (at - low) / -by;
    return long(std::max<std::int64_t>(room, 0));
}

}  // namespace

LoopCounter::LoopCounter(double start, double step, double bound, long cap)
{
    count(start, step, &bound, cap);
}

LoopCounter::LoopCounter(const LoopRun& run)
{
    count(run.start, run.step, nullptr, run.passes);
}

void LoopCounter::count(double start, double step, const double* bound, long cap)
{
    m_stretches.clear();
    m_passes = 0;
    double value = start;
    while (m_passes < cap && (!bound || within(value, step, *bound))) {
        const double next = value + step;
        // A counter that no longer grows stays as it is for good.
        if (next == value) {
            m_stretches.push_back({m_passes, value, 0});
            m_passes = cap;
            return;
        }
        const double increment = next - value;  // used only where exact
        long more = std::min<long>(exactAdditions(value, step, next), cap - 1 - m_passes);
        if (bound && more > 0 && !within(value + double(more) * increment, step, *bound)) {
            // Passes beyond the bound end the loop: the last j within it, from
            // an estimate put right by exact comparisons.
            const double estimate = std::floor((*bound - value) / increment);
            long j = estimate >= 0 ? long(std::min(estimate, double(more))) : 0;
            while (j > 0 && !within(value + double(j) * increment, step, *bound))
                --j;
            while (j < more && within(value + double(j + 1) * increment, step, *bound))
                ++j;
            more = j;
        }
        m_stretches.push_back({m_passes, value, increment});
        m_passes += 1 + more;
        const double last = value + double(more) * increment;  // exact
        value = more > 0 ? last + step : next;
    }
}

double LoopCounter::at(long pass, std::size_t& stretch) const
{
    if (stretch >= m_stretches.size())
        stretch = 0;
    while (stretch + 1 < m_stretches.size() && m_stretches[stretch + 1].first <= pass)
        ++stretch;
    while (stretch > 0 && m_stretches[stretch].first > pass)
        --stretch;
    const Stretch& s = m_stretches[stretch];
    return s.value + double(pass - s.first) * s.increment;
}

double LoopCounter::at(long pass) const
{
    const auto after = std::upper_bound(m_stretches.begin(), m_stretches.end(), pass,
                                        [](long p, const Stretch& s) { return p < s.first; });
    const Stretch& s = *(after - 1);
    return s.value + double(pass - s.first) * s.increment;
}

}  // namespace graph
