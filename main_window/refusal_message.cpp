// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/refusal_message.h"

#include "main_window/refusal_fields.h"

namespace mainwin {

// Turns a refused calculation into the French text shown to the person. refusalMessage pairs a
// sentence chosen from the refusal with the fields fieldsToName returns, while
// unreadableNumberMessage fills the same structure with a fixed sentence and one field. text()
// then lays out either of them, keeping the order of the fields.
QString RefusalMessage::text() const
{
    QString text = cause;
    // Several fields can bring a refusal about without all being wrong.
    text += fields.size() == 1 ? QStringLiteral("\n\nCorrigez le champ :")
                               : QStringLiteral("\n\nVérifiez les champs, dans cet ordre :");
    for (const Field f : fields)
        text += QStringLiteral("\n- ") + fieldCaption(f);
    return text;
}

namespace {

// What is wrong, plainly; the fields come from where the refusal arose.
QString cause(spar::Refusal refusal)
{
    using spar::Refusal;
    // Refusal::None leaves the switch and gives an empty cause, as would a value outside the
    // enumeration.
    switch (refusal) {
    case Refusal::ZeroHalfSpan:
        return QStringLiteral("La demi-envergure utile est nulle : la charge par mètre ne peut pas être calculée.");
    case Refusal::ZeroMomentDivisor:
        return QStringLiteral("Le moment sur l'attache de cabane ne peut pas être calculé : "
                              "deux fois la distance hauban-cabane plus six fois la distance "
                              "cabane-axe donne zéro.");
    case Refusal::ZeroInnerSpan:
        return QStringLiteral("La distance entre attache de hauban et attache de cabane est nulle : "
                              "l'effort tranchant ne peut pas être calculé.");
    case Refusal::LengthOutOfRange:
        return QStringLiteral("Une longueur est trop grande pour être calculée.");
    case Refusal::ForceOutOfRange:
        return QStringLiteral("Les efforts ou les moments sont trop grands pour être calculés.");
    case Refusal::NonFiniteInput:
        return QStringLiteral("Une valeur saisie n'est pas un nombre utilisable.");
    case Refusal::None:
        break;
    }
    return {};
}

}  // namespace

// Both parts come from the same outcome: its refusal selects the sentence, its quantity the
// fields.
RefusalMessage refusalMessage(const spar::Outcome& outcome, const std::array<double, kFieldCount>& readings)
{
    return {cause(outcome.refusal), fieldsToName(outcome, readings)};
}

// With exactly one field, text() asks to correct it rather than to check a list.
RefusalMessage unreadableNumberMessage(Field field)
{
    return {QStringLiteral("Le nombre saisi est trop grand pour être calculé."), {field}};
}

}  // namespace mainwin
