// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The graph window's keyboard cursor and its accessible side, as the main
// window sets them up: the keys as a table (where each takes the cursor and
// what it reads there), a click, Escape, no cursor without a diagram, the
// cursor kept across calculations, Ctrl+G, the cursor kept out of the recorded
// drawing, and the window's role, name, description and its cursor child's
// name and value through QAccessible.
#include "graph_window/diagram_painter.h"
#include "graph_window/form2.h"
#include "graph_window/trace.h"
#include "main_window/form1.h"
#include "spar/diagram_law.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <limits>

using mainwin::Field;
using testsupport::clickOk;
using testsupport::field;

namespace {

const QRgb kCursor = qRgb(0, 0, 128);
constexpr double kAnyX = std::numeric_limits<double>::quiet_NaN();

// What the window's paint events have put on the screen so far.
QImage shown(Form2& graph)
{
    QCoreApplication::processEvents();
    return graph.screen()->grabWindow(graph.winId()).toImage();
}

// The columns where the cursor's colour runs over the whole height.
QList<int> cursorColumns(const QImage& image)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        bool full = true;
        for (int y = 0; y < image.height() && full; ++y)
            full = image.pixel(x, y) == kCursor;
        if (full)
            columns << x;
    }
    return columns;
}

QWidget* cursorChild(const Form2& graph) { return testsupport::child<QWidget>(graph, QStringLiteral("diagramCursor")); }

QString cursorName(const Form2& graph)
{
    return QAccessible::queryAccessibleInterface(cursorChild(graph))->text(QAccessible::Name);
}

// Keys as written in the table: "End", "PgDn", "Right", "C-Right" (with Ctrl),
// an optional "*n" to press it n times.
void press(Form2& graph, const QString& keys)
{
    for (const QString& word : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('*'));
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        QString name = parts[0];
        Qt::KeyboardModifiers modifiers;
        if (name.startsWith(QStringLiteral("C-"))) {
            modifiers = Qt::ControlModifier;
            name = name.mid(2);
        }
        const QMap<QString, Qt::Key> named{{QStringLiteral("End"), Qt::Key_End},
                                           {QStringLiteral("Home"), Qt::Key_Home},
                                           {QStringLiteral("PgDn"), Qt::Key_PageDown},
                                           {QStringLiteral("PgUp"), Qt::Key_PageUp},
                                           {QStringLiteral("Left"), Qt::Key_Left},
                                           {QStringLiteral("Right"), Qt::Key_Right},
                                           {QStringLiteral("Esc"), Qt::Key_Escape}};
        if (!named.contains(name))
            qFatal("no key %s", qPrintable(name));
        for (int k = 0; k < times; ++k)
            QTest::keyClick(graph.windowHandle(), named[name], modifiers);  // to the focused widget
    }
}

void setInputs(const Form1& form, const QString& pl)
{
    field(form, Field::pl)->setText(pl);
}

}  // namespace

class TestDiagramCursor : public testsupport::MainWindowTest {
    Q_OBJECT

    Form2& graph() { return form->graphWindow(); }

