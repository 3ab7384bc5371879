// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spar/diagram_law.h"

#include <cmath>
#include <initializer_list>

namespace spar {

// Each station reads the one inboard of it, so AF, AC, AH and CS must be written in that order.
// With AF = 0, pl2 = 1, pl1 = 1.5 and pl = 2 they come to 0, 0.5, 2 and 4.
float cabaneStation(const SparRecord& r) { return float(r.AF + double(float(double(r.pl2) / 2))); }
double strutStation(const SparRecord& r) { return double(r.AC) + r.pl1; }
float tipStation(const SparRecord& r) { return float(r.AH + r.pl); }

double lowestValue(const SparRecord& r) { return r.TAe < r.MA ? r.TAe : r.MA; }

VerticalScale verticalScale(double TAi, double VMIN)
{
    // The factor 1.1 leaves a margin beyond the extreme values. TAi = 300 and VMIN = -100 give
    // height 440 and Y0 330, so they are drawn at y = 30 and y = 430.
    const float height = float((std::fabs(TAi) + std::fabs(VMIN)) * 1.1);
    // Tested after rounding to single, so a load too small for single precision also gets the
    // nominal scale.
    if (height == 0)
        return {200, 100};
    return {height, std::fabs(TAi) * 1.1};
}

double stretchLength(const SparRecord& r, Stretch s)
{
    switch (s) {
    // The same rounding of pl2 / 2 as in cabaneStation, so that with AF = 0 the counter ends
    // exactly on the axis.
    case Stretch::Centre: return double(float(double(r.pl2) / 2));
    case Stretch::Inner: return r.pl1;
    case Stretch::Overhang: return r.pl;
    }
    return 0;
}

double stretchStart(const SparRecord& r, Stretch s)
{
    switch (s) {
    case Stretch::Centre: return r.AC;
    case Stretch::Inner: return r.AH;
    case Stretch::Overhang: return r.CS;
    }
    return 0;
}

double momentOnStretch(const SparRecord& r, Stretch s, double i)
{
    switch (s) {
    // The parabola equals MB at i = 0 and has its extreme at i = pl2 / 2, the axis. With pp = 10,
    // pl2 = 2 and MB = -4, i = 1 gives 5 x 1 - 4 = 1.
    case Stretch::Centre: return (r.pp * i / 2) * (double(r.pl2) - i) + r.MB;
    case Stretch::Inner:
        // Gives MA at i = 0 and, but for rounding, MB at i = pl1. Both moments are divided by pl1,
        // so it must not be 0; calculate refuses that case before it asks for the diagram's range.
        return i * ((r.MB / r.pl1 + r.pp * r.pl1 / 2) - r.pp * i / 2) + (r.MA / r.pl1) * (r.pl1 - i);
    // Starts from 0 at the tip. At i = pl it gives the moment before ARRONDI, so the curve can end
    // slightly off the stored MA: pp = 10 and pl = 1.25 give -7.8125 against -7.8.
    case Stretch::Overhang: return ((-r.pp) * i) * i / 2;
    }
    return 0;
}

std::optional<double> momentExtremeOnStretch(const SparRecord& r, Stretch s)
{
    // The centre stretch peaks at the fuselage axis and the overhang at the tip:
    // both are ends. On the inner span dM/di = 0 at (MB - MA) / (pp pl1) + pl1 / 2.
    if (s != Stretch::Inner || r.pp == 0 || r.pl1 == 0)
        return std::nullopt;
    // With MA = -8, MB = -4, pp = 10 and pl1 = 2 this is 4 / 20 + 1 = 1.2, where the moment is
    // -0.8.
    const double i = (r.MB - r.MA) / (r.pp * r.pl1) + r.pl1 / 2;
    // Written as a negation so that a NaN is turned away as well. An extreme exactly at an end is
    // left out because the stations already account for it.
    if (!(i > 0 && i < r.pl1))
        return std::nullopt;
    return i;
}

ShearSegment shearSegment(const SparRecord& r, Stretch s)
{
    switch (s) {
    case Stretch::Centre: return {stretchStart(r, s), r.TBi, double(r.AF), 0};
    case Stretch::Inner: return {stretchStart(r, s), r.TAi, double(r.AC), r.TBe};
    case Stretch::Overhang: return {stretchStart(r, s), 0, r.AH, r.TAe};
    }
    return {};
}

double shearOnStretch(const SparRecord& r, Stretch s, double i)
{
    const ShearSegment segment = shearSegment(r, s);
    const double span = segment.outerX - segment.innerX;
    // A stretch of no length, such as an overhang with pl = 0, would divide by zero below; its
    // outer value is returned.
    if (span == 0)
        return segment.outerT;
    // Weighted from both ends, so that each end gives its own value exactly.
    const double t = i / span;
    return (1 - t) * segment.outerT + t * segment.innerT;
}

namespace {

// From the fuselage axis outward, the first stretch whose segment spans x.
std::optional<Stretch> stretchHolding(const SparRecord& r, double x)
{
    // Both ends count as inside, so the order decides at a shared abscissa: AC goes to the centre
    // stretch and AH to the inner one.
    for (const Stretch s : {Stretch::Centre, Stretch::Inner, Stretch::Overhang}) {
        const ShearSegment segment = shearSegment(r, s);
        // The ends are sorted first because a negative length, which calculate does not refuse as
        // such, puts the outer end left of the inner one.
        if (std::fmin(segment.outerX, segment.innerX) <= x && x <= std::fmax(segment.outerX, segment.innerX))
            return s;
    }
    return std::nullopt;
}

}  // namespace

// The order must follow the Station enumerators, because abscissaOf indexes with the enumerator
// less one. Station::None would give index -1 and must not be passed to it.
StationAbscissae stationAbscissae(const SparRecord& r) { return {double(r.AF), r.AC, r.AH, r.CS}; }

Station stationNear(const StationAbscissae& at, double x, double tolerance)
{
    Station nearest = Station::None;
    double distance = tolerance;
    // The order settles ties, since a later station replaces an earlier one only when strictly
    // nearer. If pl2 is 0, cabane and axis coincide and the cabane is reported.
    for (const Station s : {Station::Cabane, Station::Strut, Station::FuselageAxis, Station::Tip}) {
        const double d = std::fabs(x - abscissaOf(at, s));
        // The tolerance itself is still within reach for the first station found. A NaN distance
        // fails the test, so a NaN x gives None.
        if (d <= distance && (nearest == Station::None || d < distance)) {
            nearest = s;
            distance = d;
        }
    }
    return nearest;
}

std::optional<DiagramValues> diagramValuesAt(const SparRecord& r, double x, double stationTolerance)
{
    // The negated form also rejects a NaN x.
    if (!(x >= r.AF && x <= r.CS))
        return std::nullopt;
    const std::optional<Stretch> stretch = stretchHolding(r, x);
    if (!stretch)
        return std::nullopt;

    // Over a station the result carries the station's own abscissa instead of x. An attachment
    // takes its outboard shear from the stretch outside it and its inboard shear from the stretch
    // inside it.
    switch (stationNear(stationAbscissae(r), x, stationTolerance)) {
    case Station::Strut:
        return DiagramValues{r.AH, Station::Strut, shearSegment(r, Stretch::Overhang).innerT,
                             shearSegment(r, Stretch::Inner).outerT, r.MA};
    case Station::Cabane:
        return DiagramValues{r.AC, Station::Cabane, shearSegment(r, Stretch::Inner).innerT,
                             shearSegment(r, Stretch::Centre).outerT, r.MB};
    case Station::FuselageAxis: {
        const ShearSegment centre = shearSegment(r, Stretch::Centre);
        return DiagramValues{centre.innerX, Station::FuselageAxis, centre.innerT, centre.innerT,
                             momentOnStretch(r, Stretch::Centre, centre.outerX - centre.innerX)};
    }
    case Station::Tip: {
        const ShearSegment overhang = shearSegment(r, Stretch::Overhang);
        return DiagramValues{overhang.outerX, Station::Tip, overhang.outerT, overhang.outerT,
                             momentOnStretch(r, Stretch::Overhang, 0)};
    }
    case Station::None: break;
    }
    // With AH = 2 and x = 1.25 on the inner span, i is 0.75. The shear does not jump between
    // stations, so both sides get the same T.
    const double i = stretchStart(r, *stretch) - x;
    const double T = shearOnStretch(r, *stretch, i);
    return DiagramValues{x, Station::None, T, T, momentOnStretch(r, *stretch, i)};
}

Refusal diagramRangeRefusal(const SparRecord& record)
{
    // The stations are worked out on a copy, so those stored in the caller's record neither matter
    // nor change. This lets calculate call it before any station is written.
    SparRecord r = record;
    r.AF = 0;
    r.AC = cabaneStation(r);
    r.AH = strutStation(r);
    r.CS = tipStation(r);
    const double VMIN = lowestValue(r);
    const VerticalScale scale = verticalScale(r.TAi, VMIN);

    // A value can be finite in double and still overflow here: 1e39 becomes infinite in single.
    const auto fits = [](double v) { return std::isfinite(float(v)); };
    for (const Stretch s : {Stretch::Centre, Stretch::Inner, Stretch::Overhang})
        if (!fits(stretchStart(r, s)) || !fits(stretchStart(r, s) - stretchLength(r, s)))
            return Refusal::LengthOutOfRange;

    // Values are drawn at Y0 - v, v held in single (moments) or not (shears).
    const auto yFits = [&](double v) { return fits(v) && fits(scale.Y0 - v) && fits(scale.Y0 - double(float(v))); };
    if (!fits(scale.height) || !fits(scale.Y0) || !fits(100 - VMIN))
        return Refusal::ForceOutOfRange;
    // The 0.0 stands for the baseline. Shears need no check between stations, because a straight
    // segment stays within its end values.
    for (const double v : {0.0, r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi})
        if (!yFits(v))
            return Refusal::ForceOutOfRange;
    // Each moment law is at most quadratic, so both ends and the inner extreme, if there is one,
    // bound the whole curve and no intermediate points need testing.
    for (const Stretch s : {Stretch::Centre, Stretch::Inner, Stretch::Overhang}) {
        if (!yFits(momentOnStretch(r, s, 0)) || !yFits(momentOnStretch(r, s, stretchLength(r, s))))
            return Refusal::ForceOutOfRange;
        if (const auto extreme = momentExtremeOnStretch(r, s); extreme && !yFits(momentOnStretch(r, s, *extreme)))
            return Refusal::ForceOutOfRange;
    }
    return Refusal::None;
}

}  // namespace spar
