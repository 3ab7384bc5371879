// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Display rule of the result fields: number to text.
//
// Rounded to `significantDigits` significant digits (15 for double results, 7
// for the single-precision ENV and RB, so the single nearest 2.7 shows as 2.7),
// without digit grouping, trailing zeros or a trailing separator, with a
// hyphen-minus for negatives, a zero before the separator below 1 and the given
// decimal separator. Never "-0". Exponent notation ("1.5E+20") is used when the
// rounded decimal exponent is at least `significantDigits` or below -4, as the
// general number format does; plain decimals are shown otherwise.
#include <QString>

namespace mainwin {

inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

QString formatResult(double value, int significantDigits, const QString& decimalPoint);

// The same with the decimal separator of the current default QLocale.
QString formatResult(double value, int significantDigits);

}  // namespace mainwin
