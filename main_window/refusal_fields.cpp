// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/refusal_fields.h"

#include "main_window/form1_table.h"
#include "spar/inputs_behind.h"

#include <cmath>

namespace mainwin {

// Chooses and orders the fields a refusal message names. fieldsToName rebuilds the calculation's
// inputs from the readings, asks spar::inputsBehind which of them the refused quantity depends on,
// and sorts those with farFromOrdinary. The readings must be the ones the refused calculation
// used.
bool farFromOrdinary(double value)
{
    const double magnitude = std::fabs(value);
    // Both bounds count as ordinary. The range test is negated so that a NaN, which fails both
    // comparisons, counts as far.
    return value != 0 && !(magnitude >= 1e-3 && magnitude <= 1e6);
}

std::vector<Field> fieldsToName(const spar::Outcome& outcome, const std::array<double, kFieldCount>& readings)
{
    const auto at = [&readings](Field f) { return readings[std::size_t(f)]; };
    const spar::Inputs in{at(Field::GP), at(Field::pa), at(Field::fc), at(Field::pl), at(Field::pl1), at(Field::d)};
    const spar::InputSet behind = spar::inputsBehind(outcome.quantity, in);
    const auto isBehind = [&behind](Field f) {
        switch (f) {
        case Field::GP: return behind.GP;
        case Field::pa: return behind.pa;
        case Field::fc: return behind.fc;
        case Field::pl: return behind.pl;
        case Field::pl1: return behind.pl1;
        case Field::d: return behind.d;
        }
        return false;
    };

    std::vector<Field> named;
    // Two passes over the screen order, far values first: each field behind the quantity matches
    // exactly one pass, so none is named twice.
    for (const bool far : {true, false})
        for (const Field f : kFieldsOnScreen)
            if (isBehind(f) && farFromOrdinary(at(f)) == far)
                named.push_back(f);
    return named;
}

}  // namespace mainwin
