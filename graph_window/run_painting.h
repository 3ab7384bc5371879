// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the painter paints a run: a loop's lines, or a stretch's moment points,
// recorded as one primitive (see runs.h). The passes are grouped by the device
// column (or row) they fall on, and each group costs one line, or the dots of
// one column: the cost follows the pixels of the window, not the passes.
//
// Lines of one pen anchored to the same device pixel cover the same pixels in
// one colour, so a line run paints exactly what its lines would. A moment run
// paints its points one by one where a column holds at most two of them, or
// no more than the rows they span; in a denser column, the moment law at as
// many counter values as it takes to put consecutive dots at most one device
// pixel apart vertically, from the column's first showing pass to its last
// and through the stretch's extreme. That differs from the points themselves
// by a pixel at most, where passes merge.
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/user_mapping.h"

#include <QPoint>

#include <optional>
#include <span>
#include <vector>

namespace graph::raster {

// The painter's own ways of painting lines and dots, which a run is painted
// with, so that its passes look as if painted one by one.
class RunTarget {
public:
    virtual ~RunTarget() = default;
    // The diameter in device pixels of a pen `penWidth` logical pixels wide.
    virtual int diameterOf(int penWidth) = 0;
    // A line, as a line primitive is painted.
    virtual void line(const Primitive& line) = 0;
    // A line along an axis whose ends are anchored to device pixels `from` and
    // `to`, down a column when `down` (else along a row), `diameter` wide, as
    // such a line is painted once its ends are anchored.
    virtual void anchoredLine(QPoint from, QPoint to, bool down, int diameter, const Primitive& line) = 0;
    // Dots, with the pen, colour and scale of `p`, as points are painted.
    virtual void dots(std::span<const UserPoint> dots, const Primitive& p) = 0;
};

class RunPainter {
public:
    void paintLineRun(const Primitive& p, const UserMapping& mapping, RunTarget& target);
    void paintMomentRun(const Primitive& p, const UserMapping& mapping, RunTarget& target);

    // Beyond the window, far enough that no pixel of the pen shows: where the
    // passes of a run are keyed by device pixel, every pass out there has one
    // of these two keys.
    static constexpr long kBefore = -(1L << 40);
    static constexpr long kAfter = 1L << 40;

    // The device anchor (column or row) of a line or dot at `user` along
    // `axis` with a pen `penWidth` wide of dots `diameter` across, as the
    // painter anchors lines and dots; kBefore or kAfter beyond the pen's reach.
    static long anchorAlong(double user, const AxisMapping& axis, double pixelRatio, int penWidth, int diameter);

private:
    // What the painter makes of a line run's lines with one pen along their
    // length, the same for every pass.
    struct RunPen {
        int pen = 1;
        int width = 1;  // the pen, clamped
        int diameter = 1;
        bool shows = false;
        bool general = false;  // of no length along: left to RunTarget::line
        int fromAlong = 0;
        int toAlong = 0;
    };
    struct RunLine {
        long anchor = 0;
        long pass = 0;
    };
    // One end of an interval of a moment column: its counter value, its dot
    // and the device row the dot is anchored to.
    struct ColumnEnd {
        double i = 0;
        UserPoint dot;
        long row = 0;
    };

    RunPen runPen(const Primitive& p, const UserMapping& mapping, int pen, RunTarget& target) const;
    template <typename Position, typename Found>
    void groupLines(const Primitive& p, const UserMapping& mapping, const RunPen& pen, long passes, long every,
                    Position position, Found found);
    void addColumnPiece(const MomentDots& dots, long first, long last, std::optional<double> startAt,
                        std::optional<double> endAt, const Primitive& p, const UserMapping& mapping,
                        RunTarget& target);
    void addPassDots(const MomentDots& dots, long first, long last, const Primitive& p, RunTarget& target);
    void sampleColumn(const MomentDots& dots, double i0, double i1, const Primitive& p, const UserMapping& mapping,
                      RunTarget& target);

    std::vector<RunLine> m_thinLines;  // of one line run, one a group
    std::vector<RunLine> m_thickLines;
    std::vector<UserPoint> m_dots;     // of one moment column
    std::vector<ColumnEnd> m_pending;  // its intervals still to halve
};

}  // namespace graph::raster
