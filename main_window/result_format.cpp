// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/result_format.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

namespace mainwin {

QString formatResult(double value, int significantDigits, const QString& decimalPoint)
{
    if (!std::isfinite(value))  // never a result: show nothing rather than a false figure
        return {};
    if (value == 0)  // -0 included
        return QStringLiteral("0");
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, significantDigits);
    QString text = QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString formatResult(double value, int significantDigits)
{
    return formatResult(value, significantDigits, QLocale().decimalPoint());
}

}  // namespace mainwin
