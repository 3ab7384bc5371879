// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/sheet_painter.h"

#include "graph_window/diagram_painter.h"
#include "sheet/legend.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace sheet {

namespace {

// Lays out the calculation sheet and paints it on one page. paintSheetPage opens a painter on the
// device and gives the page area to paintSheet, which builds a Layout and paints it. Building the
// Layout measures the texts and stores blocks without painting, so the total height is known in
// time to shrink the sheet to the page. The stored blocks refer back to the Layout and to the
// caller's drawing, so both must live until painting is done.
QFont sheetFont(double points, bool bold = false)
{
    // The window's font; Debian's metric-compatible Liberation Sans stands in.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

const QColor kRuleColour(160, 160, 160);
const QColor kMutedText(90, 90, 90);

// The sheet as a column of blocks, each with its height and the way to paint
// it at a given top: laid out once, measured by the sum, painted in order.
class Layout {
public:
    // `width` is in the device's units, and the blocks come down the page in the order of the
    // calls below.
    Layout(const QPaintDevice* device, double dotsPerInch, double width, const Content& content,
           const graph::RetainedDrawing& drawing)
        : m_device(device)
        , m_perPoint(dotsPerInch / 72)
        , m_width(width)
        , m_diagramScale(width / kDiagramSize.width())
    {
        addHeading(content);
        // Measured over inputs and results together, so the numbers of both tables stand on one
        // vertical line.
        const Columns columns = columnsFor(content);
        addTable(QStringLiteral("Données"), content.inputs, columns);
        addTable(QStringLiteral("Résultats"), content.results, columns);
        addText(QStringLiteral("Moments fléchissants, efforts tranchants et réactions arrondis au dixième. "
                               "Unités : kg, kilogramme-force ; m, mètre ; mkg, mètre-kilogramme-force."),
                sheetFont(8), kMutedText, pt(2));
        addDiagram(drawing);
        addLegend(content);
    }
    // Blocks keep a pointer to this object and views into m_legend; in a copy they would still
    // point at the original.
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    double height() const { return m_height; }

    void paint(QPainter& painter) const
    {
        // Tops count from 0 at the sheet's upper edge; the caller moves the painter to the page
        // position first.
        double y = 0;
        for (const Block& block : m_blocks) {
            block.paint(painter, y);
            y += block.height;
        }
    }

private:
    struct Block {
        double height;
        std::function<void(QPainter&, double)> paint;  // at the block's top
    };

    // A point is 1/72 inch: at 1200 dots per inch, 3 points are 50 units.
    double pt(double points) const { return points * m_perPoint; }
    // Measured for the page's device, not the screen; otherwise the heights and line breaks found
    // here would not match the painted text.
    QFontMetricsF metrics(const QFont& font) const { return QFontMetricsF(font, m_device); }

    // Blocks must be added through here, so that m_height stays the sum of their heights.
    void add(double height, std::function<void(QPainter&, double)> paint)
    {
        m_blocks.push_back({height, std::move(paint)});
        m_height += height;
    }

    void addSpace(double points)
    {
        add(pt(points), [](QPainter&, double) {});
    }

    // Wrapped to the sheet's width (less `indent`), `before` of space above.
    void addText(const QString& text, const QFont& font, const QColor& colour, double before, double indent = 0)
    {
        const double width = m_width - indent;
        // The huge height leaves the text free to wrap to as many lines as it needs. Painting uses
        // the same width, font and wrapping, so it breaks the lines the same way.
        const double height = metrics(font).boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap, text).height();
        // Everything is captured by value, as the text and font arguments are often temporaries,
        // gone by the time of painting.
        add(before + height, [=](QPainter& painter, double top) {
            painter.setFont(font);
            painter.setPen(colour);
            painter.drawText(QRectF(indent, top + before, width, height), Qt::TextWordWrap | Qt::AlignLeft, text);
        });
    }

    // Takes points, like addSpace, whereas addText expects its spaces already converted by pt().
    void addRule(double before, double after)
    {
        add(pt(before + after), [this, before](QPainter& painter, double top) {
            painter.setPen(QPen(kRuleColour, pt(0.6)));
            painter.drawLine(QPointF(0, top + pt(before)), QPointF(m_width, top + pt(before)));
        });
    }

    void addHeading(const Content& content)
    {
        addText(content.title, sheetFont(16, true), Qt::black, 0);
        if (!content.subtitle.isEmpty())
            addText(content.subtitle, sheetFont(10.5, true), Qt::black, pt(2));
        addText(QStringLiteral("Fiche de calcul du longeron d'aile avant. Date du calcul : %1.")
                    .arg(content.calculatedAt),
                sheetFont(9), Qt::black, pt(4));
        addText(QStringLiteral("Établie par le programme %1, version %2.").arg(content.programName, content.version),
                sheetFont(9), Qt::black, pt(1));
        addRule(6, 2);
    }

    // Where the columns of both tables stand: caption, number, unit.
    struct Columns {
        double captionX = 0;
        double wholeWidth = 0;  // widest part before a decimal separator
        double pointX = 0;      // where the separators stand
        double unitX = 0;
    };

    Columns columnsFor(const Content& content) const
    {
        const QFontMetricsF fm = metrics(bodyFont());
        const QFontMetricsF header = metrics(headerFont());
        // The widths start from the header words, so short captions or numbers cannot make these
        // columns narrower than their headings.
        double captionWidth = header.horizontalAdvance(QStringLiteral("Grandeur"));
        double wholeWidth = header.horizontalAdvance(QStringLiteral("Valeur"));
        double restWidth = 0;
        for (const std::vector<Row>* rows : {&content.inputs, &content.results})
            for (const Row& row : *rows) {
                captionWidth = std::max(captionWidth, fm.horizontalAdvance(row.caption));
                const auto [whole, rest] = splitAtPoint(row.value);
                wholeWidth = std::max(wholeWidth, fm.horizontalAdvance(whole));
                restWidth = std::max(restWidth, fm.horizontalAdvance(rest));
            }
        Columns columns;
        columns.captionX = pt(4);
        columns.wholeWidth = wholeWidth;
        // With captions 150 points wide, whole parts 30 and fractions 10, the separators stand at
        // 4 + 150 + 24 + 30 = 208 and the units at 208 + 10 + 8 = 226.
        columns.pointX = columns.captionX + captionWidth + pt(24) + wholeWidth;
        columns.unitX = columns.pointX + restWidth + pt(8);
        return columns;
    }

    // Shared by the measuring in columnsFor and the painting in addTable; two different fonts
    // would put the numbers off their column.
    static QFont bodyFont() { return sheetFont(9.5); }
    static QFont headerFont() { return sheetFont(8, true); }

    // The numbers aligned on their decimal separator.
    void addTable(const QString& heading, const std::vector<Row>& rows, const Columns& columns)
    {
        addText(heading, sheetFont(11, true), Qt::black, pt(7));
        addSpace(2);

        const QFont body = bodyFont();
        const QFont header = headerFont();
        const double rowHeight = metrics(body).height() + pt(2.5);
        const double headerHeight = metrics(header).height() + pt(1.5);

        // Copies the column positions and fonts, which are locals of the callers, while `this`
        // gives the painting access to m_width and pt().
        add(headerHeight, [=, this](QPainter& painter, double top) {
            painter.setFont(header);
            painter.setPen(kMutedText);
            const double baseline = top + metrics(header).ascent();
            painter.drawText(QPointF(columns.captionX, baseline), QStringLiteral("Grandeur"));
            // Starts where the widest whole part starts, not at the separator.
            painter.drawText(QPointF(columns.pointX - columns.wholeWidth, baseline), QStringLiteral("Valeur"));
            painter.drawText(QPointF(columns.unitX, baseline), QStringLiteral("Unité"));
            painter.setPen(QPen(kRuleColour, pt(0.6)));
            painter.drawLine(QPointF(0, top + headerHeight), QPointF(m_width, top + headerHeight));
        });
        for (const Row& row : rows) {
            add(rowHeight, [=, this](QPainter& painter, double top) {
                painter.setFont(body);
                painter.setPen(Qt::black);
                const QFontMetricsF m = metrics(body);
                // Centres the text between the row's edges: for a row height of 20, ascent 12 and
                // descent 4 the baseline is at 14, leaving 2 above and 2 below.
                const double baseline = top + (rowHeight + m.ascent() - m.descent()) / 2;
                painter.drawText(QPointF(columns.captionX, baseline), row.caption);
                // One run of text, placed so that its separator falls on the column.
                const double whole = m.horizontalAdvance(splitAtPoint(row.value).first);
                painter.drawText(QPointF(columns.pointX - whole, baseline), row.value);
                painter.drawText(QPointF(columns.unitX, baseline), row.unit);
                painter.setPen(QPen(kRuleColour, pt(0.3)));
                painter.drawLine(QPointF(0, top + rowHeight), QPointF(m_width, top + rowHeight));
            });
        }
    }

    // The part before the decimal separator, and the rest ("-343", ".7").
    static std::pair<QString, QString> splitAtPoint(const QString& value)
    {
        // Stops at the first character that is neither a digit nor a leading minus, so point and
        // comma both work: "-343,7" gives "-343" and ",7". A whole number has an empty rest and
        // ends at the separator column; a text that starts with anything else has an empty first
        // part and starts there.
        qsizetype at = 0;
        while (at < value.size() && (value[at].isDigit() || (at == 0 && value[at] == QLatin1Char('-'))))
            ++at;
        return {value.left(at), value.mid(at)};
    }

    void addDiagram(const graph::RetainedDrawing& drawing)
    {
        addText(QStringLiteral("Diagrammes de la demi-aile"), sheetFont(11, true), Qt::black, pt(8));
        addText(QStringLiteral("Effort tranchant et moment fléchissant, de l'axe du fuselage (à gauche) au "
                               "centre d'arrondi (à droite), à la même échelle verticale."),
                sheetFont(8.5), Qt::black, pt(1));
        addSpace(3);
        // The same factor applies to width and height, so the diagram keeps its proportions.
        const double height = kDiagramSize.height() * m_diagramScale;
        // The drawing is held by reference, not copied, and must still exist when the block is
        // painted.
        add(height, [this, height, &drawing](QPainter& painter, double top) {
            // Between save and restore one unit is a logical pixel of the diagram; the frame below
            // is drawn after the restore, in page units again.
            painter.save();
            painter.translate(0, top);
            painter.scale(m_diagramScale, m_diagramScale);
            graph::paintDrawing(painter, drawing, kDiagramSize);
            painter.restore();
            // Just outside the diagram, so that none of it is covered.
            const double pen = pt(0.5);
            painter.setPen(QPen(Qt::black, pen));
            painter.setBrush(Qt::NoBrush);
            // A pen is centred on its line, so the rectangle is moved out by half the pen: with a
            // pen of 2 it starts at -1 and is 2 wider, and the stroke's inner edge falls on the
            // diagram's edge.
            painter.drawRect(QRectF(-pen / 2, top - pen / 2, m_width + pen, height + pen));
        });
    }

    void addLegend(const Content& content)
    {
        addText(QStringLiteral("Légende"), sheetFont(10, true), Qt::black, pt(6));
        addSpace(2);
        // Entries share their samples with the blocks that paint them.
        m_legend = legendEntries(content);
        const QFont font = sheetFont(8.5);
        const double sampleWidth = kSampleSize.width() * m_diagramScale;
        const double sampleHeight = kSampleSize.height() * m_diagramScale;
        const double textX = sampleWidth + pt(6);
        const double column = m_width / 2;

        for (std::size_t i = 0; i < m_legend.size(); ++i) {
            // Two half-width neighbours share a line. One without a partner gets a line to itself
            // but still wraps within half the width.
            const bool paired = m_legend[i].halfWidth && i + 1 < m_legend.size() && m_legend[i + 1].halfWidth;
            const std::size_t count = paired ? 2 : 1;
            // What is left of the column or the sheet after the sample, the gap beside it and 6
            // points at the right.
            const double textWidth = (paired || m_legend[i].halfWidth ? column : m_width) - textX - pt(6);
            // Starting from the sample's height keeps a short text from making the line lower than
            // its sample; the tallest text of the line then decides.
            double height = sampleHeight;
            for (std::size_t k = i; k < i + count; ++k)
                height = std::max(height, metrics(font)
                                              .boundingRect(QRectF(0, 0, textWidth, 1e9), Qt::TextWordWrap,
                                                            m_legend[k].text)
                                              .height());
            // A view into m_legend, not a copy: the vector must not be changed once these blocks
            // exist.
            const std::span<const LegendEntry> line(m_legend.data() + i, count);
            add(height + pt(2.5), [=, this](QPainter& painter, double top) {
                const double lineHeight = metrics(font).height();
                for (std::size_t k = 0; k < line.size(); ++k) {
                    const double left = k * column;
                    // The sample stands beside the text's first line.
                    const double sampleTop = top + std::max(0.0, (lineHeight - sampleHeight) / 2);
                    painter.save();
                    painter.translate(left, sampleTop);
                    painter.scale(m_diagramScale, m_diagramScale);
                    graph::paintPrimitives(painter, line[k].sample.primitives(), kSampleSize);
                    painter.restore();
                    // With sampleTop, this centres the smaller of sample and first text line on
                    // the larger: for a line of 30 and a sample of 20 the sample goes down 5 and
                    // the text stays; the other way round the text goes down 5.
                    const double textTop = top + std::max(0.0, (sampleHeight - lineHeight) / 2);
                    painter.setFont(font);
                    painter.setPen(Qt::black);
                    painter.drawText(QRectF(left + textX, textTop, textWidth, height), Qt::TextWordWrap | Qt::AlignLeft,
                                     line[k].text);
                }
            });
            // Skips the partner already placed on this line; the loop adds the other step itself.
            i += count - 1;
        }
    }

    // Used again for metrics while painting, so the device must outlive the Layout's use.
    const QPaintDevice* const m_device;
    const double m_perPoint;
    const double m_width;
    const double m_diagramScale;  // page units per logical pixel of the diagram
    std::vector<LegendEntry> m_legend;
    std::vector<Block> m_blocks;
    double m_height = 0;
};

}  // namespace

