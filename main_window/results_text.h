#pragma once
// One accepted calculation as plain text, for the clipboard and a build log: a
// heading with the window's caption and the program's version, then one line
// per input and per result in the window's order, "caption : value", each line
// ended by a line feed.
#include "main_window/input_fields.h"

#include <QString>

#include <array>
#include <span>

namespace mainwin {

struct CaptionedValue {
    QString caption;  // without the trailing " : "
    QString value;
};

// The program's version, as the build states it.
QString programVersion();

// The numbers the calculation read, indexed by Field, in screen order with the
// fields' captions, each number by the results' display rule (15 significant
// digits, the locale's decimal separator): what was used, not what was typed.
std::array<CaptionedValue, kFieldCount> inputLines(const std::array<double, kFieldCount>& readings);

QString resultsText(const QString& windowTitle, std::span<const CaptionedValue> inputs,
                    std::span<const CaptionedValue> results);

}  // namespace mainwin
