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

#include <map>
#include <vector>

class QPainter;

namespace graph::raster {

// A straight line one dot wide from the anchor of one end to that of the
// other, with a dot on each end for its round caps.
struct Strip {
    QPoint from;  // the anchors of its ends
    QPoint to;
    QRect body;
    QRect footprint;  // every pixel it can paint, its caps included, as far as they show
};

class PixelShapes {
public:
    PixelShapes(QPainter& painter, QSize logicalSize);

    double pixelRatio() const { return m_pixels.pixelRatio(); }
    // The diameter in device pixels of the dots of a pen `penWidth` logical
    // pixels wide.
    int diameterOf(int penWidth);

    // The pen for what follows. A new colour only once flush() has filled
    // what was gathered in the last.
    void setColour(const QColor& colour) { m_pixels.setColour(colour); }
    void setPenWidth(int penWidth);
    int dotDiameter() const { return m_dotDiameter; }

    // From the anchors of its ends, for dots `diameter` pixels across;
    // `vertical` tells which axis it runs along.
    Strip stripOf(QPoint from, QPoint to, bool vertical, int diameter) const;
    // Whether the lines gathered so far hold all of the footprint.
    bool holds(const QRect& footprint) const { return !m_gathered.isEmpty() && inside(footprint, m_gathered); }
    // In the pen set, whose dots are the strip's diameter.
    void addStrip(const Strip& strip);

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
