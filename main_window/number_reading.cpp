// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/number_reading.h"

#include <charconv>
#include <string>
#include <system_error>

namespace mainwin {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The decimal exponent of the leading digit of digits "int.frac" times 10^exp,
// saturated; only its sign matters, to tell an overflow from an underflow.
long long leadingExponent(const std::string& intDigits, const std::string& fracDigits, long long exp)
{
    const auto nonZero = intDigits.find_first_not_of('0');
    if (nonZero != std::string::npos)
        return static_cast<long long>(intDigits.size() - nonZero) - 1 + exp;
    const auto fracNonZero = fracDigits.find_first_not_of('0');
    return exp - static_cast<long long>(fracNonZero) - 1;
}

}  // namespace

NumberReading readNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (!isSkipped(c))
            s.push_back(c);

    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
        negative = s[pos++] == '-';

    std::string intDigits;
    std::string fracDigits;
    while (pos < s.size() && isDigit(s[pos]))
        intDigits.push_back(s[pos++]);
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        while (pos < s.size() && isDigit(s[pos]))
            fracDigits.push_back(s[pos++]);
    }
    if (intDigits.empty() && fracDigits.empty())
        return {};

    // An exponent counts only with at least one digit: "2e" reads as 2.
    std::string expDigits;
    bool expNegative = false;
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        std::size_t p = pos + 1;
        bool neg = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-'))
            neg = s[p++] == '-';
        while (p < s.size() && isDigit(s[p]))
            expDigits.push_back(s[p++]);
        expNegative = neg;
    }

    // A plain form that std::from_chars takes: digits, point, digits, e, exponent.
    std::string plain = (intDigits.empty() ? std::string("0") : intDigits) + '.' + fracDigits;
    if (!expDigits.empty())
        plain += std::string("e") + (expNegative ? "-" : "") + expDigits;

    double magnitude = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        long long exp = 0;
        for (const char c : expDigits)
            exp = exp > 1'000'000'000 ? exp : exp * 10 + (c - '0');
        if (expNegative)
            exp = -exp;
        if (leadingExponent(intDigits, fracDigits, exp) > 0)
            return {0, true};
        magnitude = 0;
    } else if (ec != std::errc()) {
        return {};
    }
    return {negative ? -magnitude : magnitude, false};
}

}  // namespace mainwin
