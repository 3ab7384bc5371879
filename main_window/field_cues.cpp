// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/field_cues.h"

#include "main_window/result_fit.h"
#include "main_window/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace mainwin {

namespace {

// The colour the field would have without a cue: its parent's.
QColor inherited(const QWidget& field, QPalette::ColorRole role)
{
    return field.parentWidget() ? field.parentWidget()->palette().color(role) : QPalette().color(role);
}

}  // namespace

void setReadingMark(QLineEdit* field, const QString& cue)
{
    setColour(field, QPalette::Base, cue.isEmpty() ? inherited(*field, QPalette::Base) : QColor(kMarkColour));
    field->setToolTip(cue);
    field->setAccessibleDescription(cue);
}

bool hasReadingMark(const QLineEdit& field) { return !field.accessibleDescription().isEmpty(); }

void showResult(QLabel* field, const QString& text, const QFont& boxFont, bool stale)
{
    const FittedText fitted = fitResult(text, boxFont, field->contentsRect().width());
    field->setFont(fitted.font);
    field->setText(fitted.text);
    field->setToolTip(text);
    setColour(field, QPalette::WindowText, stale ? QColor(kStaleTextColour) : inherited(*field, QPalette::WindowText));
    // Named by the value alone: its caption labels it. Left without a name, an
    // empty one would be named by its caption label's shown text.
    if (text.isEmpty())
        field->setAccessibleName(QStringLiteral("vide"));
    else
        field->setAccessibleName(stale ? text + QStringLiteral(" (périmé)") : text);
}

}  // namespace mainwin
