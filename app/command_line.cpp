// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "graph_window/retained_drawing.h"
#include "graph_window/trace.h"
#include "main_window/calculation.h"
#include "main_window/reading_diagnosis.h"
#include "main_window/results_text.h"
#include "main_window/sheet_content.h"
#include "sheet/pdf_file.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QTextStream>

#include <array>

namespace cli {

namespace {

// The numbers' names on the command line, in the order of the fields on screen.
constexpr std::array<const char*, kNumberCount> kNumberNames{"GP", "pa", "pl", "pl1", "d", "fc"};

// Reads argv directly because it is needed before an application object exists, when
// QCoreApplication::arguments() cannot be used yet.
QStringList argumentList(int argc, const char* const* argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

// The numbers given, then the window's defaults for those left out.
mainwin::FieldTexts fieldTexts(const QStringList& numbers)
{
    mainwin::FieldTexts texts = mainwin::defaultTexts();
    // The position on the command line is a position on screen, and kFieldsOnScreen turns it into
    // the field's own index in the texts. "400 30" thus replaces GP and pa and leaves the other
    // four at their defaults. The count must have passed the limit in parseArguments.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        texts[std::size_t(mainwin::kFieldsOnScreen[std::size_t(i)])] = numbers[i];
    return texts;
}

// Serves both Text and Pdf: the cues and the refusal are common to them, and only then do the two
// part. Results go to out, everything the user is warned of to err.
int calculate(const Request& request, QTextStream& out, QTextStream& err)
{
    const mainwin::FieldTexts texts = fieldTexts(request.numbers);
    // What the field's mark would tell, for each number given.
    for (qsizetype i = 0; i < request.numbers.size(); ++i) {
        const mainwin::Field field = mainwin::kFieldsOnScreen[std::size_t(i)];
        const QString cue = mainwin::readingCue(mainwin::diagnoseReading(texts[std::size_t(field)]));
        // An empty cue means there is nothing to tell. A cue is no failure: the calculation goes
        // on with the number as read, and the exit status does not change. Defaults filled in for
        // missing numbers are not diagnosed.
        if (!cue.isEmpty())
            err << mainwin::captioned(mainwin::inputRow(field).caption, cue) << '\n';
    }
    const mainwin::Calculation calculation = mainwin::calculate(texts);
    // Tested before either output is begun, so a refusal prints no results and never reaches the
    // PDF writer.
    if (calculation.refusal) {
        err << mainwin::refusalTitle() << " : " << calculation.refusal->text() << '\n';
        return kRefused;
    }
    if (request.action == Action::Text) {
        out << calculation.copyText;
        return kDone;
    }

    // A copy that can be changed, since the calculation is const. TRACE has to run before the
    // sheet is written, because it fills the drawing passed there; the text output needs no
    // drawing and has already returned.
    spar::SparRecord record = calculation.record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;
    graph::TRACE(record, VMIN, drawing);
    const QString problem = sheet::writeSheetPdf(
        request.pdfPath,
        mainwin::sheetContent(calculation.readings.value, calculation.results, record, QDateTime::currentDateTime()),
        drawing);
    // The writer returns an empty string on success, otherwise the message to show.
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return kNotWritten;
    }
    return kDone;
}

}  // namespace

bool wantsCommandLine(int argc, const char* const* argv)
{
    // Creates no application, so main can ask before choosing which kind to make. Qt's options are
    // taken out first: "-style fusion" alone leaves just the program's name, and the window still
    // opens.
    return parseArguments(withoutQtOptions(argumentList(argc, argv))).action != Action::Window;
}

int runWithoutWindow(int& argc, char** argv)
{
    // No window is shown: a display is not needed, nor asked for.
    if (!platformChosen(argumentList(argc, argv)))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable must be set
    // before. The application holds on to argc by reference and may shrink it as it removes its
    // own options, which is why argc is passed by reference.
    const QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Parsed anew from what Qt left, with the same filter as in wantsCommandLine. The streams are
    // flushed by their destructors once run has returned, before the application goes.
    return run(parseArguments(withoutQtOptions(QCoreApplication::arguments())), out, err);
}

// Writes only to the streams it is given, so a caller can collect the output in strings.
int run(const Request& request, QTextStream& out, QTextStream& err)
{
    switch (request.action) {
    case Action::Help:
        out << helpText();
        return kDone;
    case Action::Version:
        out << mainwin::programName() << ' ' << mainwin::programVersion() << '\n';
        return kDone;
    case Action::Text:
    case Action::Pdf:
        return calculate(request, out, err);
    case Action::WrongUsage:
    // Window has nothing to carry out here. main does not send it this way; if it comes, it ends
    // as wrong usage with whatever problem the request holds, empty by default.
    case Action::Window:
        break;
    }
    err << mainwin::programName() << " : " << request.problem << '\n'
        << usageText() << QStringLiteral("Voir « %1 --help ».\n").arg(mainwin::programName());
    return kWrongUsage;
}

QString usageText()
{
    const QString name = mainwin::programName();
    const QString numbers = QStringLiteral("[GP pa pl pl1 d fc]");
    // Both texts go into one arg() call, which replaces the markers in a single pass, so a percent
    // sign in the name would not be taken for a marker.
    return QStringLiteral("Utilisation : %1 --pdf FICHIER.pdf %2\n"
                          "              %1 --texte %2\n"
                          "              %1 --help | --version\n")
        .arg(name, numbers);
}

// Joins the usage lines, a fixed text, one line per number and a closing text. Captions and
// defaults come from the window's own rows, so they follow any change made there.
QString helpText()
{
    QString text = usageText();
    text += QStringLiteral(
        "\n"
        "Calcule le longeron de l'aile avant d'un Pou-du-Ciel, poutre continue sur quatre appuis.\n"
        "Sans argument, le programme ouvre sa fenêtre. Avec --pdf ou --texte, il calcule sans\n"
        "fenêtre et sans écran, puis s'arrête.\n"
        "\n"
        "Options :\n"
        "  --pdf FICHIER.pdf  écrit la fiche de calcul (une page A4) dans FICHIER.pdf\n"
        "  --texte            écrit sur la sortie standard les seize lignes que copie la fenêtre\n"
        "  -h, --help         affiche cette aide\n"
        "  -v, --version      affiche le nom et la version du programme\n"
        "\n"
        "Nombres, dans l'ordre des champs de la fenêtre ; ceux qui manquent prennent la valeur\n"
        "de la fenêtre au démarrage :\n");
    // The same i indexes both arrays, so kNumberNames must keep the order of kFieldsOnScreen, or a
    // name would stand beside another field's caption.
    for (std::size_t i = 0; i < kNumberNames.size(); ++i) {
        const mainwin::InputRow& row = mainwin::inputRow(mainwin::kFieldsOnScreen[i]);
        // The width of -5 pads on the right: "GP" gets three spaces and "pl1" two, which lines the
        // captions up.
        text += QStringLiteral("  %1 %2 (%3)\n")
                    .arg(QLatin1String(kNumberNames[i]), -5)
                    .arg(row.caption.toString(), row.defaultText.toString());
    }
    // The exit codes are spelled out in this text, so a change to ExitStatus has to be made here
    // too.
    text += QStringLiteral(
        "Ils sont lus comme dans les champs : le séparateur décimal est le point, et la lecture\n"
        "s'arrête au premier caractère qui ne peut pas continuer le nombre (1,50 se lit 1) ;\n"
        "un nombre lu autrement qu'écrit est signalé sur la sortie d'erreur. Un argument fait\n"
        "d'un signe moins suivi d'un chiffre ou d'un point est un nombre (-6), pas une option.\n"
        "\n"
        "Code de sortie : 0 fait ; 1 mauvais usage ; 2 calcul impossible (aucun fichier écrit) ;\n"
        "3 fichier impossible à écrire (rien n'est laissé).\n");
    return text;
}

}  // namespace cli
