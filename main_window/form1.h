#pragma once
// Form1, the main window: six input fields, OK and QUITTER, and the results
// frame. How a press on OK (or Enter in a field) becomes a result:
//
//   field texts --readNumber--> six doubles --spar::CALCUL--> spar record
//     --formatResult--> the nine result fields S(0)..S(8)
//     --graph::TRACE--> the diagrams in the graph window Form2.
//
// A refused calculation empties the results, clears the diagram and raises a
// window-modal message naming the fields to correct; the fields stay as typed.
// The window owns the spar record and the graph window for the whole run.
#include "spar/spar.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class Form2;

namespace mainwin {
struct RefusalMessage;
}

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    const spar::SparRecord& record() const { return m_record; }
    Form2& graphWindow() const { return *m_graph; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void load();
    // The OK command; one that arrives while one runs is run after it ends.
    void ok();
    void runOk();
    void refuse(const mainwin::RefusalMessage& message);
    void setResult(int index, const QString& text);

    std::array<QLineEdit*, 6> m_E{};
    std::array<QLabel*, 9> m_S{};
    std::array<QString, 9> m_resultCaptions;
    QPushButton* m_ok = nullptr;
    QPushButton* m_quit = nullptr;
    QMessageBox* m_message = nullptr;
    Form2* const m_graph;  // a window of its own, owned by this one

    spar::SparRecord m_record;
    double m_VMIN = 0;
    bool m_running = false;
    bool m_okPending = false;
};
