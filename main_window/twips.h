#pragma once
// How the main window's controls are placed and dressed. The window was drawn
// in twips: 15 twips make one logical pixel, rounded half up, so that every
// box keeps the size it had at 96 dots per inch.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace mainwin {

// A control's box in the window (or its frame), in twips.
struct Twips {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr int px(int twips) { return (twips * 2 + 15) / 30; }

inline void place(QWidget* w, const Twips& box) { w->setGeometry(px(box.x), px(box.y), px(box.width), px(box.height)); }

// One colour of the widget's palette; the others stay as the style gives them.
inline void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = w->palette();
    palette.setColor(role, colour);
    w->setPalette(palette);
}

inline void setBackground(QWidget* w, const QColor& colour)
{
    setColour(w, QPalette::Window, colour);
    w->setAutoFillBackground(true);
}

inline QFont arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace mainwin
