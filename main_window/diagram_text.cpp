// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/diagram_text.h"

#include "main_window/result_format.h"
#include "spar/diagram_extremes.h"
#include "spar/diagram_law.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace mainwin {

namespace {

// Puts the diagram into French sentences for the readout at one abscissa, for the summary and for
// the reasons why there is no summary. Forces and moments are rounded by ARRONDI before
// formatting, while positions go through stationText. The readout and the summary share the
// helpers for values, station names and positions, so both word a station alike.
QString value(double v) { return formatResult(spar::ARRONDI(v), kDoubleDigits); }

// None gives an empty name; where() leaves out the parentheses in that case.
QString stationName(spar::Station s)
{
    switch (s) {
    case spar::Station::FuselageAxis: return QStringLiteral("axe du fuselage");
    case spar::Station::Cabane: return QStringLiteral("attache de cabane");
    case spar::Station::Strut: return QStringLiteral("attache de hauban");
    case spar::Station::Tip: return QStringLiteral("centre d'arrondi");
    case spar::Station::None: break;
    }
    return {};
}

// At these two stations the shear is reported by side, so the readout needs two T lines and the
// summary has to name a side.
bool isAttachment(spar::Station s) { return s == spar::Station::Cabane || s == spar::Station::Strut; }

// "1.20 m", with the station's name and, for a shear at an attachment, its side.
QString where(double x, spar::Station s, const QString& side = {})
{
    QString text = stationText(x) + QStringLiteral(" m");
    if (s == spar::Station::None)
        return text;
    // The side appears only inside the parentheses, after the name, so a side passed with
    // Station::None is dropped by the return above.
    return text + QStringLiteral(" (%1%2)").arg(stationName(s), side.isEmpty() ? QString() : QStringLiteral(", ") + side);
}

}  // namespace

QString stationText(double x)
{
    // Rounding comes before formatting so that a tiny negative can be recognised as zero: -0.004
    // becomes -0.4, rounds to -0, compares equal to 0 and is replaced by a positive 0.
    double hundredths = std::round(x * 100) / 100;
    if (hundredths == 0)
        hundredths = 0;  // no "-0.00" just left of a rounding
    // QString::number always writes a point, whatever the locale, so the separator is swapped
    // afterwards: 0.824 reads "0,82" under a French locale.
    return QString::number(hundredths, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString readoutText(const spar::SparRecord& record, double x, double stationTolerance)
{
    const std::optional<spar::DiagramValues> at = spar::diagramValuesAt(record, x, stationTolerance);
    if (!at)
        return {};
    // The position is written from the returned x, not the requested one, so that it belongs to
    // the same point as the values below it.
    const QString position = QStringLiteral("x = ") + where(at->x, at->station);
    const QString moment = QStringLiteral("M = %1 mkg").arg(value(at->M));
    if (!isAttachment(at->station))
        return QStringLiteral("%1\nT = %2 kg\n%3").arg(position, value(at->T), moment);
    // At an attachment, T holds the outboard shear and Tinboard the inboard one.
    return QStringLiteral("%1\nT EXT. = %2 kg\nT INT. = %3 kg\n%4")
        .arg(position, value(at->T), value(at->Tinboard), moment);
}

QString diagramSummary(const spar::SparRecord& r)
{
    using spar::Station;
    const spar::StationAbscissae stations = spar::stationAbscissae(r);
    QStringList stationList;
    // The stations are listed from the fuselage axis outward to the tip.
    for (const Station s : {Station::FuselageAxis, Station::Cabane, Station::Strut, Station::Tip})
        stationList << QStringLiteral("%1 à %2 m").arg(stationName(s), stationText(spar::abscissaOf(stations, s)));

    const spar::DiagramExtreme shear = spar::largestShear(r);
    const spar::DiagramExtreme moment = spar::largestMoment(r);
    // The side stays empty away from the attachments; at one, Inboard gives "INT." and anything
    // else "EXT.". The moment below is written without a side.
    const QString side = !isAttachment(shear.station)            ? QString()
                         : shear.side == spar::Side::Inboard ? QStringLiteral("INT.")
                                                             : QStringLiteral("EXT.");
    // The cursor step is formatted like the other numbers, so the help sentence follows the same
    // display rule.
    const QString step = formatResult(0.1, kDoubleDigits);

    // The join supplies the full stop between sentences and the last character closes the text, so
    // no entry may end with its own.
    return QStringList{
        QStringLiteral("Effort tranchant et moment fléchissant de la demi-aile, de l'axe du fuselage à gauche "
                       "au centre d'arrondi à droite"),
        QStringLiteral("Demi-envergure utile %1 m").arg(formatResult(r.ENV, kSingleDigits)),
        QStringLiteral("Stations : ") + stationList.join(QStringLiteral(", ")),
        QStringLiteral("Effort tranchant maximal %1 kg à %2").arg(value(shear.value), where(shear.x, shear.station, side)),
        QStringLiteral("Moment maximal %1 mkg à %2").arg(value(moment.value), where(moment.x, moment.station)),
        QStringLiteral("Curseur : flèches gauche et droite d'une colonne, Ctrl et flèches de %1 m, Début et Fin "
                       "aux extrémités, Pg préc et Pg suiv d'une station à l'autre, clic pour le placer, "
                       "Échap pour le masquer")
            .arg(step),
    }.join(QStringLiteral(". ")) + QLatin1Char('.');
}

QString noSummaryText(NoSummary why)
{
    // Without a default case, the compiler can warn when a new reason is left unhandled; a value
    // outside the enumeration falls through to the empty text.
    switch (why) {
    case NoSummary::BeforeFirstCalculation:
        return QStringLiteral("Aucun diagramme : saisissez les données dans la fenêtre principale et appuyez sur OK.");
    case NoSummary::Refused:
        return QStringLiteral("Aucun diagramme : le calcul a été refusé. Corrigez les champs signalés dans la fenêtre "
                              "principale et appuyez sur OK.");
    case NoSummary::Stale:
        return QStringLiteral("Résultats périmés : appuyez sur OK. Le diagramme affiché ne correspond plus aux champs "
                              "de la fenêtre principale.");
    }
    return {};
}

}  // namespace mainwin
