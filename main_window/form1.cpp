// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/form1.h"

#include "graph_window/form2.h"
#include "graph_window/trace.h"
#include "main_window/captioned_frame.h"
#include "main_window/diagram_readout.h"
#include "main_window/diagram_text.h"
#include "main_window/enter_presses.h"
#include "main_window/field_cues.h"
#include "main_window/form1_table.h"
#include "main_window/reading_diagnosis.h"
#include "main_window/refusal_message.h"
#include "main_window/sheet_actions.h"
#include "main_window/sheet_content.h"
#include "main_window/twips.h"
#include "main_window/window_placement.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

using mainwin::kInputRows;
using mainwin::kResultRows;
using mainwin::place;

// The ditto rows repeat the caption above: a double-quote, 29 spaces, then
// "INT. (kg)"; captioned() adds the " : ".
QString dittoCaption() { return QStringLiteral("\"") + QString(29, QLatin1Char(' ')) + QStringLiteral("INT. (kg)"); }

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , m_graph(new Form2(this))
{
    setUpWindow();
    buildTitle();
    buildInputFields();
    buildButtons();
    QGroupBox* const results = buildResults();
    buildActions(results);
    load();
}

void Form1::setUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(mainwin::kWindowCaption.toString());
    // Captions fit their boxes in this font at 96 dots per inch.
    setFont(mainwin::arial(8, false));
    // The controls stand at fixed places: the given size is the client area,
    // the window manager's frame comes outside it at the given position.
    setFixedSize(mainwin::px(10245), mainwin::px(3390));
    move(mainwin::px(645), mainwin::px(990));
    // Each at its given place unless its frame would leave the screen there.
    mainwin::keepReachable(this);
    mainwin::keepReachable(m_graph);
}

void Form1::buildTitle()
{
    auto* title = new QLabel(mainwin::kTitleText.toString(), this);
    title->setObjectName(QStringLiteral("Label1"));
    place(title, {150, 150, 5205, 330});
    mainwin::setBackground(title, QColor(255, 255, 0));
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(mainwin::arial(11.25, true));
}

void Form1::buildInputFields()
{
    for (const mainwin::InputRow& row : kInputRows) {
        auto* label = new QLabel(mainwin::captioned(row.caption), this);
        label->setObjectName(row.captionName.toString());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, row.captionBox);

        auto* edit = new QLineEdit(row.placeholder.toString(), this);
        edit->setObjectName(row.objectName.toString());
        place(edit, row.fieldBox);
        label->setBuddy(edit);
        // Read out without the caption's trailing " : ".
        edit->setAccessibleName(row.caption.toString());
        connect(edit, &QLineEdit::returnPressed, this, &Form1::ok);
        connect(edit, &QLineEdit::textChanged, this, &Form1::fieldsEdited);
        // A mark tells how the last OK read the text: an edit makes it untrue.
        connect(edit, &QLineEdit::textChanged, edit, [edit] {
            if (mainwin::hasReadingMark(*edit))
                mainwin::setReadingMark(edit, QString());
        });
        edit->installEventFilter(this);
        m_E[std::size_t(row.field)] = edit;
    }
}

void Form1::buildButtons()
{
    m_quit = new QPushButton(QStringLiteral("QUITTER"), this);
    m_quit->setObjectName(QStringLiteral("Command1"));
    place(m_quit, {3225, 2925, 990, 390});
    m_quit->setFont(mainwin::arial(9, true));
    connect(m_quit, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });
    mainwin::pressOnEnter(m_quit);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    place(m_ok, {4350, 2925, 990, 390});
    m_ok->setFont(mainwin::arial(9, true));
    // A push button is painted by the style in its Button colour, not filled.
    mainwin::setColour(m_ok, QPalette::Button, QColor(192, 255, 192));
    connect(m_ok, &QPushButton::clicked, this, &Form1::ok);
    mainwin::pressOnEnter(m_ok);

    // The fields top to bottom on screen, then OK, then QUITTER.
    QWidget* previous = nullptr;
    for (const mainwin::InputRow& row : kInputRows) {
        QLineEdit* const edit = m_E[std::size_t(row.field)];
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
    }
    setTabOrder(previous, m_ok);
    setTabOrder(m_ok, m_quit);
}

