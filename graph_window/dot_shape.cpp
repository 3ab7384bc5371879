// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/dot_shape.h"

#include <algorithm>
#include <cmath>

namespace graph::raster {

// Scans the dot's rows top to bottom, turning each row's half chord into a pixel extent and
// merging equal neighbours.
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
        // Diameter 0 still visits row 0, where the clamped root gives left = right = 0, so the
        // stamp stays empty.
        if (right <= left)
            continue;
        // Diameter 4 has rows 2, 4, 4, 2 pixels wide, stored as three spans.
        if (!stamp.empty() && stamp.back().left == left && stamp.back().right == right
            && stamp.back().top + stamp.back().height == row)
            ++stamp.back().height;
        else
            stamp.push_back({row, 1, left, right});
    }
}

}  // namespace graph::raster
