// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/sheet_actions.h"

#include "main_window/sheet_content.h"
#include "sheet/pdf_file.h"
#include "sheet/save_error.h"
#include "sheet/sheet_painter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

namespace mainwin {

namespace {

// Offers printing and PDF saving of the current sheet through two window shortcuts. Each action
// first asks m_current for a sheet and does nothing without one, then opens a window-modal dialog
// and returns; the work goes on in printAccepted or write when the dialog is accepted. Those ask
// for the sheet again instead of keeping the first one. Failures of both paths end in tell.
// Dialogs are created on first use and then reused.
QAction* windowAction(const QString& text, const QString& name, const QKeySequence& shortcut, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // Both actions start disabled, until setEnabled is called with true.
    action->setEnabled(false);
    return action;
}

// The documents folder, or the home folder where there is none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

SheetActions::SheetActions(QWidget* window, std::function<std::optional<SheetToPrint>()> current)
    : QObject(window)
    , m_window(window)
    , m_current(std::move(current))
    , m_print(windowAction(QStringLiteral("Imprimer…"), QStringLiteral("printSheet"),
                           QKeySequence(Qt::CTRL | Qt::Key_P), this))
    , m_save(windowAction(QStringLiteral("Enregistrer la fiche en PDF…"), QStringLiteral("saveSheetPdf"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this))
{
    connect(m_print, &QAction::triggered, this, &SheetActions::print);
    connect(m_save, &QAction::triggered, this, &SheetActions::save);
}

// The printer outlives its dialog, a child of the window.
SheetActions::~SheetActions()
{
    // The body of a destructor runs before the members are destroyed, so the dialog goes while
    // m_printer still exists. Left to the window, it would be deleted later and hold a pointer to
    // a destroyed printer.
    delete m_printDialog;
}

void SheetActions::setEnabled(bool enabled)
{
    m_print->setEnabled(enabled);
    m_save->setEnabled(enabled);
}

void SheetActions::print()
{
    // Only tests that there is a sheet; its content is fetched when the dialog is accepted.
    if (!m_current())
        return;
    // Printer and dialog are made together, as the dialog works on this printer. Making them once
    // also keeps the accepted signal connected once, so that one acceptance prints one time.
    if (!m_printDialog) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setPageMargins(QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter);
        m_printDialog = new QPrintDialog(m_printer.get(), m_window);
        m_printDialog->setObjectName(QStringLiteral("printSheetDialog"));
        m_printDialog->setWindowModality(Qt::WindowModal);
        // One page: nothing to choose among.
        m_printDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
        m_printDialog->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        connect(m_printDialog, &QDialog::accepted, this, &SheetActions::printAccepted);
    }
    m_printDialog->setWindowTitle(QStringLiteral("Imprimer la fiche de calcul"));
    m_printDialog->open();
}

void SheetActions::printAccepted()
{
    // Fetched after the dialog closes, so the page shows the sheet current at that moment, or
    // nothing is printed if there is none left.
    const std::optional<SheetToPrint> sheet = m_current();
    if (!sheet)
        return;
    m_printer->setDocName(sheet->content.title);
    m_printer->setCreator(sheet->content.programName + QLatin1Char(' ') + sheet->content.version);
    // A sheet from m_current must carry a drawing, which is dereferenced here.
    if (sheet::paintSheetPage(*m_printer, sheet->content, *sheet->drawing))
        return;
    // "Print to file" writes the file itself: then it is the file that could not be opened.
    const QString file = m_printer->outputFileName();
    // The failure is put down to the file only when the output is PDF and a file name is set;
    // otherwise the message names the printer.
    tell(QStringLiteral("Impression impossible"),
         m_printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty()
             ? sheet::saveFailureMessage(file, QFileDevice::OpenError)
             : QStringLiteral("La fiche n'a pas pu être imprimée : l'imprimante « %1 » n'a pas accepté le travail.")
                   .arg(m_printer->printerName()));
}

void SheetActions::save()
{
    const std::optional<SheetToPrint> sheet = m_current();
    if (!sheet)
        return;
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(m_window, QStringLiteral("Enregistrer la fiche de calcul en PDF"));
        m_saveDialog->setObjectName(QStringLiteral("saveSheetDialog"));
        m_saveDialog->setWindowModality(Qt::WindowModal);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilter(QStringLiteral("Fiche PDF (*.pdf)"));
        // A name typed without an extension gets this one: "fiche" becomes "fiche.pdf".
        m_saveDialog->setDefaultSuffix(QStringLiteral("pdf"));
        // Set at creation only, so later saves are not sent back to the documents folder.
        m_saveDialog->setDirectory(documentsFolder());
        connect(m_saveDialog, &QFileDialog::fileSelected, this, &SheetActions::write);
    }
    // Proposed anew at each opening, since the date belongs to the current sheet.
    m_saveDialog->selectFile(sheetFileName(sheet->date));
    m_saveDialog->open();
}

void SheetActions::write(const QString& path)
{
    const std::optional<SheetToPrint> sheet = m_current();
    if (!sheet)
        return;
    // An empty string means the file was written; any other is the message to show.
    const QString problem = sheet::writeSheetPdf(path, sheet->content, *sheet->drawing);
    if (!problem.isEmpty())
        tell(QStringLiteral("Enregistrement impossible"), problem);
}

// One box serves both kinds of failure. Title and text are set at each call because the
// constructor's title applies only to the first, and open() returns without waiting for an answer.
void SheetActions::tell(const QString& title, const QString& text)
{
    if (!m_failure) {
        m_failure = new QMessageBox(QMessageBox::Warning, title, QString(), QMessageBox::Ok, m_window);
        m_failure->setObjectName(QStringLiteral("sheetFailedMessage"));
        m_failure->setWindowModality(Qt::WindowModal);
    }
    m_failure->setWindowTitle(title);
    m_failure->setText(text);
    m_failure->open();
}

}  // namespace mainwin
