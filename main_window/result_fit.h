// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a result's text is shown in its box, so that what the box shows is never
// a number cut at its edge (a cut "7828431369.5" would read as 78284313).
//
// The text is shown whole in the box's font if it fits; else whole in the
// largest smaller size of the same font, in steps of half a point down to
// kSmallestPoints, in which it fits. If it fits in none, it is written in
// exponent form at kSmallestPoints, with the mantissa shortened and marked by
// an ellipsis: the sign, as many leading digits as fit, "…", the exponent
// ("-4.12…E+17", "7.828…E+09"). The digits kept are the text's own, never
// rounded; a number written without exponent never loses a digit from inside.
// When the exponent form of all the digits fits ("1E+14" for
// "100000000000000"), it is shown without an ellipsis.
//
// "Fits": laid out from the box's left edge, the text's advance and ink end
// at least one logical pixel before the box's last pixel column, so that no
// glyph touches that column at any device pixel ratio.
#include <QFont>
#include <QString>

namespace mainwin {

inline constexpr qreal kSmallestPoints = 6;

struct FittedText {
    QString text;  // as shown: the full text, or its shortened exponent form
    QFont font;    // the box's font, or a smaller size of it
    bool shortened = false;  // digits were left out, marked by "…"
};

// Whether `text` fits a box `boxWidth` logical pixels wide in `font`.
bool textFits(const QString& text, const QFont& font, int boxWidth);

// `text` is a result as the display rule writes it: an optional "-", digits
// with the locale's decimal separator, an optional exponent "E+17". Any other
// text that does not fit is shown at kSmallestPoints as it is.
FittedText fitResult(const QString& text, const QFont& font, int boxWidth);

}  // namespace mainwin
