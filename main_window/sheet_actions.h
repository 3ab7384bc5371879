// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation sheet from the windows: "Imprimer…" (Ctrl+P) and
// "Enregistrer la fiche en PDF…" (Ctrl+Shift+S), two actions whose shortcuts
// hold in every window they are added to and which serve as context-menu
// entries. The owner enables them exactly while the results may be copied.
//
// Printing asks for the printer (QPrintDialog) and prints one page in the
// printer's page size. Saving proposes aile-avant-AAAA-MM-JJ.pdf (the date of
// the calculation) in the user's documents folder and writes it safely
// (sheet/pdf_file.h); a failure is told in a window-modal message naming the
// file and the cause. Both dialogs are window-modal and ask for the sheet again
// when accepted, so what is printed is the calculation shown then.
#include "graph_window/retained_drawing.h"
#include "sheet/sheet_content.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFileDialog;
class QMessageBox;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace mainwin {

struct SheetToPrint {
    sheet::Content content;
    const graph::RetainedDrawing* drawing = nullptr;  // the graph window's, not owned
    QDate date;  // of the calculation, for the proposed file name
};

class SheetActions final : public QObject {
    Q_OBJECT

public:
    // `window` owns this and parents its dialogs; `current` gives the sheet of
    // the last accepted calculation, nothing while there is none to offer.
    SheetActions(QWidget* window, std::function<std::optional<SheetToPrint>()> current);
    ~SheetActions() override;

    QAction* printAction() const { return m_print; }
    QAction* saveAction() const { return m_save; }
    void setEnabled(bool enabled);

private:
    void print();
    void printAccepted();
    void save();
    void write(const QString& path);
    void tell(const QString& title, const QString& text);

    QWidget* const m_window;
    const std::function<std::optional<SheetToPrint>()> m_current;
    QAction* const m_print;
    QAction* const m_save;
    std::unique_ptr<QPrinter> m_printer;      // made with its dialog, at the first print
    QPointer<QPrintDialog> m_printDialog;     // child of m_window, made when first asked
    QFileDialog* m_saveDialog = nullptr;      // likewise
    QMessageBox* m_failure = nullptr;         // likewise
};

}  // namespace mainwin
