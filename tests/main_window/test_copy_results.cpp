// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Copying the last accepted calculation from the main window: the text, the
// copy shortcut wherever the focus is, the results frame's menu, and when there
// is nothing to copy.
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using mainwin::Field;
using testsupport::child;
using testsupport::clickOkAndCloseRefusal;
using testsupport::field;

QAction* copyAction(const Form1& f) { return child<QAction>(f, QStringLiteral("copyResults")); }

void pressCopy(QWidget* w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
}

QString clipboard() { return QGuiApplication::clipboard()->text(); }
const QString kUntouched = QStringLiteral("left as it was");

QString heading()
{
    return QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel, version ") + QStringLiteral(POUDUCIEL_VERSION);
}

// The defaults' calculation as copied, with the given decimal separator: the
// inputs as read (top to bottom), then the results.
QString defaultsText(QChar point)
{
    const QStringList read{"300", "25", "1.5", "0.75", "0.45", "6"};
    const QStringList results = testsupport::defaultResults();
    QStringList lines{heading()};
    for (std::size_t i = 0; i < testsupport::kFields.size(); ++i)
        lines << testsupport::kFields[i].caption.toString() + QStringLiteral(" : ") + read[qsizetype(i)];
    for (std::size_t i = 0; i < testsupport::kResults.size(); ++i)
        lines << testsupport::kResults[i].caption.toString() + QStringLiteral(" : ") + results[qsizetype(i)];
    static const QRegularExpression decimals(QStringLiteral("(\\d)\\.(\\d)"));
    for (int i = 1; i < lines.size(); ++i)
        lines[i].replace(decimals, QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// One step of a session: a text typed into a field, or (no field) OK.
struct Step {
    std::optional<Field> field;
    QString text;
};
using Steps = QList<Step>;
const Step kOk{};
Step type(Field f, const char* text) { return {f, QString::fromLatin1(text)}; }

}  // namespace

class TestCopyResults : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        MainWindowTest::init();
        QGuiApplication::clipboard()->setText(kUntouched);
    }

    void copiedText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << defaultsText(QLatin1Char('.'));
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France) << defaultsText(QLatin1Char(','));
    }
    void copiedText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        QVERIFY(clickOkAndCloseRefusal(*form));
        pressCopy(field(*form, Field::GP));
        QCOMPARE(clipboard(), expected);
        QCOMPARE(clipboard().count(QLatin1Char('\n')), 16);
    }

    void inputsAsRead()
    {
        field(*form, Field::pl)->setText(QStringLiteral("1,50"));
        field(*form, Field::pa)->setText(QStringLiteral(" 2 5 "));
        QVERIFY(clickOkAndCloseRefusal(*form));
        pressCopy(field(*form, Field::pl));
        const QStringList lines = clipboard().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(2), QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg) : 25"));
        QCOMPARE(lines.value(3), QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : 1"));
        QCOMPARE(lines.value(7), QStringLiteral("Demi-envergure utile (m) : 2.2"));
    }

    // The steps are played, then the copy is tried from a field and from the
    // OK button.
    void onlyTheLastAcceptedWhileTheFieldsReadAsIt_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<bool>("copies");
        QTest::newRow("before the first OK") << Steps{} << false;
        QTest::newRow("after OK") << Steps{kOk} << true;
        QTest::newRow("same numbers typed otherwise")
            << Steps{kOk, type(Field::pl, "1.5"), type(Field::GP, "3e2"), type(Field::fc, " 6 ")} << true;
        QTest::newRow("1,50 reads as 1") << Steps{kOk, type(Field::pl, "1,50")} << false;
        QTest::newRow("another number") << Steps{kOk, type(Field::GP, "301")} << false;
        QTest::newRow("changed and changed back") << Steps{kOk, type(Field::GP, "301"), type(Field::GP, "300")} << true;
        QTest::newRow("a number too large") << Steps{kOk, type(Field::GP, "1e999")} << false;
        QTest::newRow("refused") << Steps{kOk, type(Field::pl1, "0"), kOk} << false;
        QTest::newRow("refused, then corrected") << Steps{kOk, type(Field::pl1, "0"), kOk, type(Field::pl1, "0.75")} << false;
        QTest::newRow("refused, corrected, OK")
            << Steps{kOk, type(Field::pl1, "0"), kOk, type(Field::pl1, "0.75"), kOk} << true;
    }
    void onlyTheLastAcceptedWhileTheFieldsReadAsIt()
    {
        QFETCH(Steps, steps);
        QFETCH(bool, copies);
        for (const Step& step : steps) {
            if (step.field)
                field(*form, *step.field)->setText(step.text);
            else
                QVERIFY(clickOkAndCloseRefusal(*form));
        }
        QCOMPARE(copyAction(*form)->isEnabled(), copies);
        const QString expected = copies ? defaultsText(QLatin1Char('.')) : kUntouched;
        for (QWidget* focus : {static_cast<QWidget*>(field(*form, Field::d)), static_cast<QWidget*>(testsupport::okButton(*form))}) {
            QGuiApplication::clipboard()->setText(kUntouched);
            pressCopy(focus);
            QCOMPARE(clipboard(), expected);
        }
    }

    // A field with text selected copies that text, as a field does.
    void selectionInAFieldIsCopiedAsText()
    {
        QVERIFY(clickOkAndCloseRefusal(*form));
        QLineEdit* edit = field(*form, Field::pl1);
        edit->setFocus();
        edit->setSelection(1, 2);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral(".7"));
    }

    void resultsFrameMenu_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("before the first OK") << false;
        QTest::newRow("after OK") << true;
    }
    void resultsFrameMenu()
    {
        QFETCH(bool, ok);
        if (ok)
            QVERIFY(clickOkAndCloseRefusal(*form));
        // Right-click on a result: the label passes the request to the frame.
        QLabel* result = child<QLabel>(*form, QStringLiteral("S(4)"));
        QStringList entries;
        bool enabled = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                entries << a->text();
            if (!menu->actions().isEmpty()) {
                enabled = menu->actions().front()->isEnabled();
                menu->actions().front()->trigger();
            }
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(result, &request);
        // The calculation sheet's entries follow the copy (test_sheet_actions).
        QCOMPARE(entries, (QStringList{QStringLiteral("Copier les résultats"), QStringLiteral("Imprimer…"),
                                       QStringLiteral("Enregistrer la fiche en PDF…")}));
        QCOMPARE(enabled, ok);
        QCOMPARE(clipboard(), ok ? defaultsText(QLatin1Char('.')) : kUntouched);
    }
};

QTEST_MAIN(TestCopyResults)
#include "test_copy_results.moc"
