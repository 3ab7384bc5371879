// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading rule of the input fields: text to a double, whatever the text.
//
// Blanks, tabs and line feeds are skipped wherever they stand. Then an optional
// sign, digits with the point as the only decimal separator, and an optional
// exponent (E or D in either case, an optional sign, digits). Reading stops at
// the first character that cannot continue the number; a text that does not
// begin with a number reads as 0. The user's locale plays no part: "1,50" reads
// as 1, "12kg" as 12. Decimal to binary is correctly rounded (std::from_chars).
#include <string_view>

namespace mainwin {

struct NumberReading {
    double value = 0;
    // The number is too large for a double ("1e999"); `value` is then 0 and
    // must not be computed with. A number too small for one reads as 0.
    bool tooLarge = false;
};

// `text` is UTF-8 (any bytes are accepted).
NumberReading readNumber(std::string_view text);

}  // namespace mainwin
