// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether an input field was read otherwise than typed, and the French cue
// that tells a person so. The number read is the reading rule's
// (number_reading.h), unchanged; this only says how much of the text it took.
//
// A text is read otherwise than typed when the rule did not take it whole as
// one number: it stopped before the end ("1,5", "1.5m", "abc"), it skipped
// blanks, tabs or line feeds inside the number ("1.5" line feed "3", "1 500"),
// the field is empty (or holds blanks only), or the number's digits are too
// small for a double and read as 0 ("1e-400"). Blanks before and after the
// number alone are not. A number too large for a double is not a cue's
// business: the calculation is refused and the refusal names the field.
#include <QString>

#include <optional>

namespace mainwin {

struct ReadingDiagnosis {
    double value = 0;       // the number read, as the reading rule reads it
    bool tooLarge = false;  // beyond a double: refused, never marked
    bool empty = false;     // nothing but blanks, tabs and line feeds
    bool noNumber = false;  // not empty, and no number at its start
    bool skippedInside = false;  // blanks, tabs or line feeds inside the number
    bool underflow = false;      // digits other than 0 that read as 0
    // The first character the reading did not take, if it stopped before the end.
    std::optional<char32_t> stoppedAt;
    // Where the number stands in the text, [numberStart, numberEnd) in UTF-16
    // code units; both 0 when there is none.
    qsizetype numberStart = 0;
    qsizetype numberEnd = 0;

    bool marked() const { return !tooLarge && (empty || noNumber || skippedInside || underflow || stoppedAt); }
};

ReadingDiagnosis diagnoseReading(const QString& text);

// For a marked field, "Lu comme " and the number read as it must be typed
// (with the point, whatever the locale; the shortest text that reads back as
// the same double), then " : " and why, in French, the reasons joined by
// " ; " when there are several:
//   "Lu comme 1 : la virgule arrête la lecture (le séparateur décimal est le point)"
//   "Lu comme 1.53 : les espaces et retours à la ligne sont ignorés"
//   "Lu comme 0 : aucun nombre au début du champ"
//   "Lu comme 0 : champ vide"
//   "Lu comme 0 : nombre trop petit"
// Empty for a field that is not marked.
QString readingCue(const ReadingDiagnosis& diagnosis);

// The number as it must be typed to be read as `value`: the shortest digits
// that read back as that double, with the point; written plainly from 1E-04 up
// to below 1E+15 ("100000", "0.0001"), else with an exponent ("1.5E+20").
QString typedForm(double value);

}  // namespace mainwin
