// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Form1, the main window: six input fields, OK and QUITTER, and the results
// frame, its fields and results built from the window's table
// (form1_table.h). How a press on OK (or Enter in a field) becomes a result:
//
//   the six field texts --readNumber (number_reading.h)--> six doubles
//     --spar::calculate (spar/spar.h)--> the spar record
//     --formatResult (result_format.h), one result row each--> S(0)..S(8)
//     (these three steps: mainwin::calculate, calculation.h, which the
//     command line computes with too)
//     --graph::TRACE (graph_window/trace.h)--> the recorded drawing, which
//       the graph window Form2 shows.
//
// A refused calculation empties the results, clears the diagram and raises a
// window-modal message naming the fields to correct; the fields stay as typed.
// The window owns the spar record and the graph window for the whole run.
//
// After an accepted calculation the graph window gets a readout of it (its
// tooltip's and its keyboard cursor's values) and a summary of the diagram as
// its accessible description, and the calculation can be copied as text
// (Ctrl+C, or "Copier les résultats" on the results frame), printed or saved
// as a PDF calculation sheet (Ctrl+P, Ctrl+Shift+S, or the entries beside the
// copy and on the graph window's context menu; sheet_actions.h) as long as the
// fields still read as the numbers it used (fieldsReadAsShownResults()). While
// they do not, the results are stale: shown in grey and named " (périmé)",
// the diagram veiled, its description saying so. Each result field is named
// by its value and labelled by its caption. Ctrl+G brings the graph window
// forward with the keyboard.
//
// Nothing on screen misleads (field_cues.h): a result too long for its box is
// shown in a smaller size or visibly shortened, its full text in its tooltip;
// after each OK a field read otherwise than typed is marked amber with the
// number read and why, until it is edited; a refusal names every field that
// can bring it about, the likely cause first, and hands the focus to the
// first when closed. Enter on a focused button presses it; both windows are
// kept on the screen (window_placement.h).
#include "main_window/calculation.h"
#include "main_window/form1_table.h"
#include "spar/spar.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class Form2;

namespace mainwin {
struct RefusalMessage;
struct SheetToPrint;
class SheetActions;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const spar::SparRecord& record() const { return m_record; }
    Form2& graphWindow() const { return *m_graph; }

    // Results are shown and the fields still read as the numbers they were
    // computed from: "1.5" for "1.50" still does. The rule by which they can
    // be copied, and the opposite of their being stale.
    bool fieldsReadAsShownResults() const;
    // Results are shown that the fields no longer read as.
    bool resultsStale() const { return m_stale; }

Q_SIGNALS:
    void resultsStaleChanged(bool stale);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the last accepted calculation read, showed and copies, and when.
    struct Accepted {
        mainwin::FieldNumbers readings{};
        std::array<QString, mainwin::kResultCount> results;
        QString text;
        QDateTime calculatedAt;
    };

    // The construction steps, in this order.
    void setUpWindow();
    void buildTitle();
    void buildInputFields();  // and their captions
    void buildButtons();      // and the keyboard's tab order
    QGroupBox* buildResults();
    void buildActions(QGroupBox* resultsFrame);
    void load();
    // The OK command; one that arrives while one runs is run after it ends.
    void ok();
    void runOk();
    void refuse(const mainwin::RefusalMessage& message);
    void setResult(std::size_t index, const QString& text);
    mainwin::FieldTexts fieldTexts() const;
    void markFields();
    void fieldsEdited();
    void updateStale();
    // The graph window's accessible description: the diagram's summary, or why
    // there is none.
    void describeGraph();
    void focusFirstNamedField();
    void updateCopy();
    void copyResults();
    std::optional<mainwin::SheetToPrint> sheetToPrint() const;

    std::array<QLineEdit*, mainwin::kFieldCount> m_E{};  // indexed by Field
    std::array<QLabel*, mainwin::kResultCount> m_S{};
    std::array<QString, mainwin::kResultCount> m_resultTexts;  // in full
    QPushButton* m_ok = nullptr;
    QPushButton* m_quit = nullptr;
    QAction* m_copy = nullptr;
    mainwin::SheetActions* m_sheet = nullptr;
    QMessageBox* m_message = nullptr;  // until the first refusal
    Form2* const m_graph;  // a window of its own, owned by this one

    spar::SparRecord m_record;
    double m_VMIN = 0;
    std::optional<Accepted> m_accepted;
    bool m_stale = false;
    std::optional<mainwin::Field> m_namedFirst;  // by the refusal shown
    bool m_lastRefused = false;  // the last OK was refused: no diagram shown
    bool m_running = false;
    bool m_okPending = false;
};
