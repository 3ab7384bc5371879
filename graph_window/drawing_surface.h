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

    // Lets pending paint events run so that what is drawn so far becomes
    // visible; user input waits.
    virtual void yield() = 0;
};

}  // namespace graph
