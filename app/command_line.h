// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program without a window (arguments.h tells when): computes as the main
// window does, then writes the sheet or prints the copied results, and ends.
//
// Exit status: 0 done (help and version included); 1 wrong usage, said on
// standard error with the usage; 2 the calculation refused, the refusal's
// message on standard error and no file written; 3 the file could not be
// written, the French cause on standard error and nothing left behind. A
// number read otherwise than typed is told on standard error as the field's
// cue would tell it, and computed with.
#include "app/arguments.h"

class QTextStream;

namespace cli {

enum ExitStatus : int { kDone = 0, kWrongUsage = 1, kRefused = 2, kNotWritten = 3 };

// Whether these arguments (argv, the program first) ask for no window.
bool wantsCommandLine(int argc, const char* const* argv);

// Makes the application (on the offscreen platform unless one was chosen) and
// carries the request out; returns the exit status.
int runWithoutWindow(int& argc, char** argv);

// Carries out a request of the command line, given an application.
int run(const Request& request, QTextStream& out, QTextStream& err);

// The French help, and the usage lines that wrong usage repeats.
QString helpText();
QString usageText();

}  // namespace cli
