// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF file as a reader gets it, through poppler-utils (scripts/deps.sh): its
// text (pdftotext), its page count, size and images (pdfinfo, pdfimages), and
// a page rendered to pixels (pdftoppm, without antialiasing, so that every
// pixel has one of the drawing's own colours). A missing tool or a failed run
// gives nothing and says why.
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtDebug>

#include <optional>

namespace testpdf {

inline std::optional<QByteArray> runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found: install poppler-utils (scripts/deps.sh)", qPrintable(tool));
        return std::nullopt;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The text with its layout kept (one table row a line).
inline std::optional<QString> text(const QString& pdf)
{
    const std::optional<QByteArray> out = runTool(QStringLiteral("pdftotext"),
                                                  {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                   QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!out)
        return std::nullopt;
    return QString::fromUtf8(*out);
}

// Each line with its runs of blanks made one space, and trimmed.
inline QStringList lines(const QString& text)
{
    QStringList result;
    for (const QString& line : text.split(QLatin1Char('\n')))
        result.append(line.simplified());
    return result;
}

// One field of pdfinfo ("Pages", "Page size").
inline std::optional<QString> info(const QString& pdf, const QString& field)
{
    const std::optional<QByteArray> out = runTool(QStringLiteral("pdfinfo"), {pdf});
    if (!out)
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(*out).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return std::nullopt;
}

// How many images the file holds (pdfimages -list: two heading lines, then one a line).
inline std::optional<int> imageCount(const QString& pdf)
{
    const std::optional<QByteArray> out = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!out)
        return std::nullopt;
    return int(QString::fromUtf8(*out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

inline QImage page(const QString& pdf, int dotsPerInch)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    if (!runTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-aa"), QStringLiteral("no"),
                  QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
                  QStringLiteral("-png"), pdf, prefix}))
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

}  // namespace testpdf
