// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading rule (field text to number) and the display rule (number to
// result text), each under a point and a comma locale.
#include "main_window/number_reading.h"
#include "main_window/result_format.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>

using mainwin::formatResult;
using mainwin::readNumber;

class TestReadingDisplay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Puts back only Qt's default locale, after every data row. The C library's locale is put back
    // by reading() itself.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void reading_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // The texts are UTF-8 bytes. In the last row the literal is split before "5" because a hex
        // escape takes in every hex digit that follows, and would swallow it. "0x10" gives 0, as
        // the reading stops at "x" after the first digit, and "2e-x" gives 2, as an exponent
        // without digits is given up.
        const struct {
            const char* name;
            const char* text;
            double value;
        } rows[] = {
            {"plain", "300", 300},
            {"decimal point", "1.50", 1.5},
            {"comma stops", "1,50", 1},
            {"letters", "abc", 0},
            {"empty", "", 0},
            {"blanks only", " \t\n", 0},
            {"number then letters", "12kg", 12},
            {"leading blanks", "  0.75", 0.75},
            {"blanks inside", "1 2\t3\n.5", 123.5},
            {"negative", "-0.45", -0.45},
            {"plus sign", "+6", 6},
            {"sign blank digits", "- 2", -2},
            {"leading point", ".5", 0.5},
            {"trailing point", "5.", 5},
            {"lone point", ".", 0},
            {"lone sign", "-", 0},
            {"E exponent", "1.5E2", 150},
            {"e exponent", "25e-1", 2.5},
            {"D exponent", "3D2", 300},
            {"d exponent", "3d+2", 300},
            {"exponent without digits", "2e", 2},
            {"exponent sign without digits", "2e-x", 2},
            {"second point stops", "1.2.3", 1.2},
            {"carriage return stops", "4\r5", 4},
            {"too small reads as zero", "1e-999", 0},
            {"correct rounding", "0.1", 0.1},
            {"hex prefix is not a number", "0x10", 0},
            {"non-ASCII stops", "7\xc2\xa0" "5", 7},
        };
        // Both locales expect the same value, so "1,50" reads as 1 even where the comma is the
        // decimal sign.
        for (const char* locale : {"C", "fr_FR"})
            for (const auto& row : rows)
                QTest::addRow("%s %s", locale, row.name) << QString::fromLatin1(locale) << QString::fromUtf8(row.text) << row.value;
    }
    void reading()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        // The C library's locale is the user's in a running program; the rule
        // must not follow it.
        const bool haveLocale = std::setlocale(LC_ALL, locale == QLatin1String("C") ? "C" : "fr_FR.UTF-8") != nullptr;
        // From here until the reset both the C library's and Qt's locale are switched, and the
        // reading is done in between.
        QLocale::setDefault(QLocale(locale));
        const mainwin::NumberReading r = readNumber(text.toStdString());
        // Reset before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
        // leave the C locale switched for the rows that follow.
        std::setlocale(LC_ALL, "C");
        // Applies to "1e-999" too: a number too small becomes 0 and is not refused.
        QVERIFY(!r.tooLarge);
        QCOMPARE(r.value, expected);
        // When the locale is not available, setlocale returns null and changes nothing, so the row
        // still counts, but for the Qt locale only.
        if (!haveLocale && locale != QLatin1String("C"))
            qInfo("fr_FR.UTF-8 is not installed here; the Qt locale alone was switched");
    }

    // Every row exceeds the largest double, about 1.8E+308, by a different route: a plain
    // exponent, a negative number with D, 400 digits without any exponent, and an exponent too
    // long for a 64-bit integer.
    void tooLarge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("1e999") << QStringLiteral("1e999");
        QTest::newRow("negative") << QStringLiteral("-2.5D400");
        QTest::newRow("many digits") << QString(400, QLatin1Char('9'));
        QTest::newRow("huge exponent") << QStringLiteral("0.001e99999999999999999999");
    }
    // Only the flag is checked; the value that comes with it is left open here.
    void tooLarge()
    {
        QFETCH(QString, text);
        QVERIFY(readNumber(text.toStdString()).tooLarge);
    }

    // Values that start as float use 7 digits and doubles 15. The digits hide the float's
    // rounding: 2.7f widened to double is about 2.70000005, and 7 digits bring back 2.7. They also
    // set where exponent notation starts: 12345678 at 7 digits becomes 1.234568E+07, while
    // 1234567.8 at 15 stays plain. At the small end 0.0001 is plain and 0.00001 is not.
    void display_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("single 2.7") << double(2.7f) << 7 << "2.7" << "2,7";
        QTest::newRow("negative tenth") << -343.7 << 15 << "-343.7" << "-343,7";
        QTest::newRow("whole") << -1085.0 << 15 << "-1085" << "-1085";
        QTest::newRow("no grouping") << 1234567.8 << 15 << "1234567.8" << "1234567,8";
        QTest::newRow("single 260") << double(260.0f) << 7 << "260" << "260";
        QTest::newRow("below one") << 0.5 << 15 << "0.5" << "0,5";
        QTest::newRow("zero") << 0.0 << 15 << "0" << "0";
        QTest::newRow("negative zero") << -0.0 << 15 << "0" << "0";
        QTest::newRow("15 digits") << 0.1 + 0.2 << 15 << "0.3" << "0,3";
        QTest::newRow("single 0.9") << double(0.9f) << 7 << "0.9" << "0,9";
        QTest::newRow("single digits") << double(1234.5678f) << 7 << "1234.568" << "1234,568";
        QTest::newRow("largest plain") << 999999999999999.0 << 15 << "999999999999999" << "999999999999999";
        QTest::newRow("exponent from 1E+15") << 1e15 << 15 << "1E+15" << "1E+15";
        QTest::newRow("single exponent from 1E+07") << double(12345678.0f) << 7 << "1.234568E+07" << "1,234568E+07";
        QTest::newRow("small plain") << 0.0001 << 15 << "0.0001" << "0,0001";
        QTest::newRow("small exponent") << -0.00001 << 15 << "-1E-05" << "-1E-05";
    }
    // formatResult is given no locale, so it has to look up the default at each call. Switching
    // the default between two calls with the same value would expose one remembered from the
    // first.
    void display()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(formatResult(value, digits), point);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(formatResult(value, digits), comma);
    }
};

QTEST_GUILESS_MAIN(TestReadingDisplay)
#include "test_reading_display.moc"
