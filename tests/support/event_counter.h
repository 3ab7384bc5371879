// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts the events of one type that reach the object it is made for (paint
// events of a widget, shows of a platform window), which owns it.
#include <QEvent>
#include <QObject>

namespace testsupport {

class EventCounter final : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type)
        : QObject(watched)
        , m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    const QEvent::Type m_type;
};

}  // namespace testsupport
