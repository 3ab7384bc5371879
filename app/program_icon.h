// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, for the windows' title bars and the window switcher.
//
// The program's own is the icon theme's under the program's id, so that a
// desktop's own rendering of the installed icon wins; when the theme has none
// (the program is not installed, or not under a prefix the theme searches),
// the PNG renderings built into the program. Needs a QGuiApplication.
#include <QIcon>

class QWidget;

// The renderings built into the program, one per size.
QIcon builtInIcon();

// The theme's icon under the program's id, or else builtInIcon().
QIcon programIcon();

// Once `window` has painted its first frame, gives every window the theme's
// icon under the program's id, if the theme has one (until then, the
// application's icon is theirs: builtInIcon()). Finding the icon in the theme
// reads the themes' indexes, milliseconds the first frame need not wait for.
void useThemeIconAfterFirstPaint(QWidget& window);
