// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Enter and Return on a focused push button press it, as Space does: the
// button goes down on the key's press and is clicked on its release. Outside a
// dialog Qt's buttons answer Space alone. Keys with Ctrl, Alt, Shift or Meta
// held are left to others.
class QAbstractButton;

namespace mainwin {

// Installs the behaviour on `button`, for as long as the button lives.
void pressOnEnter(QAbstractButton* button);

}  // namespace mainwin
