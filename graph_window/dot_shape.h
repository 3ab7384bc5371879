// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device-pixel shape of a dot, and the pixel it is anchored to. Lines that
// run exactly along an axis are strips of the same width with a dot on each
// end, so dots and lines of one pen line up.
#include <vector>

namespace graph::raster {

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
void stampFor(int diameter, std::vector<Span>& stamp);

// std::floor and std::round are library calls on plain x86-64, once a dot;
// these give the same whole numbers for anything within the reach of the
// window, which is all they are asked about.
inline int floorToInt(double v)
{
    const int i = static_cast<int>(v);
    return v < i ? i - 1 : i;
}

inline int roundToInt(double v)  // halves away from zero, as std::round
{
    const int f = floorToInt(v);
    const double rest = v - f;  // exact
    return rest > 0.5 || (rest == 0.5 && v >= 0) ? f + 1 : f;
}

// The device pixel a dot centred at `device` (along one axis) is anchored to:
// the pixel containing it for an odd diameter, the nearest pixel corner for an
// even one.
inline int anchorOf(double device, int diameter)
{
    return diameter % 2 ? floorToInt(device) : roundToInt(device);
}

}  // namespace graph::raster
