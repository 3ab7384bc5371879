// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any input, whatever it is: shared by the libFuzzer targets
// and by the regular suite's test of the inputs they once broke. Each check
// returns an empty string when all holds, else what did not.
#include "spar/spar.h"

#include <string>
#include <string_view>

class QImage;

namespace fuzzcheck {

// The reading rule on any bytes: a finite number, or "too large" with a value
// of 0, and the same number as an independent reading of the same prefix by
// the C library (blanks, tabs and line feeds taken out, D for E).
std::string checkReading(std::string_view text);

// The calculation and the drawing of six inputs: either a refusal with a
// reason and a message naming fields, the record left as it was; or finite
// results, a drawing of at most the graph window's bound of primitives with
// finite coordinates only, painted into `image` (the graph window's client
// size) if one is given.
std::string checkCalculation(const spar::Inputs& inputs, QImage* image);

// Six doubles from the first 48 bytes, as the fuzzer hands them; missing
// bytes are zero.
spar::Inputs inputsFromBytes(const unsigned char* data, std::size_t size);

}  // namespace fuzzcheck
