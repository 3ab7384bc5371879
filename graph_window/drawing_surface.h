// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of the graph window: a user coordinate system with its
// origin at the top-left corner, x to the right and y downward, spanning a user
// width and a user height (both 15 until set). Coordinates and radii are handed
// over in single precision. Pen widths are in device-independent pixels and
// apply to lines, circle outlines and points.
//
// Every operation is retained in order; the user width and height in force when
// a primitive is drawn are the ones it is shown with, whatever is set later.
#include "graph_window/loop_counter.h"
#include "spar/diagram_law.h"
#include "spar/spar.h"

#include <span>

namespace graph {

// Indices of the standard 16-colour palette that the diagram uses, plus the
// window's foreground colour (never set by the program: black).
enum class Colour {
    Black = 0,
    LightGrey = 7,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Foreground = -1,
};

struct UserPoint {
    float x = 0;
    float y = 0;
};

enum class Orientation { Vertical, Horizontal };

// A loop's family of full-length parallel lines, one line a pass: at pass k
// with counter c_k, a vertical line at x = single(c_k + offset) from y = `from`
// to y = `to`, or a horizontal one at y = single(c_k + offset) from x = `from`
// to x = `to`. Pen: the width in force, or `thickPen` at every
// `thickEvery`-th pass from the first (none when 0).
struct LineRun {
    Orientation orientation = Orientation::Vertical;
    LoopRun loop;
    double offset = 0;
    float from = 0;
    float to = 0;
    int thickEvery = 0;
    int thickPen = 0;
};

// A moment stretch's dots, one a counter value i: at x = single(start - i)
// and y = single(Y0 - single(M(i))), M the stretch's moment law
// (spar::momentOnStretch of `record`, whose stations are set). The values of
// i: the loop's counter; or, when `samples` is nonzero (a loop too long to
// draw pass by pass), that many evenly spaced values from 0 to the stretch's
// length, both ends included, with the stretch's moment extreme among them
// where it has one inside.
struct MomentRun {
    spar::SparRecord record;
    spar::Stretch stretch = spar::Stretch::Centre;
    double Y0 = 0;
    LoopRun loop;
    long samples = 0;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Removes everything drawn; the background shows. Keeps the user scale.
    virtual void clear() = 0;
    virtual void setUserWidth(float width) = 0;
    virtual void setUserHeight(float height) = 0;
    virtual float userWidth() const = 0;
    virtual float userHeight() const = 0;
    virtual void setPenWidth(int pixels) = 0;

    virtual void line(UserPoint from, UserPoint to, Colour colour) = 0;
    // Circle outline; the radius is measured in horizontal user units and the
    // circle is round on screen.
    virtual void circle(UserPoint centre, float radius, Colour colour) = 0;
    // A dot whose diameter is the pen width.
    virtual void point(UserPoint at, Colour colour) = 0;

    // Dense families, for loops with more passes than any screen has pixels
    // along one axis. A band: the family of full-length parallel lines (vertical
    // lines over the full height, or horizontal lines over the full width) with
    // positions from `from` to `to`, shown as one solid band of the pen's width
    // beyond each end. A dot run: dots at the given sampled positions.
    virtual void band(Orientation orientation, float from, float to, Colour colour) = 0;
    virtual void dotRun(std::span<const UserPoint> points, Colour colour) = 0;
    // A loop's lines or a stretch's moment dots, recorded as the law of their
    // passes rather than pass by pass (see LineRun and MomentRun).
    virtual void lineRun(const LineRun& run, Colour colour) = 0;
    virtual void momentRun(const MomentRun& run, Colour colour) = 0;

    // Lets pending paint events run so that what is drawn so far becomes
    // visible; user input waits.
    virtual void yield() = 0;
};

}  // namespace graph
