// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, for the windows' title bars and the window switcher.
//
// Looked up by the program's id in the icon theme, so that a desktop's own
// rendering of an installed icon wins; when the theme has none (the program
// is not installed, or not under a prefix the theme searches), the copy of
// the SVG built into the program. Needs a QGuiApplication.
#include <QIcon>

QIcon programIcon();

// The resource path of the built-in copy.
QString builtInIconPath();
