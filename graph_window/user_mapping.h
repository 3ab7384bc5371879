// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one mapping between the drawing's user units and the window's pixels,
// both ways. User coordinates start at the top-left corner, x to the right over
// the user width and y downward over the user height; logical pixels run the
// same way over the window's size, and device pixels are logical pixels times
// the device pixel ratio. The painter maps forward and the pointer readout
// back, through this one type, so the two cannot disagree about where a value
// lies.
#include "graph_window/drawing_surface.h"

#include <QPointF>
#include <QSize>

#include <cmath>
#include <optional>

namespace graph {

// One axis: `userExtent` user units over `pixelExtent` logical pixels, both
// from 0.
class AxisMapping {
public:
    AxisMapping(double userExtent, double pixelExtent)
        : m_userExtent(userExtent)
        , m_pixelExtent(pixelExtent)
    {
    }

    // pixel = user / userExtent x pixelExtent, as computed: infinite or not a
    // number when the axis has no extent or the value is out of reach. For a
    // loop of thousands of dots that checks its results itself.
    double pixelsOf(double user) const { return user / m_userExtent * m_pixelExtent; }

    // The same, or nothing when the axis has no extent or the result is not a
    // finite number: such a primitive is not painted.
    std::optional<double> toPixels(double user) const
    {
        if (m_userExtent == 0)
            return std::nullopt;
        const double pixels = pixelsOf(user);
        if (!std::isfinite(pixels))
            return std::nullopt;
        return pixels;
    }

    // The inverse: the user value at `pixels` logical pixels from the edge. The
    // left edge of a pixel column reads the smallest value painted in it.
    double toUser(double pixels) const { return pixels / m_pixelExtent * m_userExtent; }

    double userExtent() const { return m_userExtent; }
    double pixelExtent() const { return m_pixelExtent; }

private:
    double m_userExtent;
    double m_pixelExtent;
};

// Both axes of a drawing's user scale over a window of `logicalSize` logical
// pixels, on a device of `pixelRatio` device pixels to the logical pixel (which
// only toDevice reads).
class UserMapping {
public:
    UserMapping(float userWidth, float userHeight, QSize logicalSize, double pixelRatio = 1.0)
        : m_x(userWidth, logicalSize.width())
        , m_y(userHeight, logicalSize.height())
        , m_pixelRatio(pixelRatio)
    {
    }

    const AxisMapping& x() const { return m_x; }
    const AxisMapping& y() const { return m_y; }
    // The axis a band's positions run along: x for a band of vertical lines.
    const AxisMapping& across(Orientation orientation) const
    {
        return orientation == Orientation::Vertical ? m_x : m_y;
    }

    // In logical pixels; nothing where either axis gives nothing.
    std::optional<QPointF> toPixels(UserPoint at) const
    {
        const std::optional<double> px = m_x.toPixels(at.x);
        const std::optional<double> py = m_y.toPixels(at.y);
        if (!px || !py)
            return std::nullopt;
        return QPointF(*px, *py);
    }

    // Logical pixels to device pixels.
    double toDevice(double logical) const { return logical * m_pixelRatio; }
    double pixelRatio() const { return m_pixelRatio; }

private:
    AxisMapping m_x;
    AxisMapping m_y;
    double m_pixelRatio;
};

}  // namespace graph
