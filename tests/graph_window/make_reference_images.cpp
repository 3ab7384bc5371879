// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writes the reference images of tests/support/reference_drawings.h into a
// folder (.reuse/dep5 gives their licence):
//   make_reference_images tests/data/reference_images
// Run it only when the painter is meant to change what it paints, and look at
// every image it changes before committing them.
#include "tests/support/reference_drawings.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const testsupport::ReferenceCase& c : testsupport::referenceCases()) {
        testsupport::TracedDrawing t;
        testsupport::drawCase(c, t);
        if (c.inputs && !t.accepted) {
            std::fprintf(stderr, "%s: the calculation refuses these inputs\n", qPrintable(c.name));
            return 1;
        }
        const QString path = folder.filePath(c.fileName());
        if (!testsupport::paintCase(c, t.drawing).save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