QGroupBox* Form1::buildResults()
{
    // Its border runs behind its caption, above the first row.
    auto* frame = new CaptionedFrame(QStringLiteral("RÉSULTATS :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, {5475, 150, 4665, 3090});
    mainwin::setBackground(frame, QColor(mainwin::kFrameColour));

    for (std::size_t i = 0; i < kResultRows.size(); ++i) {
        const mainwin::ResultRow& row = kResultRows[i];
        const QString shown = row.shown == mainwin::Shown::Ditto ? dittoCaption() : row.caption.toString();
        auto* label = new QLabel(mainwin::captioned(shown), frame);
        label->setObjectName(row.captionName.toString());
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, row.captionBox);
        mainwin::setBackground(label, QColor(row.captionColour));
        if (row.blackCaptionText)
            mainwin::setColour(label, QPalette::WindowText, Qt::black);
        // Read out in full, the ditto rows' too; the result field is named by
        // its value alone and labelled by this label (the label relation), so
        // that a screen reader reads each caption once.
        label->setAccessibleName(row.caption.toString());

        auto* result = new QLabel(row.placeholder.toString(), frame);
        result->setObjectName(row.objectName.toString());
        place(result, row.fieldBox);
        mainwin::setBackground(result, QColor(mainwin::kResultColour));
        label->setBuddy(result);
        m_S[i] = result;
    }
    return frame;
}

void Form1::buildActions(QGroupBox* resultsFrame)
{
    // One action for the shortcut anywhere in the window and for the frame's menu.
    m_copy = new QAction(QStringLiteral("Copier les résultats"), this);
    m_copy->setObjectName(QStringLiteral("copyResults"));
    m_copy->setShortcuts(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WindowShortcut);
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, this, &Form1::copyResults);
    addAction(m_copy);
    resultsFrame->addAction(m_copy);
    resultsFrame->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The sheet, from either window: its shortcuts and its entries beside the copy.
    m_sheet = new mainwin::SheetActions(this, [this] { return sheetToPrint(); });
    for (QWidget* const target : {static_cast<QWidget*>(this), static_cast<QWidget*>(resultsFrame),
                                  static_cast<QWidget*>(m_graph)})
        target->addActions({m_sheet->printAction(), m_sheet->saveAction()});
    m_graph->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Anywhere in the window: the graph window forward, with the keyboard.
    auto* const showGraph = new QAction(QStringLiteral("Afficher le graphique"), this);
    showGraph->setObjectName(QStringLiteral("showGraph"));
    showGraph->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    showGraph->setShortcutContext(Qt::WindowShortcut);
    connect(showGraph, &QAction::triggered, m_graph, &Form2::present);
    addAction(showGraph);
}

void Form1::load()
{
    for (const mainwin::InputRow& row : kInputRows)
        m_E[std::size_t(row.field)]->setText(row.defaultText.toString());
    for (std::size_t i = 0; i < m_S.size(); ++i)
        setResult(i, QString());
    describeGraph();
    m_graph->show();
}

void Form1::setResult(std::size_t index, const QString& text)
{
    m_resultTexts[index] = text;
    // The window's font is the boxes' own, before any is made smaller.
    mainwin::showResult(m_S[index], text, font(), m_stale);
}

void Form1::ok()
{
    if (m_running) {
        m_okPending = true;  // a press during the drawing's yield waits for this one
        return;
    }
    m_running = true;
    do {
        m_okPending = false;
        runOk();
    } while (m_okPending);
    m_running = false;
}

mainwin::FieldTexts Form1::fieldTexts() const
{
    mainwin::FieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_E[i]->text();
    return texts;
}

void Form1::runOk()
{
    // Until this calculation is accepted, nothing of the last one is offered.
    m_accepted.reset();
    updateCopy();
    updateStale();
    m_graph->setReadout(nullptr);

    const mainwin::Calculation calculation = mainwin::calculate(fieldTexts());
    markFields();
    if (calculation.refusal) {
        refuse(*calculation.refusal);
        return;
    }
    m_record = calculation.record;
    for (std::size_t i = 0; i < calculation.results.size(); ++i)
        setResult(i, calculation.results[i]);

    m_graph->showAgainIfClosedOrMinimised();
    graph::TRACE(m_record, m_VMIN, m_graph->drawing());
    m_graph->drawingChanged();
    m_graph->setReadout(std::make_unique<mainwin::DiagramReadout>(m_record));

    m_accepted = Accepted{calculation.readings.value, calculation.results, calculation.copyText,
                          QDateTime::currentDateTime()};
    m_lastRefused = false;
    updateCopy();
    updateStale();
    describeGraph();
}

