// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculation sheet from the windows: the two actions, offered exactly when
// copying is, in both windows' menus and under their shortcuts; the save
// dialog's proposal; the sheet written, its text as a reader gets it for two
// wings under a point and a comma locale; a failure told and nothing left.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "tests/sheet/pdf_tools.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_texts.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using mainwin::Field;
using testsupport::child;
using testsupport::clickOkAndCloseRefusal;
using testsupport::field;

// Looks the action up by object name, so the lookup does not depend on the French text that the
// user sees.
QAction* action(const Form1& f, const char* name) { return child<QAction>(f, QString::fromLatin1(name)); }

// The entries of the context menu `target` opens, and whether each is enabled.
QList<std::pair<QString, bool>> contextMenu(QWidget* target)
{
    QList<std::pair<QString, bool>> entries;
    // Queued before the event is sent, because the open menu holds sendEvent in its own event
    // loop. The timer fires inside that loop, reads the entries into the caller's list and closes
    // the menu, which lets sendEvent return.
    QTimer::singleShot(0, target, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the list stays empty, and the caller's comparison reports it.
        if (!menu)
            return;
        for (const QAction* a : menu->actions())
            entries.append({a->text(), a->isEnabled()});
        menu->close();
    });
    // The same point is given in the widget's and in screen coordinates, as a real right click
    // would carry it.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(target, &request);
    return entries;
}

