#include "main_window/results_text.h"

#include "main_window/result_format.h"

namespace mainwin {

QString programVersion() { return QStringLiteral(POUDUCIEL_VERSION); }

std::array<CaptionedValue, kFieldCount> inputLines(const std::array<double, kFieldCount>& readings)
{
    std::array<CaptionedValue, kFieldCount> lines;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Field field = kFieldsOnScreen[row];
        lines[row] = {fieldCaption(field), formatResult(readings[std::size_t(field)], kDoubleDigits)};
    }
    return lines;
}

QString resultsText(const QString& windowTitle, std::span<const CaptionedValue> inputs,
                    std::span<const CaptionedValue> results)
{
    QString text = windowTitle + QStringLiteral(", version ") + programVersion() + QLatin1Char('\n');
    for (const std::span<const CaptionedValue> group : {inputs, results})
        for (const CaptionedValue& line : group)
            text += line.caption + QStringLiteral(" : ") + line.value + QLatin1Char('\n');
    return text;
}

}  // namespace mainwin