    // The refusal message closed, and the main window active again (the
    // offscreen platform leaves the closed message the active window).
    void closeRefusal()
    {
        testsupport::shownRefusal(*form)->close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The graph window active, with the keyboard, as Ctrl+G leaves it.
    void giveGraphTheKeyboard()
    {
        QTest::keyClick(form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(&graph()));
    }

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QString>("overhang");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("x");  // kAnyX: not checked
        QTest::addColumn<QString>("readout");
        QTest::addColumn<bool>("asThePointer");  // the pointer reads the same in the cursor's column

        const QString tip = QStringLiteral("x = 2.70 m (centre d'arrondi)\nT = 0 kg\nM = 0 mkg");
        const QString axis = QStringLiteral("x = 0.00 m (axe du fuselage)\nT = 0 kg\nM = 71.3 mkg");
        const QString cabane =
            QStringLiteral("x = 0.45 m (attache de cabane)\nT EXT. = 397.5 kg\nT INT. = 137.5 kg\nM = 40.4 mkg");
        const QString strut =
            QStringLiteral("x = 1.20 m (attache de hauban)\nT EXT. = -458.3 kg\nT INT. = 626.7 kg\nM = -343.7 mkg");
        const double AC = double(0.45f);
        const double AH = AC + 0.75;
        QTest::newRow("End") << "1.50" << "End" << double(2.7f) << tip << true;
        QTest::newRow("End, Home") << "1.50" << "End Home" << 0.0 << axis << true;
        QTest::newRow("Page Down") << "1.50" << "PgDn" << AC << cabane << true;
        QTest::newRow("Page Down twice") << "1.50" << "PgDn*2" << AH << strut << true;
        QTest::newRow("Page Down four times") << "1.50" << "PgDn*4" << double(2.7f) << tip << true;
        QTest::newRow("End, Page Up") << "1.50" << "End PgUp" << AH << strut << true;
        // One column in, 3.5 mm: still over the axis's 3-pixel line.
        QTest::newRow("Right") << "1.50" << "Right" << kAnyX << axis << true;
        // 0.1 m in, on the centre stretch, i = 0.35 m from the cabane:
        // T = 137.5 x (1 - 0.35 / 0.45) = 30.56 and
        // M = 305.556 x 0.35 / 2 x (0.9 - 0.35) + 40.4 = 69.81.
        QTest::newRow("Ctrl+Right") << "1.50" << "C-Right" << 0.1 << QStringLiteral("x = 0.10 m\nT = 30.6 kg\nM = 69.8 mkg")
                                    << false;
        QTest::newRow("Ctrl+Right twelve times") << "1.50" << "C-Right*12" << kAnyX << strut << true;
        QTest::newRow("Right at the tip stays") << "1.50" << "End Right" << double(2.7f) << tip << true;
        // Hidden, it keeps its abscissa for the next key.
        QTest::newRow("Escape, then Page Up") << "1.50" << "End Esc PgUp" << AH << strut << true;

        // 5 km of overhang: a column is 6.57 m, the stations within 3 pixels of
        // the axis all stand in its column and each reads as itself.
        const double km = double(float(AH + 5000));
        QTest::newRow("5 km, Page Down") << "5000" << "PgDn" << AC
                                         << QStringLiteral("x = 0.45 m (attache de cabane)") << false;
        QTest::newRow("5 km, Page Down twice") << "5000" << "PgDn*2" << AH
                                               << QStringLiteral("x = 1.20 m (attache de hauban)") << false;
        QTest::newRow("5 km, Page Down thrice") << "5000" << "PgDn*3" << km
                                                << QStringLiteral("x = 5001.20 m (centre d'arrondi)") << true;
        QTest::newRow("5 km, Ctrl+Right") << "5000" << "C-Right" << 0.1
                                          << QStringLiteral("x = 0.00 m (axe du fuselage)") << true;
        // Column 1, 6.57 m out, is within 3 pixels of the strut.
        QTest::newRow("5 km, Right") << "5000" << "Right" << kAnyX
                                     << QStringLiteral("x = 1.20 m (attache de hauban)") << true;
        QTest::newRow("5 km, Right four times") << "5000" << "Right*4" << kAnyX << QStringLiteral("x = 26.29 m\n")
                                                << true;
    }
    void keys()
    {
        QFETCH(QString, overhang);
        QFETCH(QString, keys);
        QFETCH(double, x);
        QFETCH(QString, readout);
        QFETCH(bool, asThePointer);
        setInputs(*form, overhang);
        clickOk(*form);
        giveGraphTheKeyboard();
        press(graph(), keys);

        const std::optional<double> at = graph().cursorAbscissa();
        QVERIFY(at);
        if (!std::isnan(x))
            QCOMPARE(*at, x);
        const QString name = cursorName(graph());
        QVERIFY2(name.startsWith(readout), qPrintable(name));
        QVERIFY(cursorChild(graph())->hasFocus());

        // Where it is drawn, and what the pointer reads in that column.
        const QList<int> columns = cursorColumns(shown(graph()));
        QCOMPARE(columns.size(), 1);
        QCOMPARE(graph().readoutAt(QPoint(columns.first(), 300)) == name, asThePointer);

        // The value interface holds the abscissa, on the half-span.
        QAccessibleValueInterface* const value =
            QAccessible::queryAccessibleInterface(cursorChild(graph()))->valueInterface();
        QCOMPARE(value->currentValue().toDouble(), *at);
        QCOMPARE(value->minimumValue().toDouble(), 0.0);
        QCOMPARE(value->maximumValue().toDouble(), double(form->record().CS));
    }

