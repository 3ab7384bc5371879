// Copying the last accepted calculation from the main window: the text, the
// copy shortcut wherever the focus is, the results frame's menu, and when there
// is nothing to copy.
#include "main_window/form1.h"
#include "tests/support/form1_controls.h"
#include "tests/support/platform_lines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using testsupport::child;
using testsupport::field;

QAction* copyAction(const Form1& f) { return child<QAction>(f, QStringLiteral("copyResults")); }

// A refusal's message is read and closed, and the user is back in the window.
bool clickOk(Form1& f)
{
    QTest::mouseClick(child<QPushButton>(f, QStringLiteral("OK")), Qt::LeftButton);
    if (auto* box = f.findChild<QMessageBox*>(QStringLiteral("refusalMessage")); box && box->isVisible()) {
        box->close();
        f.activateWindow();
    }
    return QTest::qWaitForWindowActive(&f);
}

void pressCopy(QWidget* w)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
}

QString clipboard() { return QGuiApplication::clipboard()->text(); }
const QString kUntouched = QStringLiteral("left as it was");

QString heading()
{
    return QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel, version ") + QStringLiteral(POUDUCIEL_VERSION);
}

// The defaults' calculation as copied, with the given decimal separator.
QString defaultsText(QChar point)
{
    QStringList lines{
        heading(),
        QStringLiteral("Masse totale de l'avion en ordre de vol (kg) : 300"),
        QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg) : 25"),
        QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : 1.5"),
        QStringLiteral("Distance entre attache de hauban et attache de cabane (m) : 0.75"),
        QStringLiteral("Distance entre attache de cabane et axe du fuselage (m) : 0.45"),
        QStringLiteral("Facteur de charge demandé à la rupture : 6"),
        QStringLiteral("Demi-envergure utile (m) : 2.7"),
        QStringLiteral("Moment Fléchissant sur attache de hauban (mkg) : -343.7"),
        QStringLiteral("Moment Fléchissant sur attache de cabane (mkg) : 40.4"),
        QStringLiteral("Effort Tranchant s/attache de hauban EXT. (kg) : -458.3"),
        QStringLiteral("Effort Tranchant s/attache de hauban INT. (kg) : 626.7"),
        QStringLiteral("Effort Tranchant s/attache de cabane EXT. (kg) : 397.5"),
        QStringLiteral("Effort Tranchant s/attache de cabane INT. (kg) : 137.5"),
        QStringLiteral("Réaction d'Appui s/attache de hauban (kg) : -1085"),
        QStringLiteral("Réaction d'Appui s/attache de cabane (kg) : 260"),
    };
    static const QRegularExpression decimals(QStringLiteral("(\\d)\\.(\\d)"));
    for (int i = 1; i < lines.size(); ++i)
        lines[i].replace(decimals, QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace

class TestCopyResults : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void init()
    {
        QLocale::setDefault(QLocale::c());
        form = std::make_unique<Form1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(kUntouched);
    }
    void cleanup() { form.reset(); }

    void copiedText_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates) << defaultsText(QLatin1Char('.'));
        QTest::newRow("comma") << QLocale(QLocale::French, QLocale::France) << defaultsText(QLatin1Char(','));
    }
    void copiedText()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        QVERIFY(clickOk(*form));
        pressCopy(field(*form, 0));
        QCOMPARE(clipboard(), expected);
        QCOMPARE(clipboard().count(QLatin1Char('\n')), 16);
    }

    void inputsAsRead()
    {
        field(*form, 1)->setText(QStringLiteral("1,50"));
        field(*form, 5)->setText(QStringLiteral(" 2 5 "));
        QVERIFY(clickOk(*form));
        pressCopy(field(*form, 1));
        const QStringList lines = clipboard().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(2), QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg) : 25"));
        QCOMPARE(lines.value(3), QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : 1"));
        QCOMPARE(lines.value(7), QStringLiteral("Demi-envergure utile (m) : 2.2"));
    }

    // Each step is "OK" or "index=text"; then the copy is tried from a field
    // and from the OK button.
    void onlyTheLastAcceptedWhileTheFieldsReadAsIt_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("copies");
        QTest::newRow("before the first OK") << QStringList{} << false;
        QTest::newRow("after OK") << QStringList{"OK"} << true;
        QTest::newRow("same numbers typed otherwise") << QStringList{"OK", "1=1.5", "0=3e2", "4= 6 "} << true;
        QTest::newRow("1,50 reads as 1") << QStringList{"OK", "1=1,50"} << false;
        QTest::newRow("another number") << QStringList{"OK", "0=301"} << false;
        QTest::newRow("changed and changed back") << QStringList{"OK", "0=301", "0=300"} << true;
        QTest::newRow("a number too large") << QStringList{"OK", "0=1e999"} << false;
        QTest::newRow("refused") << QStringList{"OK", "2=0", "OK"} << false;
        QTest::newRow("refused, then corrected") << QStringList{"OK", "2=0", "OK", "2=0.75"} << false;
        QTest::newRow("refused, corrected, OK") << QStringList{"OK", "2=0", "OK", "2=0.75", "OK"} << true;
    }
    void onlyTheLastAcceptedWhileTheFieldsReadAsIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, copies);
        for (const QString& step : steps) {
            if (step == QStringLiteral("OK")) {
                QVERIFY(clickOk(*form));
                continue;
            }
            const int eq = step.indexOf(QLatin1Char('='));
            field(*form, step.left(eq).toInt())->setText(step.mid(eq + 1));
        }
        QCOMPARE(copyAction(*form)->isEnabled(), copies);
        const QString expected = copies ? defaultsText(QLatin1Char('.')) : kUntouched;
        for (QWidget* focus : {static_cast<QWidget*>(field(*form, 3)), static_cast<QWidget*>(child<QPushButton>(*form, QStringLiteral("OK")))}) {
            QGuiApplication::clipboard()->setText(kUntouched);
            pressCopy(focus);
            QCOMPARE(clipboard(), expected);
        }
    }

    // A field with text selected copies that text, as a field does.
    void selectionInAFieldIsCopiedAsText()
    {
        QVERIFY(clickOk(*form));
        QLineEdit* edit = field(*form, 2);
        edit->setFocus();
        edit->setSelection(1, 2);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard(), QStringLiteral(".7"));
    }

    void resultsFrameMenu_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("before the first OK") << false;
        QTest::newRow("after OK") << true;
    }
    void resultsFrameMenu()
    {
        QFETCH(bool, ok);
        if (ok)
            QVERIFY(clickOk(*form));
        // Right-click on a result: the label passes the request to the frame.
        QLabel* result = child<QLabel>(*form, QStringLiteral("S(4)"));
        QStringList entries;
        bool enabled = false;
        QTimer::singleShot(0, form.get(), [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                entries << a->text();
            if (!menu->actions().isEmpty()) {
                enabled = menu->actions().front()->isEnabled();
                menu->actions().front()->trigger();
            }
            menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), result->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(result, &request);
        QCOMPARE(entries, QStringList{QStringLiteral("Copier les résultats")});
        QCOMPARE(enabled, ok);
        QCOMPARE(clipboard(), ok ? defaultsText(QLatin1Char('.')) : kUntouched);
    }
};

QTEST_MAIN(TestCopyResults)
#include "test_copy_results.moc"
