// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform: its layout, the load step, the OK
// command with good and refused inputs, the keyboard and the screen reader.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using mainwin::Field;
using testsupport::caption;
using testsupport::child;
using testsupport::clickOk;
using testsupport::field;
using testsupport::result;
using testsupport::shownCaption;

// At 96 dots per inch a pixel is 15 twips, so a height of 330 gives 22 pixels. What does not
// divide evenly is rounded: a width of 740 gives 49.33, hence 49.
int px(int twips) { return qRound(twips / 15.0); }

// The captions of S(0) to S(8).
const char* const kResultCaptions[] = {"Label2(4)", "Label3", "Label4", "Label5", "Label6",
                                       "Label7",    "Label8", "Label9", "Label10"};

// Reads the boxes in index order, so one comparison covers S(0) to S(8). A window without results
// gives nine empty strings and not an empty list, hence the QStringList(9, QString()) the tests
// compare with.
QStringList results(const Form1& f)
{
    QStringList texts;
    for (int i = 0; i < 9; ++i)
        texts << result(f, i)->text();
    return texts;
}

}  // namespace

// Works the main window from outside: texts go into its fields, OK is clicked, and the result
// boxes, the graph window's primitives and any refusal box are read back. The test functions rely
// on the base class for a form still in its starting state, since several type into fields and
// others expect the default texts and empty results. Tests of the program's end run the event loop
// themselves, under a watchdog timer.
class TestForm1 : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void loadStep()
    {
        for (const testsupport::FieldTexts& row : testsupport::kFields)
            QCOMPARE(field(*form, row.field)->text(), row.defaultText);
        QCOMPARE(results(*form), QStringList(9, QString()));
        QVERIFY(form->graphWindow().isVisible());
        QCOMPARE(form->graphWindow().windowTitle(), QStringLiteral("GRAPHIQUE"));
        // The graph window is on screen from the start, but it holds no primitive until an OK
        // succeeds.
        QVERIFY(form->graphWindow().drawing().primitives().empty());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        // The rectangle is in twips and relative to the control's parent, as QWidget::geometry()
        // is. The rows for Frame1's captions and results therefore count from the frame's corner
        // and not from the window's.
        const auto row = [](const char* name, int x, int y, int w, int h, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h) << text;
        };
        row("Label1", 150, 150, 5205, 330, QStringLiteral("MONOBLOC SUR 4 APPUIS"));
        // In the window an input's caption carries a trailing separator which caption() leaves
        // out; the refusal box is checked against the bare caption.
        const auto shown = [](Field f) { return caption(f) + QStringLiteral(" : "); };
        row("Label2(0)", 1200, 675, 3315, 240, shown(Field::GP));
        row("E(0)", 4575, 630, 740, 285, {});
        // The rows go down the window but the indices do not follow: pa is second from the top,
        // yet it has Label2(6) as its caption and E(5) as its field.
        row("Label2(6)", 150, 1020, 4365, 240, shown(Field::pa));
        row("E(5)", 4575, 975, 740, 285, {});
        row("Label2(1)", 75, 1350, 4440, 240, shown(Field::pl));
        row("E(1)", 4575, 1350, 740, 285, {});
        row("Label2(2)", 0, 1725, 4515, 240, shown(Field::pl1));
        row("E(2)", 4575, 1725, 740, 285, {});
        row("Label2(3)", 0, 2100, 4515, 240, shown(Field::d));
        row("E(3)", 4575, 2100, 740, 285, {});
        row("Label2(5)", 0, 2475, 4515, 240, shown(Field::fc));
        row("E(4)", 4575, 2475, 740, 285, {});
        row("Command1", 3225, 2925, 990, 390, QStringLiteral("QUITTER"));
        row("OK", 4350, 2925, 990, 390, QStringLiteral("OK"));
        row("Frame1", 5475, 150, 4665, 3090, QStringLiteral("RÉSULTATS :"));
        row("Label2(4)", 1275, 225, 2535, 240, shownCaption(0));
        // Captions 1 to 8 start one step of 300 twips below Label2(4), which is why the base is
        // 525 here and 225 for the results. The last ones meet: Label10 at 525 + 300 x 7 = 2625
        // and S(8) at 225 + 300 x 8 = 2625.
        for (int i = 0; i < 8; ++i) {
            const QByteArray name = "Label" + QByteArray::number(i + 3);
            row(name.constData(), 75, 525 + 300 * i, 3765, 240, shownCaption(i + 1));
        }
        for (int i = 0; i < 9; ++i) {
            const QByteArray name = "S(" + QByteArray::number(i) + ")";
            row(name.constData(), 3825, 225 + 300 * i, 740, 240, {});
        }
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        const QWidget* w = child<QWidget>(*form, name);
        // Position and size are rounded each on its own, not the right and bottom edges. E(0) thus
        // stands at 305, 42 and measures 49 by 19 pixels.
        QCOMPARE(w->geometry(), QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
        // An empty expected text means there is nothing to compare, as for the result boxes. The
        // casts choose the property that holds the text: a label's text, a button's text or a
        // group box's title. A field matches none of them and has only its geometry checked.
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !text.isEmpty())
            QCOMPARE(label->text(), text);
        if (const auto* button = qobject_cast<const QPushButton*>(w))
            QCOMPARE(button->text(), text);
        if (const auto* frame = qobject_cast<const QGroupBox*>(w))
            QCOMPARE(frame->title(), text);
        // Every caption fits its box in the window's font: none is clipped.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= w->width(),
                     qPrintable(QStringLiteral("%1 needs %2 px of %3").arg(name).arg(QFontMetrics(label->font()).horizontalAdvance(label->text())).arg(w->width())));
    }

    void windowAndColours()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel"));
        QCOMPARE(form->size(), QSize(683, 226));
        QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Liberation Sans"));
        const auto background = [&](const char* name) {
            return child<QWidget>(*form, QString::fromLatin1(name))->palette().color(QPalette::Window);
        };
        QCOMPARE(background("Label1"), testsupport::kTitleColour);
        QCOMPARE(background("Frame1"), testsupport::kFrameColour);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(background(kResultCaptions[i]), testsupport::kResults[std::size_t(i)].background);
            // The box beside a coloured caption keeps one colour for all nine results; only the
            // captions differ from row to row.
            QCOMPARE(result(*form, i)->palette().color(QPalette::Window), testsupport::kResultColour);
        }
        QCOMPARE(testsupport::okButton(*form)->palette().color(QPalette::Button), testsupport::kOkColour);
        const QFont title = child<QWidget>(*form, QStringLiteral("Label1"))->font();
        QCOMPARE(title.pointSizeF(), 11.25);
        QVERIFY(title.bold());
        QCOMPARE(child<QLabel>(*form, QStringLiteral("Label1"))->frameShape(), QFrame::Box);
        QCOMPARE(child<QWidget>(*form, QStringLiteral("Command1"))->font().pointSizeF(), 9.0);
        QVERIFY(child<QWidget>(*form, QStringLiteral("OK"))->font().bold());
        // The rendered window shows the colours where the controls stand.
        const QImage shot = form->grab().toImage();
        // Both samples lie three pixels in from a corner, clear of the title's border. S(0) is
        // placed relative to Frame1, so the offsets add up: 365 + 255 + 3 = 623 across and 10 + 15
        // + 3 = 28 down.
        QCOMPARE(shot.pixelColor(px(150) + 3, px(150) + 3), testsupport::kTitleColour);
        QCOMPARE(shot.pixelColor(px(5475) + px(3825) + 3, px(150) + px(225) + 3), testsupport::kResultColour);
    }

    // On the strong colours the captions are black whatever the theme; the
    // others follow it.
    void captionTextUnderALightOnDarkTheme()
    {
        const QPalette saved = QApplication::palette();
        // A failed QCOMPARE returns from the function at once, so the palette is put back by a
        // guard. Otherwise the white text would stay for the tests that follow.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(saved); });
        QPalette theme = saved;
        theme.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(theme);
        // A second window, built once the theme is in place, so that its captions take their
        // colours from the white text palette.
        const Form1 themed;
        for (int i = 0; i < 9; ++i) {
            const QColor text = child<QLabel>(themed, QString::fromLatin1(kResultCaptions[i]))->palette().color(QPalette::WindowText);
            QCOMPARE(text, testsupport::kResults[std::size_t(i)].blackText ? QColor(Qt::black) : QColor(Qt::white));
        }
    }

    void okShowsResults_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << testsupport::defaultResults();
        // The load is (300 - 25) x 6 / (2 x 2.7) = 305.556 kg/m, so the shear outside the strut is
        // -305.556 x 1.5 = -458.3. S(7) is the jump there, -458.3 - 626.7 = -1085, and S(8) the
        // one at the cabane, 397.5 - 137.5 = 260.
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France)
                               << QStringList{"2,7", "-343,7", "40,4", "-458,3", "626,7", "397,5", "137,5", "-1085", "260"};
    }
    void okShowsResults()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        // The texts are written when OK runs, with the decimal mark of the default locale, so the
        // locale has to be set before the click.
        QLocale::setDefault(locale);
        clickOk(*form);
        QCOMPARE(results(*form), expected);
        QVERIFY(!form->graphWindow().drawing().primitives().empty());
        // Twice the same inputs: the same texts and the same drawing.
        const std::size_t drawn = form->graphWindow().drawing().primitives().size();
        // A drawing appended to the previous one, instead of replacing it, would raise the number
        // of primitives here.
        clickOk(*form);
        QCOMPARE(results(*form), expected);
        QCOMPARE(form->graphWindow().drawing().primitives().size(), drawn);
        QVERIFY(!testsupport::shownRefusal(*form));
    }

    // Reading stops at the first character that cannot continue the number, and the calculation
    // goes on with what was read. With 1 m of overhang the half-span is 1 + 0.75 + 0.45 = 2.2 m
    // and the load 275 x 6 / 4.4 = 375 kg/m, which gives S(1) = -375 x 1 / 2 = -187.5 and S(3) =
    // -375.
    void fieldsReadByTheRule()
    {
        field(*form, Field::pl)->setText(QStringLiteral("1,50"));  // reads as 1
        field(*form, Field::pa)->setText(QStringLiteral("25 kg"));
        clickOk(*form);
        QCOMPARE(form->record().pl, 1.0);
        // The single-precision results, S(0) and S(8), keep their 7 digits.
        QCOMPARE(results(*form), (QStringList{"2.2", "-187.5", "7.8", "-375", "401", "119.8", "168.7", "-776", "-48.9"}));
        QCOMPARE(field(*form, Field::pl)->text(), QStringLiteral("1,50"));  // never reformatted
    }

    void refused_data()
    {
        QTest::addColumn<Field>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        const QString overhang = caption(Field::pl);
        const QString inner = caption(Field::pl1);
        const QString centre = caption(Field::d);
        const QString total = caption(Field::GP);
        const QString wing = caption(Field::pa);
        const QString factor = caption(Field::fc);
        // 1e999 is past the largest double, about 1.8e308, so the field itself has no usable value
        // and is the only one named.
        QTest::newRow("number too large") << Field::GP << QStringLiteral("1e999") << QStringList{total};
        QTest::newRow("inner span zero") << Field::pl1 << QStringLiteral("0") << QStringList{inner};
        QTest::newRow("inner span empty") << Field::pl1 << QString() << QStringList{inner};
        // The distance 0.45 is held in single precision as 0.449999988079071. Added to 0.75 it
        // gives 1.199999988079071, which this overhang cancels exactly. The sum is made of three
        // lengths, so all three are named.
        QTest::newRow("half-span zero") << Field::pl << QStringLiteral("-1.199999988079071") << QStringList{overhang, inner, centre};
        // The moment over the cabane is divided by a multiple of the inner span plus three times
        // the cabane distance, and 3 x 0.45 = 1.35. The half-span is still about 0.6 m here, so
        // this is a separate case from the one above.
        QTest::newRow("moment divisor zero") << Field::pl1 << QStringLiteral("-1.3499999046325684") << QStringList{inner, centre};
        // 2e38 still fits single precision, whose limit is about 3.4e38, but twice that length
        // does not.
        QTest::newRow("length too large") << Field::d << QStringLiteral("2e38") << QStringList{centre};
        // 1e40 is an ordinary double, so the field reads well. It is the load made from the two
        // masses and the factor that is refused, hence three names.
        QTest::newRow("load too large") << Field::GP << QStringLiteral("1e40") << QStringList{total, wing, factor};
    }
    // A good calculation comes first, so that the empty boxes and the empty drawing afterwards
    // prove that the refusal cleared them. The refused text itself stays in its field, ready to be
    // corrected.
    void refused()
    {
        QFETCH(Field, typed);
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        clickOk(*form);
        QVERIFY(!result(*form, 1)->text().isEmpty());
        field(*form, typed)->setText(text);
        clickOk(*form);
        QCOMPARE(results(*form), QStringList(9, QString()));
        QCOMPARE(field(*form, typed)->text(), text);
        QVERIFY(form->graphWindow().drawing().primitives().empty());
        QMessageBox* box = testsupport::shownRefusal(*form);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Calcul impossible"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        for (const QString& caption : named)
            QVERIFY2(box->text().contains(caption), qPrintable(box->text()));
        // Fields that have no part in the refusal must stay out of the message. A caption the row
        // does name is passed over here, having been checked just above.
        for (const QString& caption : QStringList{QStringLiteral("Masse totale"), QStringLiteral("Facteur")})
            if (!named.join(QString()).contains(caption))
                QVERIFY(!box->text().contains(caption));
        // The separator the window puts after a caption must not be left hanging at the end of a
        // line of the message.
        QVERIFY(!box->text().contains(QStringLiteral(" : \n")));
        box->close();
    }

    void enterRunsOk()
    {
        // The key goes to a field and not to the button. S(7) is empty until a calculation has
        // run, so its figure shows that OK was carried out.
        QTest::keyClick(field(*form, Field::fc), Qt::Key_Return);
        QCOMPARE(result(*form, 7)->text(), QStringLiteral("-1085"));
    }

    void tabOrder()
    {
        // The fields top to bottom, then OK, then QUITTER.
        QList<QWidget*> order;
        for (const testsupport::FieldTexts& row : testsupport::kFields)
            order << field(*form, row.field);
        order << testsupport::okButton(*form) << testsupport::quitButton(*form);
        // Follows Qt's focus chain from the first field. The chain also holds labels and the
        // frame, which take no focus and are stepped over, so only the order a person meets with
        // Tab is compared. The last stop compared is QUITTER.
        QWidget* w = order.front();
        for (qsizetype i = 1; i < order.size(); ++i) {
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), order[i]->objectName());
        }
    }

    void screenReaderNames()
    {
        for (const testsupport::FieldTexts& row : testsupport::kFields) {
            QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field(*form, row.field));
            QVERIFY(edit);
            QCOMPARE(edit->text(QAccessible::Name), row.caption);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);

        // Each result is named by its value alone, labelled by its caption,
        // which is read out in full (the ditto rows' too).
        const auto name = [&](int i) { return QAccessible::queryAccessibleInterface(result(*form, i))->text(QAccessible::Name); };
        // A box with no text is read out as a word, since an empty accessible name would tell the
        // listener nothing.
        QCOMPARE(name(4), QStringLiteral("vide"));
        clickOk(*form);
        QGroupBox* const frame = child<QGroupBox>(*form, QStringLiteral("Frame1"));
        const QStringList values{"2.7", "-343.7", "40.4", "-458.3", "626.7", "397.5", "137.5", "-1085", "260"};
        for (int i = 0; i < 9; ++i) {
            QAccessibleInterface* const value = QAccessible::queryAccessibleInterface(result(*form, i));
            QAccessibleInterface* const label =
                QAccessible::queryAccessibleInterface(child<QLabel>(*form, QString::fromLatin1(kResultCaptions[i])));
            QCOMPARE(value->text(QAccessible::Name), values[i]);
            QCOMPARE(label->text(QAccessible::Name), testsupport::kResults[std::size_t(i)].caption);
            // Labelled by its caption, and as everything in it by the frame's title.
            QList<QAccessibleInterface*> labels;
            // Each relation is a pair of an interface and its kind; only the interfaces are kept.
            // The comparison is strict: the caption first, then the frame, and nothing else.
            for (const auto& [by, relation] : value->relations(QAccessible::Label))
                labels << by;
            QCOMPARE(labels, (QList<QAccessibleInterface*>{label, QAccessible::queryAccessibleInterface(frame)}));
            // The same link seen from the other end: the caption must point to its own result and
            // to no other.
            const auto labelled = label->relations(QAccessible::Labelled);
            QCOMPARE(labelled.size(), 1);
            QCOMPARE(labelled.first().first, value);
        }

        // No caption is read out twice: once by its label only.
        QStringList names;
        // Walks the whole accessible tree, the window's own name included. The lambda calls
        // itself, which is why it is held in a std::function and not in an auto variable.
        const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* iface) {
            names << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                collect(iface->child(i));
        };
        collect(QAccessible::queryAccessibleInterface(form.get()));
        for (const testsupport::ResultTexts& row : testsupport::kResults) {
            const QString caption = row.caption.toString();
            // filter() keeps the names that contain the caption anywhere, so a result named by its
            // caption and value together would be counted as a second reading.
            QCOMPARE(names.filter(caption).size(), 1);
        }

        // Stale while a field no longer reads as what was computed.
        field(*form, mainwin::Field::GP)->setText(QStringLiteral("301"));
        QCOMPARE(name(4), QStringLiteral("626.7 (périmé)"));
        QCOMPARE(name(0), QStringLiteral("2.7 (périmé)"));
        field(*form, mainwin::Field::GP)->setText(QStringLiteral("300.0"));
        // 300.0 is another text but the same number as 300, so the mark goes: numbers are
        // compared, not characters.
        QCOMPARE(name(4), QStringLiteral("626.7"));
    }

    void quitterEndsTheProgram()
    {
        // Queued before exec() and run once the loop turns: a quit asked for before the loop
        // starts would be lost.
        QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(testsupport::quitButton(*form), Qt::LeftButton); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // If QUITTER fails to end the loop, the watchdog does so after ten seconds with code 1, so
        // the test fails instead of hanging.
        connect(&watchdog, &QTimer::timeout, form.get(), [&] { timedOut = true; QCoreApplication::exit(1); });
        watchdog.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    void closingTheMainWindowEndsTheProgram()
    {
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // The code alone tells the two ends apart here: 0 from the close, 1 from the watchdog.
        connect(&watchdog, &QTimer::timeout, form.get(), [] { QCoreApplication::exit(1); });
        watchdog.start(10'000);
        // The graph window is still open: only the main window's close ends the run.
        QVERIFY(form->graphWindow().isVisible());
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void okDuringTheYieldWaitsForTheFirst()
    {
        // An OK that arrives while the first one draws (here from a timer, which
        // the yield lets run) neither runs inside it nor is lost.
        bool fired = false;
        QString seenInside;
        QTimer::singleShot(0, form.get(), [&] {
            fired = true;
            field(*form, Field::GP)->setText(QStringLiteral("400"));
            clickOk(*form);
            // Taken just after the nested click returns. It must still be the first calculation's
            // figure, because the second OK has only been noted at this point.
            seenInside = result(*form, 1)->text();
        });
        clickOk(*form);
        QVERIFY(fired);
        QCOMPARE(seenInside, QStringLiteral("-343.7"));  // the second had not run yet
        // The outer click returns only after the waiting OK has run too. With 400 the load is 375
        // x 6 / 5.4 = 416.67 kg/m and the moment about -416.67 x 1.5 x 1.5 / 2 = -468.75, shown as
        // -468.7.
        QCOMPARE(result(*form, 1)->text(), QStringLiteral("-468.7"));
        // One whole drawing of the second calculation, not a mix of two.
        const auto& prims = form->graphWindow().drawing().primitives();
        // A whole drawing holds a single light blue primitive, so a count of two would mean that
        // both calculations had left theirs.
        QCOMPARE(std::count_if(prims.begin(), prims.end(), [](const graph::Primitive& p) { return p.colour == graph::Colour::LightBlue; }), 1L);
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
