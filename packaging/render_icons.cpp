// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon into the PNG files of the sizes given, one
// folder per size as in the hicolor icon theme (DIR/16x16/NAME.png ...), by
// Qt's own SVG engine. Run by the icon_renderings target when the SVG
// changes; the renderings are kept in the source tree, and the icon test
// checks that they still match the SVG.
//   render_icons ICON.svg DIR SIZE...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    QTextStream err(stderr);
    if (args.size() < 4) {
        err << "usage: render_icons ICON.svg DIR SIZE...\n";
        return 2;
    }
    const QIcon icon(args[1]);
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (const QString& text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        const QString folder = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
        if (!ok || size <= 0 || image.size() != QSize(size, size) || !QDir().mkpath(folder)
            || !image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            err << "render_icons: cannot render " << args[1] << " at " << text << " pixels into " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
