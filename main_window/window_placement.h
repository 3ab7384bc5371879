// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows stay reachable: a window takes its given place where its frame fits
// the screen's available area (the screen less panels and docks); where it
// does not, it moves by the least amount that brings it inside. A frame wider
// or taller than the area has its left or top edge on the area's, so that its
// top-left corner, with the caption and the window's menu, stays visible.
#include <QPoint>
#include <QRect>

class QWidget;

namespace mainwin {

// The top-left corner for `frame` so that it stands inside `available`.
QPoint reachablePlace(const QRect& frame, const QRect& available);

// Keeps the top-level `window` reachable each time it is shown (a show asked
// for by the program, not the window system's restore of a minimised window):
// at once, from its client area, and again when it is first exposed, once the
// window manager has framed it and the frame's size is known. Moves the
// window only where its frame would leave the available area.
void keepReachable(QWidget* window);

}  // namespace mainwin
