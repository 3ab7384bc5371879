// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the main window shows a person who errs, on the offscreen platform (this
// suite also runs at a scale factor of 2): long results in their boxes, marked
// inputs, stale results, the refusal's fields and focus, Enter on the buttons,
// the minimised graph window brought back, and the results frame's border.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "main_window/result_format.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using mainwin::Field;
using testsupport::caption;
using testsupport::child;
using testsupport::clickOk;
using testsupport::field;
using testsupport::result;

// The colours are matched exactly against rendered pixels and palettes. kResultBox is the
// background of the result boxes, kAmber that of a marked field, kGrey the text of stale results,
// and kFrame the inside of the results frame.
const QColor kResultBox(192, 255, 255);
const QColor kAmber(255, 200, 0);
const QColor kGrey(128, 128, 128);
const QColor kFrame(255, 224, 192);

// The image is in device pixels: at a scale factor of 2 it is twice as wide as the widget, so
// callers multiply logical positions by devicePixelRatio(). RGB32 has no alpha, which lets pixels
// be compared directly with opaque colours.
QImage rendered(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Gives an empty string when the widget has no accessible interface, so callers need no null
// check.
QString accessible(QWidget* w, QAccessible::Text what)
{
    QAccessibleInterface* const face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what) : QString();
}

// The full text of S(i) as the display rule writes it, from the record.
QString fullResult(const spar::SparRecord& r, int i)
{
    // The order is that of the boxes S(0) to S(8), and i must stay within 0 to 8. The first and
    // the last are single-precision results and are written with fewer digits than the others.
    const double values[] = {r.ENV, r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi, r.RA, r.RB};
    const bool single = i == 0 || i == 8;
    return mainwin::formatResult(values[i], single ? mainwin::kSingleDigits : mainwin::kDoubleDigits);
}

// The darkest colour of the glyphs drawn in the box.
QColor darkest(const QImage& image)
{
    // value() is the largest of the three colour components. The box's own colour has 255, no less
    // than the white it starts from, so a box without text gives white. Glyph edges blend towards
    // the background and are lighter, which leaves the text's full colour as the darkest.
    QColor found = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).value() < found.value())
                found = QColor(image.pixel(x, y));
    return found;
}

}  // namespace

// A test's data columns are stored through Qt's metatype system, which has to know the vector
// before it can be one of them. The macro must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(std::vector<mainwin::Field>)

