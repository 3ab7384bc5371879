// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One calculation from the six field texts, without a window: the reading
// rule, the calculation (spar::calculate), the display rule and the copied
// text, exactly as the OK command of the main window makes them. The main window and the command line
// both compute through it, so the two can never disagree.
#include "main_window/form1_table.h"
#include "main_window/refusal_message.h"
#include "spar/spar.h"

#include <QString>

#include <array>
#include <optional>

namespace mainwin {

using FieldTexts = std::array<QString, kFieldCount>;     // indexed by Field
using FieldNumbers = std::array<double, kFieldCount>;    // indexed by Field

// The fields' numbers, read in the calculation's order up to the first that
// is too large to compute with.
struct Readings {
    FieldNumbers value{};
    std::optional<Field> tooLarge;
};

Readings readFields(const FieldTexts& texts);

struct Calculation {
    Readings readings;
    // Set when the calculation cannot be carried out; nothing below holds then.
    std::optional<RefusalMessage> refusal;
    spar::SparRecord record;  // the calculation's results; the stations are the drawing's to write
    std::array<QString, kResultCount> results;  // the texts of S(0)..S(8)
    QString copyText;  // what copying the results gives (results_text.h)
};

Calculation calculate(const FieldTexts& texts);

// The window's defaults, as the load step sets them.
FieldTexts defaultTexts();

}  // namespace mainwin
