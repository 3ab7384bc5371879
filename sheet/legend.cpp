// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/legend.h"

namespace sheet {

namespace {

using graph::Colour;
using graph::UserPoint;

// Builds the legend as a list of recorded samples with their French texts. legendEntries puts the
// stations of the content first, then the fixed entries; the sample helpers it calls start from
// sampleSurface, set a pen width and record their primitives. The user width and height equal the
// sample's pixel size, so one user unit is one logical pixel and the coordinates below read as
// pixels in a 40 by 16 box.
constexpr float kWidth = kSampleSize.width();
constexpr float kHeight = kSampleSize.height();

graph::RetainedDrawing sampleSurface()
{
    graph::RetainedDrawing sample;
    sample.setUserWidth(kWidth);
    sample.setUserHeight(kHeight);
    return sample;
}

// The pen widths are the drawing routine's: 3 for the stations, the baseline,
// the circles and the moment points, 2 for the shear and the metre lines, 1
// for the tenths and the grey lines.
graph::RetainedDrawing stationSample(Colour colour)
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(3);
    sample.line({kWidth / 2, 0}, {kWidth / 2, kHeight}, colour);
    return sample;
}

graph::RetainedDrawing baselineSample()
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(3);
    sample.line({0, kHeight / 2}, {kWidth, kHeight / 2}, Colour::LightBlue);
    return sample;
}

graph::RetainedDrawing shearSample()
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(2);
    // The line runs from (3, 13) to (37, 3); the inset of 3 keeps the ends of the thick pen within
    // the sample.
    sample.line({3, kHeight - 3}, {kWidth - 3, 3}, Colour::Black);
    return sample;
}

graph::RetainedDrawing momentSample()
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(3);
    // Points a few pixels apart along an arc, as the moment's points stand.
    for (float x = 2; x <= kWidth - 2; x += 6) {
        // t goes from -0.9 at x = 2 through 0 at x = 20 to 0.9 at x = 38, seven points in all. The
        // ordinate 3 + 10 t² then runs from 11.1 to 3 and back, inside the height of 16.
        const float t = (x - kWidth / 2) / (kWidth / 2);
        sample.point({x, 3 + (kHeight - 6) * t * t}, Colour::Foreground);
    }
    return sample;
}

graph::RetainedDrawing circlesSample()
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(3);
    // Centres at x = 10 and 30 with radius 5 leave a gap of 10 between the circles and 3 above and
    // below, room for half the pen's width.
    sample.circle({kWidth / 4, kHeight / 2}, 5, Colour::LightRed);
    sample.circle({kWidth * 3 / 4, kHeight / 2}, 5, Colour::LightGreen);
    return sample;
}

graph::RetainedDrawing gridSample()
{
    graph::RetainedDrawing sample = sampleSurface();
    sample.setPenWidth(2);
    sample.line({3, 0}, {3, kHeight}, Colour::Black);
    sample.setPenWidth(1);
    // Thin lines at 13, 23 and 33, counted on from the thick one at 3, show tenths following a
    // metre line.
    for (float x = 13; x < kWidth; x += 10)
        sample.line({x, 0}, {x, kHeight}, Colour::Black);
    sample.line({0, kHeight / 2}, {kWidth, kHeight / 2}, Colour::LightGrey);
    return sample;
}

}  // namespace

std::vector<LegendEntry> legendEntries(const Content& content)
{
    std::vector<LegendEntry> entries;
    // Station entries are marked half-width and must stay next to each other, since the page
    // layout pairs neighbours; four stations take two lines. The entries after them keep the
    // default and span the full width.
    for (const Station& station : content.stations)
        entries.push_back({stationSample(station.colour),
                           QStringLiteral("%1 : x = %2").arg(station.name, station.abscissa), true});

    // Built with the content's separator, so the legend says 0,1 or 0.1 as the sheet's locale
    // does.
    const QString tenth = QStringLiteral("0") + content.decimalPoint + QStringLiteral("1");
    entries.push_back({baselineSample(),
                       QStringLiteral("Ligne de base : effort tranchant et moment nuls ; les valeurs positives "
                                      "sont au-dessus, les négatives au-dessous.")});
    entries.push_back({shearSample(),
                       QStringLiteral("Effort tranchant (kg) : segments noirs d'une station à la suivante ; "
                                      "aux attaches, les valeurs EXT. et INT. ne sont pas reliées.")});
    entries.push_back({momentSample(), QStringLiteral("Moment fléchissant (mkg) : courbe en pointillé.")});
    entries.push_back({circlesSample(),
                       QStringLiteral("Cercle rouge : MA, moment sur l'attache de hauban ; cercle vert : MB, "
                                      "moment sur l'attache de cabane.")});
    entries.push_back({gridSample(),
                       QStringLiteral("Échelle : une verticale tous les %1 m, épaisse à chaque mètre (0, 1, 2 m…) ; "
                                      "une horizontale grise tous les 100 kg d'effort tranchant ou 100 mkg de "
                                      "moment, comptée depuis la ligne de base. 1 kg et 1 mkg ont la même "
                                      "hauteur.")
                           .arg(tenth)});
    return entries;
}

}  // namespace sheet
