// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/diagram_painter.h"

#include "graph_window/dot_shape.h"
#include "graph_window/pixel_shapes.h"
#include "graph_window/pixel_writer.h"
#include "graph_window/raster_geometry.h"
#include "graph_window/run_painting.h"
#include "graph_window/user_mapping.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace graph {

namespace {

using namespace graph::raster;

// The standard 16-colour palette, by index; the diagram draws with a few of them.
constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255),
};

QColor colourOf(Colour colour)
{
    const int index = static_cast<int>(colour);
    if (index < 0 || index >= static_cast<int>(kPalette.size()))
        return QColor(kPalette[0]);  // the foreground
    return QColor(kPalette[static_cast<std::size_t>(index)]);
}

// A circle this large is a straight line across the window; Qt's curve
// flattening is no longer exact there, so it is left out.
constexpr double kLargestRadius = 1 << 20;
// Consecutive lines with one pen are painted in batches of this size.
constexpr std::size_t kBatch = 4096;

// One painting pass. The pen is set only when the colour or width changes;
// slanted lines with one pen are gathered and stroked together. All of it is
// opaque and of one colour per pen, so the order within such a batch does not
// show. Dots, and lines that are exactly horizontal or vertical (the grid, the
// station lines, the baseline), are whole device pixels (PixelShapes), which
// are filled when the colour changes.
class Painting final : private RunTarget {
public:
    Painting(QPainter& painter, QSize size)
        : m_painter(painter)
        , m_size(size)
        , m_shapes(painter, size)
    {
        m_lines.reserve(kBatch);
    }

    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    void paint(std::span<const Primitive> primitives)
    {
        for (std::size_t i = 0; i < primitives.size(); ++i) {
            const Primitive& p = primitives[i];
            switch (p.kind) {
            case Primitive::Kind::Line:
                addLine(p);
                break;
            case Primitive::Kind::Circle:
                addCircle(p);
                break;
            case Primitive::Kind::Point: {
                // A loop's points, one primitive each, share all but the place.
                std::size_t end = i + 1;
                while (end < primitives.size() && sharesDotPen(primitives[end], p))
                    ++end;
                const std::span<const Primitive> run = primitives.subspan(i, end - i);
                addDots(run.size(), [&](std::size_t k) { return run[k].a; }, p);
                i = end - 1;
                break;
            }
            case Primitive::Kind::Band:
                addBand(p);
                break;
            case Primitive::Kind::DotRun:
                addDots(p.dots.size(), [&](std::size_t k) { return p.dots[k]; }, p);
                break;
            case Primitive::Kind::LineRun:
                m_runs.paintLineRun(p, mappingOf(p), *this);
                break;
            case Primitive::Kind::MomentRun:
                m_runs.paintMomentRun(p, mappingOf(p), *this);
                break;
            }
        }
        flush();
    }

private:
    // The user scale the primitive was drawn with, over this window.
    UserMapping mappingOf(const Primitive& p) const
    {
        return UserMapping(p.userWidth, p.userHeight, m_size, m_shapes.pixelRatio());
    }

    // What a pen of `width` can still reach from outside the window.
    QRectF reach(int width) const
    {
        const double margin = width + 2.0;
        return QRectF(-margin, -margin, m_size.width() + 2 * margin, m_size.height() + 2 * margin);
    }

    // Takes the primitive's colour and width for what follows. The painter's
    // own pen, which only lines and circles need, is set when they are stroked.
    void usePen(const Primitive& p)
    {
        const int width = penWidthOf(p);
        if (m_hasPen && p.colour == m_penColour && width == m_penWidth)
            return;
        paintLines();  // with the pen they were gathered for
        if (!m_hasPen || p.colour != m_penColour) {
            flush();
            m_penQColour = colourOf(p.colour);
            m_shapes.setColour(m_penQColour);
        }
        m_shapes.forgetLastDot();
        m_hasPen = true;
        m_painterPenStale = true;
        m_penColour = p.colour;
        if (width != m_penWidth) {
            m_penWidth = width;
            m_shapes.setPenWidth(width);
        }
    }

