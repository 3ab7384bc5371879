// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/diagram_cursor.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QVariant>

namespace graph {

namespace {

class AccessibleDiagramCursor final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleDiagramCursor(DiagramCursor* cursor)
        : QAccessibleWidget(cursor, QAccessible::Slider)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return cursor()->abscissa(); }
    void setCurrentValue(const QVariant& value) override
    {
        bool ok = false;
        const double x = value.toDouble(&ok);
        if (ok)
            Q_EMIT cursor()->placeRequested(x);
    }
    QVariant minimumValue() const override { return cursor()->from(); }
    QVariant maximumValue() const override { return cursor()->to(); }
    // The keys move by a pixel column or by 0.1 m; any abscissa can be asked for.
    QVariant minimumStepSize() const override { return 0.0; }

private:
    DiagramCursor* cursor() const { return static_cast<DiagramCursor*>(widget()); }
};

}  // namespace

DiagramCursor::DiagramCursor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("diagramCursor"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void DiagramCursor::setReading(double x, double from, double to, const QString& readout, const QRect& covered)
{
    m_x = x;
    m_from = from;
    m_to = to;
    setGeometry(covered);
    // Sends NameChanged even when the text is the same: the reading was asked for.
    setAccessibleName(readout);
    QAccessibleValueChangeEvent event(this, x);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* accessibleDiagramCursor(DiagramCursor* cursor)
{
    return new AccessibleDiagramCursor(cursor);  // owned by Qt's accessibility cache
}

}  // namespace graph
