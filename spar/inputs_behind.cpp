// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spar/inputs_behind.h"

#include <cmath>

namespace spar {

InputSet inputsBehind(Quantity quantity, const Inputs& in)
{
    InputSet set;
    // Anything that reads ENV depends on all three lengths, because ENV adds them up.
    const auto lengths = [&set] { set.pl = set.pl1 = set.d = true; };
    switch (quantity) {
    case Quantity::None:
        break;
    case Quantity::Input:
        // The values follow the field order of InputSet and must move with it. Several inputs can
        // be marked at once.
        set = {!std::isfinite(in.GP), !std::isfinite(in.pa), !std::isfinite(in.fc),
               !std::isfinite(in.pl), !std::isfinite(in.pl1), !std::isfinite(in.d)};
        break;
    case Quantity::pl1:
        set.pl1 = true;
        break;
    case Quantity::pl2:
    case Quantity::centreTerm:
        // The centre term is 3 x pl2 and pl2 is 2 x d, so the other two lengths play no part.
        set.d = true;
        break;
    case Quantity::momentDivisor:
        // The divisor is 2 x pl1 plus the centre term; pl does not enter it.
        set.pl1 = set.d = true;
        break;
    case Quantity::ENV:
    case Quantity::span:
    case Quantity::diagramStation:  // AC, AH and CS add up d, pl1 and pl
        lengths();
        break;
    case Quantity::pp:
    case Quantity::MA:
    case Quantity::MB:
    case Quantity::TAe:
    case Quantity::TAi:
    case Quantity::TBe:
    case Quantity::TBi:
    case Quantity::RA:
    case Quantity::RB:
    case Quantity::diagramValue:
        // The load per metre divides by the span, so the lengths count here along with the load
        // inputs.
        lengths();
        set.GP = set.pa = set.fc = true;
        break;
    }
    return set;
}

}  // namespace spar
