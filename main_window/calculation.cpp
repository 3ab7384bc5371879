// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/calculation.h"

#include "main_window/number_reading.h"
#include "main_window/result_format.h"
#include "main_window/results_text.h"

namespace mainwin {

// Carries six field texts through reading, calculation and formatting, stopping at the first
// refusal. Later steps use only what earlier ones accepted, so a refused calculation returns with
// empty result texts and copy text.
Readings readFields(const FieldTexts& texts)
{
    Readings read;
    for (const Field f : {Field::GP, Field::fc, Field::pa, Field::pl, Field::pl1, Field::d}) {
        const NumberReading reading = readNumber(texts[std::size_t(f)].toStdString());
        if (reading.tooLarge) {
            // Stopping here leaves this field and those after it at 0, so the numbers are usable
            // only when tooLarge is empty.
            read.tooLarge = f;
            break;
        }
        read.value[std::size_t(f)] = reading.value;
    }
    return read;
}

Calculation calculate(const FieldTexts& texts)
{
    Calculation c;
    c.readings = readFields(texts);
    if (c.readings.tooLarge) {
        c.refusal = unreadableNumberMessage(*c.readings.tooLarge);
        return c;
    }
    const FieldNumbers& value = c.readings.value;
    // The values are matched by position, and this order differs from the reading order: pa comes
    // before fc. All are doubles, so a swap would still compile.
    const spar::Inputs inputs{value[std::size_t(Field::GP)], value[std::size_t(Field::pa)],
                              value[std::size_t(Field::fc)], value[std::size_t(Field::pl)],
                              value[std::size_t(Field::pl1)], value[std::size_t(Field::d)]};
    const spar::Outcome outcome = spar::calculate(c.record, inputs);
    if (outcome.refusal != spar::Refusal::None) {
        c.refusal = refusalMessage(outcome, value);
        return c;
    }
    for (std::size_t i = 0; i < c.results.size(); ++i)
        c.results[i] = formatResult(kResultRows[i].value(c.record), kResultRows[i].digits);
    // The copied text is built from the formatted results, so it must come after the loop.
    c.copyText = resultsText(kWindowCaption.toString(), value, c.results);
    return c;
}

FieldTexts defaultTexts()
{
    FieldTexts texts;
    for (const InputRow& row : kInputRows)
        texts[std::size_t(row.field)] = row.defaultText.toString();
    return texts;
}

}  // namespace mainwin
