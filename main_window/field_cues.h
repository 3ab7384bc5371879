// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cues the main window's fields carry, so that nothing on screen misleads:
//
// - an input field read otherwise than typed (reading_diagnosis.h) is amber,
//   a colour of none of the window's other controls, with the cue as its
//   tooltip and accessible description;
// - a result field shows its text fitted to its box (result_fit.h), the full
//   text always as its tooltip and as its accessible name (the value alone:
//   its caption labels it); while the results are stale its text is mid grey
//   and its accessible name ends with " (périmé)".
#include <QFont>
#include <QRgb>
#include <QString>

class QLabel;
class QLineEdit;

namespace mainwin {

inline constexpr QRgb kMarkColour = qRgb(255, 200, 0);
inline constexpr QRgb kStaleTextColour = qRgb(128, 128, 128);

// Marks the field with `cue`, or takes its mark away when `cue` is empty.
void setReadingMark(QLineEdit* field, const QString& cue);
bool hasReadingMark(const QLineEdit& field);

// Shows `text` in the result field, whose own font, at its full size, is
// `boxFont`. Its accessible name is the text in full, " (périmé)" after it
// while stale; "vide" while empty.
void showResult(QLabel* field, const QString& text, const QFont& boxFont, bool stale);

}  // namespace mainwin
