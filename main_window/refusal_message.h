// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The French message shown when a calculation cannot be carried out: what is
// wrong, plainly, and the captions of the fields to correct.
#include "main_window/input_fields.h"
#include "spar/spar.h"

#include <QString>

#include <vector>

namespace mainwin {

inline QString refusalTitle() { return QStringLiteral("Calcul impossible"); }

struct RefusalMessage {
    QString cause;
    std::vector<Field> fields;  // in screen order

    // The cause, then one line per field to correct.
    QString text() const;
};

// For a refusal of the calculation (not Refusal::None).
RefusalMessage refusalMessage(spar::Refusal refusal);
// For a field whose number is too large to be computed with.
RefusalMessage unreadableNumberMessage(Field field);

}  // namespace mainwin
