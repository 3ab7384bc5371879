// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the main window's controls are placed and dressed. The window was drawn
// in twips: 15 twips make one logical pixel, rounded half up, so that every
// box keeps the size it had at 96 dots per inch. Only Qt GUI types appear
// here, so the window's table (which holds its boxes) needs no widget header.
#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace mainwin {

// A control's box in the window (or in its frame), in twips.
struct Twips {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr int px(int twips) { return (twips * 2 + 15) / 30; }

void place(QWidget* w, const Twips& box);

// One colour of the widget's palette; the others stay as the style gives them.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);

// The Window colour, filled behind the widget.
void setBackground(QWidget* w, const QColor& colour);

QFont arial(qreal points, bool bold);

}  // namespace mainwin
