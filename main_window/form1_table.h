// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's table: a row per input field, top to bottom on screen, and
// a row per result, S(0) to S(8). The window builds its fields and results
// from it; the fields' captions (for screen readers and refusal messages), the
// results' texts and the copied text are read from it, so each caption, default
// and colour is written here once. Captions are written without the " : " the
// window shows after them: captioned() adds it.
#include "main_window/input_fields.h"
#include "main_window/result_format.h"
#include "main_window/twips.h"
#include "spar/spar.h"

#include <QRgb>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

namespace mainwin {

// The window's caption, and the title at its top: the beam it computes.
inline constexpr QStringView kWindowCaption = u"POU-DU-CIEL - AILE AVANT - Quarvel";
inline constexpr QStringView kTitleText = u"MONOBLOC SUR 4 APPUIS";

struct InputRow {
    Field field;
    QStringView objectName;   // of the line edit: E(n), n the field's index
    QStringView captionName;  // of its caption, a label of the Label2 group
    QStringView caption;
    QStringView placeholder;  // its text until the load step sets the default
    QStringView defaultText;
    Twips captionBox;
    Twips fieldBox;
};

inline constexpr std::array<InputRow, kFieldCount> kInputRows{{
    {Field::GP, u"E(0)", u"Label2(0)", u"Masse totale de l'avion en ordre de vol (kg)", u"GP", u"300",
     {1200, 675, 3315, 240}, {4575, 630, 740, 285}},
    {Field::pa, u"E(5)", u"Label2(6)", u"Masse de l'aile faisant l'objet du calcul (kg)", u"pa", u"25",
     {150, 1020, 4365, 240}, {4575, 975, 740, 285}},
    {Field::pl, u"E(1)", u"Label2(1)", u"Distance entre centre d'arrondi et attache de hauban (m)", u"pl", u"1.50",
     {75, 1350, 4440, 240}, {4575, 1350, 740, 285}},
    {Field::pl1, u"E(2)", u"Label2(2)", u"Distance entre attache de hauban et attache de cabane (m)", u"pl1", u"0.75",
     {0, 1725, 4515, 240}, {4575, 1725, 740, 285}},
    {Field::d, u"E(3)", u"Label2(3)", u"Distance entre attache de cabane et axe du fuselage (m)", u"pl2", u"0.45",
     {0, 2100, 4515, 240}, {4575, 2100, 740, 285}},
    {Field::fc, u"E(4)", u"Label2(5)", u"Facteur de charge demandé à la rupture", u"fc", u"6",
     {0, 2475, 4515, 240}, {4575, 2475, 740, 285}},
}};

// Each field has exactly one row.
constexpr bool eachFieldOnce()
{
    std::array<int, kFieldCount> rows{};
    for (const InputRow& row : kInputRows)
        ++rows[std::size_t(row.field)];
    for (const int n : rows)
        if (n != 1)
            return false;
    return true;
}
static_assert(eachFieldOnce());

constexpr const InputRow& inputRow(Field field)
{
    for (const InputRow& row : kInputRows)
        if (row.field == field)
            return row;
    return kInputRows.front();  // not reached: every field has its row
}

// The fields from top to bottom on screen.
inline constexpr std::array<Field, kFieldCount> kFieldsOnScreen = [] {
    std::array<Field, kFieldCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = kInputRows[i].field;
    return fields;
}();

// What a result's caption shows on screen.
enum class Shown {
    Caption,  // its caption
    Ditto,    // ditto marks under the caption above, then "INT. (kg)"
};

// The result fields' background, and the results frame's, which the plain
// captions share.
inline constexpr QRgb kResultColour = qRgb(192, 255, 255);
inline constexpr QRgb kFrameColour = qRgb(255, 224, 192);

// A result's value as the calculation holds it, single precision included.
template <auto member>
constexpr double recordValue(const spar::SparRecord& record)
{
    return record.*member;
}

struct ResultRow {
    QStringView objectName;   // of the result field, S(i)
    QStringView captionName;  // of its caption label
    QStringView caption;      // in full: read out with the result, and copied
    Shown shown;
    QRgb captionColour;
    bool blackCaptionText;    // on the strong colours, black whatever the theme
    QStringView placeholder;  // its text until the load step empties it
    double (*value)(const spar::SparRecord&);
    int digits;               // significant digits: fewer for single precision
    Twips captionBox;         // in the results frame, as is the field's
    Twips fieldBox;
};

inline constexpr int kResultCount = 9;

inline constexpr std::array<ResultRow, kResultCount> kResultRows{{
    {u"S(0)", u"Label2(4)", u"Demi-envergure utile (m)", Shown::Caption,
     kFrameColour, false, u"ENV", recordValue<&spar::SparRecord::ENV>, kSingleDigits,
     {1275, 225, 2535, 240}, {3825, 225, 740, 240}},
    {u"S(1)", u"Label3", u"Moment Fléchissant sur attache de hauban (mkg)", Shown::Caption,
     qRgb(255, 128, 128), true, u"MA", recordValue<&spar::SparRecord::MA>, kDoubleDigits,
     {75, 525, 3765, 240}, {3825, 525, 740, 240}},
    {u"S(2)", u"Label4", u"Moment Fléchissant sur attache de cabane (mkg)", Shown::Caption,
     qRgb(128, 255, 128), true, u"MB", recordValue<&spar::SparRecord::MB>, kDoubleDigits,
     {75, 825, 3765, 240}, {3825, 825, 740, 240}},
    {u"S(3)", u"Label5", u"Effort Tranchant s/attache de hauban EXT. (kg)", Shown::Caption,
     kFrameColour, false, u"TAe", recordValue<&spar::SparRecord::TAe>, kDoubleDigits,
     {75, 1125, 3765, 240}, {3825, 1125, 740, 240}},
    {u"S(4)", u"Label6", u"Effort Tranchant s/attache de hauban INT. (kg)", Shown::Ditto,
     kFrameColour, false, u"TAi", recordValue<&spar::SparRecord::TAi>, kDoubleDigits,
     {75, 1425, 3765, 240}, {3825, 1425, 740, 240}},
    {u"S(5)", u"Label7", u"Effort Tranchant s/attache de cabane EXT. (kg)", Shown::Caption,
     kFrameColour, false, u"TBe", recordValue<&spar::SparRecord::TBe>, kDoubleDigits,
     {75, 1725, 3765, 240}, {3825, 1725, 740, 240}},
    {u"S(6)", u"Label8", u"Effort Tranchant s/attache de cabane INT. (kg)", Shown::Ditto,
     kFrameColour, false, u"TBi", recordValue<&spar::SparRecord::TBi>, kDoubleDigits,
     {75, 2025, 3765, 240}, {3825, 2025, 740, 240}},
    {u"S(7)", u"Label9", u"Réaction d'Appui s/attache de hauban (kg)", Shown::Caption,
     kFrameColour, false, u"RA", recordValue<&spar::SparRecord::RA>, kDoubleDigits,
     {75, 2325, 3765, 240}, {3825, 2325, 740, 240}},
    {u"S(8)", u"Label10", u"Réaction d'Appui s/attache de cabane (kg)", Shown::Caption,
     kFrameColour, false, u"RB", recordValue<&spar::SparRecord::RB>, kSingleDigits,
     {75, 2625, 3765, 240}, {3825, 2625, 740, 240}},
}};

// "caption : value", and "caption : " before a field: the one place the
// window's separator is written.
inline QString captioned(QStringView caption, const QString& value = {})
{
    return caption.toString() + QStringLiteral(" : ") + value;
}

}  // namespace mainwin
