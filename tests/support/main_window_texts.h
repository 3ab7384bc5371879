// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows, written out once for its tests, apart from the
// window's own table: a typo in either makes them disagree and fails a test.
#include "main_window/input_fields.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

namespace testsupport {

struct FieldTexts {
    mainwin::Field field;
    QStringView caption;  // as read out, without the " : " shown after it
    QStringView defaultText;
};

// Top to bottom on screen.
inline constexpr std::array<FieldTexts, 6> kFields{{
    {mainwin::Field::GP, u"Masse totale de l'avion en ordre de vol (kg)", u"300"},
    {mainwin::Field::pa, u"Masse de l'aile faisant l'objet du calcul (kg)", u"25"},
    {mainwin::Field::pl, u"Distance entre centre d'arrondi et attache de hauban (m)", u"1.50"},
    {mainwin::Field::pl1, u"Distance entre attache de hauban et attache de cabane (m)", u"0.75"},
    {mainwin::Field::d, u"Distance entre attache de cabane et axe du fuselage (m)", u"0.45"},
    {mainwin::Field::fc, u"Facteur de charge demandé à la rupture", u"6"},
}};

inline const FieldTexts& texts(mainwin::Field f)
{
    for (const FieldTexts& row : kFields)
        if (row.field == f)
            return row;
    qFatal("no texts for field %d", int(f));
}

inline QString caption(mainwin::Field f) { return texts(f).caption.toString(); }

struct ResultTexts {
    QStringView caption;  // in full, as read out and copied
    bool ditto;           // shown as ditto marks under the caption above
    QColor background;    // of the caption
    bool blackText;       // the caption black whatever the theme
};

inline const QColor kTitleColour(255, 255, 0);
inline const QColor kFrameColour(255, 224, 192);
inline const QColor kResultColour(192, 255, 255);
inline const QColor kOkColour(192, 255, 192);

// S(0) to S(8).
inline const std::array<ResultTexts, 9> kResults{{
    {u"Demi-envergure utile (m)", false, kFrameColour, false},
    {u"Moment Fléchissant sur attache de hauban (mkg)", false, QColor(255, 128, 128), true},
    {u"Moment Fléchissant sur attache de cabane (mkg)", false, QColor(128, 255, 128), true},
    {u"Effort Tranchant s/attache de hauban EXT. (kg)", false, kFrameColour, false},
    {u"Effort Tranchant s/attache de hauban INT. (kg)", true, kFrameColour, false},
    {u"Effort Tranchant s/attache de cabane EXT. (kg)", false, kFrameColour, false},
    {u"Effort Tranchant s/attache de cabane INT. (kg)", true, kFrameColour, false},
    {u"Réaction d'Appui s/attache de hauban (kg)", false, kFrameColour, false},
    {u"Réaction d'Appui s/attache de cabane (kg)", false, kFrameColour, false},
}};

// The caption shown beside S(i): the full one, or a double-quote and 29
// spaces for the words of the caption above, then "INT. (kg)"; and " : ".
inline QString shownCaption(int i)
{
    const ResultTexts& row = kResults[std::size_t(i)];
    const QString words = row.ditto ? QStringLiteral("\"") + QString(29, QLatin1Char(' ')) + QStringLiteral("INT. (kg)")
                                    : row.caption.toString();
    return words + QStringLiteral(" : ");
}

// The results of the defaults, S(0) to S(8), under the C locale.
inline QStringList defaultResults()
{
    return {"2.7", "-343.7", "40.4", "-458.3", "626.7", "397.5", "137.5", "-1085", "260"};
}

}  // namespace testsupport
