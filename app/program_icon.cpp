// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

QString builtInIconPath() { return QStringLiteral(":/icons/" POUDUCIEL_APP_ID ".svg"); }

QIcon programIcon() { return QIcon::fromTheme(QStringLiteral(POUDUCIEL_APP_ID), QIcon(builtInIconPath())); }
