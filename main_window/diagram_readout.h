// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window's tooltip for one accepted calculation: the station x, the
// shear T(x) and the moment M(x), read from the diagram's laws. T and M are
// rounded as the results are (ARRONDI) and written by the results' display
// rule, x to two decimals, all with the locale's decimal separator. Over an
// attachment both sides of the shear are given, "EXT." and "INT.".
#include "graph_window/readout.h"
#include "spar/spar.h"

namespace mainwin {

// An abscissa in metres as the readout writes it, without the unit: two
// decimals, the locale's separator, never "-0.00" ("1.20").
QString stationText(double x);

class DiagramReadout final : public graph::Readout {
public:
    // `record` as the drawing routine left it, its stations written.
    explicit DiagramReadout(const spar::SparRecord& record)
        : m_record(record)
    {
    }

    QString textAt(double x, double attachmentTolerance) const override;

private:
    const spar::SparRecord m_record;
};

}  // namespace mainwin
