#include "graph_window/diagram_painter.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace graph {

namespace {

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

// The one place where user units become logical pixels, along one axis. Nothing
// when the axis has no extent or the result is not a finite number: such a
// primitive is not painted.
std::optional<double> toPixels(double user, double userExtent, int logicalExtent)
{
    if (userExtent == 0)
        return std::nullopt;
    const double pixels = user / userExtent * logicalExtent;
    if (!std::isfinite(pixels))
        return std::nullopt;
    return pixels;
}

std::optional<QPointF> toPixels(UserPoint at, const Primitive& p, QSize size)
{
    const std::optional<double> x = toPixels(at.x, p.userWidth, size.width());
    const std::optional<double> y = toPixels(at.y, p.userHeight, size.height());
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

// Wider pens would only test the rasterizer's coordinate range.
constexpr int kWidestPen = 1024;
// A circle this large is a straight line across the window; Qt's curve
// flattening is no longer exact there, so it is left out.
constexpr double kLargestRadius = 1 << 20;
// Consecutive lines with one pen are painted in batches of this size.
constexpr std::size_t kBatch = 4096;

// Cohen-Sutherland: shortens the segment a-b to its part inside `r`; false when
// no part is. Lines far beyond the window cost nothing and keep the rasterizer
// in its range. Each moved end is put exactly on the edge it crosses, so a
// horizontal or vertical line keeps its row or column however long it is.
enum : unsigned { kLeftOf = 1, kRightOf = 2, kAbove = 4, kBelow = 8 };

unsigned outside(QPointF p, const QRectF& r)
{
    return (p.x() < r.left() ? kLeftOf : 0u) | (p.x() > r.right() ? kRightOf : 0u)
           | (p.y() < r.top() ? kAbove : 0u) | (p.y() > r.bottom() ? kBelow : 0u);
}

bool clipToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    unsigned codeA = outside(a, r);
    unsigned codeB = outside(b, r);
    // Rounding near a corner could move an end back and forth; a line that
    // still grazes the margin after this many moves does not show.
    for (int moves = 0; moves < 8; ++moves) {
        if ((codeA | codeB) == 0)
            return true;
        if (codeA & codeB)
            return false;
        const bool movingA = codeA != 0;
        QPointF& end = movingA ? a : b;
        const QPointF other = movingA ? b : a;
        const unsigned code = movingA ? codeA : codeB;
        // The other end is on the inner side of that edge: no division by zero.
        if (code & (kAbove | kBelow)) {
            const double y = (code & kAbove) ? r.top() : r.bottom();
            end = QPointF(end.x() + (other.x() - end.x()) * ((y - end.y()) / (other.y() - end.y())), y);
        } else {
            const double x = (code & kLeftOf) ? r.left() : r.right();
            end = QPointF(x, end.y() + (other.y() - end.y()) * ((x - end.x()) / (other.x() - end.x())));
        }
        (movingA ? codeA : codeB) = outside(end, r);
    }
    return false;
}

// Whether the outline of a circle passes through `r`: the nearest point of the
// rectangle lies inside the circle and the farthest corner outside it.
bool outlineMeets(QPointF centre, double radius, const QRectF& r)
{
    const double nearX = std::clamp(centre.x(), r.left(), r.right()) - centre.x();
    const double nearY = std::clamp(centre.y(), r.top(), r.bottom()) - centre.y();
    const double farX = std::max(std::abs(centre.x() - r.left()), std::abs(centre.x() - r.right()));
    const double farY = std::max(std::abs(centre.y() - r.top()), std::abs(centre.y() - r.bottom()));
    return std::hypot(nearX, nearY) <= radius && radius <= std::hypot(farX, farY);
}

// One row of device pixels of a dot, as offsets from its anchor pixel; rows of
// equal extent are merged.
struct Span {
    int top = 0;
    int height = 1;
    int left = 0;
    int right = 0;  // one past the last pixel
};

// A dot `diameter` device pixels across: the pixels whose centres lie within
// half the diameter of its centre. An odd diameter centres the dot on its
// anchor pixel's centre, an even one on the anchor's top-left corner, so either
// way it is symmetric; no pixel centre is ever exactly on the rim.
void stampFor(int diameter, std::vector<Span>& stamp)
{
    stamp.clear();
    const double shift = diameter % 2 ? 0.0 : 0.5;  // pixel centres off the dot's centre
    const double radius2 = diameter * diameter / 4.0;
    for (int row = -(diameter / 2); row <= (diameter - 1) / 2; ++row) {
        const double y = row + shift;
        const double half = std::sqrt(std::max(0.0, radius2 - y * y));
        const int left = static_cast<int>(std::ceil(-half - shift));
        const int right = static_cast<int>(std::floor(half - shift)) + 1;
        if (right <= left)
            continue;
        if (!stamp.empty() && stamp.back().left == left && stamp.back().right == right
            && stamp.back().top + stamp.back().height == row)
            ++stamp.back().height;
        else
            stamp.push_back({row, 1, left, right});
    }
}

// One painting pass. The pen is set only when the colour or width changes;
// slanted lines with one pen are gathered and stroked together. All of it is
// opaque and of one colour per pen, so the order within such a batch does not
// show.
//
// Dots, and lines that are exactly horizontal or vertical (the grid, the
// station lines, the baseline), are filled as whole device pixels rather than
// stroked: the same shape at every position, crisp, cheap, and the lines and
// dots of one pen line up. A loop denser than the screen puts many of them on
// the same pixels one after the other; those are filled once.
class Painting {
public:
    Painting(QPainter& painter, QSize size)
        : m_painter(painter)
        , m_size(size)
        , m_pixelRatio(painter.device() ? painter.device()->devicePixelRatio() : 1.0)
    {
        m_lines.reserve(kBatch);
    }

    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    void add(const Primitive& p)
    {
        switch (p.kind) {
        case Primitive::Kind::Line:
            return addLine(p);
        case Primitive::Kind::Circle:
            return addCircle(p);
        case Primitive::Kind::Point:
            return addDot(p.a, p);
        case Primitive::Kind::Band:
            return addBand(p);
        case Primitive::Kind::DotRun:
            for (const UserPoint& at : p.dots)
                addDot(at, p);
            return;
        }
    }

