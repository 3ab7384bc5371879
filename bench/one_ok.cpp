// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Both windows built on the offscreen platform, the six fields typed and OK
// clicked once, the diagram painted: what the program holds after one
// calculation, for /usr/bin/time -v to read its peak memory (bench/memory.sh).
//   one_ok GP pl pl1 d fc pa      the texts of E(0) .. E(5)
//   one_ok                        one bare window of the main window's size instead
#include "graph_window/form2.h"
#include "main_window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // as the program does
    if (argc == 1) {
        QWidget bare;
        bare.setFixedSize(683, 226);  // the main window's client area
        bare.show();
        return QTest::qWaitForWindowExposed(&bare) ? 0 : 1;
    }
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s [GP pl pl1 d fc pa]\n", argv[0]);
        return 2;
    }
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&form.graphWindow()))
        return 1;
    for (int i = 0; i < 6; ++i) {
        auto* const field = form.findChild<QLineEdit*>(QStringLiteral("E(%1)").arg(i));
        if (!field)
            return 1;
        field->setText(QString::fromLocal8Bit(argv[i + 1]));
    }
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QLabel* const result = form.findChild<QLabel*>(QStringLiteral("S(0)"));
    if (!result || result->text().isEmpty()) {
        std::fprintf(stderr, "no result shown\n");
        return 1;
    }
    std::printf("%zu primitives\n", form.graphWindow().drawing().primitives().size());
    return 0;
}
