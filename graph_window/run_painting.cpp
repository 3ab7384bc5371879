// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/run_painting.h"

#include "graph_window/dot_shape.h"
#include "graph_window/loop_counter.h"
#include "graph_window/pass_groups.h"
#include "graph_window/raster_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace graph::raster {

long RunPainter::anchorAlong(double user, const AxisMapping& axis, double pixelRatio, int penWidth, int diameter)
{
    const double logical = axis.pixelsOf(user);
    const double margin = penWidth + 2.0;
    if (!(logical >= -margin))
        return kBefore;
    if (!(logical <= axis.pixelExtent() + margin))
        return kAfter;
    return anchorOf(logical * pixelRatio, diameter);
}

// Lines of one pen anchored to the same device column (or row) are grouped,
// one line a group; those with the thick pen apart, then both in the order of
// the passes (so of their anchors), so that neighbouring lines are filled
// together.
void RunPainter::paintLineRun(const Primitive& p, const UserMapping& mapping, RunTarget& target)
{
    const LineRun& run = p.lineRun;
    if (mapping.across(run.orientation).userExtent() == 0 || run.loop.passes <= 0)
        return;
    const LoopCounter counter(run.loop);
    std::size_t stretch = 0;  // where the last pass asked about lay
    const auto position = [&](long pass) { return linePosition(run, counter.at(pass, stretch)); };
    const long every = run.thickEvery;
    const RunPen thin = runPen(p, mapping, p.penWidth, target);
    const RunPen thick = runPen(p, mapping, every > 0 ? run.thickPen : p.penWidth, target);
    m_thinLines.clear();
    m_thickLines.clear();
    // A thin line of each group, if it has one (every pass is thick at
    // every = 1, and one pass of two or more is thin at every > 1).
    if (every != 1 && thin.shows)
        groupLines(p, mapping, thin, run.loop.passes, 1, position, [&](long first, long last, long anchor) {
            if (every <= 0 || first % every != 0)
                m_thinLines.push_back({anchor, first});
            else if (last > first)
                m_thinLines.push_back({anchor, first + 1});
        });
    if (every > 0 && thick.shows)
        groupLines(p, mapping, thick, (run.loop.passes - 1) / every + 1, every, position,
                   [&](long first, long, long anchor) { m_thickLines.push_back({anchor, first}); });

    const bool vertical = run.orientation == Orientation::Vertical;
    Primitive line;
    line.kind = Primitive::Kind::Line;
    line.colour = p.colour;
    line.userWidth = p.userWidth;
    line.userHeight = p.userHeight;
    std::size_t t = 0;
    std::size_t k = 0;
    while (t < m_thinLines.size() || k < m_thickLines.size()) {
        const bool thinNext = k == m_thickLines.size()
                              || (t < m_thinLines.size() && m_thinLines[t].pass < m_thickLines[k].pass);
        const RunLine& at = thinNext ? m_thinLines[t++] : m_thickLines[k++];
        const RunPen& pen = thinNext ? thin : thick;
        line.penWidth = pen.pen;
        if (pen.general) {
            const float across = position(at.pass);
            line.a = vertical ? UserPoint{across, run.from} : UserPoint{run.from, across};
            line.b = vertical ? UserPoint{across, run.to} : UserPoint{run.to, across};
            target.line(line);
            continue;
        }
        const int across = int(at.anchor);
        if (vertical)
            target.anchoredLine(QPoint(across, pen.fromAlong), QPoint(across, pen.toAlong), true, pen.diameter, line);
        else
            target.anchoredLine(QPoint(pen.fromAlong, across), QPoint(pen.toAlong, across), false, pen.diameter, line);
    }
}

