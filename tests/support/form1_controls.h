// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's controls as tests reach them: by object name, the way a
// tool or a screen reader would, never by position in a child list. The names
// are built here, not taken from the window's table, so that a wrong name in
// the table fails the tests.
#include "main_window/input_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace testsupport {

// The named child; a missing one ends the test run, it would fail every check.
template <typename T>
T* child(const QObject& parent, const QString& name)
{
    T* found = parent.findChild<T*>(name);
    if (!found)
        qFatal("no child %s", qPrintable(name));
    return found;
}

// The field's line edit, E(n) with n its index in the E group.
inline QLineEdit* field(const QObject& form, mainwin::Field f)
{
    return child<QLineEdit>(form, QStringLiteral("E(%1)").arg(int(f)));
}

// The result field S(i), i from 0 (the half-span) to 8 (the cabane reaction).
inline QLabel* result(const QObject& form, int i) { return child<QLabel>(form, QStringLiteral("S(%1)").arg(i)); }

inline QPushButton* okButton(const QObject& form) { return child<QPushButton>(form, QStringLiteral("OK")); }
inline QPushButton* quitButton(const QObject& form) { return child<QPushButton>(form, QStringLiteral("Command1")); }

inline void clickOk(const QObject& form) { QTest::mouseClick(okButton(form), Qt::LeftButton); }

// The refusal message while it is shown, else null: the window builds it on
// the first refusal only.
inline QMessageBox* shownRefusal(const QObject& form)
{
    auto* box = form.findChild<QMessageBox*>(QStringLiteral("refusalMessage"));
    return box && box->isVisible() ? box : nullptr;
}

// OK pressed; a refusal's message, if one shows, read and closed, and the user
// back in the window. False if the window does not get the keyboard back.
inline bool clickOkAndCloseRefusal(QWidget& form)
{
    clickOk(form);
    if (QMessageBox* box = shownRefusal(form)) {
        box->close();
        form.activateWindow();
    }
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace testsupport
