// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheet as a one-page A4 portrait PDF file, written safely: into a
// temporary file beside the target that takes the target's name only once it
// is complete (QSaveFile). On any failure, no file and no temporary file is
// left behind, and a file that stood at the path before is kept as it was.
#include "graph_window/retained_drawing.h"
#include "sheet/sheet_content.h"

#include <QString>

namespace sheet {

// Empty when written; otherwise the French message naming the file and the
// cause (saveFailureMessage).
QString writeSheetPdf(const QString& path, const Content& content, const graph::RetainedDrawing& drawing);

}  // namespace sheet
