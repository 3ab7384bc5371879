#include "graph_window/diagram_painter.h"

#include "graph_window/raster_helpers.h"

#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace graph {

namespace {

using namespace graph::raster;

// One painting pass. The pen is set only when the colour or width changes;
// slanted lines with one pen are gathered and stroked together. All of it is
// opaque and of one colour per pen, so the order within such a batch does not
// show.
//
// Dots, and lines that are exactly horizontal or vertical (the grid, the
// station lines, the baseline), are filled as whole device pixels rather than
// stroked: the same shape at every position, crisp, cheap, and the lines and
// dots of one pen line up. A loop denser than the screen puts many of them on
// the same pixels one after the other: consecutive dots on one pixel are
// stamped once, and straight lines of one colour are gathered into one
// rectangle while each covers or extends the last, which is filled when the
// colour changes. That is all opaque in one colour too, so it shows the same.
class Painting {
public:
    Painting(QPainter& painter, QSize size)
        : m_painter(painter)
        , m_size(size)
        , m_pixelRatio(painter.device() ? painter.device()->devicePixelRatio() : 1.0)
        , m_direct(directPixelsOf(painter, m_pixelRatio))
        , m_deviceBounds(m_direct ? static_cast<const QImage*>(painter.device())->rect()
                                  : QRect(0, 0, static_cast<int>(std::ceil(size.width() * m_pixelRatio)),
                                          static_cast<int>(std::ceil(size.height() * m_pixelRatio))))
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
            }
        }
        flush();
    }

