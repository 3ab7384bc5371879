// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spar/diagram_extremes.h"

#include <cmath>
#include <initializer_list>

namespace spar {

namespace {

// The first of the largest magnitude, in the order given.
DiagramExtreme largest(std::initializer_list<DiagramExtreme> candidates)
{
    // The list must not be empty, since the first candidate is read before the loop. The strict
    // comparison keeps the earlier of two equal magnitudes: -120 followed by 120 gives -120, sign
    // included.
    DiagramExtreme best = *candidates.begin();
    for (const DiagramExtreme& c : candidates)
        if (std::fabs(c.value) > std::fabs(best.value))
            best = c;
    return best;
}

}  // namespace

DiagramExtreme largestShear(const SparRecord& r)
{
    // Each segment is straight, so its two ends bound it and six candidates cover the whole
    // diagram. The axis candidate is 0 and wins only when every other shear is 0 too.
    const ShearSegment centre = shearSegment(r, Stretch::Centre);
    const ShearSegment inner = shearSegment(r, Stretch::Inner);
    const ShearSegment overhang = shearSegment(r, Stretch::Overhang);
    return largest({
        {centre.innerT, centre.innerX, Station::FuselageAxis, Side::Outboard},
        {centre.outerT, r.AC, Station::Cabane, Side::Inboard},
        {inner.innerT, r.AC, Station::Cabane, Side::Outboard},
        {inner.outerT, r.AH, Station::Strut, Side::Inboard},
        {overhang.innerT, r.AH, Station::Strut, Side::Outboard},
        {overhang.outerT, overhang.outerX, Station::Tip, Side::Outboard},
    });
}

DiagramExtreme largestMoment(const SparRecord& r)
{
    const ShearSegment centre = shearSegment(r, Stretch::Centre);
    // The counter runs inward from AC, so the axis is reached at AC - AF, not at 0.
    const DiagramExtreme axis{momentOnStretch(r, Stretch::Centre, centre.outerX - centre.innerX), centre.innerX,
                              Station::FuselageAxis};
    const DiagramExtreme cabane{r.MB, r.AC, Station::Cabane};
    const DiagramExtreme strut{r.MA, r.AH, Station::Strut};
    const DiagramExtreme tip{momentOnStretch(r, Stretch::Overhang, 0), r.CS, Station::Tip};
    if (const std::optional<double> i = momentExtremeOnStretch(r, Stretch::Inner)) {
        // The peak keeps Station::None because it lies between two attachments. It is listed
        // between cabane and strut to keep the outward order that settles ties.
        const DiagramExtreme peak{momentOnStretch(r, Stretch::Inner, *i), stretchStart(r, Stretch::Inner) - *i};
        return largest({axis, cabane, peak, strut, tip});
    }
    return largest({axis, cabane, strut, tip});
}

}  // namespace spar
