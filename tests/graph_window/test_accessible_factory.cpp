// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The roles screen readers are given: top-level plain widgets (both of the
// program's windows) are windows, and nothing else changes.
#include "graph_window/accessible_factory.h"
#include "graph_window/form2.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

class TestAccessibleFactory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { graph::installAccessibleFactory(); }

    void roles()
    {
        QWidget top;
        auto* const inside = new QWidget(&top);
        auto* const label = new QLabel(QStringLiteral("texte"), &top);
        Form2 graph(&top);
        QDialog dialog(&top);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("titre"), QStringLiteral("texte"), QMessageBox::Ok, &top);

        const auto role = [](QObject* o) {
            QAccessibleInterface* const iface = QAccessible::queryAccessibleInterface(o);
            return iface ? iface->role() : QAccessible::NoRole;
        };
        QCOMPARE(role(&top), QAccessible::Window);
        QCOMPARE(role(&graph), QAccessible::Window);
        QCOMPARE(role(inside), QAccessible::Client);
        QCOMPARE(role(label), QAccessible::StaticText);
        QCOMPARE(role(&dialog), QAccessible::Dialog);
        QCOMPARE(role(&box), QAccessible::AlertMessage);

        // The graph window keeps its caption as its name.
        QCOMPARE(QAccessible::queryAccessibleInterface(&graph)->text(QAccessible::Name), QStringLiteral("GRAPHIQUE"));
    }
};

QTEST_MAIN(TestAccessibleFactory)
#include "test_accessible_factory.moc"
