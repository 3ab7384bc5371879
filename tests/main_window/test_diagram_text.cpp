// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The diagram told in words: the readout at an abscissa and the summary of the
// whole diagram, for the defaults and a negative load, under a point and a
// comma locale.
#include "main_window/diagram_text.h"
#include "spar/diagram_law.h"
#include "tests/support/drawn_record.h"

#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(spar::Inputs)

namespace {

using testsupport::drawnRecord;

const spar::Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};
const spar::Inputs kNegativeLoad{25, 300, 6, 1.5, 0.75, 0.45};
// About three pixels of the 761-pixel graph window with the defaults.
constexpr double kTolerance = 3.0 / 761 * 2.7;

const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
const QLocale kComma(QLocale::French, QLocale::France);

QString cursorHelp(const QString& step)
{
    return QStringLiteral("Curseur : flèches gauche et droite d'une colonne, Ctrl et flèches de %1 m, Début et Fin aux "
                          "extrémités, Pg préc et Pg suiv d'une station à l'autre, clic pour le placer, Échap pour le "
                          "masquer.")
        .arg(step);
}

}  // namespace

class TestDiagramText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void readout_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("expected");
        // By the inner span's laws at i = 1.2 - 0.8231 = 0.3769 m:
        // T = 626.7 + (397.5 - 626.7) x i / 0.75 = 511.53, and
        // M = -343.7 + (40.4 + 343.7) x i / 0.75 + 305.556 x i x (0.75 - i) / 2 = -129.21.
        QTest::newRow("mid-way, point") << kPoint << kDefaults << 0.8231
                                        << QStringLiteral("x = 0.82 m\nT = 511.5 kg\nM = -129.2 mkg");
        QTest::newRow("mid-way, comma, negative load")
            << kComma << kNegativeLoad << 0.8231 << QStringLiteral("x = 0,82 m\nT = -511,5 kg\nM = 129,2 mkg");
        QTest::newRow("near the strut attachment")
            << kComma << kDefaults << 1.195
            << QStringLiteral("x = 1,20 m (attache de hauban)\nT EXT. = -458,3 kg\nT INT. = 626,7 kg\nM = -343,7 mkg");
        QTest::newRow("on the cabane attachment")
            << kPoint << kDefaults << double(0.45f)
            << QStringLiteral("x = 0.45 m (attache de cabane)\nT EXT. = 397.5 kg\nT INT. = 137.5 kg\nM = 40.4 mkg");
        // The centre's moment peaks at the axis: 40.4 + 305.556 x 0.45^2 / 2 = 71.34;
        // the drawn shear is back to 0 there, as at the tip.
        QTest::newRow("near the fuselage axis")
            << kPoint << kDefaults << 0.005 << QStringLiteral("x = 0.00 m (axe du fuselage)\nT = 0 kg\nM = 71.3 mkg");
        QTest::newRow("on the tip") << kComma << kDefaults << double(2.7f)
                                    << QStringLiteral("x = 2,70 m (centre d'arrondi)\nT = 0 kg\nM = 0 mkg");
        // Four pixels in from the tip, 0.0142 m: T = -305.556 x 0.0142 = -4.3.
        QTest::newRow("beyond the tip's tolerance")
            << kPoint << kDefaults << double(2.7f) - 4.0 / 761 * 2.7
            << QStringLiteral("x = 2.69 m\nT = -4.3 kg\nM = 0 mkg");
        QTest::newRow("beyond the tip") << kPoint << kDefaults << 2.71 << QString();
        QTest::newRow("left of the axis") << kPoint << kDefaults << -0.001 << QString();
    }
    void readout()
    {
        QFETCH(QLocale, locale);
        QFETCH(spar::Inputs, in);
        QFETCH(double, x);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        QCOMPARE(mainwin::readoutText(drawnRecord(in), x, kTolerance), expected);
    }

    void summary_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<QString>("expected");
        const QString layout = QStringLiteral(
            "Effort tranchant et moment fléchissant de la demi-aile, de l'axe du fuselage à gauche au centre "
            "d'arrondi à droite. ");
        QTest::newRow("defaults, point")
            << kPoint << kDefaults
            << layout
                   + QStringLiteral("Demi-envergure utile 2.7 m. Stations : axe du fuselage à 0.00 m, attache de cabane "
                                    "à 0.45 m, attache de hauban à 1.20 m, centre d'arrondi à 2.70 m. Effort tranchant "
                                    "maximal 626.7 kg à 1.20 m (attache de hauban, INT.). Moment maximal -343.7 mkg à "
                                    "1.20 m (attache de hauban). ")
                   + cursorHelp(QStringLiteral("0.1"));
        QTest::newRow("negative load, comma")
            << kComma << kNegativeLoad
            << layout
                   + QStringLiteral("Demi-envergure utile 2,7 m. Stations : axe du fuselage à 0,00 m, attache de cabane "
                                    "à 0,45 m, attache de hauban à 1,20 m, centre d'arrondi à 2,70 m. Effort tranchant "
                                    "maximal -626,7 kg à 1,20 m (attache de hauban, INT.). Moment maximal 343,7 mkg à "
                                    "1,20 m (attache de hauban). ")
                   + cursorHelp(QStringLiteral("0,1"));
        // Between the attachments the inner span peaks at 53.688 mkg, 0.7766 m
        // from the axis, above MB = -51.8; TBe = -365.9 is the largest shear.
        QTest::newRow("inner span peak, point")
            << kPoint << spar::Inputs{300, 25, 6, 0.1, 1.0, 0.2}
            << layout
                   + QStringLiteral("Demi-envergure utile 1.3 m. Stations : axe du fuselage à 0.00 m, attache de cabane "
                                    "à 0.20 m, attache de hauban à 1.20 m, centre d'arrondi à 1.30 m. Effort tranchant "
                                    "maximal -365.9 kg à 0.20 m (attache de cabane, EXT.). Moment maximal 53.7 mkg à "
                                    "0.78 m. ")
                   + cursorHelp(QStringLiteral("0.1"));
    }
    void summary()
    {
        QFETCH(QLocale, locale);
        QFETCH(spar::Inputs, in);
        QFETCH(QString, expected);
        QLocale::setDefault(locale);
        QCOMPARE(mainwin::diagramSummary(drawnRecord(in)), expected);
    }

    // Each state without a diagram says which it is.
    void noSummary()
    {
        QVERIFY(mainwin::noSummaryText(mainwin::NoSummary::BeforeFirstCalculation).contains(QStringLiteral("OK")));
        QVERIFY(mainwin::noSummaryText(mainwin::NoSummary::Refused).contains(QStringLiteral("refusé")));
        QVERIFY(mainwin::noSummaryText(mainwin::NoSummary::Stale).startsWith(QStringLiteral("Résultats périmés : appuyez sur OK")));
    }
};

QTEST_GUILESS_MAIN(TestDiagramText)
#include "test_diagram_text.moc"
