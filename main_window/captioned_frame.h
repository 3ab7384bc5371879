// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A classic captioned frame: its border runs at half the caption's height and
// is broken behind the caption, which stands in the gap at the top left. The
// rows placed inside it from the top thus stand inside its border, where a
// group box of today's styles would draw its border below the caption and
// let the first row hide it.
//
// Only the painting differs from a group box (the caption is its title, read
// out by screen readers as before); the border is the style's own etched
// frame. No style sheet is set, so the controls inside keep their fonts.
#include <QGroupBox>

class CaptionedFrame final : public QGroupBox {
    Q_OBJECT

public:
    CaptionedFrame(const QString& caption, QWidget* parent);

    // Where the border's top line runs, in the frame's coordinates.
    int borderTop() const;
    // The gap in that line, holding the caption.
    QRect captionGap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
