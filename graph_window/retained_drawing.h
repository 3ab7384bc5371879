// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The retained drawing of the graph window: every operation on the surface, in
// order, with the user scale that was in force when it was drawn. Painting it
// (paintDrawing) can be repeated at any size and device pixel ratio.
#include "graph_window/drawing_surface.h"

#include <functional>
#include <vector>

namespace graph {

struct Primitive {
    enum class Kind { Line, Circle, Point, Band, DotRun, LineRun, MomentRun };
    Kind kind = Kind::Line;
    Colour colour = Colour::Foreground;
    int penWidth = 1;
    float userWidth = 15;
    float userHeight = 15;
    UserPoint a;                 // line start, circle centre, point
    UserPoint b;                 // line end
    float radius = 0;            // circle
    Orientation orientation = Orientation::Vertical;  // band
    float from = 0;              // band
    float to = 0;                // band
    std::vector<UserPoint> dots;  // dot run
    LineRun lineRun;             // line run
    MomentRun momentRun;         // moment run
};

class RetainedDrawing final : public DrawingSurface {
public:
    void clear() override;
    void setUserWidth(float width) override { m_width = width; }
    void setUserHeight(float height) override { m_height = height; }
    float userWidth() const override { return m_width; }
    float userHeight() const override { return m_height; }
    void setPenWidth(int pixels) override { m_penWidth = pixels; }
    void line(UserPoint from, UserPoint to, Colour colour) override;
    void circle(UserPoint centre, float radius, Colour colour) override;
    void point(UserPoint at, Colour colour) override;
    void band(Orientation orientation, float from, float to, Colour colour) override;
    void dotRun(std::span<const UserPoint> points, Colour colour) override;
    void lineRun(const LineRun& run, Colour colour) override;
    void momentRun(const MomentRun& run, Colour colour) override;
    void yield() override;

    const std::vector<Primitive>& primitives() const { return m_primitives; }
    int penWidth() const { return m_penWidth; }
    // Called by yield(); the window sets it to show the drawing so far.
    void setYieldHandler(std::function<void()> handler) { m_onYield = std::move(handler); }
    // Increases on every change, so a painter can tell a stale image.
    unsigned long long revision() const { return m_revision; }

private:
    Primitive& add(Primitive::Kind kind, Colour colour);

    std::vector<Primitive> m_primitives;
    float m_width = 15;
    float m_height = 15;
    int m_penWidth = 1;
    unsigned long long m_revision = 0;
    std::function<void()> m_onYield;
};

}  // namespace graph
