// The main window on the offscreen platform: its layout, the load step, the OK
// command with good and refused inputs, the keyboard and the screen reader.
#include "graph_window/form2.h"
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/platform_lines.h"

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
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using testsupport::child;
using testsupport::field;
using testsupport::result;

int px(int twips) { return qRound(twips / 15.0); }

QMessageBox* message(const Form1& f) { return child<QMessageBox>(f, QStringLiteral("refusalMessage")); }
bool messageShown(const Form1& f)
{
    const auto* box = f.findChild<QMessageBox*>(QStringLiteral("refusalMessage"));
    return box && box->isVisible();
}

QStringList results(const Form1& f)
{
    QStringList texts;
    for (int i = 0; i < 9; ++i)
        texts << result(f, i)->text();
    return texts;
}

void clickOk(const Form1& f) { QTest::mouseClick(child<QPushButton>(f, QStringLiteral("OK")), Qt::LeftButton); }

}  // namespace

class TestForm1 : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void loadStep()
    {
        const char* defaults[] = {"300", "1.50", "0.75", "0.45", "6", "25"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(field(*form, i)->text(), QString::fromLatin1(defaults[i]));
        for (int i = 0; i < 9; ++i)
            QVERIFY(result(*form, i)->text().isEmpty());
        QVERIFY(form->graphWindow().isVisible());
        QCOMPARE(form->graphWindow().windowTitle(), QStringLiteral("GRAPHIQUE"));
        QVERIFY(form->graphWindow().drawing().primitives().empty());
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, int x, int y, int w, int h, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h) << text;
        };
        row("Label1", 150, 150, 5205, 330, QStringLiteral("MONOBLOC SUR 4 APPUIS"));
        row("Label2(0)", 1200, 675, 3315, 240, QStringLiteral("Masse totale de l'avion en ordre de vol (kg) : "));
        row("E(0)", 4575, 630, 740, 285, {});
        row("Label2(6)", 150, 1020, 4365, 240, QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg) : "));
        row("E(5)", 4575, 975, 740, 285, {});
        row("Label2(1)", 75, 1350, 4440, 240, QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : "));
        row("E(1)", 4575, 1350, 740, 285, {});
        row("Label2(2)", 0, 1725, 4515, 240, QStringLiteral("Distance entre attache de hauban et attache de cabane (m) : "));
        row("E(2)", 4575, 1725, 740, 285, {});
        row("Label2(3)", 0, 2100, 4515, 240, QStringLiteral("Distance entre attache de cabane et axe du fuselage (m) : "));
        row("E(3)", 4575, 2100, 740, 285, {});
        row("Label2(5)", 0, 2475, 4515, 240, QStringLiteral("Facteur de charge demandé à la rupture : "));
        row("E(4)", 4575, 2475, 740, 285, {});
        row("Command1", 3225, 2925, 990, 390, QStringLiteral("QUITTER"));
        row("OK", 4350, 2925, 990, 390, QStringLiteral("OK"));
        row("Frame1", 5475, 150, 4665, 3090, QStringLiteral("RÉSULTATS :"));
        row("Label2(4)", 1275, 225, 2535, 240, QStringLiteral("Demi-envergure utile (m) : "));
        const QString ditto = QStringLiteral("\"") + QString(29, QLatin1Char(' ')) + QStringLiteral("INT. (kg) : ");
        const char* captions[] = {"Moment Fléchissant sur attache de hauban (mkg) : ",
                                  "Moment Fléchissant sur attache de cabane (mkg) : ",
                                  "Effort Tranchant s/attache de hauban EXT. (kg) : ", nullptr,
                                  "Effort Tranchant s/attache de cabane EXT. (kg) : ", nullptr,
                                  "Réaction d'Appui s/attache de hauban (kg) : ",
                                  "Réaction d'Appui s/attache de cabane (kg) : "};
        for (int i = 0; i < 8; ++i) {
            const QByteArray name = "Label" + QByteArray::number(i + 3);
            row(name.constData(), 75, 525 + 300 * i, 3765, 240, captions[i] ? QString::fromUtf8(captions[i]) : ditto);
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
        QCOMPARE(w->geometry(), QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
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
        QCOMPARE(background("Label1"), QColor(255, 255, 0));
        QCOMPARE(background("Frame1"), QColor(255, 224, 192));
        QCOMPARE(background("Label3"), QColor(255, 128, 128));
        QCOMPARE(background("Label4"), QColor(128, 255, 128));
        QCOMPARE(background("Label5"), QColor(255, 224, 192));
        QCOMPARE(background("S(4)"), QColor(192, 255, 255));
        QCOMPARE(child<QWidget>(*form, QStringLiteral("OK"))->palette().color(QPalette::Button), QColor(192, 255, 192));
        const QFont title = child<QWidget>(*form, QStringLiteral("Label1"))->font();
        QCOMPARE(title.pointSizeF(), 11.25);
        QVERIFY(title.bold());
        QCOMPARE(child<QLabel>(*form, QStringLiteral("Label1"))->frameShape(), QFrame::Box);
        QCOMPARE(child<QWidget>(*form, QStringLiteral("Command1"))->font().pointSizeF(), 9.0);
        QVERIFY(child<QWidget>(*form, QStringLiteral("OK"))->font().bold());
        // The rendered window shows the colours where the controls stand.
        const QImage shot = form->grab().toImage();
        QCOMPARE(shot.pixelColor(px(150) + 3, px(150) + 3), QColor(255, 255, 0));
        QCOMPARE(shot.pixelColor(px(5475) + px(3825) + 3, px(150) + px(225) + 3), QColor(192, 255, 255));
    }

    void okShowsResults_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << QStringList{"2.7", "-343.7", "40.4", "-458.3", "626.7", "397.5", "137.5", "-1085", "260"};
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France)
                               << QStringList{"2,7", "-343,7", "40,4", "-458,3", "626,7", "397,5", "137,5", "-1085", "260"};
    }
    void okShowsResults()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        QLocale::setDefault(locale);
        clickOk(*form);
        QCOMPARE(results(*form), expected);
        QVERIFY(!form->graphWindow().drawing().primitives().empty());
        // Twice the same inputs: the same texts and the same drawing.
        const std::size_t drawn = form->graphWindow().drawing().primitives().size();
        clickOk(*form);
        QCOMPARE(results(*form), expected);
        QCOMPARE(form->graphWindow().drawing().primitives().size(), drawn);
        QVERIFY(!messageShown(*form));
    }

    void fieldsReadByTheRule()
    {
        field(*form, 1)->setText(QStringLiteral("1,50"));  // reads as 1
        field(*form, 5)->setText(QStringLiteral("25 kg"));
        clickOk(*form);
        QCOMPARE(form->record().pl, 1.0);
        QCOMPARE(result(*form, 0)->text(), QStringLiteral("2.2"));
        QCOMPARE(field(*form, 1)->text(), QStringLiteral("1,50"));  // never reformatted
    }

    void refused_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("named");
        const QString overhang = QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m)");
        const QString inner = QStringLiteral("Distance entre attache de hauban et attache de cabane (m)");
        const QString centre = QStringLiteral("Distance entre attache de cabane et axe du fuselage (m)");
        const QString total = QStringLiteral("Masse totale de l'avion en ordre de vol (kg)");
        const QString wing = QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg)");
        const QString factor = QStringLiteral("Facteur de charge demandé à la rupture");
        QTest::newRow("number too large") << 0 << QStringLiteral("1e999") << QStringList{total};
        QTest::newRow("inner span zero") << 2 << QStringLiteral("0") << QStringList{inner};
        QTest::newRow("inner span empty") << 2 << QString() << QStringList{inner};
        QTest::newRow("half-span zero") << 1 << QStringLiteral("-1.199999988079071") << QStringList{overhang, inner, centre};
        QTest::newRow("moment divisor zero") << 2 << QStringLiteral("-1.3499999046325684") << QStringList{inner, centre};
        QTest::newRow("length too large") << 3 << QStringLiteral("2e38") << QStringList{overhang, inner, centre};
        QTest::newRow("load too large") << 0 << QStringLiteral("1e40") << QStringList{total, wing, factor};
    }
    void refused()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QStringList, named);
        clickOk(*form);
        QVERIFY(!result(*form, 1)->text().isEmpty());
        field(*form, index)->setText(text);
        clickOk(*form);
        for (int i = 0; i < 9; ++i)
            QVERIFY(result(*form, i)->text().isEmpty());
        QCOMPARE(field(*form, index)->text(), text);
        QVERIFY(form->graphWindow().drawing().primitives().empty());
        QMessageBox* box = message(*form);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("Calcul impossible"));
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        for (const QString& caption : named)
            QVERIFY2(box->text().contains(caption), qPrintable(box->text()));
        for (const QString& caption : QStringList{QStringLiteral("Masse totale"), QStringLiteral("Facteur")})
            if (!named.join(QString()).contains(caption))
                QVERIFY(!box->text().contains(caption));
        QVERIFY(!box->text().contains(QStringLiteral(" : \n")));
        box->close();
    }

    void enterRunsOk()
    {
        QTest::keyClick(field(*form, 4), Qt::Key_Return);
        QCOMPARE(result(*form, 7)->text(), QStringLiteral("-1085"));
    }

    void tabOrder()
    {
        const char* order[] = {"E(0)", "E(5)", "E(1)", "E(2)", "E(3)", "E(4)", "OK", "Command1"};
        QWidget* w = child<QWidget>(*form, QString::fromLatin1(order[0]));
        for (int i = 1; i < 8; ++i) {
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus)
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), QString::fromLatin1(order[i]));
        }
    }

    void screenReaderNames()
    {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(field(*form, 0));
        QVERIFY(edit);
        QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Masse totale de l'avion en ordre de vol (kg)"));
        clickOk(*form);
        QAccessibleInterface* ditto = QAccessible::queryAccessibleInterface(result(*form, 4));
        QCOMPARE(ditto->text(QAccessible::Name), QStringLiteral("Effort Tranchant s/attache de hauban INT. (kg) : 626.7"));
    }

    void quitterEndsTheProgram()
    {
        QTimer::singleShot(0, form.get(), [this] { QTest::mouseClick(child<QPushButton>(*form, QStringLiteral("Command1")), Qt::LeftButton); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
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
            field(*form, 0)->setText(QStringLiteral("400"));
            clickOk(*form);
            seenInside = result(*form, 1)->text();
        });
        clickOk(*form);
        QVERIFY(fired);
        QCOMPARE(seenInside, QStringLiteral("-343.7"));  // the second had not run yet
        QCOMPARE(result(*form, 1)->text(), QStringLiteral("-468.7"));
        // One whole drawing of the second calculation, not a mix of two.
        const auto& prims = form->graphWindow().drawing().primitives();
        QCOMPARE(std::count_if(prims.begin(), prims.end(), [](const graph::Primitive& p) { return p.colour == graph::Colour::LightBlue; }), 1L);
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
