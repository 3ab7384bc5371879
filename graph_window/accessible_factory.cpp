// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/accessible_factory.h"

#include "graph_window/diagram_cursor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace graph {

QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object)
{
    // Asked for "QWidget" only once no more derived class had an interface of
    // its own: dialogs, message boxes and tooltips keep theirs.
    if (className == QLatin1String("QWidget")) {
        auto* const widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);  // owned by Qt's accessibility cache
    }
    if (className == QLatin1String("graph::DiagramCursor"))
        return accessibleDiagramCursor(static_cast<DiagramCursor*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    QAccessible::installFactory(&accessibleInterfaceFor);
}

}  // namespace graph
