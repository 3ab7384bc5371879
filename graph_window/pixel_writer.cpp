// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/pixel_writer.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include <cmath>
#include <cstring>

namespace graph::raster {

namespace {

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx"))) void clearUpperHalves() { _mm256_zeroupper(); }
#endif

QImage* directImageOf(QPainter& painter, double pixelRatio)
{
    QPaintDevice* const device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* const image = static_cast<QImage*>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return nullptr;
    }
    if (painter.hasClipping() || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.opacity() != 1.0 || painter.deviceTransform() != QTransform::fromScale(pixelRatio, pixelRatio))
        return nullptr;
    return image;
}

}  // namespace

// Measured against its absence on the benchmarks (AMD EPYC): TRACE and
// painting at the overhangs that end in a run of 20,000 dots (1.5e6 m and
// 1e15 m) took 1.8 to 2.4 times as long without it, painting alone 1.2 to 1.4
// times, painting at 1500 m up to 1.6 times; the small drawing at 15 m was
// about a tenth faster without it.
void afterQtPainting()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperHalves();
#endif
}

PixelWriter::PixelWriter(QPainter& painter, QSize logicalSize)
    : m_painter(painter)
    , m_pixelRatio(painter.device() ? painter.device()->devicePixelRatio() : 1.0)
{
    // Nothing is painted beyond the device pixels of the logical size,
    // whatever the device holds there: a pen's reach beyond the window would
    // show on a larger image (or a page), and a band covering the window
    // would not cover it.
    m_bounds = QRect(0, 0, static_cast<int>(std::ceil(logicalSize.width() * m_pixelRatio)),
                     static_cast<int>(std::ceil(logicalSize.height() * m_pixelRatio)));
    QImage* const image = directImageOf(painter, m_pixelRatio);
    if (image) {
        // The painter has detached the image when it began: this is its buffer.
        m_bits = image->bits();
        m_stride = image->bytesPerLine();
    }
    if (!image || !inside(image->rect(), m_bounds))
        painter.setClipRect(QRectF(0, 0, m_bounds.width() / m_pixelRatio, m_bounds.height() / m_pixelRatio),
                            Qt::IntersectClip);
    if (image)
        m_bounds = intersected(m_bounds, image->rect());
}

void PixelWriter::setColour(const QColor& colour)
{
    m_colour = colour;
    m_pixel = colour.rgb();
}

void PixelWriter::fill(const QRect& pixels)
{
    const QRect shown = intersected(pixels, m_bounds);
    if (shown.isEmpty())
        return;
    if (!m_bits) {
        m_painter.fillRect(QRectF(shown.x() / m_pixelRatio, shown.y() / m_pixelRatio, shown.width() / m_pixelRatio,
                                  shown.height() / m_pixelRatio),
                           m_colour);
        afterQtPainting();
        return;
    }
    uchar* const row = m_bits + shown.top() * m_stride + shown.left() * qsizetype(sizeof(QRgb));
    const int width = shown.width();
    const int height = shown.height();
    // Dots and the vertical lines of a grid are a few pixels wide: one store
    // a pixel. Wide rows are copies of the first, which memcpy makes many
    // pixels a step.
    switch (width) {
    case 1:
        return fillNarrow<1>(row, height);
    case 2:
        return fillNarrow<2>(row, height);
    case 3:
        return fillNarrow<3>(row, height);
    case 4:
        return fillNarrow<4>(row, height);
    default:
        break;
    }
    // Up to a few dozen pixels a row (the grid of a run denser than the
    // screen, gathered), a call to memcpy costs more than the stores.
    if (width <= 32) {
        uchar* at = row;
        for (int y = 0; y < height; ++y, at += m_stride)
            std::fill_n(reinterpret_cast<QRgb*>(at), width, m_pixel);
        return;
    }
    auto* const first = reinterpret_cast<QRgb*>(row);
    std::fill_n(first, std::min(width, 16), m_pixel);
    for (int done = 16; done < width; done *= 2)
        std::memcpy(first + done, first, std::size_t(std::min(done, width - done)) * sizeof(QRgb));
    for (int y = 1; y < height; ++y)
        std::memcpy(row + y * m_stride, first, std::size_t(width) * sizeof(QRgb));
}

template <int width>
void PixelWriter::fillNarrow(uchar* row, int height) const
{
    for (int y = 0; y < height; ++y, row += m_stride)
        for (int x = 0; x < width; ++x)
            reinterpret_cast<QRgb*>(row)[x] = m_pixel;
}

void PixelWriter::stamp(QPoint anchor, std::span<const Span> shape, int diameter)
{
    const QRect box(anchor.x() - diameter / 2, anchor.y() - diameter / 2, diameter, diameter);
    if (m_bits && inside(box, m_bounds)) {
        for (const Span& span : shape) {
            uchar* row = m_bits + qsizetype(anchor.y() + span.top) * m_stride
                         + qsizetype(anchor.x() + span.left) * qsizetype(sizeof(QRgb));
            for (int r = 0; r < span.height; ++r, row += m_stride)
                std::fill_n(reinterpret_cast<QRgb*>(row), span.right - span.left, m_pixel);
        }
        return;
    }
    if (intersected(box, m_bounds).isEmpty())
        return;  // the caps of lines that run beyond the window
    for (const Span& span : shape)
        fill(QRect(anchor.x() + span.left, anchor.y() + span.top, span.right - span.left, span.height));
}

}  // namespace graph::raster