    void finish() { flush(); }

private:
    static int penWidthOf(const Primitive& p) { return std::clamp(p.penWidth, 1, kWidestPen); }

    // What a pen of `width` can still reach from outside the window.
    QRectF reach(int width) const
    {
        const double margin = width + 2.0;
        return QRectF(-margin, -margin, m_size.width() + 2 * margin, m_size.height() + 2 * margin);
    }

    void usePen(const Primitive& p)
    {
        const int width = penWidthOf(p);
        if (m_hasPen && p.colour == m_penColour && width == m_penWidth)
            return;
        flush();
        m_penQColour = colourOf(p.colour);
        // Not cosmetic: the width is in logical pixels and follows the device
        // pixel ratio. Round caps, as the dots are round.
        m_painter.setPen(QPen(m_penQColour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_hasPen = true;
        m_penColour = p.colour;
        if (width != m_penWidth) {
            m_penWidth = width;
            m_dotDiameter = std::max(1, static_cast<int>(std::lround(width * m_pixelRatio)));
            stampFor(m_dotDiameter, m_stamp);
        }
    }

    void addLine(const Primitive& p)
    {
        std::optional<QPointF> a = toPixels(p.a, p, m_size);
        std::optional<QPointF> b = toPixels(p.b, p, m_size);
        if (!a || !b || !clipToRect(*a, *b, reach(penWidthOf(p))))
            return;
        usePen(p);
        if (a->x() == b->x() || a->y() == b->y())
            return addStraight(*a, *b);
        if (m_lines.size() == kBatch)
            paintLines();
        m_lines.emplace_back(*a, *b);
    }

    // The device pixel a dot centred at `device` is anchored to: the pixel
    // containing it for an odd diameter, the nearest pixel corner for an even
    // one (see stampFor).
    int anchorOf(double device) const
    {
        return static_cast<int>(m_dotDiameter % 2 ? std::floor(device) : std::round(device));
    }

    void fillDevicePixels(const QRect& pixels)
    {
        m_painter.fillRect(QRectF(pixels.x() / m_pixelRatio, pixels.y() / m_pixelRatio,
                                  pixels.width() / m_pixelRatio, pixels.height() / m_pixelRatio),
                           m_penQColour);
    }

    void stampAt(QPoint anchor)
    {
        for (const Span& span : m_stamp)
            fillDevicePixels(QRect(anchor.x() + span.left, anchor.y() + span.top, span.right - span.left,
                                   span.height));
    }

    // A strip one dot wide from the anchor of one end to that of the other, with
    // a dot on each end for its round caps.
    void addStraight(QPointF a, QPointF b)
    {
        const QPoint from(anchorOf(a.x() * m_pixelRatio), anchorOf(a.y() * m_pixelRatio));
        const QPoint to(anchorOf(b.x() * m_pixelRatio), anchorOf(b.y() * m_pixelRatio));
        const int odd = m_dotDiameter % 2;  // an odd dot's anchor pixel is inside it
        const int half = m_dotDiameter / 2;
        const QRect pixels = a.x() == b.x()
            ? QRect(from.x() - half, std::min(from.y(), to.y()), m_dotDiameter,
                    std::abs(to.y() - from.y()) + odd)
            : QRect(std::min(from.x(), to.x()), from.y() - half, std::abs(to.x() - from.x()) + odd,
                    m_dotDiameter);
        if (m_hasLastStraight && pixels == m_lastStraight)
            return;
        m_lastStraight = pixels;
        m_hasLastStraight = true;
        fillDevicePixels(pixels);
        if (m_dotDiameter > 1) {
            stampAt(from);
            stampAt(to);
        }
    }

    void addCircle(const Primitive& p)
    {
        const std::optional<QPointF> centre = toPixels(p.a, p, m_size);
        const std::optional<double> radius = toPixels(p.radius, p.userWidth, m_size.width());
        if (!centre || !radius)
            return;
        const double r = std::abs(*radius);
        if (r > kLargestRadius || !outlineMeets(*centre, r, reach(penWidthOf(p))))
            return;
        usePen(p);
        // Same pen, same colour as any lines pending: no need to paint them first.
        m_painter.drawEllipse(*centre, r, r);
    }

    void addDot(UserPoint at, const Primitive& p)
    {
        const std::optional<QPointF> centre = toPixels(at, p, m_size);
        if (!centre || !reach(penWidthOf(p)).contains(*centre))
            return;
        usePen(p);
        const QPoint anchor(anchorOf(centre->x() * m_pixelRatio), anchorOf(centre->y() * m_pixelRatio));
        if (m_hasLastDot && anchor == m_lastDot)
            return;
        m_lastDot = anchor;
        m_hasLastDot = true;
        stampAt(anchor);
    }

    void addBand(const Primitive& p)
    {
        const bool vertical = p.orientation == Orientation::Vertical;
        const float userExtent = vertical ? p.userWidth : p.userHeight;
        const int extent = vertical ? m_size.width() : m_size.height();
        const std::optional<double> from = toPixels(p.from, userExtent, extent);
        const std::optional<double> to = toPixels(p.to, userExtent, extent);
        if (!from || !to)
            return;
        const double halfPen = penWidthOf(p) / 2.0;
        const double low = std::max(std::min(*from, *to) - halfPen, -1.0);
        const double high = std::min(std::max(*from, *to) + halfPen, extent + 1.0);
        if (high <= low)
            return;
        // It may cover pending lines of another colour.
        flush();
        const QRectF band = vertical ? QRectF(low, 0, high - low, m_size.height())
                                     : QRectF(0, low, m_size.width(), high - low);
        m_painter.fillRect(band, colourOf(p.colour));
    }

    void paintLines()
    {
        if (!m_lines.empty())
            m_painter.drawLines(m_lines.data(), static_cast<int>(m_lines.size()));
        m_lines.clear();
    }

    // Also forgets the last dot and straight line: whatever is painted next
    // may cover them, and a repeated one must then show again.
    void flush()
    {
        paintLines();
        m_hasLastDot = false;
        m_hasLastStraight = false;
    }

    QPainter& m_painter;
    const QSize m_size;
    const double m_pixelRatio;
    bool m_hasPen = false;
    Colour m_penColour = Colour::Foreground;
    QColor m_penQColour;
    int m_penWidth = 0;
    int m_dotDiameter = 1;
    std::vector<Span> m_stamp;
    std::vector<QLineF> m_lines;
    bool m_hasLastDot = false;
    QPoint m_lastDot;
    bool m_hasLastStraight = false;
    QRect m_lastStraight;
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
    for (const Primitive& p : primitives)
        painting.add(p);
    painting.finish();
    painter.restore();
}

void paintDrawing(QPainter& painter, const RetainedDrawing& drawing, QSize logicalSize)
{
    if (logicalSize.isEmpty())
        return;
    painter.fillRect(QRect(QPoint(0, 0), logicalSize), backgroundColour());
    paintPrimitives(painter, drawing.primitives(), logicalSize);
}

}  // namespace graph
