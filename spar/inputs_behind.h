// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the six inputs a quantity of the calculation is computed from,
// directly or through earlier results: the inputs that can bring about a
// refusal arising at that quantity. It follows the steps of CALCUL: pl2 reads
// d; ENV reads pl2, pl and pl1; the load per metre reads the masses, the load
// factor and ENV, and every moment, shear and reaction reads the load per metre.
#include "spar/spar.h"

namespace spar {

struct InputSet {
    bool GP = false;
    bool pa = false;
    bool fc = false;
    bool pl = false;
    bool pl1 = false;
    bool d = false;

    bool operator==(const InputSet&) const = default;
};

// For Quantity::Input, the inputs of `in` that are not finite; for
// Quantity::None, none.
InputSet inputsBehind(Quantity quantity, const Inputs& in);

}  // namespace spar
