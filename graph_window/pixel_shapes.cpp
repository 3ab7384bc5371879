#include "graph_window/pixel_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace graph::raster {

PixelShapes::PixelShapes(QPainter& painter, QSize logicalSize)
    : m_pixels(painter, logicalSize)
{
}

int PixelShapes::diameterOf(int penWidth)
{
    if (penWidth != m_diameterWidth) {
        m_diameterWidth = penWidth;
        m_diameter = std::max(1, static_cast<int>(std::lround(penWidth * m_pixels.pixelRatio())));
    }
    return m_diameter;
}

void PixelShapes::setPenWidth(int penWidth)
{
    m_dotDiameter = diameterOf(penWidth);
    const auto [at, added] = m_stamps.try_emplace(m_dotDiameter);
    if (added)
        stampFor(m_dotDiameter, at->second);
    m_stamp = &at->second;
}

Strip PixelShapes::stripOf(QPoint from, QPoint to, bool vertical, int diameter) const
{
    const int odd = diameter % 2;  // an odd dot's anchor pixel is inside it
    const int half = diameter / 2;
    const QRect body = vertical
        ? QRect(from.x() - half, std::min(from.y(), to.y()), diameter, std::abs(to.y() - from.y()) + odd)
        : QRect(std::min(from.x(), to.x()), from.y() - half, std::abs(to.x() - from.x()) + odd, diameter);
    const int capEnd = (diameter - 1) / 2;
    const QRect footprint = intersected(
        QRect(QPoint(std::min({body.left(), from.x() - half, to.x() - half}),
                     std::min({body.top(), from.y() - half, to.y() - half})),
              QPoint(std::max({body.right(), from.x() + capEnd, to.x() + capEnd}),
                     std::max({body.bottom(), from.y() + capEnd, to.y() + capEnd}))),
        m_pixels.bounds());
    return Strip{from, to, body, footprint};
}

void PixelShapes::addStrip(const Strip& strip)
{
    if (m_dotDiameter > 1) {
        stampAt(strip.from);
        stampAt(strip.to);
    }
    gather(intersected(strip.body, m_pixels.bounds()));
}

// Adds a strip to the gathered rectangle while their union is one.
void PixelShapes::gather(const QRect& body)
{
    if (body.isEmpty())
        return;
    QRect& g = m_gathered;
    if (g.isEmpty()) {
        g = body;
        return;
    }
    if (inside(body, g))
        return;
    const bool sameRows = body.top() == g.top() && body.bottom() == g.bottom() && body.left() <= g.right() + 1
                          && body.right() + 1 >= g.left();
    const bool sameColumns = body.left() == g.left() && body.right() == g.right() && body.top() <= g.bottom() + 1
                             && body.bottom() + 1 >= g.top();
    if (sameRows || sameColumns || inside(g, body)) {
        g = QRect(QPoint(std::min(g.left(), body.left()), std::min(g.top(), body.top())),
                  QPoint(std::max(g.right(), body.right()), std::max(g.bottom(), body.bottom())));
        return;
    }
    m_pixels.fill(g);
    g = body;
}

void PixelShapes::flush()
{
    if (!m_gathered.isEmpty())
        m_pixels.fill(m_gathered);
    m_gathered = QRect();
    m_hasLastDot = false;
}

}  // namespace graph::raster
