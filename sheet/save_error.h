// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be written, in French, for a person: the file's
// errorString() is English and speaks of system calls. The cause comes from
// QFileDevice::error(), made precise by what the file system shows afterwards
// (a missing or read-only folder, an existing file that is read-only).
#include <QFileDevice>
#include <QString>

namespace sheet {

// "le dossier « /x » est protégé en écriture", without a full stop.
QString saveFailureCause(const QString& path, QFileDevice::FileError error);

// The whole message: « La fiche n'a pas pu être enregistrée dans « path » : cause. »
QString saveFailureMessage(const QString& path, QFileDevice::FileError error);

}  // namespace sheet
