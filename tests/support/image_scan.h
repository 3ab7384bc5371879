// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a colour stands in a rendered image: the columns of one row, the rows
// of one column.
#include <QImage>
#include <QList>

namespace testsupport {

inline QList<int> columnsWith(const QImage& image, int row, QRgb rgb)
{
    QList<int> found;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, row) == rgb)
            found.append(x);
    return found;
}

inline QList<int> rowsWith(const QImage& image, int column, QRgb rgb)
{
    QList<int> found;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(column, y) == rgb)
            found.append(y);
    return found;
}

}  // namespace testsupport
