// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the calculation sheet of one accepted calculation shows, written by the
// main window's own rules: the window's caption and its title as the sheet's,
// each input as read (the number the calculation used, by the display rule),
// the nine result texts as shown, each row with its caption spelled out (the
// ditto rows too) and its unit apart, the four stations as the pointer readout
// writes them, and the date and time in the user's locale.
#include "main_window/calculation.h"
#include "sheet/sheet_content.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace mainwin {

// `traced` is the calculation's record after the drawing wrote its stations.
sheet::Content sheetContent(const FieldNumbers& readings, const std::array<QString, kResultCount>& results,
                            const spar::SparRecord& traced, const QDateTime& calculatedAt);

// The name the save dialog proposes: "aile-avant-2026-12-20.pdf".
QString sheetFileName(const QDate& date);

}  // namespace mainwin
