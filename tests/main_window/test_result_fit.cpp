// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Result texts of growing length in a result box: each is shown whole, in a
// smaller size of the box's font if need be, or visibly shortened in exponent
// form; never cut at the box's edge. The outcome is checked apart from the code
// that decides it: measured again with integer font metrics, read back as a
// number, and rendered in a label of the box's size (this test also runs at a
// scale factor of 2).
#include "main_window/result_fit.h"
#include "main_window/result_format.h"
#include "tests/support/platform_lines.h"
#include "spar/spar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

using mainwin::fitResult;
using mainwin::FittedText;

namespace {

// The result boxes: 740 x 240 twips, in the main window's font.
constexpr int kBoxWidth = 49;
constexpr int kBoxHeight = 16;
const QColor kBoxColour(192, 255, 255);

QFont boxFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    return font;
}

// The nine results by their digits: ENV and RB are held in single precision.
struct Kind {
    const char* name;
    int digits;
    bool single;
};
constexpr Kind kKinds[] = {
    {"ENV", mainwin::kSingleDigits, true},  {"MA", mainwin::kDoubleDigits, false},
    {"MB", mainwin::kDoubleDigits, false},  {"TAe", mainwin::kDoubleDigits, false},
    {"TAi", mainwin::kDoubleDigits, false}, {"TBe", mainwin::kDoubleDigits, false},
    {"TBi", mainwin::kDoubleDigits, false}, {"RA", mainwin::kDoubleDigits, false},
    {"RB", mainwin::kSingleDigits, true},
};

double numberOf(QString text, const QString& separator)
{
    text.remove(QChar(0x2026));
    text.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        qFatal("not a number: %s", qPrintable(text));
    return value;
}

}  // namespace

class TestResultFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void growingTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        for (const char* locale : {"C", "fr_FR"}) {
            QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
            for (const Kind& kind : kKinds) {
                // One more digit before the separator at each step, both signs,
                // rounded and held as the calculation holds the kind.
                for (int e = 0; e <= 22; ++e) {
                    for (const double sign : {1.0, -1.0}) {
                        const double raw = sign * 1.2345678901234567 * std::pow(10.0, e);
                        const double value = kind.single ? double(float(spar::ARRONDI(raw))) : spar::ARRONDI(raw);
                        const QString text = mainwin::formatResult(value, kind.digits);
                        QTest::addRow("%s %s %+.0e", locale, kind.name, sign * std::pow(10.0, e))
                            << QString::fromLatin1(locale) << text;
                    }
                }
                QTest::addRow("%s %s huge", locale, kind.name)
                    << QString::fromLatin1(locale) << mainwin::formatResult(-9.87654321987654e300, kind.digits);
            }
            // Texts met as a new user, and nines that a rounding would carry.
            for (const double value : {-4.1250000536617E+17, 6.482143E+17, 7828431369.5, -1143541.3, 99999999.9,
                                       9.99999999999999E+16, -1e300, 100000000000000.0, 0.1, -458.3})
                QTest::addRow("%s %.15g", locale, value)
                    << QString::fromLatin1(locale) << mainwin::formatResult(value, mainwin::kDoubleDigits);
        }
        QLocale::setDefault(QLocale::c());
    }

    void growingTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        const QString separator = QLocale().decimalPoint();
        const FittedText fitted = fitResult(text, boxFont(), kBoxWidth);

        // The font: the box's, in a size between 6 pt and its own.
        QCOMPARE(fitted.font.family(), boxFont().family());
        QVERIFY(fitted.font.pointSizeF() >= 6);
        QVERIFY(fitted.font.pointSizeF() <= boxFont().pointSizeF());

        // The text shown ends before the box's last pixel column.
        const QFontMetrics metrics(fitted.font);
        QVERIFY2(metrics.horizontalAdvance(fitted.text) < kBoxWidth - 1, qPrintable(fitted.text));
        QVERIFY2(metrics.boundingRect(fitted.text).right() < kBoxWidth - 1, qPrintable(fitted.text));

        if (fitted.text == text) {
            QVERIFY(!fitted.shortened);
        } else {
            // Shortened: exponent form, sign kept, leading digits truncated.
            QCOMPARE(fitted.font.pointSizeF(), 6.0);
            const QRegularExpression form(QStringLiteral("^-?[1-9](%1[0-9]+)?\u2026?E[+-][0-9]{2,3}$")
                                              .arg(QRegularExpression::escape(separator)));
            QVERIFY2(form.match(fitted.text).hasMatch(), qPrintable(fitted.text));
            QCOMPARE(fitted.shortened, fitted.text.contains(QChar(0x2026)));
            const double full = numberOf(text, separator);
            const double shown = numberOf(fitted.text, separator);
            QCOMPARE(std::signbit(shown), std::signbit(full));
            const qsizetype mark = fitted.text.indexOf(QLatin1Char('E'));
            const qsizetype point = fitted.text.indexOf(separator);
            const int decimals = point < 0 ? 0 : int(mark - point - separator.size() - (fitted.shortened ? 1 : 0));
            const int exponent = fitted.text.mid(mark + 1).toInt();
            const double lastDigit = std::pow(10.0, exponent - decimals);
            QVERIFY2(std::abs(shown) <= std::abs(full) * (1 + 1e-15), qPrintable(fitted.text));
            QVERIFY2(std::abs(full) - std::abs(shown) < lastDigit * (1 + 1e-9), qPrintable(fitted.text));
            if (!fitted.shortened)
                QCOMPARE(shown, full);
        }

        // Rendered in a box of the result field's size: its last column (both
        // device pixels of it at scale 2) is untouched.
        QLabel box;
        box.setAutoFillBackground(true);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, kBoxColour);
        palette.setColor(QPalette::WindowText, Qt::black);
        box.setPalette(palette);
        box.setFont(fitted.font);
        box.setText(fitted.text);
        box.resize(kBoxWidth, kBoxHeight);
        const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int ratio = qRound(image.devicePixelRatio());
        QCOMPARE(image.width(), kBoxWidth * ratio);
        for (int x = image.width() - ratio; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                QVERIFY2(image.pixel(x, y) == kBoxColour.rgb(),
                         qPrintable(QStringLiteral("%1: ink at %2, %3").arg(fitted.text).arg(x).arg(y)));
    }

    // What a person sees of the texts from the cases that were cut.
    void shownTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownFromStart");
        QTest::newRow("fits") << QStringLiteral("-458.3") << QStringLiteral("-458.3");
        QTest::newRow("seven digits") << QStringLiteral("-1143541.3") << QStringLiteral("-1143541.3");
        QTest::newRow("overhang 1e15, moment") << QStringLiteral("-4.1250000536617E+17") << QStringLiteral("-4.1");
        QTest::newRow("overhang 1e15, half-span") << QStringLiteral("6.482143E+17") << QStringLiteral("6.4");
        QTest::newRow("inner span -1.35") << QStringLiteral("7828431369.5") << QStringLiteral("7.8");
    }
    void shownTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, shownFromStart);
        const FittedText fitted = fitResult(text, boxFont(), kBoxWidth);
        QVERIFY2(fitted.text.startsWith(shownFromStart), qPrintable(fitted.text));
        if (fitted.text != text) {
            QVERIFY(fitted.text.contains(QChar(0x2026)));
            QVERIFY2(fitted.text.endsWith(text.contains(QLatin1Char('E')) ? text.mid(text.indexOf(QLatin1Char('E')))
                                                                           : QStringLiteral("E+09")),
                     qPrintable(fitted.text));
        }
    }

    // A text that fits keeps the box's font; a long one takes a smaller size
    // before anything is shortened.
    void sizesBeforeShortening()
    {
        const FittedText plain = fitResult(QStringLiteral("626.7"), boxFont(), kBoxWidth);
        QCOMPARE(plain.text, QStringLiteral("626.7"));
        QCOMPARE(plain.font, boxFont());
        const FittedText smaller = fitResult(QStringLiteral("-1143541.3"), boxFont(), kBoxWidth);
        QCOMPARE(smaller.text, QStringLiteral("-1143541.3"));
        QVERIFY(smaller.font.pointSizeF() < boxFont().pointSizeF());
        // The largest such size: half a point more would not fit.
        QFont larger = smaller.font;
        larger.setPointSizeF(smaller.font.pointSizeF() + 0.5);
        QVERIFY(!mainwin::textFits(smaller.text, larger, kBoxWidth));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    TestResultFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_result_fit.moc"
