// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram of the half-wing told in words, in French: the readout at one
// abscissa (the graph window's pointer tooltip and its keyboard cursor read
// the same text) and the summary of the whole diagram (the graph window's
// accessible description), or why there is none to give.
//
// Every value comes from the diagram's laws (spar/diagram_law.h,
// spar/diagram_extremes.h), is rounded as the results are (ARRONDI) and
// written by the results' display rule; abscissae are written to two
// decimals; all with the decimal separator of the current default QLocale.
#include "spar/spar.h"

#include <QString>

namespace mainwin {

// An abscissa in metres as the readout writes it, without the unit: two
// decimals, the locale's separator, never "-0.00" ("1.20").
QString stationText(double x);

// The values at x of the diagram of `record` (its stations written), a line
// each: "x = 0.82 m", "T = 511.5 kg", "M = -129.2 mkg". Within
// `stationTolerance` metres of a station the station's values, its name after
// x, and at an attachment both sides of its shear ("T EXT.", "T INT.").
// Empty where the diagram has nothing to read.
QString readoutText(const spar::SparRecord& record, double x, double stationTolerance);

// What the diagram of `record` (its stations written) shows: the half-span,
// the four stations with their abscissae, the largest shear and the largest
// moment with where they stand, and how to move the keyboard cursor.
QString diagramSummary(const spar::SparRecord& record);

// Why no summary is given.
enum class NoSummary {
    BeforeFirstCalculation,
    Refused,  // the last calculation was refused: no diagram is shown
    Stale,    // the fields no longer read as the numbers of the diagram shown
};
QString noSummaryText(NoSummary why);

}  // namespace mainwin
