// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/save_error.h"

#include <QDir>
#include <QFileInfo>

namespace sheet {

namespace {

// Turns a failed save into one French sentence. saveFailureMessage joins the path with the cause
// from saveFailureCause, which goes by the error code and, for open and write errors, also looks
// at the file system. Those looks come after the failure, so they tell the state found then.
QString quoted(const QString& text)
{
    return QStringLiteral("« ") + text + QStringLiteral(" »");
}

// Opening covers creating the temporary file beside the target.
QString openCause(const QFileInfo& file)
{
    const QFileInfo folder(file.absolutePath());
    // The order matters: a missing folder also fails isDir and isWritable, so testing those first
    // would give the wrong cause.
    if (!folder.exists())
        return QStringLiteral("le dossier %1 n'existe pas").arg(quoted(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        return QStringLiteral("%1 n'est pas un dossier").arg(quoted(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isWritable())
        return QStringLiteral("le dossier %1 est protégé en écriture")
            .arg(quoted(QDir::toNativeSeparators(folder.filePath())));
    return QStringLiteral("le fichier n'a pas pu être créé dans ce dossier");
}

}  // namespace

QString saveFailureCause(const QString& path, QFileDevice::FileError error)
{
    const QFileInfo file(path);
    switch (error) {
    case QFileDevice::OpenError:
        return openCause(file);
    case QFileDevice::WriteError:
        // QSaveFile reports a write error, not an open error, when the target is a folder or a
        // read-only file, hence these two tests here.
        if (file.isDir())
            return QStringLiteral("ce nom est celui d'un dossier");
        // isWritable is false for a missing file too; without the exists test, a full disk could
        // be told as a read-only file.
        if (file.exists() && !file.isWritable())
            return QStringLiteral("le fichier existant est protégé en écriture");
        return QStringLiteral("l'écriture a échoué ; le disque est peut-être plein");
    case QFileDevice::ResourceError:
        return QStringLiteral("le système manque de place ou de ressources (disque plein ?)");
    case QFileDevice::PermissionsError:
        return QStringLiteral("les droits d'accès ne le permettent pas");
    case QFileDevice::RenameError:
        return QStringLiteral("le fichier terminé n'a pas pu prendre son nom définitif");
    case QFileDevice::AbortError:
        return QStringLiteral("l'enregistrement a été interrompu");
    case QFileDevice::FatalError:
    case QFileDevice::ReadError:
    case QFileDevice::PositionError:
    case QFileDevice::ResizeError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
    case QFileDevice::TimeOutError:
        return QStringLiteral("une erreur d'entrée-sortie s'est produite");
    case QFileDevice::UnspecifiedError:
    // These two leave the switch for the general wording below, which also catches a value outside
    // the listed ones.
    case QFileDevice::NoError:
        break;
    }
    return QStringLiteral("une erreur inattendue s'est produite");
}

QString saveFailureMessage(const QString& path, QFileDevice::FileError error)
{
    // Both texts go in by a single arg call, so a path that itself contains "%2" is not filled
    // with the cause.
    return QStringLiteral("La fiche n'a pas pu être enregistrée dans %1 : %2.")
        .arg(quoted(QDir::toNativeSeparators(path)), saveFailureCause(path, error));
}

}  // namespace sheet
