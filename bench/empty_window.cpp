// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One empty window of the main window's size, and nothing else: what any Qt
// program of ours costs to bring its first frame on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(683, 226);  // the main window's client area
    window.show();
    return app.exec();
}
