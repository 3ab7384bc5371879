// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Which typed texts are read otherwise than typed, and the cue that says so;
// the part of the text the diagnosis calls the number is checked against the
// reading rule itself on a table and on many generated texts.
#include "main_window/number_reading.h"
#include "main_window/reading_diagnosis.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using mainwin::diagnoseReading;
using mainwin::ReadingDiagnosis;

namespace {

// The reference for the other checks: the text goes to readNumber as UTF-8 bytes, and only the
// value is kept. The tooLarge flag is dropped, so a refused text has to be recognised through the
// diagnosis instead.
double ruleReads(const QString& text) { return mainwin::readNumber(text.toStdString()).value; }

// The three characters a reading passes over. Carriage return and no-break space are left out on
// purpose: the cue rows expect both to stop the reading, as in "4\r5", which reads as 4.
bool isSkipped(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

}  // namespace

class TestReadingDiagnosis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every data row. The default locale is shared by the whole process,
    // so without the reset a row's French locale would carry over into agreesWithTheRule(), which
    // sets none.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void cues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("cue");  // empty: not marked
        // The two reasons are kept apart from the "Lu comme" prefix because they can meet in one
        // cue. In "1 5,3" the blank is passed over, joining 1 and 5, and the comma then stops the
        // reading: the value is 15, and the cue gives the stop first, then " ; ", then the blanks.
        const QString comma = QStringLiteral("la virgule arrête la lecture (le séparateur décimal est le point)");
        const QString blanks = QStringLiteral("les espaces et retours à la ligne sont ignorés");
        const struct {
            const char* name;
            QString text;
            double value;
            QString cue;
        } rows[] = {
            {"plain", QStringLiteral("300"), 300, {}},
            {"trailing zero", QStringLiteral("1.50"), 1.5, {}},
            {"leading and trailing blanks", QStringLiteral(" \t1.5\n "), 1.5, {}},
            {"exponent", QStringLiteral("1.5E+2"), 150, {}},
            {"D exponent", QStringLiteral("3d2"), 300, {}},
            {"trailing point", QStringLiteral("5."), 5, {}},
            {"zero", QStringLiteral("0.000"), 0, {}},
            {"too large: refused, not marked", QStringLiteral("1e999"), 0, {}},
            {"comma", QStringLiteral("1,5"), 1, QStringLiteral("Lu comme 1 : ") + comma},
            {"comma first", QStringLiteral(",5"), 0, QStringLiteral("Lu comme 0 : ") + comma},
            {"unit", QStringLiteral("1.5m"), 1.5, QStringLiteral("Lu comme 1.5 : la lecture s'arrête au caractère « m »")},
            {"unit after a blank", QStringLiteral("1.5 m"), 1.5,
             QStringLiteral("Lu comme 1.5 : la lecture s'arrête au caractère « m »")},
            {"second point", QStringLiteral("1.2.3"), 1.2,
             QStringLiteral("Lu comme 1.2 : la lecture s'arrête au caractère « . »")},
            {"exponent without digits", QStringLiteral("2e"), 2,
             QStringLiteral("Lu comme 2 : la lecture s'arrête au caractère « e »")},
            {"carriage return", QStringLiteral("4\r5"), 4,
             QStringLiteral("Lu comme 4 : la lecture s'arrête au caractère U+000D")},
            {"no-break space", QStringLiteral("7\u00a05"), 7,
             QStringLiteral("Lu comme 7 : la lecture s'arrête au caractère U+00A0")},
            {"letters", QStringLiteral("abc"), 0, QStringLiteral("Lu comme 0 : aucun nombre au début du champ")},
            {"sign alone", QStringLiteral("-"), 0, QStringLiteral("Lu comme 0 : aucun nombre au début du champ")},
            {"point alone", QStringLiteral(" . "), 0, QStringLiteral("Lu comme 0 : aucun nombre au début du champ")},
            {"pasted line feed", QStringLiteral("1.5\n3"), 1.53, QStringLiteral("Lu comme 1.53 : ") + blanks},
            {"grouped thousands", QStringLiteral("1 500"), 1500, QStringLiteral("Lu comme 1500 : ") + blanks},
            {"grouped hundred thousands", QStringLiteral("100 000"), 100000,
             QStringLiteral("Lu comme 100000 : ") + blanks},
            {"tab in the exponent", QStringLiteral("1.5e\t3"), 1500, QStringLiteral("Lu comme 1500 : ") + blanks},
            {"blank after the sign", QStringLiteral("- 2"), -2, QStringLiteral("Lu comme -2 : ") + blanks},
            {"empty", QString(), 0, QStringLiteral("Lu comme 0 : champ vide")},
            {"blanks only", QStringLiteral(" \t\n"), 0, QStringLiteral("Lu comme 0 : champ vide")},
            {"underflow", QStringLiteral("1e-400"), 0, QStringLiteral("Lu comme 0 : nombre trop petit")},
            {"blanks and comma", QStringLiteral("1 5,3"), 15,
             QStringLiteral("Lu comme 15 : ") + comma + QStringLiteral(" ; ") + blanks},
            {"underflow then letters", QStringLiteral("1e-400x"), 0,
             QStringLiteral("Lu comme 0 : la lecture s'arrête au caractère « x » ; nombre trop petit")},
            {"long number stopped", QStringLiteral("12345678901234567890,1"), 12345678901234567890.0,
             QStringLiteral("Lu comme 1.2345678901234567E+19 : ") + comma},
        };
        // Each row runs under both locales with the same expected value and cue. A French default
        // must neither make "1,5" read as 1.5 nor put a comma in the number the cue shows.
        for (const char* locale : {"C", "fr_FR"})
            for (const auto& row : rows)
                QTest::addRow("%s %s", locale, row.name)
                    << QString::fromLatin1(locale) << row.text << row.value << row.cue;
    }
    void cues()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, cue);
        // Set before the diagnosis, so that any dependence on the default locale shows up in the
        // value or the cue.
        QLocale::setDefault(QLocale(locale));
        const ReadingDiagnosis d = diagnoseReading(text);
        QCOMPARE(d.value, value);
        QCOMPARE(d.value, ruleReads(text));  // the reading rule's number, unchanged
        // Marked and a non-empty cue must go together. A number too large stays unmarked, with
        // value 0 and no cue, because it is refused instead.
        QCOMPARE(d.marked(), !cue.isEmpty());
        QCOMPARE(mainwin::readingCue(d), cue);
        // The number named in a cue can be typed back into a field and gives the same value:
        // "1.5\n3" is shown as 1.53, and 1.53 reads as 1.53.
        if (d.marked())
            QCOMPARE(mainwin::readNumber(mainwin::typedForm(d.value).toStdString()).value, d.value);
    }

    // The rows sit on both sides of the limits of plain notation: 0.0001 is written plainly but
    // 0.00001 becomes 1E-05, and 999999999999999 is plain but the next whole number becomes 1E+15.
    // The sum 0.1 + 0.2 needs its 17 digits, since "0.3" would read back as a different double.
    void typedForms_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("typed");
        QTest::newRow("whole") << 1500.0 << QStringLiteral("1500");
        QTest::newRow("hundred thousand") << 100000.0 << QStringLiteral("100000");
        QTest::newRow("decimals") << -123.456 << QStringLiteral("-123.456");
        QTest::newRow("below one") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("smallest plain") << 0.0001 << QStringLiteral("0.0001");
        QTest::newRow("below 1E-04") << 0.00001 << QStringLiteral("1E-05");
        QTest::newRow("largest plain") << 999999999999999.0 << QStringLiteral("999999999999999");
        QTest::newRow("1E+15") << 1e15 << QStringLiteral("1E+15");
        QTest::newRow("all digits kept") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
        QTest::newRow("huge") << -1.5e300 << QStringLiteral("-1.5E+300");
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    }
    void typedForms()
    {
        QFETCH(double, value);
        QFETCH(QString, typed);
        // With a comma locale as default, the typed form must still use the point. A text such as
        // "-123,456" would stop at the comma and read back as -123.
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        // The exact text comparison is what pins the last digits, because QCOMPARE allows doubles
        // a small relative difference.
        QCOMPARE(mainwin::typedForm(value), typed);
        QCOMPARE(ruleReads(typed), value);
    }

    // Texts made of the characters that matter to the rule: the part the
    // diagnosis calls the number reads as the whole text does, and a text not
    // marked is that number with blanks only around it.
    void agreesWithTheRule()
    {
        // Digits, signs, exponent letters and blanks are mixed with "x" and the comma, which stop
        // a reading. The second 9 only makes that digit twice as likely.
        const QString alphabet = QStringLiteral("0123456789.+-eEdD ,\t\nx9");
        // The fixed seed gives the same texts on every run, so a failing text, printed by
        // qPrintable, comes up again.
        QRandomGenerator random(20261220);
        for (int n = 0; n < 20000; ++n) {
            QString text;
            // The bound is exclusive: lengths run from 0 to 8, so the empty text is covered too.
            const int length = random.bounded(9);
            for (int i = 0; i < length; ++i)
                text += alphabet[random.bounded(int(alphabet.size()))];
            const ReadingDiagnosis d = diagnoseReading(text);
            // The range is half-open, counted in QString positions, and may hold blanks: for "1
            // 5,3" it is 0 to 3, giving "1 5", which reads as 15 like the whole text.
            const QString number = text.mid(d.numberStart, d.numberEnd - d.numberStart);
            QVERIFY2(ruleReads(number) == ruleReads(text), qPrintable(text));
            // Stays true for a text of no characters, so the diagnosis must call both the empty
            // text and a blanks-only text empty.
            bool onlyBlanks = true;
            for (const QChar c : text)
                onlyBlanks = onlyBlanks && isSkipped(c);
            QCOMPARE(d.empty, onlyBlanks);
            // Refused texts are unmarked as well, so they are kept out of the promises checked
            // below.
            if (!d.marked() && !d.tooLarge) {
                QVERIFY2(!number.isEmpty(), qPrintable(text));
                // For " \t1.5\n " the number is positions 2 to 5, and what is left around it is
                // the two blanks before and the two after.
                const QString around = text.left(d.numberStart) + text.mid(d.numberEnd);
                for (const QChar c : around)
                    QVERIFY2(isSkipped(c), qPrintable(text));
                for (const QChar c : number)
                    QVERIFY2(!isSkipped(c), qPrintable(text));
            }
            if (d.stoppedAt) {
                // Blanks may lie between the number and the character that stopped the reading. In
                // "1.5 m" the "m" is at position 4, behind the blank at 3, so the blanks are
                // stepped over before comparing.
                qsizetype next = d.numberEnd;
                while (next < text.size() && isSkipped(text[next]))
                    ++next;
                // The position is checked only where a number was found, since otherwise there is
                // no end of a number to search from. The size test comes first to keep the index
                // inside the text.
                if (!d.noNumber)
                    QVERIFY2(next < text.size() && text[next].unicode() == *d.stoppedAt, qPrintable(text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReadingDiagnosis)
#include "test_reading_diagnosis.moc"
