// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/pdf_file.h"

#include "sheet/save_error.h"
#include "sheet/sheet_painter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace sheet {

// Paints the sheet through a PDF writer into a QSaveFile and commits it only if painting
// succeeded. A failure to open, paint or commit returns a message made from the file's error code.
QString writeSheetPdf(const QString& path, const Content& content, const graph::RetainedDrawing& drawing)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailureMessage(path, file.error());
    bool painted = false;
    {
        // The writer finishes the file when it is destroyed, before the commit.
        QPdfWriter writer(&file);
        // Set before painting starts, because paintSheetPage takes its area from the writer's size
        // within these margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 10, 15, 10), QPageLayout::Millimeter));
        writer.setTitle(content.title);
        writer.setCreator(content.programName + QLatin1Char(' ') + content.version);
        painted = paintSheetPage(writer, content, drawing);
    }
    if (!painted) {
        // Read before cancelWriting, which sets an error of its own. Painting can also fail with
        // no file error; that is then told as a write error.
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return saveFailureMessage(path, error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    if (!file.commit())
        return saveFailureMessage(path, file.error());
    return {};
}

}  // namespace sheet
