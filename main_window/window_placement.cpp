// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace mainwin {

namespace {

// Along one axis: the start of a span of `length` from `start`, brought
// inside [lowest, lowest + room).
int inside(int start, int length, int lowest, int room)
{
    if (length >= room)
        return lowest;
    return std::clamp(start, lowest, lowest + room - length);
}

// The window's frame as the window system knows it now: before the window
// manager has framed it, its client area.
QRect frameOf(const QWidget& window)
{
    const QWindow* const handle = window.windowHandle();
    return handle ? handle->frameGeometry() : window.frameGeometry();
}

void bringInside(QWidget& window)
{
    const QRect frame = frameOf(window);
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window.screen();
    if (!screen)
        return;
    const QPoint shift = reachablePlace(frame, screen->availableGeometry()) - frame.topLeft();
    // By the shift: the widget's own idea of its frame may lag the window
    // system's until the frame's next move event.
    if (!shift.isNull())
        window.move(window.pos() + shift);
}

// Watches the window's shows, and the first exposure after each.
class Keeper final : public QObject {
public:
    explicit Keeper(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !event->spontaneous()) {
            bringInside(*m_window);
            // The native window may be new after a close: watch the current one.
            m_handle = m_window->windowHandle();
            if (m_handle)
                m_handle->installEventFilter(this);
            m_framePending = true;
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_framePending && m_handle->isExposed()) {
            m_framePending = false;
            bringInside(*m_window);
        }
        return false;
    }

private:
    QWidget* const m_window;
    QPointer<QWindow> m_handle;
    bool m_framePending = false;
};

}  // namespace

QPoint reachablePlace(const QRect& frame, const QRect& available)
{
    return {inside(frame.left(), frame.width(), available.left(), available.width()),
            inside(frame.top(), frame.height(), available.top(), available.height())};
}

void keepReachable(QWidget* window)
{
    new Keeper(window);  // owned by the window
    if (window->isVisible())
        bringInside(*window);
}

}  // namespace mainwin
