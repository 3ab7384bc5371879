#include "graph_window/form2.h"

#include "graph_window/diagram_painter.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariant>
#include <QWindow>

#include <cmath>
#include <span>
#include <vector>

namespace {
// Read by the platform plugins when a window is shown. Qt copies
// WA_ShowWithoutActivating into it only when it creates the native window (at
// the first show, and at the first after a close, not after a hide), and never
// clears it.
constexpr char kShowWithoutActivating[] = "_q_showWithoutActivating";
}  // namespace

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
    m_drawing.setYieldHandler([this] { showDrawingSoFar(); });
}

void Form2::drawingChanged()
{
    update();
}

void Form2::showAgainIfClosed()
{
    if (isVisible())
        return;
    const bool wasWithoutActivating = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (QWindow* const window = windowHandle())
        window->setProperty(kShowWithoutActivating, true);
    show();
    // Later shows, asked for by the user, may activate it again.
    if (QWindow* const window = windowHandle())
        window->setProperty(kShowWithoutActivating, QVariant());
    setAttribute(Qt::WA_ShowWithoutActivating, wasWithoutActivating);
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
    const float userWidth = m_drawing.userWidth();
    const double x = graph::userAbscissa(pos.x(), width(), userWidth);
    const double tolerance = std::abs(graph::userAbscissa(graph::kAttachmentPixels, width(), userWidth));
    return m_readout->textAt(x, tolerance);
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
    renderIfStale();
    if (m_image.isNull())
        return;
    // Qt clips this painter to the region being repainted.
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_image);
}

void Form2::renderIfStale()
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
    if (isVisible())
        repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
