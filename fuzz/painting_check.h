// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painter on any drawing, whatever the drawing routine would never
// record: shared by the painter's libFuzzer target and by the regular suite's
// test of the inputs it once broke.
//
// The bytes give an image (1 to 4000 x 3000 device pixels, a device pixel
// ratio of 1, 1.5, 2 or 3, a 32-bit format that the painter writes directly or
// a 24-bit one that it leaves to QPainter), the logical size it is painted at,
// and a drawing: every kind of primitive (line runs of up to 20,000 lines,
// moment runs of any record), colours inside and outside the palette, pens 0
// to 10, user scales and coordinates finite but of any magnitude. Missing
// bytes read as zero.
#include <cstddef>
#include <string>

class QImage;

namespace fuzzcheck {

// Paints the drawing of `data`; empty when all holds, else what did not:
// after painting a drawing whose logical size covers the image, every device
// pixel holds the background or a colour of the palette (nothing smoothed,
// nothing left of what the image held); a small image painted in two pieces
// equals the same painted at once, and, without moment runs, the same painted
// with its line runs written out line by line. `scratch` is the image painted into,
// reused when the next input asks for the same size and format.
std::string checkPainting(const unsigned char* data, std::size_t size, QImage& scratch);

}  // namespace fuzzcheck