    void setPainterPen()
    {
        if (!m_painterPenStale)
            return;
        // Not cosmetic: the width is in logical pixels and follows the device
        // pixel ratio. Round caps, as the dots are round.
        m_painter.setPen(QPen(m_penQColour, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painterPenStale = false;
    }

    void addLine(const Primitive& p)
    {
        if (p.a.x == p.b.x || p.a.y == p.b.y)
            return addAxisLine(p);
        const UserMapping mapping = mappingOf(p);
        std::optional<QPointF> a = mapping.toPixels(p.a);
        std::optional<QPointF> b = mapping.toPixels(p.b);
        if (!a || !b || !clipToRect(*a, *b, reach(penWidthOf(p))))
            return;
        if (a->x() == b->x() || a->y() == b->y())
            return addStraight(*a, *b, p, mapping);
        usePen(p);
        if (m_lines.size() == kBatch)
            paintLines();
        m_lines.emplace_back(*a, *b);
    }

    // A line along an axis in user units (the grid, the stations, the grey
    // lines: thousands of them in a dense loop): what addLine does, with the
    // shared coordinate converted once and the clipping reduced to a clamp
    // along the line, which is what clipToRect comes to for it.
    void addAxisLine(const Primitive& p)
    {
        const bool vertical = p.a.x == p.b.x;
        const UserMapping mapping = mappingOf(p);
        const AxisMapping& acrossAxis = vertical ? mapping.x() : mapping.y();
        const AxisMapping& alongAxis = vertical ? mapping.y() : mapping.x();
        const std::optional<double> across = acrossAxis.toPixels(vertical ? p.a.x : p.a.y);
        const std::optional<double> from = alongAxis.toPixels(vertical ? p.a.y : p.a.x);
        const std::optional<double> to = alongAxis.toPixels(vertical ? p.b.y : p.b.x);
        if (!across || !from || !to)
            return;
        const double margin = penWidthOf(p) + 2.0;
        const double acrossEnd = acrossAxis.pixelExtent() + margin;
        const double alongEnd = alongAxis.pixelExtent() + margin;
        if (*across < -margin || *across > acrossEnd || (*from < -margin && *to < -margin)
            || (*from > alongEnd && *to > alongEnd))
            return;
        const double a = std::clamp(*from, -margin, alongEnd);
        const double b = std::clamp(*to, -margin, alongEnd);
        if (vertical)
            addStraight(QPointF(*across, a), QPointF(*across, b), p, mapping);
        else
            addStraight(QPointF(a, *across), QPointF(b, *across), p, mapping);
    }

    // A line exactly along an axis, from a to b in logical pixels: a strip one
    // dot wide from the anchor of one end to that of the other, with a dot on
    // each end for its round caps. One that shows nothing, or only what the
    // gathered lines of its colour cover, changes nothing, not even the pen:
    // that is most of them in a loop denser than the screen. (The mapping by
    // value: in a dense grid this runs once a line, and so its ratio stays in a
    // register.)
    void addStraight(QPointF a, QPointF b, const Primitive& p, const UserMapping mapping)
    {
        const int diameter = m_shapes.diameterOf(penWidthOf(p));
        const QPoint from(anchorOf(mapping.toDevice(a.x()), diameter), anchorOf(mapping.toDevice(a.y()), diameter));
        const QPoint to(anchorOf(mapping.toDevice(b.x()), diameter), anchorOf(mapping.toDevice(b.y()), diameter));
        addAnchoredStraight(from, to, a.x() == b.x(), diameter, p);
    }

    // The same, from the device anchors of its ends: a strip down a column
    // when `down`, else along a row.
    void addAnchoredStraight(QPoint from, QPoint to, bool down, int diameter, const Primitive& p)
    {
        const int odd = diameter % 2;  // an odd dot's anchor pixel is inside it
        const int half = diameter / 2;
        const QRect body = down
            ? QRect(from.x() - half, std::min(from.y(), to.y()), diameter, std::abs(to.y() - from.y()) + odd)
            : QRect(std::min(from.x(), to.x()), from.y() - half, std::abs(to.x() - from.x()) + odd, diameter);
        // Every pixel it can paint, its caps included, as far as they show.
        const int capEnd = (diameter - 1) / 2;
        const QRect footprint = intersected(
            QRect(QPoint(std::min({body.left(), from.x() - half, to.x() - half}),
                         std::min({body.top(), from.y() - half, to.y() - half})),
                  QPoint(std::max({body.right(), from.x() + capEnd, to.x() + capEnd}),
                         std::max({body.bottom(), from.y() + capEnd, to.y() + capEnd}))),
            m_shapes.bounds());
        if (footprint.isEmpty())
            return;
        if (m_hasPen && p.colour == m_penColour && m_shapes.holds(footprint))
            return;
        usePen(p);
        m_shapes.addStrip(from, to, body);
    }

    void addCircle(const Primitive& p)
    {
        const UserMapping mapping = mappingOf(p);
        const std::optional<QPointF> centre = mapping.toPixels(p.a);
        // The radius is measured in horizontal user units.
        const std::optional<double> radius = mapping.x().toPixels(p.radius);
        if (!centre || !radius)
            return;
        const double r = std::abs(*radius);
        // Stroked, a circle much smaller than a pixel is a dot of the pen's
        // width; Qt's stroker gives anything from nothing to a few pixels
        // for it, slowly.
        if (mapping.toDevice(r) < 0.5)
            return addDots(1, [&](std::size_t) { return p.a; }, p);
        if (r > kLargestRadius || !outlineMeets(*centre, r, reach(penWidthOf(p))))
            return;
        usePen(p);
        setPainterPen();
        // Same pen, same colour as any lines pending: no need to paint them first.
        m_painter.drawEllipse(*centre, r, r);
        afterQtPainting();
    }

    static bool sharesDotPen(const Primitive& q, const Primitive& p)
    {
        return q.kind == Primitive::Kind::Point && q.colour == p.colour && q.penWidth == p.penWidth
               && q.userWidth == p.userWidth && q.userHeight == p.userHeight;
    }

    // `count` dots, at(k) the k-th, with the pen and scale of `p`. The mapping
    // unchecked, and the reach of reach() as bounds, so that a run of twenty
    // thousand costs little more than its arithmetic.
    template <typename At>
    void addDots(std::size_t count, At at, const Primitive& p)
    {
        if (p.userWidth == 0 || p.userHeight == 0)
            return;
        const UserMapping mapping = mappingOf(p);
        const double width = mapping.x().pixelExtent();
        const double height = mapping.y().pixelExtent();
        const double margin = penWidthOf(p) + 2.0;
        bool penSet = false;
        for (std::size_t k = 0; k < count; ++k) {
            const UserPoint dot = at(k);
            const double x = mapping.x().pixelsOf(dot.x);
            const double y = mapping.y().pixelsOf(dot.y);
            // Also false for a NaN or an infinity.
            if (!(x >= -margin && x <= width + margin && y >= -margin && y <= height + margin))
                continue;
            if (!penSet) {
                usePen(p);
                penSet = true;
            }
            const int diameter = m_shapes.dotDiameter();
            m_shapes.addDot(QPoint(anchorOf(mapping.toDevice(x), diameter), anchorOf(mapping.toDevice(y), diameter)));
        }
    }

    void addBand(const Primitive& p)
    {
        const std::optional<BandExtent> extent = bandExtent(p, mappingOf(p).across(p.orientation));
        if (!extent)
            return;
        // It may cover pending lines of another colour.
        flush();
        const auto [low, high] = *extent;
        const QRectF band = p.orientation == Orientation::Vertical ? QRectF(low, 0, high - low, m_size.height())
                                                                   : QRectF(0, low, m_size.width(), high - low);
        m_painter.fillRect(band, colourOf(p.colour));
        afterQtPainting();
    }

    // How the runs paint their lines and dots: as the primitives do.
    int diameterOf(int penWidth) override { return m_shapes.diameterOf(penWidth); }
    void line(const Primitive& line) override { addLine(line); }
    void anchoredLine(QPoint from, QPoint to, bool down, int diameter, const Primitive& line) override
    {
        addAnchoredStraight(from, to, down, diameter, line);
    }
    void dots(std::span<const UserPoint> dots, const Primitive& p) override
    {
        addDots(dots.size(), [&](std::size_t k) { return dots[k]; }, p);
    }

    void paintLines()
    {
        if (!m_lines.empty()) {
            setPainterPen();
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
            afterQtPainting();
        }
        m_lines.clear();
    }

    void flush()
    {
        paintLines();
        m_shapes.flush();
    }

    QPainter& m_painter;
    const QSize m_size;
    PixelShapes m_shapes;
    bool m_hasPen = false;
    Colour m_penColour = Colour::Foreground;
    QColor m_penQColour;
    int m_penWidth = 0;
    bool m_painterPenStale = true;
    std::vector<QLineF> m_lines;
    RunPainter m_runs;
};

}  // namespace

QColor backgroundColour()
{
    return QColor(255, 224, 192);
}

void paintPrimitives(QPainter& painter, std::span<const Primitive> primitives, QSize logicalSize)
{
    if (logicalSize.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    Painting painting(painter, logicalSize);
    afterQtPainting();
    painting.paint(primitives.subspan(lastCoveringBand(primitives, logicalSize).value_or(0)));
    painter.restore();
    afterQtPainting();
}

void paintDrawing(QPainter& painter, const RetainedDrawing& drawing, QSize logicalSize)
{
    if (logicalSize.isEmpty())
        return;
    const std::span<const Primitive> primitives(drawing.primitives());
    const std::optional<std::size_t> covering = lastCoveringBand(primitives, logicalSize);
    if (!covering)
        painter.fillRect(QRect(QPoint(0, 0), logicalSize), backgroundColour());
    paintPrimitives(painter, primitives.subspan(covering.value_or(0)), logicalSize);
}

}  // namespace graph
