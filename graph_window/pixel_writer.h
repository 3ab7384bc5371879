// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole device pixels in one colour: written straight into the image when the
// painter paints on a 32-bit image with nothing in between (no clip, no
// transform of its own, plain opaque painting), filled through the painter
// otherwise. Each fill through QPainter costs more than the few pixels of a
// dot; a dense loop has tens of thousands of them.
#include "graph_window/dot_shape.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <span>

class QPainter;

namespace graph::raster {

// Inclusive pixel ranges, without QRect's out-of-line operators in loops that
// run once a dot.
inline bool inside(const QRect& inner, const QRect& outer)
{
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top()
           && inner.bottom() <= outer.bottom();
}

inline QRect intersected(const QRect& a, const QRect& b)
{
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

class PixelWriter {
public:
    // For the painter as it is set now, over `logicalSize` logical pixels.
    PixelWriter(QPainter& painter, QSize logicalSize);
    PixelWriter(const PixelWriter&) = delete;
    PixelWriter& operator=(const PixelWriter&) = delete;

    double pixelRatio() const { return m_pixelRatio; }
    // The device pixels there are to paint.
    const QRect& bounds() const { return m_bounds; }

    void setColour(const QColor& colour);
    // `pixels` may reach beyond bounds().
    void fill(const QRect& pixels);
    // A dot of `shape`, `diameter` pixels across, on its anchor pixel.
    void stamp(QPoint anchor, std::span<const Span> shape, int diameter);

private:
    template <int width>
    void fillNarrow(uchar* row, int height) const;

    QPainter& m_painter;
    const double m_pixelRatio;
    uchar* m_bits = nullptr;  // the image's pixels, when written directly
    qsizetype m_stride = 0;
    QRect m_bounds;
    QColor m_colour;
    QRgb m_pixel = 0;
};

// Qt's raster engine runs AVX code that can leave the upper halves of the
// vector registers in use; until they are cleared, plain SSE arithmetic runs
// at half speed. Called after each painting through Qt, by the painter and by
// the fills that go through it. Does nothing where there are no such registers.
void afterQtPainting();

}  // namespace graph::raster
