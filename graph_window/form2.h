// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window, "GRAPHIQUE": shows the diagram of the half-wing that the
// drawing routine records into its drawing. The diagram is kept as an image at
// the window's size and device pixel ratio, painted from the recorded drawing
// when the drawing routine yields or finishes, when the window is resized or
// shown, and when it moves to another screen; paint events only copy it, so it
// stays whole and sharp. With a readout set, a tooltip gives the diagram's
// values under the pointer.
//
// The window takes the keyboard (on a click, or when activated), and with a
// readout set it has a keyboard cursor: a vertical line at an abscissa of the
// half-span with the readout there beside it, both drawn over the image at
// paint time, never into the drawing. The keys of cursor_move.h move it, a
// click places it at the clicked column, Escape hides it. It is also a
// focusable accessible child, named by its readout (diagram_cursor.h). It is
// gone while there is no readout, and comes back at the same abscissa, kept
// on the new half-span, with the next one.
#include "graph_window/cursor_move.h"
#include "graph_window/cursor_overlay.h"
#include "graph_window/readout.h"
#include "graph_window/retained_drawing.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace graph {
class DiagramCursor;
}

class Form2 final : public QWidget {
    Q_OBJECT

public:
    // A top-level window even with a parent (the main window, which owns it).
    explicit Form2(QWidget* parent);

    graph::RetainedDrawing& drawing() { return m_drawing; }
    const graph::RetainedDrawing& drawing() const { return m_drawing; }

    // The drawing routine has finished: the window shows the drawing as it is.
    void drawingChanged();
    // If the window manager closed the window, shows it again; if it was
    // minimised, restores it. The window is always shown without being
    // activated, and a window manager that gives the keyboard to a window it
    // restores has it given back, so the keyboard focus stays where it is
    // (with the main window); a click still activates it.
    void showAgainIfClosedOrMinimised();

    // Whether the diagram shown is stale: the main window's fields no longer
    // read as the numbers it was drawn from. A stale diagram is shown under a
    // veil of the background colour at 60 % opacity, laid over the image at
    // paint time (the recorded drawing and its image stay as they are), and
    // the readout's first line says so.
    void setStale(bool stale);
    bool isStale() const { return m_stale; }

    // What the tooltip tells of the drawing shown; none (nullptr) while the
    // drawing shows no accepted calculation. A tooltip showing is taken down.
    void setReadout(std::unique_ptr<const graph::Readout> readout);
    // The tooltip text at a point of the window, in logical pixels; empty
    // where there is nothing to tell. While the diagram is stale its first
    // line is staleReadout().
    QString readoutAt(QPoint pos) const;
    static QString staleReadout() { return QStringLiteral("Résultats périmés : appuyez sur OK"); }

    // Shows the window (restored if minimised), brings it forward and gives
    // it the keyboard: the cursor's, when the cursor is shown.
    void present();
    // The cursor's abscissa while it is shown.
    std::optional<double> cursorAbscissa() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Brings the image up to date with the drawing, the size and the device
    // pixel ratio, and has it copied to the screen.
    void render();
    void renderImage();
    void showDrawingSoFar();

    // The readout's text at x, as the pointer and the cursor both read it.
    QString readoutText(double x) const;
    graph::CursorTrack cursorTrack() const;
    // The cursor at x, shown, with the keyboard if the window has it.
    void placeCursor(double x);
    void hideCursor();
    // Reads the readout at the cursor and lays out its overlay anew.
    void updateCursor();

    graph::RetainedDrawing m_drawing;
    std::unique_ptr<const graph::Readout> m_readout;
    graph::DiagramCursor* const m_cursor;
    double m_cursorX = 0;
    bool m_cursorPlaced = false;  // by a key or a click, until Escape
    QString m_cursorText;
    graph::CursorOverlay m_overlay;
    QImage m_image;
    unsigned long long m_renderedRevision = 0;
    std::size_t m_renderedCount = 0;
    bool m_stale = false;
};
