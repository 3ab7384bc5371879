// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/pixel_shapes.h"

#include <algorithm>

namespace graph::raster {

// Grows one pending rectangle strip by strip and writes it out only when the next strip cannot
// join it exactly, or on flush(). Dot shapes are built once per diameter and kept, so
// setPenWidth() must come before the first addDot().
PixelShapes::PixelShapes(QPainter& painter, QSize logicalSize)
    : m_pixels(painter, logicalSize)
{
}

void PixelShapes::setPenWidth(int penWidth)
{
    m_dotDiameter = diameterOf(penWidth);
    const auto [at, added] = m_stamps.try_emplace(m_dotDiameter);
    if (added)
        stampFor(m_dotDiameter, at->second);
    // Map nodes do not move when others are added, so this pointer stays valid.
    m_stamp = &at->second;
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
    // Edges are inclusive, hence the + 1: on equal rows, columns 3..5 and 6..8 join into 3..8,
    // while 7..8 would leave a gap.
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
