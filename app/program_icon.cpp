// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_icon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QWidget>

namespace {

const QString kAppId = QStringLiteral(POUDUCIEL_APP_ID);

// Once the watched window has painted: the theme's icon, if it has one.
class ThemeIconAfterFirstPaint final : public QObject {
public:
    explicit ThemeIconAfterFirstPaint(QWidget& window)
        : QObject(&window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, after this paint, and once its frame has gone to the
            // window system: that happens only when the event loop would
            // block, after every queued call.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QGuiApplication::sync();
                    const QIcon themed = QIcon::fromTheme(kAppId);
                    if (!themed.isNull())
                        QApplication::setWindowIcon(themed);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

QIcon builtInIcon()
{
    QIcon icon;
    // One folder per size, as in the hicolor theme: :/icons/16x16/ID.png ...
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        icon.addFile(sizes.filePath(size + QLatin1Char('/') + kAppId + QStringLiteral(".png")));
    return icon;
}

QIcon programIcon() { return QIcon::fromTheme(kAppId, builtInIcon()); }

void useThemeIconAfterFirstPaint(QWidget& window)
{
    new ThemeIconAfterFirstPaint(window);  // owned by the window
}
