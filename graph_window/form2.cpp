// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window/form2.h"

#include "graph_window/diagram_cursor.h"
#include "graph_window/diagram_painter.h"
#include "graph_window/user_mapping.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

#include <cmath>
#include <span>
#include <vector>

Form2::Form2(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_cursor(new graph::DiagramCursor(this))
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
    // The keyboard is the cursor's while it is shown, the window's otherwise.
    setFocusPolicy(Qt::StrongFocus);
    m_drawing.setYieldHandler([this] { showDrawingSoFar(); });
    connect(m_cursor, &graph::DiagramCursor::placeRequested, this, [this](double x) {
        if (m_readout)
            placeCursor(x);
    });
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
    if (!m_cursor->isHidden())
        updateCursor();  // its readout says so too
}

void Form2::setReadout(std::unique_ptr<const graph::Readout> readout)
{
    m_readout = std::move(readout);
    if (QToolTip::isVisible())
        QToolTip::hideText();
    if (m_readout && m_cursorPlaced)
        placeCursor(m_cursorX);
    else
        hideCursor();
}

QString Form2::readoutAt(QPoint pos) const
{
    if (!m_readout || !rect().contains(pos))
        return {};
    // The drawing's user width is the one its primitives are painted with.
    const graph::UserMapping mapping(m_drawing.userWidth(), m_drawing.userHeight(), size());
    return readoutText(mapping.x().toUser(pos.x()));
}

QString Form2::readoutText(double x) const
{
    if (!m_readout)
        return {};
    const graph::UserMapping mapping(m_drawing.userWidth(), m_drawing.userHeight(), size());
    const double tolerance = std::abs(mapping.x().toUser(graph::kAttachmentPixels));
    const QString values = m_readout->textAt(x, tolerance);
    if (!m_stale)
        return values;
    return values.isEmpty() ? staleReadout() : staleReadout() + QLatin1Char('\n') + values;
}

void Form2::present()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

std::optional<double> Form2::cursorAbscissa() const
{
    if (m_cursor->isHidden())
        return std::nullopt;
    return m_cursorX;
}

graph::CursorTrack Form2::cursorTrack() const
{
    return {m_drawing.userWidth(), width(), m_readout ? m_readout->stations() : spar::StationAbscissae{}};
}

void Form2::placeCursor(double x)
{
    m_cursorX = graph::onHalfSpan(x, cursorTrack());
    m_cursorPlaced = true;
    m_cursor->show();
    updateCursor();
    // The window's keyboard is the cursor's: now if the window has it, else
    // when the window becomes active.
    m_cursor->setFocus(Qt::OtherFocusReason);
}

void Form2::hideCursor()
{
    if (m_cursor->isHidden())
        return;
    if (focusWidget() == m_cursor)
        setFocus(Qt::OtherFocusReason);
    m_cursor->hide();
    m_cursor->setAccessibleName(QString());
    update();
}

void Form2::updateCursor()
{
    const graph::CursorTrack track = cursorTrack();
    const graph::HalfSpan span = graph::halfSpan(track);
    m_cursorText = readoutText(m_cursorX);
    m_overlay = graph::cursorOverlay(graph::cursorColumn(m_cursorX, track), graph::readoutSize(m_cursorText, font()),
                                     size());
    m_cursor->setReading(m_cursorX, span.from, span.to, m_cursorText, m_overlay.line.united(m_overlay.box));
    update();
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !m_cursor->isHidden()) {
        m_cursorPlaced = false;
        hideCursor();
        return;
    }
    const std::optional<graph::CursorMove> move = graph::cursorMoveFor(event->key(), event->modifiers());
    if (!m_readout || !move) {
        QWidget::keyPressEvent(event);
        return;
    }
    placeCursor(graph::moveCursor(m_cursorX, *move, cursorTrack()));
}

void Form2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_readout) {
        QWidget::mousePressEvent(event);
        return;
    }
    placeCursor(graph::cursorAtColumn(int(std::floor(event->position().x())), cursorTrack()));
}

void Form2::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (!m_cursor->isHidden())
        m_cursor->setFocus(event->reason());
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
    // Overlays, no part of the drawing: the veil of a stale diagram, the cursor over it.
    if (m_stale) {
        QColor veil = graph::backgroundColour();
        veil.setAlphaF(0.6);
        painter.fillRect(rect(), veil);
    }
    if (m_cursor->isVisible())
        graph::paintCursorOverlay(painter, m_overlay, m_cursorText);
}

void Form2::resizeEvent(QResizeEvent*)
{
    render();
    if (!m_cursor->isHidden())
        updateCursor();  // the column and the box move with the width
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
