// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/twips.h"

#include <QString>
#include <QWidget>

namespace mainwin {

// Places widgets from twip boxes and sets their colours and fonts. Position and size are rounded
// separately: x 100 and width 100 give 7 and 7 pixels, ending at 14, though px(200) is 13.
void place(QWidget* w, const Twips& box) { w->setGeometry(px(box.x), px(box.y), px(box.width), px(box.height)); }

void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

void setBackground(QWidget* w, const QColor& colour)
{
    setColour(w, QPalette::Window, colour);
    // Without this, a plain child widget would not paint its Window colour.
    w->setAutoFillBackground(true);
}

QFont arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace mainwin
