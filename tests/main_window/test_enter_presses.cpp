// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Enter and Return on a focused push button press it as Space does; with a
// modifier, or on a button without the behaviour, they do not.
#include "main_window/enter_presses.h"
#include "tests/support/platform_lines.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Sends key events to push buttons in a shown window and counts their clicked signals. QTest runs
// init and cleanup around each data row and test function, so no focus, press or count carries
// over from one to the next. init hands one button to mainwin::pressOnEnter and leaves the other
// as Qt makes it, which gives the comparison for otherButtonsUnchanged. The spies are made after
// init, so they count only the presses of the test at hand.
class TestEnterPresses : public QObject {
    Q_OBJECT

    QWidget* window = nullptr;
    QPushButton* button = nullptr;
    QPushButton* plain = nullptr;

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }
    void init()
    {
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        button = new QPushButton(QStringLiteral("OK"), window);
        plain = new QPushButton(QStringLiteral("other"), window);
        layout->addWidget(button);
        layout->addWidget(plain);
        mainwin::pressOnEnter(button);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        button->setFocus();
    }
    // The layout and both buttons are children of the window and go with it.
    void cleanup() { delete window; }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        // The keypad's Enter comes with KeypadModifier set, so that flag alone must not count as a
        // modifier that blocks the press.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Space, as before") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << 0;
        QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, clicks);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicked.count(), clicks);
        // Checked for the keys that do not click as well: none may leave the button drawn as
        // pressed.
        QVERIFY(!button->isDown());
    }

    void downWhileHeld()
    {
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyPress(button, Qt::Key_Return);
        QVERIFY(button->isDown());
        QCOMPARE(clicked.count(), 0);
        // Held down, the key repeats: still one press.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        // The event's last argument marks it as an auto-repeat. A second press taken from it would
        // show up in the count of 1 after the release.
        QCoreApplication::sendEvent(button, &repeat);
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
    }

    void otherButtonsUnchanged()
    {
        QSignalSpy clicked(plain, &QPushButton::clicked);
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return);
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(TestEnterPresses)
#include "test_enter_presses.moc"
