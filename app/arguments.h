// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. Without arguments it opens its windows; with
//
//   --pdf FICHIER.pdf [GP pa pl pl1 d fc]   it writes the calculation sheet,
//   --texte [GP pa pl pl1 d fc]             it prints the copied results,
//   -h, --help / -v, --version              it tells how to use it, or its version,
//
// and then ends, showing no window and needing no display. Any other argument
// is wrong usage, told without a window too. The numbers come in the order of
// the main window's fields on screen, as typed (the window's reading rule reads
// them); an argument made of a minus sign and a digit or a point is a number
// (-6, -.5), never an option. Qt's own window options (-platform, -style…)
// are left to Qt.
#include <QString>
#include <QStringList>

namespace cli {

enum class Action { Window, Help, Version, Text, Pdf, WrongUsage };

struct Request {
    Action action = Action::Window;
    QString pdfPath;      // for Action::Pdf
    QStringList numbers;  // as typed, at most six
    QString problem;      // for Action::WrongUsage, in French
};

// The most numbers the calculation takes.
inline constexpr int kNumberCount = 6;

// `arguments` with the program first, as argv or QCoreApplication has them.
Request parseArguments(const QStringList& arguments);

// The arguments less Qt's own window options and their values, which Qt takes
// out of argv for itself when the application is made.
QStringList withoutQtOptions(const QStringList& arguments);

// Whether a platform plugin was chosen, on the command line or in QT_QPA_PLATFORM.
bool platformChosen(const QStringList& arguments);

}  // namespace cli
