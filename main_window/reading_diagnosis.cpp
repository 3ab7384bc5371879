// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/reading_diagnosis.h"

#include "main_window/number_reading.h"

#include <QStringList>

#include <array>
#include <charconv>
#include <string>

namespace mainwin {

namespace {

// The characters the reading rule skips wherever they stand.
bool isSkipped(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }
bool isExponentLetter(QChar c)
{
    return c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') || c == QLatin1Char('D');
}

// Walks the text as the reading rule does, blanks skipped, keeping where
// each character stands in the text.
class Scanner {
public:
    // Leading blanks are skipped at once, so position() gives the first character that counts.
    // m_next is computed from m_text, which must therefore stay declared before it.
    explicit Scanner(const QString& text)
        : m_text(text)
        , m_next(skipFrom(0))
    {
    }

    bool atEnd() const { return m_next == m_text.size(); }
    // At the end this gives a null QChar, which is no digit, sign, point or exponent letter, so
    // the loops that test peek() stop there without a check of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_next]; }
    qsizetype position() const { return m_next; }
    // Takes the next character; the number now ends after it.
    void take()
    {
        // The end is set before blanks are skipped, so blanks after the number stay outside it:
        // once "12 " is taken, end() is 2 while position() is 3.
        m_end = m_next + 1;
        m_next = skipFrom(m_next + 1);
    }
    qsizetype end() const { return m_end; }
    // Goes back to a state saved from position() and end(); both are needed, since m_end cannot be
    // derived from m_next once blanks were skipped.
    void rewind(qsizetype next, qsizetype end)
    {
        m_next = next;
        m_end = end;
    }

private:
    qsizetype skipFrom(qsizetype i) const
    {
        while (i < m_text.size() && isSkipped(m_text[i]))
            ++i;
        return i;
    }

    // A reference, not a copy: the text must outlive the scanner.
    const QString& m_text;
    qsizetype m_next;
    qsizetype m_end = 0;
};

// Joins a surrogate pair into one character, so that a cue never shows half of one; a lone
// surrogate is returned as its own code unit. `i` must be below text.size().
char32_t codePointAt(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i + 1]);
    return c.unicode();
}

