// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program run from the command line, as a script or a person at a terminal
// runs it: with no display and no platform chosen, its exit status, what it
// writes on standard output and standard error, and what it leaves in the
// folder it was asked to write to.
#include "tests/sheet/pdf_tools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Starts the built program as a child process and checks what a caller can observe: exit status,
// both output streams and the files left behind. Each test goes through run(), which prepares a
// bare environment, applies optional limits between fork and exec, and returns the result as a
// Run. The expected statuses are 0 for success, 1 for wrong usage, 2 for a refused calculation and
// 3 for a sheet that could not be saved. Tests that write files work in a temporary folder of
// their own and list it afterwards, so a stray file is noticed too.
const QString kProgram = QStringLiteral(POUDUCIEL_PROGRAM_FILE);
const QString kVersion = QStringLiteral(POUDUCIEL_VERSION);

// How the child runs beyond its arguments.
enum Limit { None = 0, AsAnotherUser = 1, SmallFiles = 2 };

struct Run {
    // Stays -1 when the child did not start, ran too long or was killed by a signal, a value that
    // no test expects.
    int status = -1;
    QString out;
    QString err;
};

// A session's run-time folder, as a terminal has one.
const QTemporaryDir& runtimeFolder()
{
    // Created at the first call and shared by the later runs of this test process; it is deleted
    // when the process ends.
    static const QTemporaryDir folder;
    return folder;
}

// Without a display, a platform or a locale of the caller's.
QProcessEnvironment bareEnvironment(const QString& locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_NUMERIC", "LC_TIME"})
        env.remove(QString::fromLatin1(name));
    // LC_ALL takes precedence over LANG and the separate LC_ variables, so LANG can stay in the
    // environment without changing the outcome.
    env.insert(QStringLiteral("LC_ALL"), locale);
    // Qt may write a warning on standard error when this variable is not set, and several tests
    // compare standard error in full.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder().path());
    return env;
}