// Whether the lines can show, and the anchors of their ends along their
// length, as the painter finds them for a line along an axis: clamped to the
// pen's reach beyond the window.
RunPainter::RunPen RunPainter::runPen(const Primitive& p, const UserMapping& mapping, int pen, RunTarget& target) const
{
    const LineRun& run = p.lineRun;
    const bool vertical = run.orientation == Orientation::Vertical;
    const AxisMapping& along = vertical ? mapping.y() : mapping.x();
    RunPen r;
    r.pen = pen;
    r.width = std::clamp(pen, 1, kWidestPen);
    r.diameter = target.diameterOf(r.width);
    const std::optional<double> from = along.toPixels(run.from);
    const std::optional<double> to = along.toPixels(run.to);
    const double margin = r.width + 2.0;
    const double alongEnd = along.pixelExtent() + margin;
    if (!from || !to || (*from < -margin && *to < -margin) || (*from > alongEnd && *to > alongEnd))
        return r;
    const double a = std::clamp(*from, -margin, alongEnd);
    const double b = std::clamp(*to, -margin, alongEnd);
    r.shows = true;
    r.general = run.from == run.to || a == b;
    r.fromAlong = anchorOf(mapping.toDevice(a), r.diameter);
    r.toAlong = anchorOf(mapping.toDevice(b), r.diameter);
    return r;
}

// The passes 0, every, 2 every ... (`passes` of them) of a line run grouped by
// their device anchor with one pen; found(first, last, anchor) for each group
// that shows.
template <typename Position, typename Found>
void RunPainter::groupLines(const Primitive& p, const UserMapping& mapping, const RunPen& pen, long passes, long every,
                            Position position, Found found)
{
    const AxisMapping& across = mapping.across(p.lineRun.orientation);
    const double ratio = mapping.pixelRatio();
    forEachPassGroup(
        passes, [&](long k) { return anchorAlong(position(k * every), across, ratio, pen.width, pen.diameter); },
        [&](long first, long last, long anchor) {
            if (anchor != kBefore && anchor != kAfter)
                found(first * every, last * every, anchor);
        });
}

void RunPainter::paintMomentRun(const Primitive& p, const UserMapping& mapping, RunTarget& target)
{
    if (p.userWidth == 0 || p.userHeight == 0)
        return;
    const MomentDots dots(p.momentRun);
    const int width = penWidthOf(p);
    const int diameter = target.diameterOf(width);
    const double ratio = mapping.pixelRatio();
    forEachPassGroup(
        dots.count(), [&](long k) { return anchorAlong(dots.at(k).x, mapping.x(), ratio, width, diameter); },
        [&](long first, long last, long anchor) {
            if (anchor == kBefore || anchor == kAfter)
                return;
            if (last - first < 2)
                return addPassDots(dots, first, last, p, target);
            const std::optional<double> extreme = dots.extreme();
            if (!extreme || !(*extreme > dots.counterAt(first) && *extreme < dots.counterAt(last)))
                return addColumnPiece(dots, first, last, std::nullopt, std::nullopt, p, mapping, target);
            // Either side of the extreme: from the first pass at or beyond it.
            long from = first + 1;
            long to = last;
            while (from < to) {
                const long middle = from + (to - from) / 2;
                if (dots.counterAt(middle) >= *extreme)
                    to = middle;
                else
                    from = middle + 1;
            }
            addColumnPiece(dots, first, from - 1, std::nullopt, extreme, p, mapping, target);
            addColumnPiece(dots, from, last, extreme, std::nullopt, p, mapping, target);
        });
}

void RunPainter::addPassDots(const MomentDots& dots, long first, long last, const Primitive& p, RunTarget& target)
{
    m_dots.clear();
    for (long k = first; k <= last; ++k)
        m_dots.push_back(dots.at(k));
    target.dots(m_dots, p);
}

