// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The laws by which the diagram of the half-wing is drawn from a computed spar
// record: the stations, the vertical scale and the bending moment along each
// stretch. Whatever shows the diagram's values takes them from here, so the
// drawing and any reading of it cannot drift apart.
#include "spar/spar.h"

#include <array>
#include <optional>

namespace spar {

// Station abscissae, metres from the fuselage axis, each with its precision.
float cabaneStation(const SparRecord& r);  // AC = AF + single(pl2 / 2)
double strutStation(const SparRecord& r);  // AH = AC + pl1
float tipStation(const SparRecord& r);     // CS = single(AH + pl)

// VMIN: the more negative of MA and TAe.
double lowestValue(const SparRecord& r);

// Vertical scale of the diagram: a value v is drawn at y = Y0 - v in a drawing
// `height` units high. Normally height = single((|TAi| + |VMIN|) x 1.1) and
// Y0 = |TAi| x 1.1; when that height is 0 (no load) there is no scale to take,
// and a nominal one of 200 units with the baseline in the middle is used.
struct VerticalScale {
    float height = 0;
    double Y0 = 0;
};
VerticalScale verticalScale(double TAi, double VMIN);

// The three stretches along which the moment is plotted, each with a counter i
// running inward, in metres, from its outer end.
enum class Stretch {
    Centre,    // from the cabane attachment to the fuselage axis, x = AC - i
    Inner,     // from the strut attachment to the cabane attachment, x = AH - i
    Overhang,  // from the tip rounding centre to the strut attachment, x = CS - i
};
// The counter's bound: single(pl2 / 2), pl1 or pl.
double stretchLength(const SparRecord& r, Stretch s);
// Abscissa of the stretch's outer end (AC, AH or CS); reads the stations.
double stretchStart(const SparRecord& r, Stretch s);
// Bending moment at counter value i of the stretch, in double (the diagram
// holds it in single precision before plotting it).
double momentOnStretch(const SparRecord& r, Stretch s, double i);
// Where the stretch's moment has an extreme strictly inside (0, length), if it
// has one there (only the inner span can).
std::optional<double> momentExtremeOnStretch(const SparRecord& r, Stretch s);

// The shear diagram: on each stretch one straight segment from the shear at
// its outer end to the shear at its inner end (overhang: 0 at CS to TAe at AH;
// inner span: TAi at AH to TBe at AC; centre: TBi at AC to 0 at AF). Nothing
// joins the two sides of an attachment: the shear jumps there by the reaction.
struct ShearSegment {
    double outerX = 0;  // stretchStart: CS, AH or AC
    double outerT = 0;
    double innerX = 0;  // AH, AC or AF
    double innerT = 0;
};
ShearSegment shearSegment(const SparRecord& r, Stretch s);
// Shear at counter value i of the stretch: linear along its segment, and
// exactly the segment's end values at i = 0 and i = outerX - innerX.
double shearOnStretch(const SparRecord& r, Stretch s, double i);

// The four stations, from the fuselage axis outward; None between them.
enum class Station { None, FuselageAxis, Cabane, Strut, Tip };

// The abscissae of the stations of `r` as drawn, indexed by Station less one:
// AF, AC, AH, CS.
using StationAbscissae = std::array<double, 4>;
StationAbscissae stationAbscissae(const SparRecord& r);
inline double abscissaOf(const StationAbscissae& at, Station s) { return at[int(s) - 1]; }

// The station nearest x, if it lies within `tolerance` metres of x; when two
// are as near, an attachment before an end and the cabane before the strut.
Station stationNear(const StationAbscissae& at, double x, double tolerance);

// The diagram's values at one abscissa.
struct DiagramValues {
    double x = 0;  // where they are read: the station itself over a station
    Station station = Station::None;
    double T = 0;        // the shear; over an attachment its outboard side (EXT.)
    double Tinboard = 0; // over an attachment its inboard side (INT.); else T
    double M = 0;        // the bending moment
};
// The values at x, metres from the fuselage axis, of the diagram of `r` as
// drawn (its stations AF..CS included). Nothing left of the fuselage axis,
// right of the tip, or where no stretch lies. Within `stationTolerance` metres
// of a station (the nearest, an attachment before an end when two coincide),
// the values there as the diagram marks them: at an attachment both sides of
// its shear and its moment MA or MB; at the fuselage axis and the tip the ends
// of their stretches' segments and moments. Elsewhere the shear and moment laws
// of the stretch holding x, the counter being the stretch's outer end minus x.
std::optional<DiagramValues> diagramValuesAt(const SparRecord& r, double x, double stationTolerance);

// Refusal::None when every coordinate that the diagram of `r` draws is finite
// in single precision; else LengthOutOfRange for a station, ForceOutOfRange for
// the scale, a value at a station or a moment along a stretch.
Refusal diagramRangeRefusal(const SparRecord& r);

}  // namespace spar
