// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The largest shear and the largest bending moment of the diagram of a
// computed spar record, in absolute value, and where they stand: what a reader
// looks for first in the diagram. Taken from the laws the diagram is drawn by.
#include "spar/diagram_law.h"

namespace spar {

// The side of an attachment a shear is on.
enum class Side { Outboard, Inboard };

struct DiagramExtreme {
    double value = 0;  // signed, as the diagram shows it
    double x = 0;      // metres from the fuselage axis
    Station station = Station::None;
    Side side = Side::Outboard;  // for a shear at an attachment
};

// The shear diagram is straight between stations, so its largest magnitude
// stands at a station, on one side of an attachment: the first of the largest
// from the fuselage axis outward, an attachment's inboard side before its
// outboard one. `r` must have its stations AF..CS written.
DiagramExtreme largestShear(const SparRecord& r);

// The moment of the largest magnitude among those at the stations (MB and MA
// at the attachments, as the diagram marks them) and where the inner span's
// parabola peaks between its ends; the first of the largest from the fuselage
// axis outward. `r` must have its stations AF..CS written.
DiagramExtreme largestMoment(const SparRecord& r);

}  // namespace spar