private:
    static int penWidthOf(const Primitive& p) { return std::clamp(p.penWidth, 1, kWidestPen); }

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
            m_penPixel = m_penQColour.rgb();
        }
        m_hasLastDot = false;
        m_hasPen = true;
        m_painterPenStale = true;
        m_penColour = p.colour;
        if (width != m_penWidth) {
            m_penWidth = width;
            m_dotDiameter = diameterOf(width);
            m_stamp = &stampOf(m_dotDiameter);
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

    const std::vector<Span>& stampOf(int diameter)
    {
        const auto [at, added] = m_stamps.try_emplace(diameter);
        if (added)
            stampFor(diameter, at->second);
        return at->second;
    }

    void addLine(const Primitive& p)
    {
        if (p.a.x == p.b.x || p.a.y == p.b.y)
            return addAxisLine(p);
        std::optional<QPointF> a = toPixels(p.a, p, m_size);
        std::optional<QPointF> b = toPixels(p.b, p, m_size);
        if (!a || !b || !clipToRect(*a, *b, reach(penWidthOf(p))))
            return;
        if (a->x() == b->x() || a->y() == b->y())
            return addStraight(*a, *b, p);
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
        const std::optional<double> across = vertical ? toPixels(p.a.x, p.userWidth, m_size.width())
                                                      : toPixels(p.a.y, p.userHeight, m_size.height());
        const std::optional<double> from = vertical ? toPixels(p.a.y, p.userHeight, m_size.height())
                                                    : toPixels(p.a.x, p.userWidth, m_size.width());
        const std::optional<double> to = vertical ? toPixels(p.b.y, p.userHeight, m_size.height())
                                                  : toPixels(p.b.x, p.userWidth, m_size.width());
        if (!across || !from || !to)
            return;
        const double margin = penWidthOf(p) + 2.0;
        const double acrossEnd = (vertical ? m_size.width() : m_size.height()) + margin;
        const double alongEnd = (vertical ? m_size.height() : m_size.width()) + margin;
        if (*across < -margin || *across > acrossEnd || (*from < -margin && *to < -margin)
            || (*from > alongEnd && *to > alongEnd))
            return;
        const double a = std::clamp(*from, -margin, alongEnd);
        const double b = std::clamp(*to, -margin, alongEnd);
        if (vertical)
            addStraight(QPointF(*across, a), QPointF(*across, b), p);
        else
            addStraight(QPointF(a, *across), QPointF(b, *across), p);
    }

    // The device pixel a dot centred at `device` is anchored to: the pixel
    // containing it for an odd diameter, the nearest pixel corner for an even
    // one (see stampFor).
    static int anchorOf(double device, int diameter)
    {
        return diameter % 2 ? floorToInt(device) : roundToInt(device);
    }

    // In the pen's colour; `pixels` may reach beyond the device.
    void fillDevicePixels(const QRect& pixels)
    {
        const QRect shown = intersected(pixels, m_deviceBounds);
        if (shown.isEmpty())
            return;
        if (!m_direct) {
            m_painter.fillRect(QRectF(shown.x() / m_pixelRatio, shown.y() / m_pixelRatio,
                                      shown.width() / m_pixelRatio, shown.height() / m_pixelRatio),
                               m_penQColour);
            afterQtPainting();
            return;
        }
        const qsizetype stride = m_direct->stride;
        uchar* row = m_direct->bits + shown.top() * stride + shown.left() * qsizetype(sizeof(QRgb));
        const int width = shown.width();
        const int height = shown.height();
        // Dots and the vertical lines of a grid are a few pixels wide: one store
        // a pixel. Wide rows are copies of the first, which memcpy makes many
        // pixels a step.
        switch (width) {
        case 1:
            return fillNarrow<1>(row, stride, height);
        case 2:
            return fillNarrow<2>(row, stride, height);
        case 3:
            return fillNarrow<3>(row, stride, height);
        case 4:
            return fillNarrow<4>(row, stride, height);
        default:
            break;
        }
        auto* const first = reinterpret_cast<QRgb*>(row);
        std::fill_n(first, std::min(width, 16), m_penPixel);
        for (int done = 16; done < width; done *= 2)
            std::memcpy(first + done, first, std::size_t(std::min(done, width - done)) * sizeof(QRgb));
        for (int y = 1; y < height; ++y)
            std::memcpy(row + y * stride, first, std::size_t(width) * sizeof(QRgb));
    }

    template <int width>
    void fillNarrow(uchar* row, qsizetype stride, int height) const
    {
        for (int y = 0; y < height; ++y, row += stride)
            for (int x = 0; x < width; ++x)
                reinterpret_cast<QRgb*>(row)[x] = m_penPixel;
    }

    void stampAt(QPoint anchor)
    {
        const QRect box(anchor.x() - m_dotDiameter / 2, anchor.y() - m_dotDiameter / 2, m_dotDiameter,
                        m_dotDiameter);
        if (m_direct && inside(box, m_deviceBounds)) {
            for (const Span& span : *m_stamp) {
                uchar* row = m_direct->bits + qsizetype(anchor.y() + span.top) * m_direct->stride
                             + qsizetype(anchor.x() + span.left) * qsizetype(sizeof(QRgb));
                for (int r = 0; r < span.height; ++r, row += m_direct->stride)
                    std::fill_n(reinterpret_cast<QRgb*>(row), span.right - span.left, m_penPixel);
            }
            return;
        }
        if (intersected(box, m_deviceBounds).isEmpty())
            return;  // the caps of lines that run beyond the window
        for (const Span& span : *m_stamp)
            fillDevicePixels(QRect(anchor.x() + span.left, anchor.y() + span.top, span.right - span.left,
                                   span.height));
    }

    // A strip one dot wide from the anchor of one end to that of the other, with
    // a dot on each end for its round caps. A line that shows nothing, or only
    // what the gathered lines of its colour cover, changes nothing, not even
    // the pen: that is most of them in a loop denser than the screen.
    void addStraight(QPointF a, QPointF b, const Primitive& p)
    {
        const int diameter = diameterOf(penWidthOf(p));
        const QPoint from(anchorOf(a.x() * m_pixelRatio, diameter), anchorOf(a.y() * m_pixelRatio, diameter));
        const QPoint to(anchorOf(b.x() * m_pixelRatio, diameter), anchorOf(b.y() * m_pixelRatio, diameter));
        const int odd = diameter % 2;  // an odd dot's anchor pixel is inside it
        const int half = diameter / 2;
        const QRect strip = a.x() == b.x()
            ? QRect(from.x() - half, std::min(from.y(), to.y()), diameter, std::abs(to.y() - from.y()) + odd)
            : QRect(std::min(from.x(), to.x()), from.y() - half, std::abs(to.x() - from.x()) + odd, diameter);
        // Every pixel it can paint, its caps included, as far as they show.
        const int capEnd = (diameter - 1) / 2;
        const QRect footprint = intersected(
            QRect(QPoint(std::min({strip.left(), from.x() - half, to.x() - half}),
                         std::min({strip.top(), from.y() - half, to.y() - half})),
                  QPoint(std::max({strip.right(), from.x() + capEnd, to.x() + capEnd}),
                         std::max({strip.bottom(), from.y() + capEnd, to.y() + capEnd}))),
            m_deviceBounds);
        if (footprint.isEmpty())
            return;
        if (m_hasPen && p.colour == m_penColour && !m_gathered.isEmpty() && inside(footprint, m_gathered))
            return;
        usePen(p);
        if (diameter > 1) {
            stampAt(from);
            stampAt(to);
        }
        gather(intersected(strip, m_deviceBounds));
    }

    int diameterOf(int penWidth)
    {
        if (penWidth != m_diameterWidth) {
            m_diameterWidth = penWidth;
            m_diameter = std::max(1, static_cast<int>(std::lround(penWidth * m_pixelRatio)));
        }
        return m_diameter;
    }

    // Adds a strip to the gathered rectangle while their union is one.
    void gather(const QRect& strip)
    {
        if (strip.isEmpty())
            return;
        QRect& g = m_gathered;
        if (g.isEmpty()) {
            g = strip;
            return;
        }
        if (inside(strip, g))
            return;
        const bool sameRows = strip.top() == g.top() && strip.bottom() == g.bottom()
                              && strip.left() <= g.right() + 1 && strip.right() + 1 >= g.left();
        const bool sameColumns = strip.left() == g.left() && strip.right() == g.right()
                                 && strip.top() <= g.bottom() + 1 && strip.bottom() + 1 >= g.top();
        if (sameRows || sameColumns || inside(g, strip)) {
            g = QRect(QPoint(std::min(g.left(), strip.left()), std::min(g.top(), strip.top())),
                      QPoint(std::max(g.right(), strip.right()), std::max(g.bottom(), strip.bottom())));
            return;
        }
        fillDevicePixels(g);
        g = strip;
    }

    void addCircle(const Primitive& p)
    {
        const std::optional<QPointF> centre = toPixels(p.a, p, m_size);
        const std::optional<double> radius = toPixels(p.radius, p.userWidth, m_size.width());
        if (!centre || !radius)
            return;
        const double r = std::abs(*radius);
        // Stroked, a circle much smaller than a pixel is a dot of the pen's
        // width; Qt's stroker gives anything from nothing to a few pixels
        // for it, slowly.
        if (r * m_pixelRatio < 0.5)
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

    // `count` dots, at(k) the k-th, with the pen and scale of `p`. The same
    // conversion and reach as toPixels and reach(), taken apart so that a run
    // of twenty thousand costs little more than its arithmetic.
    template <typename At>
    void addDots(std::size_t count, At at, const Primitive& p)
    {
        const double userWidth = p.userWidth;
        const double userHeight = p.userHeight;
        if (userWidth == 0 || userHeight == 0)
            return;
        const double width = m_size.width();
        const double height = m_size.height();
        const double margin = penWidthOf(p) + 2.0;
        bool penSet = false;
        for (std::size_t k = 0; k < count; ++k) {
            const UserPoint dot = at(k);
            const double x = dot.x / userWidth * width;
            const double y = dot.y / userHeight * height;
            // Also false for a NaN or an infinity.
            if (!(x >= -margin && x <= width + margin && y >= -margin && y <= height + margin))
                continue;
            if (!penSet) {
                usePen(p);
                penSet = true;
            }
            const QPoint anchor(anchorOf(x * m_pixelRatio, m_dotDiameter), anchorOf(y * m_pixelRatio, m_dotDiameter));
            if (m_hasLastDot && anchor == m_lastDot)
                continue;
            m_lastDot = anchor;
            m_hasLastDot = true;
            stampAt(anchor);
        }
    }

    void addBand(const Primitive& p)
    {
        const std::optional<BandExtent> extent = bandExtent(p, m_size);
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

    void paintLines()
    {
        if (!m_lines.empty()) {
            setPainterPen();
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
            afterQtPainting();
        }
        m_lines.clear();
    }

    // Paints all that is pending and forgets the last dot: whatever is painted
    // next may cover it, and a repeated one must then show again.
    void flush()
    {
        paintLines();
        if (!m_gathered.isEmpty())
            fillDevicePixels(m_gathered);
        m_gathered = QRect();
        m_hasLastDot = false;
    }

    QPainter& m_painter;
    const QSize m_size;
    const double m_pixelRatio;
    const std::optional<DirectPixels> m_direct;
    const QRect m_deviceBounds;
    bool m_hasPen = false;
    Colour m_penColour = Colour::Foreground;
    QColor m_penQColour;
    QRgb m_penPixel = 0;
    int m_penWidth = 0;
    bool m_painterPenStale = true;
    int m_dotDiameter = 1;
    int m_diameterWidth = 0;  // the pen width m_diameter is for
    int m_diameter = 1;
    std::map<int, std::vector<Span>> m_stamps;  // by diameter
    const std::vector<Span>* m_stamp = nullptr;
    std::vector<QLineF> m_lines;
    bool m_hasLastDot = false;
    QPoint m_lastDot;
    QRect m_gathered;  // straight lines in the pen's colour, not yet filled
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
