// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The painter on any drawing, image size, device pixel ratio and format (see
// painting_check.h for how the bytes are read).
#include "painting_check.h"

#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QImage scratch;
    const std::string problem = fuzzcheck::checkPainting(data, size, scratch);
    if (!problem.empty()) {
        std::fprintf(stderr, "painting: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
