// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/runs.h"

#include "spar/diagram_law.h"

#include <algorithm>
#include <cmath>

namespace graph {

// Turns runs, each a whole loop recorded as one primitive, back into positions. Line runs need
// only a position and a pen for each pass; MomentDots maps a dot's index to a counter value and
// that to a point. expandRuns() uses both to write runs out in full, leaving other primitives as
// they are and in their order.
float linePosition(const LineRun& run, double counter) { return float(counter + run.offset); }

// Pass 0 is thick whenever thickEvery is positive: at 5, passes 0, 5 and 10 are. Testing for that
// first also keeps the remainder from dividing by zero.
int linePen(const LineRun& run, long pass, int penWidth)
{
    return run.thickEvery > 0 && pass % run.thickEvery == 0 ? run.thickPen : penWidth;
}

MomentDots::MomentDots(const MomentRun& run)
    : m_record(run.record)
    , m_stretch(run.stretch)
    , m_Y0(run.Y0)
    , m_start(spar::stretchStart(run.record, run.stretch))
    , m_samples(run.samples)
    , m_length(spar::stretchLength(run.record, run.stretch))
{
    if (m_samples == 0) {
        m_loop.emplace(run.loop);
        m_count = m_loop->passes();
        return;
    }
    m_count = m_samples;
    m_extreme = spar::momentExtremeOnStretch(m_record, m_stretch);
    // One sample has no interval to place an extreme in, and the index below would divide by a
    // length it never spans.
    if (!m_extreme || m_samples < 2) {
        m_extreme.reset();
        return;
    }
    // Drawn just before the first sample not below it (there is one: it lies
    // below the length, the last sample).
    const auto sample = [&](long k) { return counterAt(k); };  // no extreme placed yet
    // The division gives a first guess, which the two loops correct for rounding. With length 10,
    // 11 samples and the extreme at 3.5, the guess 3 moves up to 4: dot 4 becomes the extreme, and
    // the sample at 4.0 becomes dot 5 of 12.
    long k = long(std::clamp(std::floor(*m_extreme / m_length * double(m_samples - 1)), 0.0, double(m_samples - 1)));
    while (k > 0 && sample(k - 1) >= *m_extreme)
        --k;
    while (k < m_samples - 1 && sample(k) < *m_extreme)
        ++k;
    m_extremeAt = k;
    ++m_count;
}

double MomentDots::counterAt(long k) const
{
    if (m_loop)
        return m_loop->at(k, m_loopStretch);
    if (m_extremeAt >= 0 && k >= m_extremeAt) {
        if (k == m_extremeAt)
            return *m_extreme;
        --k;
    }
    // Dividing first makes the last ratio exactly 1, so the last sample falls exactly on the
    // length.
    return m_samples > 1 ? m_length * (double(k) / double(m_samples - 1)) : 0;
}

UserPoint MomentDots::dotAt(double i) const
{
    const float M = float(spar::momentOnStretch(m_record, m_stretch, i));
    return {float(m_start - i), float(m_Y0 - M)};
}

std::vector<Primitive> expandRuns(std::span<const Primitive> primitives)
{
    std::vector<Primitive> out;
    for (const Primitive& p : primitives) {
        if (p.kind == Primitive::Kind::LineRun) {
            const LineRun& run = p.lineRun;
            // Summed step by step, as a loop does, so rounding builds up: ten additions of 0.1 in
            // double give 0.9999999999999999, while 10 * 0.1 gives 1.
            double counter = run.loop.start;
            for (long pass = 0; pass < run.loop.passes; ++pass, counter += run.loop.step) {
                Primitive& line = out.emplace_back();
                line.kind = Primitive::Kind::Line;
                line.colour = p.colour;
                line.penWidth = linePen(run, pass, p.penWidth);
                line.userWidth = p.userWidth;
                line.userHeight = p.userHeight;
                const float at = linePosition(run, counter);
                if (run.orientation == Orientation::Vertical) {
                    line.a = {at, run.from};
                    line.b = {at, run.to};
                } else {
                    line.a = {run.from, at};
                    line.b = {run.to, at};
                }
            }
        } else if (p.kind == Primitive::Kind::MomentRun) {
            const MomentRun& run = p.momentRun;
            const MomentDots dots(run);
            Primitive each;
            each.colour = p.colour;
            each.penWidth = p.penWidth;
            each.userWidth = p.userWidth;
            each.userHeight = p.userHeight;
            if (run.samples == 0) {
                each.kind = Primitive::Kind::Point;
                double i = run.loop.start;
                for (long pass = 0; pass < run.loop.passes; ++pass, i += run.loop.step) {
                    each.a = dots.dotAt(i);
                    out.push_back(each);
                }
            } else {
                each.kind = Primitive::Kind::DotRun;
                for (long k = 0; k < dots.count(); ++k)
                    each.dots.push_back(dots.at(k));
                out.push_back(std::move(each));
            }
        } else {
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace graph
