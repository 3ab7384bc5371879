// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/input_fields.h"

#include "main_window/form1_table.h"

namespace mainwin {

QString fieldCaption(Field field) { return inputRow(field).caption.toString(); }

}  // namespace mainwin
