// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/diagram_readout.h"

#include "main_window/result_format.h"
#include "spar/diagram_law.h"

#include <QLocale>

#include <cmath>

namespace mainwin {

namespace {

QString value(double v) { return formatResult(spar::ARRONDI(v), kDoubleDigits); }

}  // namespace

QString stationText(double x)
{
    double hundredths = std::round(x * 100) / 100;
    if (hundredths == 0)
        hundredths = 0;  // no "-0.00" just left of a rounding
    return QString::number(hundredths, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString DiagramReadout::textAt(double x, double attachmentTolerance) const
{
    const std::optional<spar::DiagramValues> at = spar::diagramValuesAt(m_record, x, attachmentTolerance);
    if (!at)
        return {};
    const QString where = QStringLiteral("x = %1 m").arg(stationText(at->x));
    const QString moment = QStringLiteral("M = %1 mkg").arg(value(at->M));
    if (at->attachment == spar::Attachment::None)
        return QStringLiteral("%1\nT = %2 kg\n%3").arg(where, value(at->T), moment);
    const QString name = at->attachment == spar::Attachment::Strut ? QStringLiteral("attache de hauban")
                                                                  : QStringLiteral("attache de cabane");
    return QStringLiteral("%1 (%2)\nT EXT. = %3 kg\nT INT. = %4 kg\n%5")
        .arg(where, name, value(at->T), value(at->Tinboard), moment);
}

}  // namespace mainwin