// A character that would not show between the quotes is given by its code, in at least four
// hexadecimal digits: a no-break space becomes "U+00A0".
QString characterName(char32_t c)
{
    const QString text = QString::fromUcs4(&c, 1);
    const bool visible = QChar::isPrint(c) && !QChar::isSpace(c);
    if (visible)
        return QStringLiteral("« %1 »").arg(text);
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

ReadingDiagnosis diagnoseReading(const QString& text)
{
    ReadingDiagnosis d;
    // The value comes from readNumber alone; the scan below only finds how far the reading went.
    // Both must follow the same rule, or the cue would explain another number than the one used.
    const NumberReading reading = readNumber(text.toStdString());
    d.value = reading.value;
    d.tooLarge = reading.tooLarge;

    Scanner scan(text);
    if (scan.atEnd()) {
        d.empty = true;
        return d;
    }
    const qsizetype start = scan.position();
    if (isSign(scan.peek()))
        scan.take();
    bool digits = false;
    // Only digits of the mantissa count, so "0e5" is a true zero while "1e-400" is an underflow.
    bool nonZeroDigit = false;
    while (isDigit(scan.peek())) {
        digits = true;
        nonZeroDigit = nonZeroDigit || scan.peek() != QLatin1Char('0');
        scan.take();
    }
    if (scan.peek() == QLatin1Char('.')) {
        scan.take();
        while (isDigit(scan.peek())) {
            digits = true;
            nonZeroDigit = nonZeroDigit || scan.peek() != QLatin1Char('0');
            scan.take();
        }
    }
    // A sign or a point may have been taken already: "-abc" stops at 'a', and "-" alone has no
    // stopping character. numberStart and numberEnd stay 0.
    if (!digits) {
        d.noNumber = true;
        if (!scan.atEnd())
            d.stoppedAt = codePointAt(text, scan.position());
        return d;
    }
    // An exponent is taken only with at least one digit: "2e" reads as 2.
    if (isExponentLetter(scan.peek())) {
        // Saved because the letter and its sign may have to be given back: "2e+" ends after the 2
        // and stops at 'e'.
        const qsizetype next = scan.position();
        const qsizetype end = scan.end();
        scan.take();
        if (isSign(scan.peek()))
            scan.take();
        if (!isDigit(scan.peek()))
            scan.rewind(next, end);
        // After a rewind the next character is the exponent letter again, so this loop takes
        // nothing.
        while (isDigit(scan.peek()))
            scan.take();
    }

    d.numberStart = start;
    d.numberEnd = scan.end();
    // Blanks around the number lie outside [start, numberEnd) and are not counted; in "1 500" the
    // range is 0 to 5 and the blank at 1 is found.
    for (qsizetype i = start; i < d.numberEnd; ++i)
        d.skippedInside = d.skippedInside || isSkipped(text[i]);
    d.underflow = !d.tooLarge && d.value == 0 && nonZeroDigit;
    if (!scan.atEnd())
        d.stoppedAt = codePointAt(text, scan.position());
    return d;
}

// Splits the scientific form into digits and exponent, then places the point itself: 1234.5 gives
// "1.2345e+03", digits "12345" and exponent 3, hence four digits before the point. `value` must be
// finite, as an 'e' is expected in the written form.
QString typedForm(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // never "-0"
    // The shortest digits that read back as the same double, laid out as the
    // results are: plainly from 1E-04 up to below 1E+15, else with an exponent.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific);
    const std::string scientific(buffer.data(), written.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];

    std::string text = negative ? "-" : "";
    // Used only for exponents 0 to 14; the branches before it deal with the negative ones.
    const auto ints = std::size_t(exponent) + 1;  // digits before the point, when plain
    if (exponent < -4 || exponent >= 15) {
        text.append(digits, 0, 1);
        if (digits.size() > 1)
            text.append(1, '.').append(digits, 1);
        text.append(exponent < 0 ? "E-" : "E+");
        const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        if (magnitude.size() < 2)
            text.append(1, '0');
        text.append(magnitude);
    } else if (exponent < 0) {
        // 0.00015 has digits "15" and exponent -4: three zeros go between the point and the
        // digits.
        text.append("0.").append(std::size_t(-exponent - 1), '0').append(digits);
    } else if (ints >= digits.size()) {
        // 1500 has digits "15" and four places before the point, so two zeros are added.
        text.append(digits).append(ints - digits.size(), '0');
    } else {
        text.append(digits, 0, ints).append(1, '.').append(digits, ints);
    }
    return QString::fromStdString(text);
}

QString readingCue(const ReadingDiagnosis& d)
{
    if (!d.marked())
        return {};
    // The first chain gives at most one reason, and the comma is tested before noNumber so that
    // ",5" is explained by its comma. The two tests after it can add theirs: "1 500,2" gets both
    // the comma and the blanks.
    QStringList why;
    if (d.empty)
        why << QStringLiteral("champ vide");
    else if (d.stoppedAt == U',')
        why << QStringLiteral("la virgule arrête la lecture (le séparateur décimal est le point)");
    else if (d.noNumber)
        why << QStringLiteral("aucun nombre au début du champ");
    else if (d.stoppedAt)
        why << QStringLiteral("la lecture s'arrête au caractère %1").arg(characterName(*d.stoppedAt));
    if (d.skippedInside)
        why << QStringLiteral("les espaces et retours à la ligne sont ignorés");
    if (d.underflow)
        why << QStringLiteral("nombre trop petit");
    return QStringLiteral("Lu comme %1 : %2").arg(typedForm(d.value), why.join(QStringLiteral(" ; ")));
}

}  // namespace mainwin
