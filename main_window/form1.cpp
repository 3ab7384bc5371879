#include "main_window/form1.h"

#include "graph_window/form2.h"
#include "graph_window/trace.h"
#include "main_window/diagram_readout.h"
#include "main_window/number_reading.h"
#include "main_window/refusal_message.h"
#include "main_window/result_format.h"
#include "main_window/results_text.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

using mainwin::Field;

// The layout is drawn in twips; 15 twips make one logical pixel.
constexpr int px(int twips) { return (twips * 2 + 15) / 30; }

void place(QWidget* w, int x, int y, int width, int height)
{
    w->setGeometry(px(x), px(y), px(width), px(height));
}

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

void setBackground(QWidget* w, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// A push button is painted by the style in its Button colour, not filled.
void setButtonColour(QPushButton* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    button->setPalette(palette);
}

QFont arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct InputRow {
    Field field;
    const char* placeholder;
    int label;  // index in the Label2 group
    int labelX, labelY, labelWidth;
    int editY;
    const char* caption;
};

// Top to bottom on screen.
constexpr std::array<InputRow, 6> kInputRows{{
    {Field::GP, "GP", 0, 1200, 675, 3315, 630, "Masse totale de l'avion en ordre de vol (kg) : "},
    {Field::pa, "pa", 6, 150, 1020, 4365, 975, "Masse de l'aile faisant l'objet du calcul (kg) : "},
    {Field::pl, "pl", 1, 75, 1350, 4440, 1350, "Distance entre centre d'arrondi et attache de hauban (m) : "},
    {Field::pl1, "pl1", 2, 0, 1725, 4515, 1725, "Distance entre attache de hauban et attache de cabane (m) : "},
    {Field::d, "pl2", 3, 0, 2100, 4515, 2100, "Distance entre attache de cabane et axe du fuselage (m) : "},
    {Field::fc, "fc", 5, 0, 2475, 4515, 2475, "Facteur de charge demandé à la rupture : "},
}};

struct ResultRow {
    const char* labelName;
    const char* caption;      // as shown
    const char* fullCaption;  // spelled out, for screen readers
    QColor background;
    bool blackText;
    const char* placeholder;
};

// The ditto rows repeat the caption above: a double-quote, 29 spaces, "INT.".
QString dittoCaption() { return QStringLiteral("\"") + QString(29, QLatin1Char(' ')) + QStringLiteral("INT. (kg) : "); }

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
    , m_graph(new Form2(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel"));
    // Captions fit their boxes in this font at 96 dots per inch.
    setFont(arial(8, false));
    // The controls stand at fixed places: the given size is the client area,
    // the window manager's frame comes outside it at the given position.
    setFixedSize(px(10245), px(3390));
    move(px(645), px(990));

    buildControls();
    load();
}

void Form1::buildControls()
{
    auto* title = new QLabel(QStringLiteral("MONOBLOC SUR 4 APPUIS"), this);
    title->setObjectName(QStringLiteral("Label1"));
    place(title, 150, 150, 5205, 330);
    setBackground(title, rgb(255, 255, 0));
    title->setFrameStyle(QFrame::Box | QFrame::Plain);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(arial(11.25, true));

    for (const InputRow& row : kInputRows) {
        const int index = int(row.field);
        auto* label = new QLabel(QString::fromUtf8(row.caption), this);
        label->setObjectName(QStringLiteral("Label2(%1)").arg(row.label));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(label, row.labelX, row.labelY, row.labelWidth, 240);

        auto* edit = new QLineEdit(QString::fromLatin1(row.placeholder), this);
        edit->setObjectName(QStringLiteral("E(%1)").arg(index));
        place(edit, 4575, row.editY, 740, 285);
        label->setBuddy(edit);
        // Read out without the caption's trailing " : ".
        edit->setAccessibleName(mainwin::fieldCaption(row.field));
        connect(edit, &QLineEdit::returnPressed, this, &Form1::ok);
        connect(edit, &QLineEdit::textChanged, this, &Form1::updateCopy);
        edit->installEventFilter(this);
        m_E[index] = edit;
    }

    m_quit = new QPushButton(QStringLiteral("QUITTER"), this);
    m_quit->setObjectName(QStringLiteral("Command1"));
    place(m_quit, 3225, 2925, 990, 390);
    m_quit->setFont(arial(9, true));
    connect(m_quit, &QPushButton::clicked, this, [] { QCoreApplication::quit(); });

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    place(m_ok, 4350, 2925, 990, 390);
    m_ok->setFont(arial(9, true));
    setButtonColour(m_ok, rgb(192, 255, 192));
    connect(m_ok, &QPushButton::clicked, this, &Form1::ok);

    auto* frame = new QGroupBox(QStringLiteral("RÉSULTATS :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, 5475, 150, 4665, 3090);
    setBackground(frame, rgb(255, 224, 192));

    const QColor plain = rgb(255, 224, 192);
    const std::array<ResultRow, 9> rows{{
        {"Label2(4)", "Demi-envergure utile (m) : ", "Demi-envergure utile (m)", plain, false, "ENV"},
        {"Label3", "Moment Fléchissant sur attache de hauban (mkg) : ",
         "Moment Fléchissant sur attache de hauban (mkg)", rgb(255, 128, 128), true, "MA"},
        {"Label4", "Moment Fléchissant sur attache de cabane (mkg) : ",
         "Moment Fléchissant sur attache de cabane (mkg)", rgb(128, 255, 128), true, "MB"},
        {"Label5", "Effort Tranchant s/attache de hauban EXT. (kg) : ",
         "Effort Tranchant s/attache de hauban EXT. (kg)", plain, false, "TAe"},
        {"Label6", nullptr, "Effort Tranchant s/attache de hauban INT. (kg)", plain, false, "TAi"},
        {"Label7", "Effort Tranchant s/attache de cabane EXT. (kg) : ",
         "Effort Tranchant s/attache de cabane EXT. (kg)", plain, false, "TBe"},
        {"Label8", nullptr, "Effort Tranchant s/attache de cabane INT. (kg)", plain, false, "TBi"},
        {"Label9", "Réaction d'Appui s/attache de hauban (kg) : ", "Réaction d'Appui s/attache de hauban (kg)",
         plain, false, "RA"},
        {"Label10", "Réaction d'Appui s/attache de cabane (kg) : ", "Réaction d'Appui s/attache de cabane (kg)",
         plain, false, "RB"},
    }};
    for (int i = 0; i < int(rows.size()); ++i) {
        const ResultRow& row = rows[i];
        const int y = 225 + 300 * i;
        const QString caption = row.caption ? QString::fromUtf8(row.caption) : dittoCaption();
        auto* label = new QLabel(caption, frame);
        label->setObjectName(QString::fromLatin1(row.labelName));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 0)
            place(label, 1275, y, 2535, 240);
        else
            place(label, 75, y, 3765, 240);
        setBackground(label, row.background);
        if (row.blackText) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
        }
        // The caption is read out with the result field instead.
        label->setAccessibleName(QString::fromUtf8(row.fullCaption));

        auto* result = new QLabel(QString::fromLatin1(row.placeholder), frame);
        result->setObjectName(QStringLiteral("S(%1)").arg(i));
        place(result, 3825, y, 740, 240);
        setBackground(result, rgb(192, 255, 255));
        m_resultCaptions[i] = QString::fromUtf8(row.fullCaption);
        m_S[i] = result;
    }

    // Top to bottom on screen, then OK, then QUITTER.
    QWidget* previous = nullptr;
    for (const Field f : mainwin::kFieldsOnScreen) {
        if (previous)
            setTabOrder(previous, m_E[int(f)]);
        previous = m_E[int(f)];
    }
    setTabOrder(previous, m_ok);
    setTabOrder(m_ok, m_quit);

    // One action for the shortcut anywhere in the window and for the frame's menu.
    m_copy = new QAction(QStringLiteral("Copier les résultats"), this);
    m_copy->setObjectName(QStringLiteral("copyResults"));
    m_copy->setShortcuts(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WindowShortcut);
    m_copy->setEnabled(false);
    connect(m_copy, &QAction::triggered, this, &Form1::copyResults);
    addAction(m_copy);
    frame->addAction(m_copy);
    frame->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void Form1::load()
{
    const std::array<std::pair<Field, const char*>, 6> defaults{{
        {Field::GP, "300"}, {Field::pa, "25"}, {Field::pl, "1.50"},
        {Field::pl1, "0.75"}, {Field::d, "0.45"}, {Field::fc, "6"},
    }};
    for (const auto& [field, text] : defaults)
        m_E[int(field)]->setText(QString::fromLatin1(text));
    for (int i = 0; i < int(m_S.size()); ++i)
        setResult(i, QString());
    m_graph->show();
}

void Form1::setResult(int index, const QString& text)
{
    m_S[index]->setText(text);
    m_S[index]->setAccessibleName(text.isEmpty() ? m_resultCaptions[index]
                                                 : m_resultCaptions[index] + QStringLiteral(" : ") + text);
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

Form1::Readings Form1::readFields() const
{
    Readings read;
    for (const Field f : {Field::GP, Field::fc, Field::pa, Field::pl, Field::pl1, Field::d}) {
        const mainwin::NumberReading reading = mainwin::readNumber(m_E[int(f)]->text().toStdString());
        if (reading.tooLarge) {
            read.tooLarge = f;
            break;
        }
        read.value[int(f)] = reading.value;
    }
    return read;
}

void Form1::runOk()
{
    // Until this calculation is accepted, nothing of the last one is offered.
    m_accepted.reset();
    updateCopy();
    m_graph->setReadout(nullptr);

    const Readings read = readFields();
    if (read.tooLarge) {
        refuse(mainwin::unreadableNumberMessage(*read.tooLarge));
        return;
    }
    const std::array<double, mainwin::kFieldCount>& value = read.value;

    const spar::Inputs inputs{value[int(Field::GP)], value[int(Field::pa)], value[int(Field::fc)],
                              value[int(Field::pl)], value[int(Field::pl1)], value[int(Field::d)]};
    const spar::Refusal refusal = spar::CALCUL(m_record, inputs);
    if (refusal != spar::Refusal::None) {
        refuse(mainwin::refusalMessage(refusal));
        return;
    }

    using mainwin::formatResult;
    using mainwin::kDoubleDigits;
    using mainwin::kSingleDigits;
    const spar::SparRecord& r = m_record;
    const std::array<QString, 9> texts{
        formatResult(r.ENV, kSingleDigits), formatResult(r.MA, kDoubleDigits), formatResult(r.MB, kDoubleDigits),
        formatResult(r.TAe, kDoubleDigits), formatResult(r.TAi, kDoubleDigits), formatResult(r.TBe, kDoubleDigits),
        formatResult(r.TBi, kDoubleDigits), formatResult(r.RA, kDoubleDigits), formatResult(r.RB, kSingleDigits),
    };
    for (int i = 0; i < int(texts.size()); ++i)
        setResult(i, texts[i]);

    m_graph->showAgainIfClosed();
    graph::TRACE(m_record, m_VMIN, m_graph->drawing());
    m_graph->drawingChanged();
    m_graph->setReadout(std::make_unique<mainwin::DiagramReadout>(m_record));

    std::array<mainwin::CaptionedValue, 9> results;
    for (int i = 0; i < int(results.size()); ++i)
        results[i] = {m_resultCaptions[i], texts[i]};
    m_accepted = Accepted{value, mainwin::resultsText(windowTitle(), mainwin::inputLines(value), results)};
    updateCopy();
}

bool Form1::canCopy() const
{
    if (!m_accepted)
        return false;
    // The numbers, not the texts: "1.5" for "1.50" is still what was computed.
    const Readings now = readFields();
    return !now.tooLarge && now.value == m_accepted->readings;
}

void Form1::updateCopy()
{
    m_copy->setEnabled(canCopy());
}

void Form1::copyResults()
{
    if (canCopy())
        QGuiApplication::clipboard()->setText(m_accepted->text);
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
    for (int i = 0; i < int(m_S.size()); ++i)
        setResult(i, QString());
    m_graph->drawing().clear();
    m_graph->drawingChanged();
    // Built on the first refusal: its warning icon is looked up in the icon
    // themes, which would otherwise delay the first frame at start.
    if (!m_message) {
        m_message = new QMessageBox(QMessageBox::Warning, mainwin::refusalTitle(), QString(), QMessageBox::Ok, this);
        m_message->setObjectName(QStringLiteral("refusalMessage"));
        m_message->setWindowModality(Qt::WindowModal);
    }
    m_message->setText(message.text());
    m_message->open();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, the graph window with it.
    event->accept();
    QCoreApplication::quit();
}