QFileDialog* shownSaveDialog(const Form1& f)
{
    // A dialog that exists but is hidden counts as absent, so null covers both never opened and
    // already closed.
    auto* dialog = f.findChild<QFileDialog*>(QStringLiteral("saveSheetDialog"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// A wing typed into the fields (top to bottom) and its nine results as the
// window shows them under the C locale.
struct Wing {
    // Ordered as testsupport::kFields, not by Field value: 25 comes second here, while the step
    // "1=1.5" further down sets the field whose Field value is 1.
    QStringList typed;
    QStringList read;  // the inputs as the sheet gives them (display rule)
    QStringList results;
};

// "1.50" is typed but "1.5" is expected on the sheet: the sheet prints the number that was read,
// not the characters in the field.
const Wing kDefaults{{"300", "25", "1.50", "0.75", "0.45", "6"},
                     {"300", "25", "1.5", "0.75", "0.45", "6"},
                     testsupport::defaultResults()};
// Each input differs from the defaults, so a sheet that kept a default value would not match.
const Wing kSecondWing{{"350", "30", "1.6", "0.85", "0.5", "5.7"},
                       {"350", "30", "1.6", "0.85", "0.5", "5.7"},
                       {"2.95", "-395.7", "45", "-494.6", "649.9", "387.1", "154.6", "-1144.5", "232.5"}};

// "Masse totale de l'avion en ordre de vol (kg)" as the sheet's row: the
// caption, the number, the unit apart.
QString sheetRow(const QString& caption, const QString& value)
{
    // Searches from the end, so an earlier bracket stays part of the name. With 300, the caption
    // above becomes "Masse totale de l'avion en ordre de vol 300 kg".
    const qsizetype open = caption.lastIndexOf(QStringLiteral(" ("));
    // A caption without a closing unit in brackets is followed by the bare number.
    if (!caption.endsWith(QLatin1Char(')')) || open < 0)
        return caption + QLatin1Char(' ') + value;
    // Skips the two characters " (" and drops the closing bracket, which leaves the unit alone.
    return caption.left(open) + QLatin1Char(' ') + value + QLatin1Char(' ') + caption.mid(open + 2).chopped(1);
}

}  // namespace

// Lets whole wings be rows of a data table; placed after the unnamed namespace because the macro
// needs global scope.
Q_DECLARE_METATYPE(Wing)

class TestSheetActions : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void shortcuts()
    {
        QCOMPARE(action(*form, "printSheet")->text(), QStringLiteral("Imprimer…"));
        QCOMPARE(action(*form, "printSheet")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(action(*form, "saveSheetPdf")->text(), QStringLiteral("Enregistrer la fiche en PDF…"));
        QCOMPARE(action(*form, "saveSheetPdf")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        for (const char* name : {"printSheet", "saveSheetPdf"}) {
            // A window shortcut fires only while a window holding the action is active. That is
            // why the same action objects must belong to both windows, as the next two checks
            // require.
            QCOMPARE(action(*form, name)->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(form->actions().contains(action(*form, name)));
            QVERIFY(form->graphWindow().actions().contains(action(*form, name)));
        }
    }

    // Each step is "OK" or "field=text", fields by their index in the E group.
    void offeredWhenCopyIs_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("offered");
        QTest::newRow("before the first OK") << QStringList{} << false;
        QTest::newRow("after OK") << QStringList{"OK"} << true;
        // "3e2" reads as 300 and "1.5" equals "1.50", so the inputs still match the calculated
        // ones although their text has changed.
        QTest::newRow("same numbers typed otherwise") << QStringList{"OK", "1=1.5", "0=3e2"} << true;
        // The comma ends the number, so the field now holds 1 instead of 1.5 and the results no
        // longer belong to the inputs.
        QTest::newRow("1,50 reads as 1") << QStringList{"OK", "1=1,50"} << false;
        // The current values decide, not the fact that an edit took place: going back to 300
        // offers the sheet again without another OK.
        QTest::newRow("changed and changed back") << QStringList{"OK", "0=301", "0=300"} << true;
        // After a refusal there are no results to print. The next row shows that a corrected value
        // followed by a new OK brings the actions back.
        QTest::newRow("refused") << QStringList{"OK", "2=0", "OK"} << false;
        QTest::newRow("refused, corrected, OK") << QStringList{"OK", "2=0", "OK", "2=0.75", "OK"} << true;
    }

    void offeredWhenCopyIs()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, offered);
        for (const QString& step : steps) {
            if (step == QStringLiteral("OK")) {
                // One helper serves accepted and refused calculations alike; a refusal is closed
                // so that the following steps can go on.
                QVERIFY(clickOkAndCloseRefusal(*form));
                continue;
            }
            // "2=0.75" splits into Field(2) and the text "0.75".
            const qsizetype eq = step.indexOf(QLatin1Char('='));
            field(*form, Field(step.left(eq).toInt()))->setText(step.mid(eq + 1));
        }
        QCOMPARE(action(*form, "copyResults")->isEnabled(), offered);
        QCOMPARE(action(*form, "printSheet")->isEnabled(), offered);
        QCOMPARE(action(*form, "saveSheetPdf")->isEnabled(), offered);

        // The lists are compared whole, so a missing, additional or reordered entry fails as well
        // as a wrong enabled state.
        const QList<std::pair<QString, bool>> frame{
            {QStringLiteral("Copier les résultats"), offered},
            {QStringLiteral("Imprimer…"), offered},
            {QStringLiteral("Enregistrer la fiche en PDF…"), offered},
        };
        QCOMPARE(contextMenu(testsupport::result(*form, 4)), frame);
        // The graph window has the same menu without its first entry, the copying of results.
        QCOMPARE(contextMenu(&form->graphWindow()), frame.mid(1));

        // The shortcut does nothing while the sheet is not offered.
        form->activateWindow();
        // A window shortcut is ignored while its window is inactive, so without this wait a
        // missing dialog would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Sent to an input field, where a user's keyboard focus usually is, so the shortcut also
        // has to get past the line edit.
        QTest::keyClick(field(*form, Field::pa), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shownSaveDialog(*form) != nullptr, offered);
    }

    // Ctrl+Shift+S in the graph window asks for the file too.
    void fromTheGraphWindow()
    {
        QVERIFY(clickOkAndCloseRefusal(*form));
        Form2& graph = form->graphWindow();
        graph.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&graph));
        QTest::keyClick(&graph, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // Searched from the main window: the dialog belongs to it even when the graph window had
        // the keyboard.
        QVERIFY(shownSaveDialog(*form));
    }

    void proposedFile()
    {
        QVERIFY(clickOkAndCloseRefusal(*form));
        // Returns with the dialog still open, so the dialog must not run a blocking loop here; the
        // checks that follow rely on this.
        action(*form, "saveSheetPdf")->trigger();
        QFileDialog* dialog = shownSaveDialog(*form);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        const QStringList selected = dialog->selectedFiles();
        QCOMPARE(selected.size(), 1);
        const QFileInfo proposed(selected.front());
        QCOMPARE(proposed.fileName(),
                 QStringLiteral("aile-avant-%1.pdf").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Qt may name a documents folder that does not exist on the machine; the home folder is
        // then proposed.
        QCOMPARE(proposed.absolutePath(), QDir(documents).exists() ? documents : QDir::homePath());
        dialog->reject();
    }

    void savedSheet_data()
    {
        QTest::addColumn<Wing>("wing");
        QTest::addColumn<QLocale>("locale");
        // The two locales differ in the decimal separator, which the expected numbers take over,
        // and in the long date format.
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::French, QLocale::France);
        QTest::newRow("defaults, point") << kDefaults << point;
        QTest::newRow("defaults, comma") << kDefaults << comma;
        QTest::newRow("second wing, point") << kSecondWing << point;
        QTest::newRow("second wing, comma") << kSecondWing << comma;
    }

    // What the sheet holds: the title, the inputs as read and the results as
    // displayed, each caption spelled out with its number and unit on one line.
    void savedSheet()
    {
        QFETCH(Wing, wing);
        QFETCH(QLocale, locale);
        // Changed while the window already exists, so the results have to be formatted in the
        // locale current at OK. The inputs are typed with a point under both locales.
        QLocale::setDefault(locale);
        for (qsizetype i = 0; i < wing.typed.size(); ++i)
            field(*form, testsupport::kFields[std::size_t(i)].field)->setText(wing.typed[i]);
        QVERIFY(clickOkAndCloseRefusal(*form));
        const QString separator = locale.decimalPoint();
        // Ties the window to the wing's known results first; the sheet is later compared with
        // these same labels.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(testsupport::result(*form, i)->text(), QString(wing.results[i]).replace(QLatin1Char('.'), separator));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        action(*form, "saveSheetPdf")->trigger();
        QFileDialog* dialog = shownSaveDialog(*form);
        QVERIFY(dialog);
        dialog->selectFile(path);
        // accept is protected in QFileDialog but public in QDialog. The call through the base
        // class is virtual and still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button calls it
        // The sheet is written before accept returns, so a failure would already show its message
        // here.
        QVERIFY(!form->findChild<QMessageBox*>(QStringLiteral("sheetFailedMessage")));
        QCOMPARE(testpdf::info(path, QStringLiteral("Pages")), QStringLiteral("1"));

        const std::optional<QString> text = testpdf::text(path);
        QVERIFY(text);
        QStringList expected{QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel"),
                             QStringLiteral("Date du calcul : ") + locale.toString(QDate::currentDate(), QLocale::LongFormat)};
        // Takes the inputs as read, not as typed, with the locale's separator: 1.5 is expected as
        // "1,5" under the French locale.
        for (qsizetype i = 0; i < wing.read.size(); ++i)
            expected.append(sheetRow(testsupport::kFields[std::size_t(i)].caption.toString(),
                                     QString(wing.read[i]).replace(QLatin1Char('.'), separator)));
        for (int i = 0; i < 9; ++i)
            expected.append(sheetRow(testsupport::kResults[std::size_t(i)].caption.toString(),
                                     testsupport::result(*form, i)->text()));
        const QStringList lines = testpdf::lines(*text);
        // A row may share its line with other text, and the order of rows is not checked. What
        // matters is that caption, number and unit stand together on one line; a failure prints
        // the whole text.
        for (const QString& line : expected)
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(line); }),
                     qPrintable(line + QStringLiteral("\n--- not in ---\n") + *text));
    }

    // Printed to a file from the print dialog, as a user without a printer
    // does; a destination that cannot be opened is told.
    void printed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << QStringLiteral("imprime.pdf") << true;
        // The subfolder is never created in the temporary folder, so the file cannot be opened.
        QTest::newRow("no such folder") << QStringLiteral("absent/imprime.pdf") << false;
    }

    void printed()
    {
        QFETCH(QString, name);
        QFETCH(bool, printed);
        QVERIFY(clickOkAndCloseRefusal(*form));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        action(*form, "printSheet")->trigger();
        auto* dialog = form->findChild<QDialog*>(QStringLiteral("printSheetDialog"));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        // The dialog's own destination for "Print to File (PDF)", the one a
        // machine without printers offers.
        auto* destination = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // The name comes from Qt's own print dialog, not from this program; if it is not found the
        // test stops here instead of using a null pointer.
        QVERIFY(destination);
        destination->setText(path);
        // Has to be registered before accept, while the warning is still to come. It is also an
        // expectation: the test fails if the painter does not report this.
        if (!printed)
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        dialog->accept();
        auto* message = form->findChild<QMessageBox*>(QStringLiteral("sheetFailedMessage"));
        // The message exists exactly when printing failed.
        QCOMPARE(message == nullptr, printed);
        if (!printed) {
            QCOMPARE(message->windowTitle(), QStringLiteral("Impression impossible"));
            // The wording is the one used for a failed save; only the window title tells the two
            // apart. %1 is the full file path and %2 its folder.
            QCOMPARE(message->text(), QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : le dossier "
                                                     "« %2 » n'existe pas.")
                                          .arg(path, dir.filePath(QStringLiteral("absent"))));
            // No file was made, so there is nothing for the PDF checks below to read.
            message->close();
            return;
        }
        QCOMPARE(testpdf::info(path, QStringLiteral("Pages")), QStringLiteral("1"));
        const std::optional<QString> text = testpdf::text(path);
        QVERIFY(text);
        const QStringList lines = testpdf::lines(*text);
        // Two lines stand for the sheet, whose full content savedSheet checks: the title, and one
        // default result with its sign and unit.
        for (const QString& line : {QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel"),
                                    QStringLiteral("Réaction d'Appui s/attache de hauban -1085 kg")})
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(line); }),
                     qPrintable(line + QStringLiteral("\n--- not in ---\n") + *text));
    }

    // The folder chosen is gone when the file is written (a removed stick).
    void failureTold()
    {
        QVERIFY(clickOkAndCloseRefusal(*form));
        QTemporaryDir dir;
        // The folder must exist while the file is being chosen and disappear only before accept,
        // so that the failure arises on writing and not on choosing.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("absent")));
        const QString path = dir.filePath(QStringLiteral("absent/fiche.pdf"));
        action(*form, "saveSheetPdf")->trigger();
        QFileDialog* dialog = shownSaveDialog(*form);
        QVERIFY(dialog);
        dialog->selectFile(path);
        QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("absent")));
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button calls it
        auto* message = form->findChild<QMessageBox*>(QStringLiteral("sheetFailedMessage"));
        // The message is window-modal and does not block, so accept has returned and the message
        // can be examined while it is open.
        QVERIFY(message);
        QVERIFY(message->isVisible());
        QCOMPARE(message->windowModality(), Qt::WindowModal);
        QCOMPARE(message->windowTitle(), QStringLiteral("Enregistrement impossible"));
        QCOMPARE(message->text(), QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : le dossier « %2 » "
                                                 "n'existe pas.")
                                      .arg(path, dir.filePath(QStringLiteral("absent"))));
        // Hidden entries are listed too, so a partly written or temporary file left behind would
        // be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        message->close();
    }
};

// The windows and dialogs here need a full QApplication, which this macro creates.
QTEST_MAIN(TestSheetActions)
#include "test_sheet_actions.moc"