// Passes first .. last of one column, their rows never decreasing or never
// increasing; a sampled piece starts or ends at the extreme where given.
void RunPainter::addColumnPiece(const MomentDots& dots, long first, long last, std::optional<double> startAt,
                                std::optional<double> endAt, const Primitive& p, const UserMapping& mapping,
                                RunTarget& target)
{
    const int width = penWidthOf(p);
    const int diameter = target.diameterOf(width);
    const double ratio = mapping.pixelRatio();
    const auto row = [&](long k) { return anchorAlong(dots.at(k).y, mapping.y(), ratio, width, diameter); };
    const auto shows = [](long r) { return r != kBefore && r != kAfter; };
    long firstRow = row(first);
    long lastRow = row(last);
    if (!shows(firstRow) && firstRow == lastRow)
        return;  // all beyond one edge
    // The passes that show, one stretch of them: the rows go one way.
    const auto edge = [&](long showing, long hidden) {  // the showing pass next to the hidden ones
        while (std::abs(hidden - showing) > 1) {
            const long middle = showing + (hidden - showing) / 2;
            (shows(row(middle)) ? showing : hidden) = middle;
        }
        return showing;
    };
    if (!shows(firstRow) || !shows(lastRow)) {
        // One showing pass first: between two hidden ends on either side there
        // may be none (the curve leaps over the window).
        long showing = shows(firstRow) ? first : shows(lastRow) ? last : -1;
        for (long lo = first, hi = last; showing < 0 && hi - lo > 1;) {
            const long middle = lo + (hi - lo) / 2;
            const long r = row(middle);
            if (shows(r))
                showing = middle;
            else
                (r == firstRow ? lo : hi) = middle;
        }
        if (showing < 0)
            return;
        if (!shows(firstRow)) {
            first = edge(showing, first);
            firstRow = row(first);
            startAt.reset();
        }
        if (!shows(lastRow)) {
            last = edge(showing, last);
            lastRow = row(last);
            endAt.reset();
        }
    }
    // Passes no more than the rows they span are fewer dots than the samples
    // would be, and show their gaps as the loop leaves them.
    if (last - first <= std::abs(lastRow - firstRow) + 2)
        return addPassDots(dots, first, last, p, target);
    sampleColumn(dots, startAt.value_or(dots.counterAt(first)), endAt.value_or(dots.counterAt(last)), p, mapping,
                 target);
    target.dots(m_dots, p);
}

// The dots of a moment column from counter value i0 to i1, the moment monotonic
// between them, in order, into m_dots: halving each interval whose ends lie
// more than a device pixel apart vertically (as far as the window and a pen's
// reach go).
void RunPainter::sampleColumn(const MomentDots& dots, double i0, double i1, const Primitive& p,
                              const UserMapping& mapping, RunTarget& target)
{
    m_dots.clear();
    const int width = penWidthOf(p);
    const int diameter = target.diameterOf(width);
    const double ratio = mapping.pixelRatio();
    // Rows beyond the pen's reach count as the first row out of it.
    const double margin = width + 2.0;
    const long above = anchorOf(mapping.toDevice(-margin), diameter) - 1;
    const long below = anchorOf(mapping.toDevice(mapping.y().pixelExtent() + margin), diameter) + 1;
    const auto end = [&](double i) {
        const UserPoint dot = dots.dotAt(i);
        return ColumnEnd{i, dot, std::clamp(anchorAlong(dot.y, mapping.y(), ratio, width, diameter), above, below)};
    };
    // Depth first, the later half below the earlier one on the stack.
    m_pending.assign({end(i1), end(i0)});
    while (m_pending.size() > 1) {
        const ColumnEnd a = m_pending.back();
        const ColumnEnd b = m_pending[m_pending.size() - 2];
        const double middle = a.i + (b.i - a.i) / 2;
        if (std::abs(a.row - b.row) <= 1 || middle == a.i || middle == b.i) {
            m_dots.push_back(a.dot);
            m_pending.pop_back();
            continue;
        }
        m_pending.back() = end(middle);
        m_pending.push_back(a);
    }
    m_dots.push_back(m_pending.back().dot);
}

}  // namespace graph::raster
