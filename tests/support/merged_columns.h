// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far the painting of a drawing's moment runs may differ from the painting
// of their points one by one: only in the device columns where a run puts more
// than two points (the painter then draws the column from the moment law, a
// device pixel apart), and there only by pixels that have a pixel of their own
// colour within one pixel in the pass-by-pass image.
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace testsupport {

// The device columns, of an image `logical` wide at `ratio`, that the dots of
// the moment runs of `primitives` may cover where more than two of one run
// fall in one column: each such column with the width of the run's dots.
inline std::vector<bool> mergedColumns(std::span<const graph::Primitive> primitives, int logicalWidth, qreal ratio)
{
    const int deviceWidth = int(std::ceil(logicalWidth * ratio));
    std::vector<bool> merged(std::size_t(std::max(deviceWidth, 0)), false);
    for (const graph::Primitive& p : primitives) {
        if (p.kind != graph::Primitive::Kind::MomentRun || p.userWidth == 0)
            continue;
        const int diameter = std::max(1, int(std::lround(std::clamp(p.penWidth, 1, 1024) * ratio)));
        const graph::MomentDots dots(p.momentRun);
        std::map<long, int> perColumn;
        for (long k = 0; k < dots.count(); ++k) {
            const double device = double(dots.at(k).x) / p.userWidth * logicalWidth * ratio;
            if (!(std::abs(device) < 1e9))
                continue;
            const long anchor = diameter % 2 ? long(std::floor(device)) : long(std::round(device));
            ++perColumn[anchor];
        }
        for (const auto& [anchor, count] : perColumn) {
            if (count <= 2)
                continue;
            for (long x = anchor - diameter / 2; x <= anchor + (diameter - 1) / 2; ++x)
                if (x >= 0 && x < deviceWidth)
                    merged[std::size_t(x)] = true;
        }
    }
    return merged;
}

// Empty when `painted` may stand for `passByPass` so, else the first pixel
// that may not.
inline QString unmergedDifference(const QImage& painted, const QImage& passByPass, const std::vector<bool>& merged)
{
    if (painted.size() != passByPass.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb colour = painted.pixel(x, y);
            if (colour == passByPass.pixel(x, y))
                continue;
            const bool inMerged = x < int(merged.size()) && merged[std::size_t(x)];
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = passByPass.valid(x + dx, y + dy) && passByPass.pixel(x + dx, y + dy) == colour;
            if (!inMerged || !near)
                return QStringLiteral("(%1, %2) is %3, pass by pass %4%5")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(colour).name(), QColor(passByPass.pixel(x, y)).name(),
                         inMerged ? QStringLiteral(", no such colour next to it")
                                  : QStringLiteral(", in a column where no passes merge"));
        }
    }
    return {};
}

}  // namespace testsupport
