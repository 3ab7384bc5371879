// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The test log's filter: the offscreen platform's known, harmless lines stay
// out of the log, every other message reaches it.
#include "tests/support/platform_lines.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Lets passed_data() use QtMsgType as a column type and passed() fetch it, since Qt Test stores
// row values through the metatype system.
Q_DECLARE_METATYPE(QtMsgType)

namespace {

// The filter compares the category name with "default", so a known line logged through this
// category has to pass.
Q_LOGGING_CATEGORY(otherCategory, "pouduciel.test")

void emitMessage(QtMsgType type, const QString& text, bool inOtherCategory)
{
    // This branch logs a warning whatever `type` says, so a row that sets the flag has to expect
    // QtWarningMsg.
    if (inOtherCategory) {
        qCWarning(otherCategory, "%s", qPrintable(text));
        return;
    }
    switch (type) {
    case QtDebugMsg:
        qDebug("%s", qPrintable(text));
        break;
    case QtInfoMsg:
        qInfo("%s", qPrintable(text));
        break;
    case QtWarningMsg:
        qWarning("%s", qPrintable(text));
        break;
    case QtCriticalMsg:
        qCritical("%s", qPrintable(text));
        break;
    // Nothing is emitted, because qFatal() would end the test program.
    case QtFatalMsg:
        break;
    }
}

// Every message on its way to the filter, as the platform emits it.
QStringList recorded;
// recorder() calls this without a null check, so it has to hold a handler whenever recorder()
// receives a message.
QtMessageHandler beneathRecorder = nullptr;

void recorder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Recorded before being handed on, so a line that the filter then drops can still be found
    // here.
    recorded.append(message);
    beneathRecorder(type, context, message);
}

const QString kSizeHints = QStringLiteral("This plugin does not support propagateSizeHints()");

}  // namespace

class TestPlatformLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::dropKnownPlatformLines();
        testsupport::dropKnownPlatformLines();  // a second call must not make it call itself
    }

    void dropped_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("size hints") << kSizeHints;
        QTest::newRow("raise") << QStringLiteral("This plugin does not support raise()");
        QTest::newRow("keyboard grab") << QStringLiteral("This plugin does not support grabbing the keyboard");
    }
    void dropped()
    {
        QFETCH(QString, line);
        // Whatever warning gets past the filter to Qt Test's handler fails the row; a dropped line
        // never arrives there.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        qWarning("%s", qPrintable(line));
    }

    // Each of these reaches Qt Test: ignoreMessage fails the test otherwise.
    void passed_data()
    {
        QTest::addColumn<QtMsgType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inOtherCategory");
        QTest::newRow("a warning of the program") << QtWarningMsg << QStringLiteral("the diagram could not be drawn") << false;
        QTest::newRow("a platform line not known harmless")
            << QtWarningMsg << QStringLiteral("This plugin does not support setting window opacity") << false;
        // The filter compares whole strings, so text added at either end makes a known line pass.
        QTest::newRow("a known line with more after it") << QtWarningMsg << kSizeHints + QStringLiteral(" here") << false;
        QTest::newRow("a known line with a blank before it") << QtWarningMsg << QStringLiteral(" ") + kSizeHints << false;
        QTest::newRow("a known line as a critical message") << QtCriticalMsg << kSizeHints << false;
        QTest::newRow("a known line as a debug message") << QtDebugMsg << kSizeHints << false;
        QTest::newRow("a known line as an information") << QtInfoMsg << kSizeHints << false;
        QTest::newRow("a known line in another category") << QtWarningMsg << kSizeHints << true;
    }
    void passed()
    {
        QFETCH(QtMsgType, type);
        QFETCH(QString, text);
        QFETCH(bool, inOtherCategory);
        // The expectation has to be registered before the message is emitted.
        QTest::ignoreMessage(type, qPrintable(text));
        emitMessage(type, text, inOtherCategory);
    }

    // The lines as the offscreen platform itself writes them: emitted, seen on
    // their way, and none of them in the log.
    void platformsOwnLines()
    {
        // Narrower than in dropped(): a real window is shown here, and only warnings that begin
        // this way count as failures.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^This plugin does not support")));
        recorded.clear();
        // Messages now go from recorder() to the filter and then to Qt Test's handler.
        beneathRecorder = qInstallMessageHandler(recorder);
        // A failing QVERIFY returns from the function at once; the guard puts the filter back on
        // that path too.
        const auto takeRecorderOut = qScopeGuard([] { qInstallMessageHandler(beneathRecorder); });
        {
            // The inner scope destroys the window while recorder() is still installed and before
            // the list is checked.
            QWidget window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Changing the limits after the window is shown makes Qt hand the size hints to the
            // platform.
            window.setMinimumSize(120, 80);
            window.raise();
            window.grabKeyboard();
            window.releaseKeyboard();
        }
        // These checks show that the lines were really emitted; without them the test would also
        // pass on a platform that writes none.
        QVERIFY(recorded.contains(kSizeHints));
        QVERIFY(recorded.contains(QStringLiteral("This plugin does not support raise()")));
        QVERIFY(recorded.contains(QStringLiteral("This plugin does not support grabbing the keyboard")));
    }
};

QTEST_MAIN(TestPlatformLines)
#include "test_platform_lines.moc"
