// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation, the drawing routine and the painter on any six doubles
// (GP, pa, fc, pl, pl1, d: 48 bytes).
#include "checks.h"

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A sixth of the graph window each way: the painting's cost follows its
    // pixels, at the full window it was most of each input's, and the painter
    // has its own fuzzer.
    static QImage image(120, 64, QImage::Format_RGB32);
    const std::string problem = fuzzcheck::checkCalculation(fuzzcheck::inputsFromBytes(data, size), &image);
    if (!problem.empty()) {
        std::fprintf(stderr, "calculation and drawing: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
