// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/captioned_frame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The gap starts this far from the frame's left edge, and the caption this
// much further in, as the classic frames set it.
constexpr int kGapLeft = 6;
constexpr int kGapPadding = 2;

}  // namespace

CaptionedFrame::CaptionedFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

int CaptionedFrame::borderTop() const { return fontMetrics().height() / 2; }

QRect CaptionedFrame::captionGap() const
{
    const QFontMetrics metrics = fontMetrics();
    return {kGapLeft, 0, metrics.horizontalAdvance(title()) + 2 * kGapPadding, metrics.height()};
}

void CaptionedFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, borderTop(), 0, 0);
    frame.frameShape = QFrame::Box;
    frame.state |= QStyle::State_Sunken;  // the etched line of the classic frames
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);

    const QRect gap = captionGap();
    painter.fillRect(gap, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, gap.adjusted(kGapPadding, 0, -kGapPadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, palette(), isEnabled(), title(),
                          foregroundRole());
}
