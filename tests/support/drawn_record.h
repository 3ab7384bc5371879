// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calculation the tests can draw from: CALCUL of inputs it must accept, with
// the stations the drawing routine writes.
#include "spar/diagram_law.h"
#include "spar/spar.h"

#include <QtGlobal>

namespace testsupport {

inline spar::SparRecord drawnRecord(const spar::Inputs& in)
{
    spar::SparRecord r;
    if (spar::CALCUL(r, in) != spar::Refusal::None)
        qFatal("inputs refused");
    r.AF = 0;
    r.AC = spar::cabaneStation(r);
    r.AH = spar::strutStation(r);
    r.CS = spar::tipStation(r);
    return r;
}

}  // namespace testsupport
