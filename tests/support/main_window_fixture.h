// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as its test suites open it: the platform's known lines kept
// out of the log and the program's accessible interfaces installed for the
// run, as the program installs them, then a new window for each test, under the C
// locale, shown, exposed and active (the copy shortcut acts in the active
// window only), and destroyed after it. A suite derives from MainWindowTest and
// reaches the window as `form`; an initTestCase() or init() of its own calls
// the fixture's first. The header is compiled with each suite (it is
// listed among the suite's sources, for moc).
#include "graph_window/accessible_factory.h"
#include "main_window/form1.h"
#include "tests/support/platform_lines.h"

#include <QLocale>
#include <QObject>
#include <QTest>

#include <memory>

namespace testsupport {

class MainWindowTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Form1> form;

protected Q_SLOTS:
    void initTestCase()
    {
        dropKnownPlatformLines();
        graph::installAccessibleFactory();
    }
    void init()
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }
};

}  // namespace testsupport