class TestForm1Cues : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    // Results of every length in their boxes: whole or visibly shortened,
    // never cut, checked against the box's font and contents, a rendering and
    // the record itself.
    void longResults_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<Field>("typed");
        QTest::addColumn<QString>("text");
        // Both locales are run because the decimal mark changes the text, and with it the width to
        // fit in the box.
        for (const char* locale : {"C", "fr_FR"}) {
            const auto row = [&](const char* name, Field f, const char* text) {
                QTest::addRow("%s %s", locale, name) << QString::fromLatin1(locale) << f << QString::fromLatin1(text);
            };
            row("defaults", Field::GP, "300");
            row("overhang 1e15", Field::pl, "1e15");
            // Close to the inner span that makes the moment's divisor zero, yet not on it: the
            // calculation is accepted and its moments are very large.
            row("inner span -1.35", Field::pl1, "-1.35");
            row("mass 1e7", Field::GP, "1e7");
            row("mass 12345678.9", Field::GP, "12345678.9");
            row("load factor 3e20", Field::fc, "3e20");
            row("cabane distance 1e5", Field::d, "1e5");
        }
    }
    // Compares each box with the text formatted afresh from the record, so a shortened display
    // cannot pass for the full one. Every row has to be accepted by OK, since a refusal would
    // leave no results to measure.
    void longResults()
    {
        QFETCH(QString, locale);
        QFETCH(Field, typed);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        field(*form, typed)->setText(text);
        clickOk(*form);
        QVERIFY(!testsupport::shownRefusal(*form));
        for (int i = 0; i < 9; ++i) {
            QLabel* const box = result(*form, i);
            const QString full = fullResult(form->record(), i);
            QVERIFY(!full.isEmpty());
            // The font actually set: the window's, at most as large, at least 6 pt.
            QCOMPARE(box->font().family(), form->font().family());
            // The font may be reduced to make a long result fit, but never below 6 points.
            QVERIFY(box->font().pointSizeF() >= 6 && box->font().pointSizeF() <= form->font().pointSizeF());
            const QFontMetrics metrics(box->font());
            // The advance is where the next character would start, and a glyph may reach past it.
            // The bounding rectangle on the next line covers the ink itself, so that the last
            // digit is not clipped.
            QVERIFY2(metrics.horizontalAdvance(box->text()) < box->contentsRect().width(), qPrintable(box->text()));
            QVERIFY2(metrics.boundingRect(box->text()).right() < box->contentsRect().right(), qPrintable(box->text()));
            // Whole, or shortened with the mark; the full text always at hand.
            if (box->text() != full) {
                // Puts the locale's decimal mark back to a point and reads the text by the C
                // locale. The string is taken by value because replace() changes it in place.
                const auto number = [](QString t) {
                    return QLocale::c().toDouble(t.replace(QLocale().decimalPoint(), QStringLiteral(".")));
                };
                // A text that differs from the full one must either show the ellipsis, U+2026, or
                // be another way to write exactly the same number. Digits dropped without a sign
                // would fail here.
                QVERIFY2(box->text().contains(QChar(0x2026)) || number(box->text()) == number(full),
                         qPrintable(box->text()));
            }
            // The tooltip and the accessible name carry the full figure even when the box has no
            // room for it.
            QCOMPARE(box->toolTip(), full);
            QVERIFY2(accessible(box, QAccessible::Name).contains(full), qPrintable(accessible(box, QAccessible::Name)));
            // Rendered: nothing in the box's last column but its colour.
            const QImage image = rendered(box);
            // One logical column is as many device columns as the scale factor: at 2, the last two
            // columns of the image are examined.
            const int ratio = qRound(image.devicePixelRatio());
            for (int x = image.width() - ratio; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    QVERIFY2(QColor(image.pixel(x, y)) == kResultBox, qPrintable(box->text()));
        }
    }

    // A result that fits keeps the window's font: the boxes' fonts are theirs.
    void shortResultsKeepTheFont()
    {
        clickOk(*form);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(result(*form, i)->font(), form->font());
        // Very long results come first, to have the boxes adapt, then ordinary ones. The fonts
        // must return to the window's own and not stay at the size the long results needed.
        field(*form, Field::pl)->setText(QStringLiteral("1e15"));
        clickOk(*form);
        field(*form, Field::pl)->setText(QStringLiteral("1.5"));
        clickOk(*form);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(result(*form, i)->font(), form->font());
    }

    void marks_data()
    {
        QTest::addColumn<Field>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<bool>("refused");
        const QString comma = QStringLiteral("la virgule arrête la lecture (le séparateur décimal est le point)");
        QTest::newRow("as typed") << Field::pl << QStringLiteral("1.5") << QString() << false;
        QTest::newRow("blanks around") << Field::pl << QStringLiteral(" 1.5\n") << QString() << false;
        QTest::newRow("comma") << Field::pl << QStringLiteral("1,5") << QStringLiteral("Lu comme 1 : ") + comma << false;
        QTest::newRow("unit") << Field::pl << QStringLiteral("1.5m")
                              << QStringLiteral("Lu comme 1.5 : la lecture s'arrête au caractère « m »") << false;
        // A line feed inside the number is skipped, so two lines read as 300, and the field is
        // marked because this may surprise. Blanks around the number change nothing a person would
        // notice and leave no mark, as the row further up shows.
        QTest::newRow("pasted line feed") << Field::GP << QStringLiteral("30\n0")
                                          << QStringLiteral("Lu comme 300 : les espaces et retours à la ligne sont ignorés")
                                          << false;
        QTest::newRow("letters, refused") << Field::pl1 << QStringLiteral("abc")
                                          << QStringLiteral("Lu comme 0 : aucun nombre au début du champ") << true;
        QTest::newRow("empty, refused") << Field::pl1 << QString() << QStringLiteral("Lu comme 0 : champ vide") << true;
        // 1e-400 is below the smallest double and reads as 0. A load factor of 0 is still
        // accepted, since nothing is divided by it.
        QTest::newRow("underflow") << Field::fc << QStringLiteral("1e-400")
                                   << QStringLiteral("Lu comme 0 : nombre trop petit") << false;
        // There is no number to quote in a cue that says what the field was read as, so the
        // refusal box alone reports it.
        QTest::newRow("too large: refused, not marked") << Field::GP << QStringLiteral("1e999") << QString() << true;
    }
    // A mark has three parts that must come and go together: the amber background, the tooltip and
    // the accessible description. They appear at OK, not while typing, and an edit takes them
    // away.
    void marks()
    {
        QFETCH(Field, typed);
        QFETCH(QString, text);
        QFETCH(QString, cue);
        QFETCH(bool, refused);
        QLineEdit* const edit = field(*form, typed);
        // Taken before anything is typed, as the reference for unmarked fields. It must differ
        // from amber, or the comparisons below could not tell the two states apart.
        const QColor plain = edit->palette().color(QPalette::Base);
        QVERIFY(plain != kAmber);
        edit->setText(text);
        QVERIFY(edit->toolTip().isEmpty());  // nothing before OK
        clickOk(*form);
        QCOMPARE(testsupport::shownRefusal(*form) != nullptr, refused);
        // The message box is dismissed before the fields are examined; the marks have to outlast
        // it.
        if (QMessageBox* const box = testsupport::shownRefusal(*form))
            box->done(QMessageBox::Ok);
        // All the fields are examined, not just the typed one, so a mark put on the wrong field is
        // caught. An empty cue means that none may be marked.
        for (const testsupport::FieldTexts& row : testsupport::kFields) {
            QLineEdit* const other = field(*form, row.field);
            const bool marked = row.field == typed && !cue.isEmpty();
            QCOMPARE(other->palette().color(QPalette::Base), marked ? kAmber : plain);
            QCOMPARE(other->toolTip(), marked ? cue : QString());
            QCOMPARE(accessible(other, QAccessible::Description), marked ? cue : QString());
        }
        if (cue.isEmpty())
            return;
        // Seen: the field's inside is amber where no text stands.
        const QImage image = rendered(edit);
        // Six logical pixels in from the right edge, at mid-height, there is only background, as
        // these texts are short and start at the left. The offset is scaled because the image is
        // in device pixels.
        QCOMPARE(QColor(image.pixel(image.width() - 6 * qRound(image.devicePixelRatio()), image.height() / 2)), kAmber);
        // Edited, it is no longer marked; the next OK marks it again.
        edit->setText(text + QStringLiteral(" "));
        // The space added before this reads as the same number, yet it is enough to lift the mark:
        // any change of the text counts as an edit.
        QCOMPARE(edit->palette().color(QPalette::Base), plain);
        QVERIFY(edit->toolTip().isEmpty());
        QVERIFY(accessible(edit, QAccessible::Description).isEmpty());
        edit->setText(text);
        clickOk(*form);
        QCOMPARE(edit->toolTip(), cue);
    }

    // Follows one calculation through edits, a return to the same number, a new OK and a refusal.
    // The results, the graph window and the signal must agree at each step, and staleness depends
    // on the numbers read, not on the texts.
    void staleResults()
    {
        QSignalSpy changes(form.get(), &Form1::resultsStaleChanged);
        QVERIFY(!form->resultsStale());
        clickOk(*form);
        QVERIFY(!form->resultsStale());
        QVERIFY(form->fieldsReadAsShownResults());
        // Taken while the results are fresh and compared again after the number is typed back, so
        // the exact colour has to return.
        const QColor fresh = darkest(rendered(result(*form, 1)));
        QVERIFY(fresh.value() < 60);  // black, or near it
        Form2& graph = form->graphWindow();
        // The revision tells whether the drawing itself was changed. It must stay the same when
        // the graph is only veiled, so the old diagram remains visible beneath.
        const unsigned long long revision = graph.drawing().revision();

        // An edit that changes a number: stale.
        field(*form, Field::GP)->setText(QStringLiteral("400"));
        QVERIFY(form->resultsStale());
        QVERIFY(!form->fieldsReadAsShownResults());
        // The signal reports a change of state and not each edit, which is why the later step from
        // 400 to 410 leaves the count at 1.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.last().at(0).toBool(), true);
        QVERIFY(graph.isStale());
        for (int i = 0; i < 9; ++i) {
            QLabel* const box = result(*form, i);
            QCOMPARE(box->palette().color(QPalette::WindowText), kGrey);
            QVERIFY(accessible(box, QAccessible::Name).endsWith(QStringLiteral(" (périmé)")));
        }
        QCOMPARE(darkest(rendered(result(*form, 1))), kGrey);
        QCOMPARE(result(*form, 1)->text(), QStringLiteral("-343.7"));  // the old figures, greyed
        QCOMPARE(graph.drawing().revision(), revision);  // the drawing as it was, veiled

        // Another text of another number: still stale, no second signal.
        field(*form, Field::GP)->setText(QStringLiteral("410"));
        QCOMPARE(changes.count(), 1);
        // The same number typed back: fresh again.
        field(*form, Field::GP)->setText(QStringLiteral("300.0"));
        QVERIFY(!form->resultsStale());
        QCOMPARE(changes.count(), 2);
        QVERIFY(!graph.isStale());
        QCOMPARE(darkest(rendered(result(*form, 1))), fresh);
        QVERIFY(!accessible(result(*form, 1), QAccessible::Name).contains(QStringLiteral("périmé")));

        // OK lifts it too.
        field(*form, Field::pa)->setText(QStringLiteral("30"));
        QVERIFY(form->resultsStale());
        clickOk(*form);
        QVERIFY(!form->resultsStale());
        QVERIFY(!graph.isStale());
        // Four changes in all: stale at 400, fresh at 300.0, stale again when pa became 30, and
        // fresh after OK.
        QCOMPARE(changes.count(), 4);

        // A refusal leaves no results to be stale.
        field(*form, Field::pl1)->setText(QStringLiteral("0"));
        clickOk(*form);
        testsupport::shownRefusal(*form)->done(QMessageBox::Ok);
        // With the results cleared there is nothing to compare the fields with, so an edit does
        // not make anything stale. Nor do the fields match shown results, as none are shown: both
        // questions are answered false.
        field(*form, Field::pl1)->setText(QStringLiteral("0.8"));
        QVERIFY(!form->resultsStale());
        QVERIFY(!form->fieldsReadAsShownResults());
    }

    void refusalFocus_data()
    {
        QTest::addColumn<Field>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<Field>>("named");
        using F = Field;
        // The typed value is fine by itself, but dividing by it gives results out of range. Each
        // field can have a part in that, so all six are named, the unusual one first and the
        // others in the order of the window.
        QTest::newRow("inner span 1e-300")
            << F::pl1 << QStringLiteral("1e-300") << std::vector<F>{F::pl1, F::GP, F::pa, F::pl, F::d, F::fc};
        QTest::newRow("load factor 1e300")
            << F::fc << QStringLiteral("1e300") << std::vector<F>{F::fc, F::GP, F::pa, F::pl, F::pl1, F::d};
        // Here a single input is enough to explain the refusal, so the other captions must be
        // absent.
        QTest::newRow("inner span zero") << F::pl1 << QStringLiteral("0") << std::vector<F>{F::pl1};
        QTest::newRow("cabane distance 2e38") << F::d << QStringLiteral("2e38") << std::vector<F>{F::d};
        QTest::newRow("number too large") << F::pa << QStringLiteral("1e999") << std::vector<F>{F::pa};
        QTest::newRow("half-span zero") << F::pl << QStringLiteral("-1.199999988079071")
                                        << std::vector<F>{F::pl, F::pl1, F::d};
    }
    void refusalFocus()
    {
        QFETCH(Field, typed);
        QFETCH(QString, text);
        QFETCH(std::vector<Field>, named);
        field(*form, typed)->setText(text);
        // The focus starts on OK, so finding it later in the field at fault shows that the refusal
        // moved it there.
        okButton()->setFocus();
        clickOk(*form);
        QMessageBox* const box = testsupport::shownRefusal(*form);
        QVERIFY(box);
        // Every field named, in this order, and no other.
        qsizetype at = -1;
        // indexOf gives -1 for a missing caption, which is never greater than the previous
        // position, so one check covers both presence and order. Starting from -1 lets the first
        // caption stand at position 0.
        for (const Field f : named) {
            const qsizetype found = box->text().indexOf(caption(f));
            QVERIFY2(found > at, qPrintable(caption(f)));
            at = found;
        }
        // The complement of the list: a field that is not expected must not appear anywhere in the
        // message.
        for (const testsupport::FieldTexts& row : testsupport::kFields)
            if (std::find(named.begin(), named.end(), row.field) == named.end())
                QVERIFY2(!box->text().contains(row.caption.toString()), qPrintable(box->text()));

        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        QTRY_VERIFY(!box->isVisible());
        QLineEdit* const first = field(*form, named.front());
        // Closing the box and moving the focus may need further turns of the event loop, so both
        // are awaited instead of being checked at once.
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // The whole text is selected, so the next key typed replaces the refused value.
        QCOMPARE(first->selectedText(), first->text());
    }

    // Both keys are tried on the focused button. The mass is changed in between, so the second
    // figure can only come from the keypad's Enter: S(1) goes from -343.7 to -468.7.
    void enterOnOk()
    {
        okButton()->setFocus();
        QTest::keyClick(okButton(), Qt::Key_Return);
        QCOMPARE(result(*form, 7)->text(), QStringLiteral("-1085"));
        field(*form, Field::GP)->setText(QStringLiteral("400"));
        okButton()->setFocus();
        QTest::keyClick(okButton(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(result(*form, 1)->text(), QStringLiteral("-468.7"));
    }

    void enterOnQuitter()
    {
        QPushButton* const quit = testsupport::quitButton(*form);
        // The key press waits in the queue until exec() runs, because quitting has an effect only
        // on a running loop.
        QTimer::singleShot(0, form.get(), [quit] {
            quit->setFocus();
            QTest::keyClick(quit, Qt::Key_Return);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // Without this limit an Enter that failed to press the button would leave the test waiting
        // for ever.
        connect(&watchdog, &QTimer::timeout, form.get(), [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    void minimisedGraphComesBack()
    {
        clickOk(*form);
        Form2& graph = form->graphWindow();
        graph.setWindowState(Qt::WindowMinimized);
        QVERIFY(graph.isMinimized());
        form->activateWindow();
        // The main window must really be active first; otherwise the last check could not tell
        // whether it kept its place in front of the graph window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        field(*form, Field::GP)->setFocus();
        clickOk(*form);
        QVERIFY(!graph.isMinimized());
        QVERIFY(graph.isVisible());
        // Bringing the graph back must not take the keyboard from the person at the fields.
        // Activation comes from the window system in its own time, hence the wait.
        QTRY_VERIFY(form->isActiveWindow());
    }

    // The border of the results frame, a few pixels of each side, with the
    // first row standing inside it.
    void resultsFrame()
    {
        clickOk(*form);
        auto* frame = child<QGroupBox>(*form, QStringLiteral("Frame1"));
        const QImage image = rendered(frame);
        const int r = qRound(image.devicePixelRatio());
        // Takes logical positions and scales them to device pixels, so the same coordinates serve
        // at any whole scale factor.
        const auto at = [&](int x, int y) { return QColor(image.pixel(x * r, y * r)); };
        const int w = frame->width();
        const int h = frame->height();
        // Relative to the frame, as S(0) is its child: 225 twips, or 15 pixels, below the frame's
        // top edge.
        const int firstRow = result(*form, 0)->y();
        // The top line, found in a column right of the caption: above the first row.
        int top = -1;
        // Goes down one column, twenty pixels from the right edge and so beyond the caption, and
        // stops at the first pixel that is not the frame's colour. Reaching the first row without
        // finding one leaves top at -1.
        for (int y = 0; y < firstRow && top < 0; ++y)
            if (at(w - 20, y) != kFrame)
                top = y;
        QVERIFY(top >= 0);
        // The line passes behind the caption at about half its height, with one pixel allowed for
        // rounding.
        QVERIFY(top <= frame->fontMetrics().height() / 2 + 1);
        const QColor line = at(w - 20, top);
        // The colour found on the top line serves as the reference for the left, right and bottom
        // sides and for both ends of the top, so a side that is missing or drawn in another colour
        // fails.
        for (const QPoint p : {QPoint(0, firstRow + 3), QPoint(0, h / 2), QPoint(w - 2, h / 2), QPoint(w - 2, firstRow),
                               QPoint(w / 2, h - 2), QPoint(10, h - 2), QPoint(2, top), QPoint(w - 5, top)})
            QVERIFY2(at(p.x(), p.y()) == line, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
        // Broken behind the caption, which stands on the frame's colour.
        QVERIFY(at(7, top) == kFrame);
        // The controls inside keep their fonts.
        QCOMPARE(child<QLabel>(*form, QStringLiteral("Label3"))->font(), form->font());
    }

private:
    QPushButton* okButton() const { return testsupport::okButton(*form); }
};

// Builds a QApplication before the tests run, which widgets need; the .moc file included below
// holds the meta-object code of a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestForm1Cues)
#include "test_form1_cues.moc"
