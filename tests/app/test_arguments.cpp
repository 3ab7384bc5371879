// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line as the program reads it: what each argument list asks for,
// the numbers as typed, and the French words for a wrong one.
#include "app/arguments.h"

#include <QTest>

// Feeds the command-line parser argument lists and compares the request it gives back: action, PDF
// path, numbers as text, or the French message for a wrong list. Each data slot fills a table
// whose rows the slot of the same name then fetches one by one; registering cli::Action as a
// metatype lets it stand in a column. Two further tests cover the step before parsing: taking Qt's
// own options out of the list, and telling whether a display platform was chosen. The parser is
// called directly, so no process or window is started.
Q_DECLARE_METATYPE(cli::Action)

namespace {

// Puts a program name first, as in argv, then cuts the text at each space; an argument that itself
// holds a space has to be given as a list instead.
QStringList line(const QString& arguments)
{
    QStringList list{QStringLiteral("pouduciel-aile-avant")};
    // Splitting an empty text gives a list of one empty string, which would stand as an argument;
    // the test keeps line({}) to the program name alone.
    if (!arguments.isEmpty())
        list += arguments.split(QLatin1Char(' '));
    return list;
}

}  // namespace

class TestArguments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Numbers are expected as strings, exactly as typed: judging "12kg" or "1,50" is not the
    // parser's work.
    void requests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<cli::Action>("action");
        QTest::addColumn<QString>("pdfPath");
        QTest::addColumn<QStringList>("numbers");
        using cli::Action;
        const QStringList none;
        QTest::newRow("nothing: the window") << line({}) << Action::Window << QString() << none;
        QTest::newRow("text, defaults") << line(QStringLiteral("--texte")) << Action::Text << QString() << none;
        QTest::newRow("text, a negative load factor")
            << line(QStringLiteral("--texte 300 25 1.5 0.75 0.45 -6")) << Action::Text << QString()
            << QStringList{"300", "25", "1.5", "0.75", "0.45", "-6"};
        // A minus followed by a point and a digit, or by nothing at all, is kept as a number
        // rather than reported as an unknown option.
        QTest::newRow("a minus and a point") << line(QStringLiteral("--texte -.5 -")) << Action::Text << QString()
                                             << QStringList{"-.5", "-"};
        QTest::newRow("as typed") << line(QStringLiteral("--texte 1,50 12kg")) << Action::Text << QString()
                                  << QStringList{"1,50", "12kg"};
        QTest::newRow("numbers first") << line(QStringLiteral("350 --texte 30")) << Action::Text << QString()
                                       << QStringList{"350", "30"};
        QTest::newRow("pdf") << line(QStringLiteral("--pdf fiche.pdf")) << Action::Pdf << QStringLiteral("fiche.pdf")
                             << none;
        QTest::newRow("pdf with =") << line(QStringLiteral("--pdf=a/b.pdf 350 30")) << Action::Pdf
                                    << QStringLiteral("a/b.pdf") << QStringList{"350", "30"};
        // The argument after --pdf is its value even when it begins with a minus; the next one,
        // -2, is then read as a number.
        QTest::newRow("a file named like a number") << line(QStringLiteral("--pdf -1.pdf -2")) << Action::Pdf
                                                    << QStringLiteral("-1.pdf") << QStringList{"-2"};
        QTest::newRow("help") << line(QStringLiteral("--help")) << Action::Help << QString() << none;
        QTest::newRow("help, short") << line(QStringLiteral("-h")) << Action::Help << QString() << none;
        // This list holds an unknown option and seven numbers, each of which is wrong usage by
        // itself; --help still takes precedence.
        QTest::newRow("help wins") << line(QStringLiteral("--texte --inconnue 1 2 3 4 5 6 7 --help")) << Action::Help
                                   << QString() << none;
        QTest::newRow("version") << line(QStringLiteral("--version")) << Action::Version << QString() << none;
        QTest::newRow("version, short") << line(QStringLiteral("-v")) << Action::Version << QString() << none;
    }

    void requests()
    {
        QFETCH(QStringList, arguments);
        QFETCH(cli::Action, action);
        QFETCH(QString, pdfPath);
        QFETCH(QStringList, numbers);
        const cli::Request request = cli::parseArguments(arguments);
        // Compared first because a failed comparison ends the slot: an unexpected refusal is then
        // shown by its message, not just by a differing action.
        QCOMPARE(request.problem, QString());
        QCOMPARE(request.action, action);
        QCOMPARE(request.pdfPath, pdfPath);
        QCOMPARE(request.numbers, numbers);
    }

    // Messages are compared whole, so a change of wording in the parser has to be made here too.
    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("unknown long") << line(QStringLiteral("--texte --fichier")) << "option inconnue : --fichier";
        QTest::newRow("unknown short") << line(QStringLiteral("-x --texte")) << "option inconnue : -x";
        QTest::newRow("several") << line(QStringLiteral("--a --b")) << "options inconnues : --a, --b";
        // After the minus comes a letter, so the argument is read as a group of short options: -e5
        // gives -e and -5, and the plural message.
        QTest::newRow("a minus and a letter") << line(QStringLiteral("--texte -e5")) << "options inconnues : -e, -5";
        QTest::newRow("no file name") << line(QStringLiteral("--pdf")) << "il manque le nom du fichier après --pdf";
        QTest::newRow("an empty file name") << QStringList{"prog", "--pdf", ""}
                                            << "le nom du fichier après --pdf est vide";
        QTest::newRow("two files") << line(QStringLiteral("--pdf a.pdf --pdf b.pdf"))
                                   << "--pdf est donné plusieurs fois";
        QTest::newRow("both") << line(QStringLiteral("--pdf a.pdf --texte"))
                              << "--pdf et --texte ne se demandent pas ensemble";
        QTest::newRow("numbers alone") << line(QStringLiteral("300 25")) << "indiquez --pdf FICHIER.pdf ou --texte";
        // The -7 counts as the seventh number; it is not reported as an option.
        QTest::newRow("seven numbers") << line(QStringLiteral("--texte 1 2 3 4 5 6 -7"))
                                       << "7 nombres donnés, le calcul en prend au plus 6";
    }

    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        const cli::Request request = cli::parseArguments(arguments);
        QCOMPARE(request.action, cli::Action::WrongUsage);
        QCOMPARE(request.problem, problem);
    }

    // Qt takes its own options out of argv; the decision to open a window is
    // made on what it leaves.
    void qtOptions_data()
    {
        // Both lists keep the program name in front, so the removal must leave the first argument
        // in place.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("platform") << line(QStringLiteral("-platform offscreen --texte")) << line("--texte");
        QTest::newRow("two dashes") << line(QStringLiteral("--platform offscreen")) << line({});
        // Three forms in one row: -style carries its value after the equals sign, -reverse has
        // none, and -display takes the next argument, :1, away with it.
        QTest::newRow("style and flags") << line(QStringLiteral("-style=fusion -reverse --pdf x.pdf -display :1"))
                                         << line(QStringLiteral("--pdf x.pdf"));
        QTest::newRow("ours kept") << line(QStringLiteral("--texte -6 -h")) << line(QStringLiteral("--texte -6 -h"));
    }

    void qtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, kept);
        QCOMPARE(cli::withoutQtOptions(arguments), kept);
    }

    void platformChosen()
    {
        // A value inherited from the caller would make the first check fail. The variable is set
        // again below and stays set, so a slot added after this one would start with it.
        qunsetenv("QT_QPA_PLATFORM");
        QVERIFY(!cli::platformChosen(line(QStringLiteral("--texte"))));
        QVERIFY(cli::platformChosen(line(QStringLiteral("--texte -platform xcb"))));
        qputenv("QT_QPA_PLATFORM", "xcb");
        QVERIFY(cli::platformChosen(line(QStringLiteral("--texte"))));
    }
};

// Creates a QCoreApplication, which loads no platform plugin, so these tests run without a
// display.
QTEST_GUILESS_MAIN(TestArguments)
#include "test_arguments.moc"
