// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's pointer readout as the main window sets it: its texts
// for the defaults under a point and a comma locale, and that it follows the
// accepted calculations only.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/main_window_fixture.h"

#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTest>

namespace {

using mainwin::Field;
using testsupport::field;

// A refusal's message is closed.
void clickOk(const Form1& f)
{
    testsupport::clickOk(f);
    if (QMessageBox* box = testsupport::shownRefusal(f))
        box->close();
}

// Columns of the 761-pixel graph window with the defaults (half-span 2.7 m):
// column c reads x = c / 761 x 2.7.
constexpr int kMidSpan = 232;  // x = 0.8231, mid-way between B (0.45) and A (1.2)
constexpr int kStrut = 338;    // within three pixels of A's station (1.2 m: 338.2 px)
constexpr int kCabane = 127;   // within three pixels of B's station (0.45 m: 126.8 px)

}  // namespace

class TestPointerReadout : public testsupport::MainWindowTest {
    Q_OBJECT

private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        const QLocale point(QLocale::English, QLocale::UnitedStates);
        const QLocale comma(QLocale::French, QLocale::France);
        // Mid-way, by the inner span's laws at i = 1.2 - 0.8231 = 0.3769 m:
        // T = 626.7 + (397.5 - 626.7) x i / 0.75 = 511.53, and
        // M = -343.7 + (40.4 + 343.7) x i / 0.75 + 305.556 x i x (0.75 - i) / 2 = -129.21.
        QTest::newRow("mid-way, point") << point << kMidSpan
                                        << QStringLiteral("x = 0.82 m\nT = 511.5 kg\nM = -129.2 mkg");
        QTest::newRow("mid-way, comma") << comma << kMidSpan
                                        << QStringLiteral("x = 0,82 m\nT = 511,5 kg\nM = -129,2 mkg");
        QTest::newRow("strut attachment, comma")
            << comma << kStrut
            << QStringLiteral("x = 1,20 m (attache de hauban)\nT EXT. = -458,3 kg\nT INT. = 626,7 kg\nM = -343,7 mkg");
        QTest::newRow("cabane attachment, point")
            << point << kCabane
            << QStringLiteral("x = 0.45 m (attache de cabane)\nT EXT. = 397.5 kg\nT INT. = 137.5 kg\nM = 40.4 mkg");
        // At the fuselage axis the drawn shear is back to 0 and the centre's
        // moment peaks: 40.4 + 305.556 x 0.45^2 / 2 = 71.34.
        QTest::newRow("fuselage axis, comma") << comma << 0
                                              << QStringLiteral("x = 0,00 m (axe du fuselage)\nT = 0 kg\nM = 71,3 mkg");
    }
    void texts()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, column);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        clickOk(*form);
        QCOMPARE(form->graphWindow().size(), QSize(761, 401));
        QCOMPARE(form->graphWindow().readoutAt(QPoint(column, 200)), expected);
    }

    void followsTheAcceptedCalculation()
    {
        const Form2& graph = form->graphWindow();
        const QPoint midSpan(kMidSpan, 200);
        QVERIFY(graph.readoutAt(midSpan).isEmpty());

        clickOk(*form);
        const QString first = graph.readoutAt(midSpan);
        QVERIFY(first.startsWith(QStringLiteral("x = 0.82 m\n")));

        // Editing a field changes nothing until OK: the diagram still shows
        // that one, and the readout says it is stale.
        field(*form, Field::GP)->setText(QStringLiteral("400"));
        QCOMPARE(graph.readoutAt(midSpan), QStringLiteral("Résultats périmés : appuyez sur OK\n") + first);
        clickOk(*form);
        const QString second = graph.readoutAt(midSpan);
        QVERIFY(second.startsWith(QStringLiteral("x = 0.82 m\n")));
        QVERIFY(second != first);

        field(*form, Field::pl1)->setText(QStringLiteral("0"));
        clickOk(*form);
        QVERIFY(graph.readoutAt(midSpan).isEmpty());
    }
};

QTEST_MAIN(TestPointerReadout)
#include "test_pointer_readout.moc"
