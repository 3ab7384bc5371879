// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/form2.h"

#include "graph_window/diagram_painter.h"
#include "graph_window/user_mapping.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <span>
#include <vector>

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("GRAPHIQUE"));
    move(106, 351);     // the frame's corner
    resize(761, 401);   // the client area, inside the frame
    // The image covers every pixel: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The readout answers the pointer whichever window has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // Qt hands this to the platform when it creates the native window, at the
    // first show and at the first after a close. Every show is the program's
    // own (at start, before the main window shows, and on OK, typed in the
    // main window), never one the user asks for.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_drawing.setYieldHandler([this] { showDrawingSoFar(); });
}

void Form2::drawingChanged()
{
    render();
}

void Form2::showAgainIfClosedOrMinimised()
{
    if (!isVisible()) {
        show();
        return;
    }
    if (!isMinimized())
        return;
    // Restoring asks the window manager to map the window again, and openbox,
    // for one, gives the keyboard to a window it maps from its icon: it goes
    // back to the window that had it.
    QWidget* const active = QApplication::activeWindow();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (active && active != this)
        active->activateWindow();
}

void Form2::setStale(bool stale)
{
    if (stale == m_stale)
        return;
    m_stale = stale;
    update();
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

void Form2::setReadout(std::unique_ptr<const graph::Readout> readout)
{
    m_readout = std::move(readout);
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

QString Form2::readoutAt(QPoint pos) const
{
    if (!m_readout || !rect().contains(pos))
        return {};
    // The drawing's user width is the one its primitives are painted with.
    const graph::UserMapping mapping(m_drawing.userWidth(), m_drawing.userHeight(), size());
    const double x = mapping.x().toUser(pos.x());
    const double tolerance = std::abs(mapping.x().toUser(graph::kAttachmentPixels));
    const QString values = m_readout->textAt(x, tolerance);
    if (!m_stale)
        return values;
    return values.isEmpty() ? staleReadout() : staleReadout() + QLatin1Char('\n') + values;
}

bool Form2::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = readoutAt(help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Every abscissa of one column reads alike: leaving the column takes the
    // tooltip down, and the next rest of the pointer shows the new values.
    QToolTip::showText(help->globalPos(), text, this, QRect(help->pos().x(), 0, 1, height()));
    return true;
}

void Form2::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    // Qt clips this painter to the region being repainted.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
    if (m_stale) {
        QColor veil = graph::backgroundColour();
        veil.setAlphaF(0.6);
        painter.fillRect(rect(), veil);
    }
}

void Form2::resizeEvent(QResizeEvent*)
{
    render();
}

void Form2::showEvent(QShowEvent*)
{
    // The native window exists now, and is made anew after a close.
    if (QWindow* const window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &Form2::render, Qt::UniqueConnection);
    render();
}

void Form2::render()
{
    renderImage();
    update();
}

void Form2::renderImage()
{
    const qreal ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    const bool sameImage = !m_image.isNull() && m_image.size() == pixels
                           && m_image.devicePixelRatio() == ratio;
    const unsigned long long revision = m_drawing.revision();
    if (sameImage && revision == m_renderedRevision)
        return;
    if (pixels.isEmpty()) {
        m_image = QImage();
        return;
    }

    const std::vector<graph::Primitive>& primitives = m_drawing.primitives();
    // Every change raises the revision by at least one and only an addition
    // adds a primitive: when both grew alike, nothing was cleared since the
    // last rendering and only the newcomers need painting. While the drawing
    // routine yields, that keeps each showing to what it drew since the last.
    const bool onlyAdded = sameImage && primitives.size() >= m_renderedCount
                           && revision - m_renderedRevision == primitives.size() - m_renderedCount;
    if (!sameImage) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_image);
    if (onlyAdded)
        graph::paintPrimitives(painter, std::span(primitives).subspan(m_renderedCount), size());
    else
        graph::paintDrawing(painter, m_drawing, size());
    m_renderedRevision = revision;
    m_renderedCount = primitives.size();
}

void Form2::showDrawingSoFar()
{
    render();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
