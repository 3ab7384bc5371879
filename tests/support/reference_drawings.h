// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings whose painted images are kept under tests/data/reference_images:
// the diagrams of the image tests (the defaults, a few ordinary inputs, the
// oversized and the dense ones, at the window's size and a few others) and one
// hand-made mixture of every primitive kind, each at device pixel ratios 1
// and 2. make_reference_images writes the files; test_reference_images paints
// the same cases again and compares.
#include "graph_window/diagram_painter.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/trace.h"
#include "spar/spar.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

struct ReferenceCase {
    QString name;                         // file name stem, without the ratio
    std::optional<spar::Inputs> inputs;   // traced, if set; else `draw` draws
    std::function<void(graph::RetainedDrawing&)> draw;
    QSize size;                           // logical pixels
    qreal ratio = 1;

    QString fileName() const { return QStringLiteral("%1@%2x.png").arg(name, QString::number(ratio)); }
};

// A calculation's record and drawing, as the OK command leaves them.
struct TracedDrawing {
    spar::SparRecord record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;
    bool accepted = false;
};

inline void traceInto(TracedDrawing& t, const spar::Inputs& in)
{
    t.accepted = spar::CALCUL(t.record, in) == spar::Refusal::None;
    if (t.accepted)
        graph::TRACE(t.record, t.VMIN, t.drawing);
}

// Every kind of primitive, colour and a few pens, lines slanted and straight,
// some far beyond the window, circles large and small: what the diagram never
// draws as well as what it does.
inline void drawMixture(graph::RetainedDrawing& d)
{
    using graph::Colour;
    const Colour colours[] = {Colour::LightRed,  Colour::LightBlue, Colour::LightGreen, Colour::LightGrey,
                              Colour::Foreground, Colour::Black,    Colour::LightCyan,  Colour::LightMagenta};
    QRandomGenerator random(5265);
    const auto coordinate = [&](double low, double high) { return float(low + random.bounded(1.0) * (high - low)); };
    d.setUserWidth(12.5f);
    d.setUserHeight(-640);
    std::vector<graph::UserPoint> run;
    for (int i = 0; i < 320; ++i) {
        const Colour colour = colours[random.bounded(8)];
        d.setPenWidth(random.bounded(6));
        const auto x = [&] { return coordinate(-1, 13.5); };
        const auto y = [&] { return coordinate(-680, 40); };
        // Each random number drawn in a statement of its own: the order in
        // which a call's arguments are evaluated is the compiler's.
        const graph::UserPoint a{x(), y()};
        switch (i % 8) {
        case 0: {
            const graph::UserPoint b{x(), y()};
            d.line(a, b, colour);
            break;
        }
        case 1: {
            const float top = coordinate(-1e6, 0);
            d.line({a.x, top}, {a.x, coordinate(-640, 1e6)}, colour);
            break;
        }
        case 2: {
            const float left = coordinate(-40, 6);
            d.line({left, a.y}, {coordinate(6, 40), a.y}, colour);
            break;
        }
        case 3: d.circle(a, coordinate(0, i % 16 == 3 ? 0.05 : 3), colour); break;
        case 4:
            run.clear();
            for (int k = 0; k < 40; ++k) {
                const float runX = x();
                run.push_back({runX, y()});
            }
            d.dotRun(run, colour);
            break;
        case 5:
            if (i % 80 == 5)
                d.band(graph::Orientation::Vertical, a.x, a.x + coordinate(0, 0.3), colour);
            else if (i % 80 == 45)
                d.band(graph::Orientation::Horizontal, a.y, a.y - coordinate(0, 20), colour);
            else
                d.point(a, colour);
            break;
        default: d.point(a, colour); break;
        }
    }
}

inline std::vector<ReferenceCase> referenceCases()
{
    const QSize client(761, 401);  // the graph window's client area
    struct Traced {
        const char* name;
        spar::Inputs in;
    };
    // By field: GP, pa, fc, pl, pl1, d.
    const Traced traced[] = {
        {"defaults", {300, 25, 6, 1.5, 0.75, 0.45}},
        {"ordinary-2.1", {400, 30, 4, 2.1, 0.5, 0.3}},
        {"ordinary-1.2", {320, 28, 5, 1.2, 0.9, 0.5}},
        {"half-span-2", {300, 25, 6, 1, 0.5, 0.5}},
        {"negative-load", {25, 300, 6, 1.5, 0.75, 0.45}},
        {"no-load", {300, 300, 6, 1.5, 0.75, 0.45}},
        {"overhang-15", {300, 25, 6, 15, 0.75, 0.45}},
        {"overhang-150", {300, 25, 6, 150, 0.75, 0.45}},
        {"overhang-600", {300, 25, 6, 600, 0.75, 0.45}},
        {"overhang-1500", {300, 25, 6, 1500, 0.75, 0.45}},
        {"overhang-1990", {300, 25, 6, 1990, 0.75, 0.45}},
        {"overhang-15000", {300, 25, 6, 15000, 0.75, 0.45}},
        {"overhang-1e15", {300, 25, 6, 1e15, 0.75, 0.45}},
        {"spans-499-fc-100", {300, 25, 100, 499, 499, 499}},
        {"inner-span-600", {300, 25, 6, 1.5, 600, 0.45}},
        {"centre-2000", {300, 25, 6, 1.5, 0.75, 1000}},
        {"load-1e30", {1e30, 25, 6, 1.5, 0.75, 0.45}},
    };
    std::vector<ReferenceCase> cases;
    for (const qreal ratio : {1.0, 2.0}) {
        for (const Traced& t : traced)
            cases.push_back({QString::fromLatin1(t.name), t.in, {}, client, ratio});
        cases.push_back({QStringLiteral("mixture"), std::nullopt, drawMixture, client, ratio});
    }
    // The window resized, and the dense loop at other sizes.
    const auto sized = [&](const char* name, const spar::Inputs& in, QSize size) {
        cases.push_back({QStringLiteral("%1-%2x%3").arg(QLatin1String(name)).arg(size.width()).arg(size.height()),
                         in, {}, size, 1});
    };
    sized("defaults", traced[0].in, QSize(501, 301));
    sized("defaults", traced[0].in, QSize(1001, 601));
    sized("overhang-600", traced[8].in, QSize(1920, 1080));
    sized("overhang-600", traced[8].in, QSize(200, 120));
    sized("overhang-1990", traced[10].in, QSize(1920, 1080));
    sized("spans-499-fc-100", traced[13].in, QSize(1920, 1080));
    return cases;
}

// The case's drawing, into `t` (its record and VMIN set when traced).
inline void drawCase(const ReferenceCase& c, TracedDrawing& t)
{
    if (c.inputs)
        traceInto(t, *c.inputs);
    else
        c.draw(t.drawing);
}

// Painted as the graph window paints it, over an image that held something else.
inline QImage paintCase(const ReferenceCase& c, const graph::RetainedDrawing& drawing)
{
    QImage image(c.size * c.ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph::paintDrawing(painter, drawing, c.size);
    painter.end();
    return image;
}

}  // namespace testsupport
