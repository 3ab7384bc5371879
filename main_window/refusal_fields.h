// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields a refusal names: every field whose value the refused quantity is
// computed from, directly or through earlier results (spar/inputs_behind.h).
// Those far outside ordinary magnitudes come first, for they are the likely
// cause: beyond 1e6 or below 1e-3 in absolute value, zero aside. Within each
// group, screen order. The focus goes to the first named field when the
// message is closed.
#include "main_window/input_fields.h"
#include "spar/spar.h"

#include <array>
#include <vector>

namespace mainwin {

// Beyond 1e6 or below 1e-3 in absolute value, and not zero.
bool farFromOrdinary(double value);

// The fields to name for a refusal that arose at `outcome.quantity`, the six
// readings indexed by Field.
std::vector<Field> fieldsToName(const spar::Outcome& outcome, const std::array<double, kFieldCount>& readings);

}  // namespace mainwin
