// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/results_text.h"

#include "main_window/result_format.h"

namespace mainwin {

// Writes an accepted calculation as plain text, a heading followed by the inputs and the results.
// Inputs are formatted here from their numbers, whereas results arrive as finished text and are
// copied unchanged.
QString programVersion() { return QStringLiteral(POUDUCIEL_VERSION); }
QString programName() { return QStringLiteral(POUDUCIEL_PROGRAM); }

QString resultsText(const QString& windowTitle, const std::array<double, kFieldCount>& readings,
                    const std::array<QString, kResultCount>& results)
{
    QString text = windowTitle + QStringLiteral(", version ") + programVersion() + QLatin1Char('\n');
    // The rows set the order of the lines; row.field finds the reading, so the two orders may
    // differ.
    for (const InputRow& row : kInputRows)
        text += captioned(row.caption, formatResult(readings[std::size_t(row.field)], kDoubleDigits)) + QLatin1Char('\n');
    // Results and captions are paired by index alone.
    for (std::size_t i = 0; i < results.size(); ++i)
        text += captioned(kResultRows[i].caption, results[i]) + QLatin1Char('\n');
    return text;
}

}  // namespace mainwin