// The limits are flags, combined with a bitwise or. An empty folder leaves the child in the test's
// own working directory.
Run run(const QStringList& arguments, int limits = None, const QString& locale = QStringLiteral("C.UTF-8"),
        const QString& folder = QString())
{
    QProcess process;
    process.setProcessEnvironment(bareEnvironment(locale));
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.setChildProcessModifier([limits] {
        // Between fork and exec: system calls only.
        if (limits & SmallFiles) {
            // An ignored signal stays ignored across exec. With the default action the child would
            // be killed at the limit, and the Run would hold -1 instead of the program's own
            // status.
            std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails, as on a full disk
            rlimit small{};
            // Read first so that the hard limit is kept and just the soft one is lowered, to 2000
            // bytes. The limit concerns files, not the pipes that carry the child's output.
            getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = 2000;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        // Permissions hold for everyone but root.
        if ((limits & AsAnotherUser) && geteuid() == 0) {
            // The order matters: groups can be changed only while the process is still root, so
            // setuid comes last. When the tests are not run by root this block is skipped, and the
            // caller's own permissions already apply.
            setgroups(0, nullptr);
            // Stops rather than run the program as root, for whom the permission tests would mean
            // nothing. The caller then sees status 125, which matches no expected status. _exit is
            // used because the forked copy must not run the parent's exit handlers.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(125);
        }
    });
    process.start(kProgram, arguments);
    Run result;
    // False also when the program could not be started. On this early return the destructor of
    // QProcess kills a child that is still running after the 60 seconds.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Hidden and system entries are included so that a temporary file left by a failed save would
// show. QDir sorts by name by default, which the comparisons with a fixed list rely on.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The sixteen lines of the copy for the defaults.
QString defaultsText(const QString& point)
{
    // The results agree with one another: the half-span is 1.5 + 0.75 + 0.45 = 2.7, the reaction
    // at the strut is -458.3 - 626.7 = -1085, and at the cabane 397.5 - 137.5 = 260. Changing one
    // default means working out the results again.
    QString text = QStringLiteral(
        "POU-DU-CIEL - AILE AVANT - Quarvel, version %1\n"
        "Masse totale de l'avion en ordre de vol (kg) : 300\n"
        "Masse de l'aile faisant l'objet du calcul (kg) : 25\n"
        "Distance entre centre d'arrondi et attache de hauban (m) : 1.5\n"
        "Distance entre attache de hauban et attache de cabane (m) : 0.75\n"
        "Distance entre attache de cabane et axe du fuselage (m) : 0.45\n"
        "Facteur de charge demandé à la rupture : 6\n"
        "Demi-envergure utile (m) : 2.7\n"
        "Moment Fléchissant sur attache de hauban (mkg) : -343.7\n"
        "Moment Fléchissant sur attache de cabane (mkg) : 40.4\n"
        "Effort Tranchant s/attache de hauban EXT. (kg) : -458.3\n"
        "Effort Tranchant s/attache de hauban INT. (kg) : 626.7\n"
        "Effort Tranchant s/attache de cabane EXT. (kg) : 397.5\n"
        "Effort Tranchant s/attache de cabane INT. (kg) : 137.5\n"
        "Réaction d'Appui s/attache de hauban (kg) : -1085\n"
        "Réaction d'Appui s/attache de cabane (kg) : 260\n");
    // The numbers' separators, not the heading's version nor "EXT.".
    QStringList lines = text.split(QLatin1Char('\n'));
    // A digit is required on both sides and put back by the replacement: with a comma, -343.7
    // becomes -343,7, while whole numbers such as -1085 stay as they are.
    static const QRegularExpression decimals(QStringLiteral("(\\d)\\.(\\d)"));
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i].replace(decimals, QStringLiteral("\\1") + point + QStringLiteral("\\2"));
    // The text ends with a line break, so the split gave a last empty entry and the join restores
    // that break. The version goes in after the replacement, which therefore cannot touch its
    // points.
    return lines.join(QLatin1Char('\n')).arg(kVersion);
}

// Gives the order of the numbers on the command line, where fc comes last; in spar::Inputs it is
// the third member. Help and the wrong-usage message are both expected to contain this line.
const QString kUsageLine = QStringLiteral("Utilisation : pouduciel-aile-avant --pdf FICHIER.pdf [GP pa pl pl1 d fc]");

}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("defaults") << QStringList{"--texte"} << "C.UTF-8" << defaultsText(QStringLiteral("."));
        // The 1.50 typed here is expected back as 1.5: the copy prints the value read, not the
        // text of the argument.
        QTest::newRow("defaults typed") << QStringList{"--texte", "300", "25", "1.50", "0.75", "0.45", "6"}
                                        << "C.UTF-8" << defaultsText(QStringLiteral("."));
        QTest::newRow("comma locale") << QStringList{"--texte"} << "fr_FR.UTF-8" << defaultsText(QStringLiteral(","));
    }

    void text()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const Run r = run(arguments, None, locale);
        // Standard error is compared before the status, so that a failure shows what the program
        // complained about.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, expected);
        QCOMPARE(r.out.count(QLatin1Char('\n')), 16);
    }

    // A negative number is a number; "1,50" reads as 1, and standard error
    // says so as the field's mark would.
    void numbersAsTheFieldsReadThem()
    {
        // With the load factor's sign reversed the moment keeps its size and changes sign: -343.7
        // at 6 becomes 343.7 at -6.
        const Run negative = run({"--texte", "300", "25", "1.5", "0.75", "0.45", "-6"});
        QCOMPARE(negative.status, 0);
        QCOMPARE(negative.err, QString());
        QVERIFY(negative.out.contains(QStringLiteral("Facteur de charge demandé à la rupture : -6\n")));
        QVERIFY(negative.out.contains(QStringLiteral("Moment Fléchissant sur attache de hauban (mkg) : 343.7\n")));

        // The last three numbers are left out and take their defaults. A doubtful number is
        // reported but still used, hence status 0 with a distance of 1.
        const Run comma = run({"--texte", "300", "25", "1,50"});
        QCOMPARE(comma.status, 0);
        QVERIFY(comma.out.contains(QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : 1\n")));
        QCOMPARE(comma.err, QStringLiteral("Distance entre centre d'arrondi et attache de hauban (m) : Lu comme 1 : la "
                                           "virgule arrête la lecture (le séparateur décimal est le point)\n"));

        // Blanks around a number are no cue; an empty argument is.
        const Run blanks = run({"--texte", " 300 ", ""});
        QCOMPARE(blanks.status, 0);
        // Compared in full, so the blanks around 300 must cause no line of their own. The empty
        // argument is read as 0 and does not fall back to the default of 25.
        QCOMPARE(blanks.err, QStringLiteral("Masse de l'aile faisant l'objet du calcul (kg) : Lu comme 0 : champ vide\n"));
    }

    void helpAndVersion()
    {
        const Run version = run({"--version"});
        QCOMPARE(version.status, 0);
        // The whole output is one line, name and version, which a script can read without
        // filtering.
        QCOMPARE(version.out, QStringLiteral("pouduciel-aile-avant %1\n").arg(kVersion));
        const Run help = run({"--help"});
        QCOMPARE(help.status, 0);
        QCOMPARE(help.err, QString());
        // Help is checked by fragments, so its layout can change as long as these parts remain; a
        // failure prints the whole help text.
        for (const QString& part : {kUsageLine, QStringLiteral("--texte"), QStringLiteral("-h, --help"),
                                    QStringLiteral("-v, --version"),
                                    QStringLiteral("Masse totale de l'avion en ordre de vol (kg)"),
                                    QStringLiteral("Code de sortie")})
            QVERIFY2(help.out.contains(part), qPrintable(part + QStringLiteral(" not in\n") + help.out));
    }

    // The exit statuses, and the folder after each: the file, or nothing.
    void statuses_data()
    {
        QTest::addColumn<QStringList>("arguments");  // %1: the folder
        // A plain int, since flags may be combined; hence the int(...) casts in the rows.
        QTest::addColumn<int>("limits");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");  // a part of it; %1 the folder
        QTest::addColumn<QStringList>("left");
        const QStringList nothing;
        // An empty err is contained in whatever text the program writes, so for the successful
        // rows it sets no condition on standard error.
        QTest::newRow("done") << QStringList{"--pdf", "%1/fiche.pdf"} << int(None) << 0 << QString()
                              << QStringList{"fiche.pdf"};
        QTest::newRow("done, another wing") << QStringList{"--pdf", "%1/fiche.pdf", "350", "30", "1.6", "0.85", "0.5", "5.7"}
                                            << int(None) << 0 << QString() << QStringList{"fiche.pdf"};
        // The sheet's path is valid here, yet no file may appear: the arguments have to be judged
        // before the sheet is opened. The message is followed directly by the usage line.
        QTest::newRow("wrong usage") << QStringList{"--pdf", "%1/fiche.pdf", "--fichier"} << int(None) << 1
                                     << "pouduciel-aile-avant : option inconnue : --fichier\n" + kUsageLine << nothing;
        QTest::newRow("wrong usage, numbers alone") << QStringList{"300", "25"} << int(None) << 1
                                                    << "indiquez --pdf FICHIER.pdf ou --texte" << nothing;
        // The fourth number is pl1, the inner span. At zero the calculation is refused, since the
        // shear inboard of the strut attachment divides by it, and no sheet is written.
        QTest::newRow("refused") << QStringList{"--pdf", "%1/fiche.pdf", "300", "25", "1.5", "0"} << int(None) << 2
                                 << QStringLiteral("La distance entre attache de hauban et attache de cabane est nulle")
                                 << nothing;
        // 1e999 is beyond the largest double, about 1.8e308. The argument list itself is well
        // formed, so the status is 2 and not 1.
        QTest::newRow("refused, too large") << QStringList{"--texte", "1e999"} << int(None) << 2
                                            << QStringLiteral("Le nombre saisi est trop grand pour être calculé.")
                                            << nothing;
        // The marker stands three times in arguments and message together; arg() replaces each
        // occurrence of %1 within a string, so both mentions in the message become the real
        // folder.
        QTest::newRow("missing folder") << QStringList{"--pdf", "%1/absent/fiche.pdf"} << int(None) << 3
                                        << QStringLiteral("La fiche n'a pas pu être enregistrée dans "
                                                          "« %1/absent/fiche.pdf » : le dossier « %1/absent » "
                                                          "n'existe pas.")
                                        << nothing;
        // The folder named lecture is made by statuses() for each row. Root could write to it in
        // spite of its mode, hence the change of user.
        QTest::newRow("read-only folder") << QStringList{"--pdf", "%1/lecture/fiche.pdf"} << int(AsAnotherUser) << 3
                                          << QStringLiteral("le dossier « %1/lecture » est protégé en écriture.")
                                          << nothing;
        // The sheet is larger than the 2000 bytes allowed, so writing starts and then fails. The
        // empty list requires that the partial file be gone as well.
        QTest::newRow("full disk") << QStringList{"--pdf", "%1/fiche.pdf"} << int(SmallFiles) << 3
                                   << QStringLiteral("l'écriture a échoué ; le disque est peut-être plein.")
                                   << nothing;
    }

    void statuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, limits);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QStringList, left);
        // Made anew for each row, so a file from one row cannot satisfy the next. QTemporaryDir
        // gives access to its owner alone, which is why the permissions are widened before another
        // user writes there.
        QTemporaryDir dir;
        // Open to another user, but for a read-only folder inside.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
        const QString readOnly = dir.filePath(QStringLiteral("lecture"));
        QVERIFY(QDir().mkdir(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        // The marker is looked for first because arg() prints a warning when a string has none.
        for (QString& a : arguments)
            a = a.contains(QLatin1String("%1")) ? a.arg(dir.path()) : a;

        const Run r = run(arguments, limits);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(err.contains(QLatin1String("%1")) ? err.arg(dir.path()) : err), qPrintable(r.err));
        // A failed run must leave standard output empty, so that a script which captures it does
        // not take a message for results.
        if (status != 0)
            QCOMPARE(r.out, QString());
        // The folder lecture is present in each row and sorts after fiche.pdf, so it is appended
        // to the expected list.
        QCOMPARE(entries(dir.path()), left + QStringList{QStringLiteral("lecture")});
        QCOMPARE(entries(readOnly), QStringList());
        // A file by that name is not enough: it has to be readable as a PDF of one page.
        if (!left.isEmpty())
            QCOMPARE(testpdf::info(dir.filePath(left.front()), QStringLiteral("Pages")), QStringLiteral("1"));
    }

    // The sheet written from the command line follows the locale as the window does.
    void sheetUnderACommaLocale()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        // The locale changes the decimal sign of the sheet, not the arguments; none are given here
        // beyond the path, so the default values are used.
        const Run r = run({"--pdf", path}, None, QStringLiteral("fr_FR.UTF-8"));
        QCOMPARE(r.status, 0);
        const std::optional<QString> text = testpdf::text(path);
        QVERIFY(text);
        const QStringList lines = testpdf::lines(*text);
        // Each text may be any part of a line. The strut attachment lies at 0.45 + 0.75 = 1.20 m
        // from the fuselage axis, printed with two decimals where the distances above have one.
        for (const QString& line : {QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel"),
                                    QStringLiteral("Distance entre centre d'arrondi et attache de hauban 1,5 m"),
                                    QStringLiteral("Demi-envergure utile 2,7 m"),
                                    QStringLiteral("Moment Fléchissant sur attache de hauban -343,7 mkg"),
                                    QStringLiteral("Attache de hauban : x = 1,20 m"),
                                    QStringLiteral("version ") + kVersion})
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(line); }),
                     qPrintable(line + QStringLiteral("\n--- not in ---\n") + *text));
    }

    // A read-only file stays as it was.
    void readOnlyFileKept()
    {
        QTemporaryDir dir;
        // Others may enter and read the folder but not write in it. Without root the child is the
        // folder's owner and can write there, so the refusal then has to come from the mode of the
        // file itself.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther));
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the sheet filed last year");
        old.close();
        // Set after the text is written and the file closed. Replacing a file by renaming another
        // over it needs write access to the folder, not to the file, so this mode does not by
        // itself prevent such a replacement.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
        const Run r = run({"--pdf", path}, AsAnotherUser);
        QCOMPARE(r.status, 3);
        QVERIFY2(r.err.contains(QStringLiteral("le fichier existant est protégé en écriture")), qPrintable(r.err));
        // The old sheet must be the sole entry, so a temporary file left beside it fails the test.
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("fiche.pdf")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the sheet filed last year"));
    }
};

// The test process needs no display either; the program under test runs as a separate process with
// an application object of its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
