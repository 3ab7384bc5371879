// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer readout of the graph window: the values of the diagram under the
// pointer, shown as a tooltip and never drawn. The window knows pixels; the
// text for an abscissa comes from whoever holds the calculation it shows. A
// pixel column reads the abscissa at its left edge, through the painter's own
// mapping (UserMapping): the smallest the painter puts in it. The keyboard
// cursor reads the same text at its own abscissa.
#include "spar/diagram_law.h"

#include <QString>

namespace graph {

// How far from a station, in logical pixels, the pointer or the cursor is
// still over it: the station line is 3 pixels wide.
inline constexpr int kAttachmentPixels = 3;

class Readout {
public:
    virtual ~Readout() = default;
    // The tooltip text at `x` user units from the left edge, an attachment
    // counting within `attachmentTolerance` of its station; empty for none.
    virtual QString textAt(double x, double attachmentTolerance) const = 0;
    // The stations of the diagram shown, which the keyboard cursor goes to.
    virtual spar::StationAbscissae stations() const = 0;
};

}  // namespace graph
