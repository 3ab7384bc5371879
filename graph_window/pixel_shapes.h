// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dots, and lines exactly along an axis, as whole device pixels rather than
// stroked: the same shape at every position, crisp, cheap, and the lines and
// dots of one pen line up. A loop denser than the screen puts many of them on
// the same pixels one after the other: consecutive dots on one pixel are
// stamped once, and straight lines of one colour are gathered into one
// rectangle while each covers or extends the last, which is filled by flush().
// That is all opaque in one colour, so it shows the same.
#include "graph_window/dot_shape.h"
#include "graph_window/pixel_writer.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

class QPainter;

namespace graph::raster {

class PixelShapes {
public:
    PixelShapes(QPainter& painter, QSize logicalSize);

    double pixelRatio() const { return m_pixels.pixelRatio(); }
    // The diameter in device pixels of the dots of a pen `penWidth` logical
    // pixels wide.
    int diameterOf(int penWidth)
    {
        if (penWidth != m_diameterWidth) {
            m_diameterWidth = penWidth;
            m_diameter = std::max(1, static_cast<int>(std::lround(penWidth * m_pixels.pixelRatio())));
        }
        return m_diameter;
    }

    // The pen for what follows. A new colour only once flush() has filled
    // what was gathered in the last.
    void setColour(const QColor& colour) { m_pixels.setColour(colour); }
    void setPenWidth(int penWidth);
    int dotDiameter() const { return m_dotDiameter; }

    // The device pixels there are to paint.
    const QRect& bounds() const { return m_pixels.bounds(); }

    // Whether the lines gathered so far hold all of the footprint.
    bool holds(const QRect& footprint) const { return !m_gathered.isEmpty() && inside(footprint, m_gathered); }
    // A straight line one dot wide, `body`, from the anchor `from` of one end
    // to that of the other, `to`, with a dot on each end for its round caps;
    // in the pen set, whose dots are the line's width.
    void addStrip(QPoint from, QPoint to, const QRect& body)
    {
        if (m_dotDiameter > 1) {
            stampAt(from);
            stampAt(to);
        }
        gather(intersected(body, m_pixels.bounds()));
    }

    // A dot of the pen set, on its anchor pixel; the same pixel again is left
    // alone until forgetLastDot() or flush().
    void addDot(QPoint anchor)
    {
        if (m_hasLastDot && anchor == m_lastDot)
            return;
        m_lastDot = anchor;
        m_hasLastDot = true;
        stampAt(anchor);
    }
    void forgetLastDot() { m_hasLastDot = false; }

    // Fills what is gathered, and forgets the last dot: whatever is painted
    // next may cover it, and a repeated one must then show again.
    void flush();

private:
    void stampAt(QPoint anchor) { m_pixels.stamp(anchor, *m_stamp, m_dotDiameter); }
    void gather(const QRect& body);

    PixelWriter m_pixels;
    int m_dotDiameter = 1;
    const std::vector<Span>* m_stamp = nullptr;
    int m_diameterWidth = 0;  // the pen width m_diameter is for
    int m_diameter = 1;
    std::map<int, std::vector<Span>> m_stamps;  // by diameter
    bool m_hasLastDot = false;
    QPoint m_lastDot;
    QRect m_gathered;  // straight lines in the pen's colour, not yet filled
};

}  // namespace graph::raster
