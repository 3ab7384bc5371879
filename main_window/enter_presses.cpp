// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/enter_presses.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace mainwin {

namespace {

// Hands the button a Space key in place of an Enter or a Return, so that it
// is pressed exactly as by Space (down, then clicked on release, auto-repeat
// ignored).
class EnterAsSpace final : public QObject {
public:
    explicit EnterAsSpace(QAbstractButton* button)
        : QObject(button)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QKeyEvent space(key->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(watched, &space);
        return true;
    }
};

}  // namespace

void pressOnEnter(QAbstractButton* button)
{
    button->installEventFilter(new EnterAsSpace(button));
}

}  // namespace mainwin