void paintSheet(QPainter& painter, const QRectF& area, double dotsPerInch, const Content& content,
                const graph::RetainedDrawing& drawing)
{
    const Layout layout(painter.device(), dotsPerInch, area.width(), content, drawing);
    // The sheet is shrunk when too tall but never enlarged. A layout 1250 high on an area of 1000
    // gets the scale 0.8.
    const double scale = layout.height() > area.height() ? area.height() / layout.height() : 1.0;
    painter.save();
    // Shrinking narrows the sheet too, so it is centred: at 0.8 on a width of 700 it takes 560 and
    // starts 70 in. The shift comes before the scaling, so it counts in page units.
    painter.translate(area.left() + area.width() * (1 - scale) / 2, area.top());
    painter.scale(scale, scale);
    layout.paint(painter);
    painter.restore();
}

bool paintSheetPage(QPagedPaintDevice& device, const Content& content, const graph::RetainedDrawing& drawing)
{
    // Made without a device, so that the result of begin can be tested.
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The origin is the corner of the printable area, so the margins are already left out. The
    // vertical resolution serves for all point sizes, across the page as well as down.
    paintSheet(painter, QRectF(0, 0, device.width(), device.height()), device.logicalDpiY(), content, drawing);
    // The result goes back to the caller; on false, writeSheetPdf gives up the file instead of
    // committing it.
    return painter.end();
}

}  // namespace sheet
