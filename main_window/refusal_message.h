// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The French message shown when a calculation cannot be carried out: what is
// wrong, plainly, and the captions of the fields to correct.
#include "main_window/input_fields.h"
#include "spar/spar.h"

#include <QString>

#include <array>
#include <vector>

namespace mainwin {

inline QString refusalTitle() { return QStringLiteral("Calcul impossible"); }

struct RefusalMessage {
    QString cause;
    std::vector<Field> fields;  // the likely cause first (refusal_fields.h)

    // The cause, then one line per field to correct (or, when there are
    // several, to check in their order).
    QString text() const;
};

// For a refusal (not Refusal::None) of the calculation of `readings` (indexed by Field): its
// cause, and every field that can bring it about, the likely cause first.
RefusalMessage refusalMessage(const spar::Outcome& outcome, const std::array<double, kFieldCount>& readings);
// For a field whose number is too large to be computed with.
RefusalMessage unreadableNumberMessage(Field field);

}  // namespace mainwin
