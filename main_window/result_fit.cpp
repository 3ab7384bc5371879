// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/result_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace mainwin {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A result text taken apart: sign, significant digits and decimal exponent of
// the first of them, and the separator to write after it.
struct Mantissa {
    QString sign;
    QString digits;  // no leading or trailing zeros, at least one digit
    long long exponent = 0;
    QString separator;
};

std::optional<Mantissa> parse(const QString& text)
{
    Mantissa m;
    qsizetype i = 0;
    if (text.startsWith(QLatin1Char('-'))) {
        m.sign = QStringLiteral("-");
        ++i;
    }
    QString all;
    qsizetype beforeSeparator = -1;
    for (; i < text.size() && text[i] != QLatin1Char('E'); ++i) {
        if (isDigit(text[i])) {
            all += text[i];
        } else if (beforeSeparator < 0 && !all.isEmpty()) {
            beforeSeparator = all.size();
            // The separator runs to the next digit (a locale's may be longer than one character).
            const qsizetype start = i;
            while (i + 1 < text.size() && !isDigit(text[i + 1]) && text[i + 1] != QLatin1Char('E'))
                ++i;
            m.separator = text.mid(start, i - start + 1);
        } else {
            return std::nullopt;
        }
    }
    if (all.isEmpty())
        return std::nullopt;
    if (beforeSeparator < 0)
        beforeSeparator = all.size();

    long long written = 0;
    if (i < text.size()) {  // at the 'E'
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negative = text[i++] == QLatin1Char('-');
        if (i == text.size())
            return std::nullopt;
        for (; i < text.size(); ++i) {
            if (!isDigit(text[i]) || written > 100000)
                return std::nullopt;
            written = written * 10 + text[i].digitValue();
        }
        if (negative)
            written = -written;
    }

    const qsizetype leadingZeros = std::find_if(all.cbegin(), all.cend(), [](QChar c) { return c != QLatin1Char('0'); })
                                   - all.cbegin();
    if (leadingZeros == all.size())
        return std::nullopt;  // zero: nothing to shorten
    m.digits = all.mid(leadingZeros);
    while (m.digits.endsWith(QLatin1Char('0')))
        m.digits.chop(1);
    m.exponent = written + beforeSeparator - 1 - leadingZeros;
    if (m.separator.isEmpty())
        m.separator = QLocale().decimalPoint();
    return m;
}

// The sign, the first digit, `kept` more digits, the ellipsis when digits
// are left out, and the exponent with a sign and at least two digits.
QString exponentForm(const Mantissa& m, qsizetype kept)
{
    QString text = m.sign + m.digits.left(1);
    if (kept > 0)
        text += m.separator + m.digits.mid(1, kept);
    if (kept + 1 < m.digits.size())
        text += QChar(0x2026);
    text += QLatin1Char('E');
    text += QLatin1Char(m.exponent < 0 ? '-' : '+');
    text += QString::number(std::llabs(m.exponent)).rightJustified(2, QLatin1Char('0'));
    return text;
}

QFont atPoints(const QFont& font, qreal points)
{
    QFont smaller = font;
    smaller.setPointSizeF(points);
    return smaller;
}

}  // namespace

bool textFits(const QString& text, const QFont& font, int boxWidth)
{
    const QFontMetricsF metrics(font);
    const qreal end = std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right());
    return end <= boxWidth - 2;
}

FittedText fitResult(const QString& text, const QFont& font, int boxWidth)
{
    if (textFits(text, font, boxWidth))
        return {text, font, false};
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    for (qreal size = (std::ceil(points * 2) - 1) / 2; size >= kSmallestPoints; size -= 0.5) {
        const QFont smaller = atPoints(font, size);
        if (textFits(text, smaller, boxWidth))
            return {text, smaller, false};
    }

    const QFont smallest = atPoints(font, kSmallestPoints);
    const std::optional<Mantissa> mantissa = parse(text);
    if (!mantissa)
        return {text, smallest, false};
    for (qsizetype kept = mantissa->digits.size() - 1; kept > 0; --kept) {
        const QString shown = exponentForm(*mantissa, kept);
        if (textFits(shown, smallest, boxWidth))
            return {shown, smallest, kept + 1 < mantissa->digits.size()};
    }
    return {exponentForm(*mantissa, 0), smallest, mantissa->digits.size() > 1};
}

}  // namespace mainwin
