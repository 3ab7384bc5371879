// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/program_icon.h"
#include "graph_window/accessible_factory.h"
#include "main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // --pdf, --texte, --help, --version (or a wrong argument): no window.
    if (cli::wantsCommandLine(argc, argv))
        return cli::runWithoutWindow(argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // the button and frame colours show in every theme
    QApplication::setDesktopFileName(QStringLiteral(POUDUCIEL_APP_ID));
    QApplication::setWindowIcon(builtInIcon());
    graph::installAccessibleFactory();  // after the application object, so that it comes first
    Form1 form;
    useThemeIconAfterFirstPaint(form);
    form.show();
    return app.exec();
}