    void noCursorWithoutADiagram()
    {
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("End Right PgDn"));
        QTest::mouseClick(&graph(), Qt::LeftButton, {}, QPoint(300, 200));
        QVERIFY(!graph().cursorAbscissa());
        QVERIFY(cursorChild(graph())->isHidden());
        QVERIFY(cursorColumns(shown(graph())).isEmpty());

        // After a refused calculation, none again: the inner span of 0.
        clickOk(*form);
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("End"));
        QVERIFY(graph().cursorAbscissa());
        field(*form, Field::pl1)->setText(QStringLiteral("0"));
        clickOk(*form);
        closeRefusal();
        QVERIFY(!graph().cursorAbscissa());
        QVERIFY(cursorColumns(shown(graph())).isEmpty());
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("Home"));
        QVERIFY(!graph().cursorAbscissa());
        QVERIFY(graph().hasFocus());  // the window keeps the keyboard
    }

    void clickEscapeAndNewCalculations()
    {
        clickOk(*form);
        giveGraphTheKeyboard();
        // A click places it at the clicked column: the pointer's abscissa there.
        QTest::mouseClick(&graph(), Qt::LeftButton, {}, QPoint(232, 300));
        QVERIFY(graph().cursorAbscissa());
        QCOMPARE(cursorName(graph()), graph().readoutAt(QPoint(232, 300)));
        QCOMPARE(cursorName(graph()), QStringLiteral("x = 0.82 m\nT = 511.5 kg\nM = -129.2 mkg"));
        QCOMPARE(cursorColumns(shown(graph())), QList<int>{232});
        const double x = *graph().cursorAbscissa();

        // A new calculation keeps it where it stands, with the new values.
        field(*form, Field::GP)->setText(QStringLiteral("400"));
        clickOk(*form);
        QCOMPARE(graph().cursorAbscissa(), x);
        QVERIFY(cursorName(graph()).startsWith(QStringLiteral("x = 0.82 m\n")));
        QVERIFY(cursorName(graph()) != QStringLiteral("x = 0.82 m\nT = 511.5 kg\nM = -129.2 mkg"));

        // Off a shorter half-span (1.7 m) it is kept at the new tip.
        press(graph(), QStringLiteral("End"));
        setInputs(*form, QStringLiteral("0.5"));
        clickOk(*form);
        QCOMPARE(graph().cursorAbscissa(), double(form->record().CS));
        QVERIFY(cursorName(graph()).startsWith(QStringLiteral("x = 1.70 m (centre d'arrondi)")));

        // Escape hides it; the window keeps the keyboard.
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("Esc"));
        QVERIFY(!graph().cursorAbscissa());
        QVERIFY(graph().hasFocus());
        QVERIFY(cursorColumns(shown(graph())).isEmpty());
        clickOk(*form);
        QVERIFY(!graph().cursorAbscissa());
    }

    // Ctrl+G anywhere in the main window, a field holding the keyboard.
    void ctrlGGivesTheGraphTheKeyboard()
    {
        field(*form, Field::pl)->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(QApplication::focusWidget(), field(*form, Field::pl));
        QTest::keyClick(form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(&graph()));
        QCOMPARE(QApplication::focusWidget(), &graph());
        QCOMPARE(field(*form, Field::pl)->text(), QStringLiteral("1.50"));

        // With a cursor shown, the keyboard is the cursor's.
        clickOk(*form);
        press(graph(), QStringLiteral("PgDn"));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form->windowHandle(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(&graph()));
        QCOMPARE(QApplication::focusWidget(), cursorChild(graph()));
    }

    // The cursor is drawn over the window's image only: the recorded drawing
    // is the one the drawing routine makes without it, and a painting of that
    // drawing has none of the cursor's colour.
    void cursorStaysOutOfTheDrawing()
    {
        clickOk(*form);
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("PgDn*2 Right*3"));
        QVERIFY(graph().cursorAbscissa());

        spar::SparRecord record = form->record();
        double VMIN = 0;
        graph::RetainedDrawing alone;
        graph::TRACE(record, VMIN, alone);
        const auto& drawn = graph().drawing().primitives();
        QCOMPARE(drawn.size(), alone.primitives().size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const graph::Primitive& a = drawn[i];
            const graph::Primitive& b = alone.primitives()[i];
            QVERIFY(a.kind == b.kind && a.colour == b.colour && a.penWidth == b.penWidth && a.a.x == b.a.x
                    && a.a.y == b.a.y && a.b.x == b.b.x && a.b.y == b.b.y && a.radius == b.radius);
        }

        const QImage onScreen = shown(graph());
        QCOMPARE(cursorColumns(onScreen), QList<int>{341});
        QImage painted(graph().size(), QImage::Format_RGB32);
        QPainter painter(&painted);
        graph::paintDrawing(painter, graph().drawing(), painted.size());
        painter.end();
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                QVERIFY(painted.pixel(x, y) != kCursor);
        // Beside the cursor's column the screen shows the painting.
        for (int y = 0; y < painted.height(); y += 5)
            QCOMPARE(onScreen.pixel(100, y), painted.pixel(100, y));
    }

    void accessibleWindow()
    {
        QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(&graph());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("GRAPHIQUE"));
        const auto description = [&] { return window->text(QAccessible::Description); };
        QVERIFY(description().startsWith(QStringLiteral("Aucun diagramme : saisissez")));

        clickOk(*form);
        QVERIFY(description().contains(QStringLiteral("Moment maximal -343.7 mkg à 1.20 m (attache de hauban).")));
        QVERIFY(description().contains(
            QStringLiteral("Effort tranchant maximal 626.7 kg à 1.20 m (attache de hauban, INT.).")));

        // Stale while a field no longer reads as the numbers of the diagram:
        // the description says so, and the cursor's readout as the pointer's.
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("PgDn"));
        const QString fresh = cursorName(graph());
        field(*form, Field::fc)->setText(QStringLiteral("7"));
        QVERIFY(description().startsWith(QStringLiteral("Résultats périmés : appuyez sur OK")));
        QCOMPARE(cursorName(graph()), QStringLiteral("Résultats périmés : appuyez sur OK\n") + fresh);
        QCOMPARE(cursorName(graph()), graph().readoutAt(QPoint(126, 300)));
        field(*form, Field::fc)->setText(QStringLiteral("6"));
        QVERIFY(description().contains(QStringLiteral("Moment maximal -343.7 mkg")));
        QCOMPARE(cursorName(graph()), fresh);

        field(*form, Field::pl1)->setText(QStringLiteral("0"));
        clickOk(*form);
        closeRefusal();
        QVERIFY(description().startsWith(QStringLiteral("Aucun diagramme : le calcul a été refusé.")));

        // The cursor is the window's one child, a focusable slider.
        field(*form, Field::pl1)->setText(QStringLiteral("0.75"));
        clickOk(*form);
        giveGraphTheKeyboard();
        press(graph(), QStringLiteral("End"));
        QCOMPARE(window->childCount(), 1);
        QAccessibleInterface* const cursor = window->child(0);
        QCOMPARE(cursor->role(), QAccessible::Slider);
        QVERIFY(cursor->state().focusable);
        QVERIFY(cursor->state().focused);
        QCOMPARE(cursor->text(QAccessible::Name), QStringLiteral("x = 2.70 m (centre d'arrondi)\nT = 0 kg\nM = 0 mkg"));
        QCOMPARE(cursor->valueInterface()->currentValue().toDouble(), double(2.7f));
        // Set through the value interface, as an assistive technology may.
        cursor->valueInterface()->setCurrentValue(double(0.45f));
        QVERIFY(cursor->text(QAccessible::Name).startsWith(QStringLiteral("x = 0.45 m (attache de cabane)")));
    }
};

QTEST_MAIN(TestDiagramCursor)
#include "test_diagram_cursor.moc"
