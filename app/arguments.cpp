// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/arguments.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace cli {

namespace {

// Qt's documented options for every application (QGuiApplication, QApplication
// and the X11 platform), by name without dashes: Qt takes one dash or two.
constexpr std::array<const char*, 15> kQtValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
    "geometry", "name", "title", "style", "stylesheet",
};
// These take no value: withoutQtOptions drops the one argument and keeps the next. An option moved
// between the two lists would swallow or leave behind its neighbour.
constexpr std::array<const char*, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes, or empty when it is not an option.
QString optionName(const QString& argument)
{
    // Two dashes are tested first, since "--pdf" also starts with one dash and would otherwise
    // give "-pdf".
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2);
    if (argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    // A plain argument gives the empty name, as do "-" and "--" alone; no list holds an empty
    // name, so none of them is taken for Qt's.
    return {};
}

// Exact, case-sensitive comparison; the size is deduced, so that both lists can be passed.
template <std::size_t n>
bool among(const std::array<const char*, n>& names, const QString& name)
{
    for (const char* known : names)
        if (name == QLatin1String(known))
            return true;
    return false;
}

bool isNegativeNumber(const QString& argument)
{
    // Only the first two characters count: "-6", "-.5" and "-6abc" match, "-h" and "--pdf" do not.
    // Static, so the expression is built once.
    static const QRegularExpression negative(QStringLiteral("^-[0-9.]"));
    return negative.match(argument).hasMatch();
}

// Marks a number that looks like an option, so the parser takes it as a
// positional argument; a private-use character no one types.
const QChar kNumberMark(0xE000);

}  // namespace

// Copies the arguments in order, leaving out Qt's. The program's name at index 0 is kept whatever
// it looks like, hence the i > 0 in each test.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString name = optionName(arguments[i]);
        if (i > 0 && among(kQtValueOptions, name)) {
            // With "prog -style fusion --texte", i goes from 1 to 2 here and to 3 by the loop, so
            // "fusion" is never seen as a number. When the option comes last, i passes the end and
            // the loop stops.
            ++i;  // and its value
            continue;
        }
        // "-style=fusion" is Qt's too.
        if (i > 0 && among(kQtValueOptions, name.section(QLatin1Char('='), 0, 0)) && name.contains(QLatin1Char('=')))
            continue;
        if (i > 0 && among(kQtFlags, name))
            continue;
        kept.append(arguments[i]);
    }
    return kept;
}

bool platformChosen(const QStringList& arguments)
{
    // A variable that is set but empty counts as no choice.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (optionName(arguments[i]) == QLatin1String("platform"))
            return true;
    return false;
}

// The checks run in a fixed order and the first problem found is the one told. Past the first
// test, each return sets an action other than Window, which wantsCommandLine relies on.
Request parseArguments(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return {};

    QCommandLineParser parser;
    // Naming a value makes the parser expect one after --pdf; the other three are plain flags. The
    // description is empty because helpText writes the help itself.
    const QCommandLineOption pdf(QStringLiteral("pdf"), QString(), QStringLiteral("FICHIER.pdf"));
    const QCommandLineOption text(QStringLiteral("texte"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({pdf, text, help, version});

    QStringList marked;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // What follows --pdf is its value even when it looks like a number: in "--pdf -6.pdf" the
        // file name must not receive the mark, which is taken off positional arguments only.
        const bool valueOfPdf = i > 0 && arguments[i - 1] == QLatin1String("--pdf");
        marked.append(i > 0 && !valueOfPdf && isNegativeNumber(arguments[i]) ? kNumberMark + arguments[i]
                                                                              : arguments[i]);
    }
    // parse() only reports failure, where process() would print its own message and end the
    // program; the messages and exit status stay with run.
    const bool parsed = parser.parse(marked);

    Request request;
    // Fills the shared request and returns a copy of it, so numbers already collected stay in it
    // beside the problem.
    auto wrong = [&](const QString& problem) {
        request.action = Action::WrongUsage;
        request.problem = problem;
        return request;
    };
    // Asked for help, one gets it, whatever else is on the line.
    if (parser.isSet(help) || parser.isSet(version)) {
        // Help wins when both are asked for.
        request.action = parser.isSet(help) ? Action::Help : Action::Version;
        return request;
    }
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            QStringList shown;
            for (const QString& name : unknown) {
                // The parser gives unknown names without dashes, so the typed form is looked up
                // again. "--foo=3" is reported as foo and shown as "--foo"; "-xy" is read as two
                // short options and shown as "-x, -y".
                const QString asLong = QStringLiteral("--") + name;
                const bool typedLong = std::any_of(arguments.begin(), arguments.end(), [&](const QString& a) {
                    return a == asLong || a.startsWith(asLong + QLatin1Char('='));
                });
                shown.append(typedLong ? asLong : QStringLiteral("-") + name);
            }
            return wrong((shown.size() == 1 ? QStringLiteral("option inconnue : ") : QStringLiteral("options inconnues : "))
                         + shown.join(QStringLiteral(", ")));
        }
        return wrong(QStringLiteral("il manque le nom du fichier après --pdf"));
    }

    // A copy of each argument, since the mark is removed from it: "-6" was parsed behind the mark
    // and comes out as "-6" again. Nothing checks here that the text is a number; "abc" is kept
    // too.
    for (QString number : parser.positionalArguments()) {
        if (number.startsWith(kNumberMark))
            number.remove(0, 1);
        request.numbers.append(number);
    }
    const bool wantsPdf = parser.isSet(pdf);
    const bool wantsText = parser.isSet(text);
    if (wantsPdf && wantsText)
        return wrong(QStringLiteral("--pdf et --texte ne se demandent pas ensemble"));
    if (!wantsPdf && !wantsText)
        return wrong(QStringLiteral("indiquez --pdf FICHIER.pdf ou --texte"));
    // parser.value() would quietly take the last of several names, so a repeated --pdf is refused
    // instead.
    if (parser.values(pdf).size() > 1)
        return wrong(QStringLiteral("--pdf est donné plusieurs fois"));
    // Fewer numbers are fine, as fieldTexts completes them. More must stop here, because the
    // calculation uses each number's position as an index into kFieldsOnScreen.
    if (request.numbers.size() > kNumberCount)
        return wrong(QStringLiteral("%1 nombres donnés, le calcul en prend au plus %2")
                         .arg(request.numbers.size())
                         .arg(kNumberCount));
    if (wantsPdf) {
        request.pdfPath = parser.value(pdf);
        // Reached with "--pdf=" or an empty quoted argument: a value was given, so parsing
        // succeeded.
        if (request.pdfPath.isEmpty())
            return wrong(QStringLiteral("le nom du fichier après --pdf est vide"));
        request.action = Action::Pdf;
    } else {
        request.action = Action::Text;
    }
    return request;
}

}  // namespace cli