void Form1::markFields()
{
    for (const mainwin::InputRow& row : kInputRows) {
        QLineEdit* const edit = m_E[std::size_t(row.field)];
        mainwin::setReadingMark(edit, mainwin::readingCue(mainwin::diagnoseReading(edit->text())));
    }
}

bool Form1::fieldsReadAsShownResults() const
{
    if (!m_accepted)
        return false;
    // The numbers, not the texts: "1.5" for "1.50" is still what was computed.
    const mainwin::Readings now = mainwin::readFields(fieldTexts());
    return !now.tooLarge && now.value == m_accepted->readings;
}

void Form1::fieldsEdited()
{
    updateCopy();
    updateStale();
}

void Form1::updateStale()
{
    const bool stale = m_accepted && !fieldsReadAsShownResults();
    if (stale == m_stale)
        return;
    m_stale = stale;
    for (std::size_t i = 0; i < m_S.size(); ++i)
        setResult(i, m_resultTexts[i]);
    m_graph->setStale(stale);
    describeGraph();
    Q_EMIT resultsStaleChanged(stale);
}

void Form1::describeGraph()
{
    using mainwin::NoSummary;
    if (!m_accepted)
        m_graph->setAccessibleDescription(
            mainwin::noSummaryText(m_lastRefused ? NoSummary::Refused : NoSummary::BeforeFirstCalculation));
    else if (m_stale)
        m_graph->setAccessibleDescription(mainwin::noSummaryText(NoSummary::Stale));
    else
        m_graph->setAccessibleDescription(mainwin::diagramSummary(m_record));
}

void Form1::updateCopy()
{
    const bool offered = fieldsReadAsShownResults();
    m_copy->setEnabled(offered);
    m_sheet->setEnabled(offered);
}

void Form1::copyResults()
{
    if (fieldsReadAsShownResults())
        QGuiApplication::clipboard()->setText(m_accepted->text);
}

std::optional<mainwin::SheetToPrint> Form1::sheetToPrint() const
{
    if (!fieldsReadAsShownResults())
        return std::nullopt;
    // The record as the drawing left it, its stations written.
    return mainwin::SheetToPrint{
        mainwin::sheetContent(m_accepted->readings, m_accepted->results, m_record, m_accepted->calculatedAt),
        &m_graph->drawing(), m_accepted->calculatedAt.date()};
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit claims the copy shortcut even with nothing selected; with
    // nothing selected it is the window's, for the results.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* edit = qobject_cast<const QLineEdit*>(watched);
        if (edit && !edit->hasSelectedText() && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::refuse(const mainwin::RefusalMessage& message)
{
    for (std::size_t i = 0; i < m_S.size(); ++i)
        setResult(i, QString());
    m_graph->drawing().clear();
    m_graph->drawingChanged();
    m_lastRefused = true;
    describeGraph();
    // Built on the first refusal: its warning icon is looked up in the icon
    // themes, which would otherwise delay the first frame at start.
    if (!m_message) {
        m_message = new QMessageBox(QMessageBox::Warning, mainwin::refusalTitle(), QString(), QMessageBox::Ok, this);
        m_message->setObjectName(QStringLiteral("refusalMessage"));
        m_message->setWindowModality(Qt::WindowModal);
        connect(m_message, &QMessageBox::finished, this, &Form1::focusFirstNamedField);
    }
    m_namedFirst = message.fields.empty() ? std::nullopt : std::optional(message.fields.front());
    m_message->setText(message.text());
    m_message->open();
}

void Form1::focusFirstNamedField()
{
    if (!m_namedFirst)
        return;
    QLineEdit* const edit = m_E[std::size_t(*m_namedFirst)];
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, the graph window with it.
    event->accept();
    QCoreApplication::quit();
}
