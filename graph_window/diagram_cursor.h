// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window's keyboard cursor as the focus and screen readers see it: a
// focusable child of the window, shown while the cursor is. Its accessible
// name is the cursor's readout, and every new reading sends NameChanged; it is
// a slider whose value is the cursor's abscissa in metres. It paints nothing
// (the window draws the cursor over its image) and lets the pointer through;
// it covers the cursor's line and readout box, so that a magnifier following
// the focus shows them. Keys go on to the window.
#include <QWidget>

class QAccessibleInterface;

namespace graph {

class DiagramCursor final : public QWidget {
    Q_OBJECT

public:
    explicit DiagramCursor(QWidget* parent);

    // A new reading: the abscissa x, on the half-span from `from` to `to`
    // (metres), the readout there, and what the cursor covers of the window.
    void setReading(double x, double from, double to, const QString& readout, const QRect& covered);

    double abscissa() const { return m_x; }
    double from() const { return m_from; }
    double to() const { return m_to; }

Q_SIGNALS:
    // An assistive technology set the slider's value: the cursor is asked
    // to stand at x.
    void placeRequested(double x);

private:
    double m_x = 0;
    double m_from = 0;
    double m_to = 0;
};

// The cursor's accessible interface, for the accessibility factory.
QAccessibleInterface* accessibleDiagramCursor(DiagramCursor* cursor);

}  // namespace graph
