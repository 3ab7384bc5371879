// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One accepted calculation as plain text, for the clipboard and a build log: a
// heading with the window's caption and the program's version, then one line
// per input and per result in the window's order, "caption : value", each line
// ended by a line feed.
#include "main_window/form1_table.h"

#include <QString>

#include <array>

namespace mainwin {

// The program's version, and its name (the command's), as the build states them.
QString programVersion();
QString programName();

// `readings` are the numbers the calculation read, indexed by Field; each is
// written by the results' display rule (15 significant digits, the locale's
// decimal separator): what was used, not what was typed. `results` are the
// texts of the result fields S(0)..S(8).
QString resultsText(const QString& windowTitle, const std::array<double, kFieldCount>& readings,
                    const std::array<QString, kResultCount>& results);

}  // namespace mainwin
