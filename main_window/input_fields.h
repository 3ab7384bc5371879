// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six input fields of the main window, by index of the E group, and their
// captions as shown (without the trailing " : ").
#include <QString>

namespace mainwin {

// Index of a field in the E group (the order of the group, not of the screen).
enum class Field {
    GP = 0,   // total mass of the aircraft
    pl = 1,   // overhang
    pl1 = 2,  // inner span
    d = 3,    // cabane attachment to fuselage axis
    fc = 4,   // load factor
    pa = 5,   // wing mass
};
inline constexpr int kFieldCount = 6;

// From the main window's table (form1_table.h, where the fields' screen order is).
QString fieldCaption(Field field);

}  // namespace mainwin
