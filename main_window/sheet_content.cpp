// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sheet_content.h"

#include "main_window/diagram_text.h"
#include "main_window/result_format.h"
#include "main_window/results_text.h"

#include <QLocale>

namespace mainwin {

namespace {

// "Demi-envergure utile (m)" as the caption and its unit apart; a caption
// without a unit in brackets (the load factor) is a pure number.
sheet::Row row(QStringView caption, const QString& value)
{
    // A caption that does not end in a closing bracket falls through whole and gets an empty unit,
    // even if it has brackets further in.
    if (caption.endsWith(u')')) {
        const qsizetype open = caption.lastIndexOf(u" (");
        // The test against 0 turns away both "not found" (-1) and a bracket at the very start, so
        // the caption left over is never empty. In "Demi-envergure utile (m)" the match is at 20:
        // the first 20 characters are the caption, and "m)" from 22 loses its bracket.
        if (open > 0)
            return {caption.left(open).toString(), value, caption.mid(open + 2).chopped(1).toString()};
    }
    return {caption.toString(), value, QString()};
}

sheet::Station station(const QString& name, double x, graph::Colour colour)
{
    return {name, stationText(x) + QStringLiteral(" m"), colour};
}

}  // namespace

sheet::Content sheetContent(const FieldNumbers& readings, const std::array<QString, kResultCount>& results,
                            const spar::SparRecord& traced, const QDateTime& calculatedAt)
{
    // One locale serves the date, the time and the decimal point handed to the legend, so they
    // agree.
    const QLocale locale;
    sheet::Content c;
    c.title = kWindowCaption.toString();
    c.subtitle = kTitleText.toString();
    c.programName = programName();
    c.version = programVersion();
    c.calculatedAt = QStringLiteral("%1, %2").arg(locale.toString(calculatedAt.date(), QLocale::LongFormat),
                                                   locale.toString(calculatedAt.time(), QLocale::ShortFormat));
    c.decimalPoint = locale.decimalPoint();
    // Readings are looked up by the row's field, not by its position, so the screen order may
    // differ from the order of the array.
    for (const InputRow& input : kInputRows)
        c.inputs.push_back(row(input.caption, formatResult(readings[std::size_t(input.field)], kDoubleDigits)));
    // Results carry no key: text i belongs to kResultRows[i], so the two orders must stay the
    // same.
    for (std::size_t i = 0; i < results.size(); ++i)
        c.results.push_back(row(kResultRows[i].caption, results[i]));
    using graph::Colour;
    // The order counts: the legend sets these two to a line, in this sequence.
    c.stations = {
        station(QStringLiteral("Axe du fuselage"), traced.AF, Colour::LightMagenta),
        station(QStringLiteral("Attache de cabane"), traced.AC, Colour::LightGreen),
        station(QStringLiteral("Attache de hauban"), traced.AH, Colour::LightRed),
        station(QStringLiteral("Centre d'arrondi"), traced.CS, Colour::LightCyan),
    };
    return c;
}

QString sheetFileName(const QDate& date)
{
    return QStringLiteral("aile-avant-%1.pdf").arg(date.toString(Qt::ISODate));
}

}  // namespace mainwin
