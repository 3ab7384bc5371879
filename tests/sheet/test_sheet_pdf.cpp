// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculation sheet as a PDF file: one A4 page of text and vectors, its
// texts where a reader finds them, the diagram's stations and baseline where
// their values put them, and a failed write that leaves nothing behind.
#include "graph_window/trace.h"
#include "sheet/pdf_file.h"
#include "sheet/sheet_painter.h"
#include "tests/sheet/pdf_tools.h"
#include "tests/support/platform_lines.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

using graph::Colour;

// The order is GP, pa, fc, pl, pl1, d, so the lengths come last here, whereas defaultsContent()
// puts the load factor last. The half-span is 1.5 + 0.75 + 0.45 = 2.7 m.
const spar::Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};

// The texts as the main window writes them for the defaults; the sheet is
// handed them and must show them as they are.
sheet::Content defaultsContent()
{
    // None of these strings is computed from kDefaults. They must be kept in step with it by hand,
    // since the sheet prints them beside a diagram drawn from the numbers: a changed length alters
    // results and stations too.
    sheet::Content c;
    c.title = QStringLiteral("POU-DU-CIEL - AILE AVANT - Quarvel");
    c.subtitle = QStringLiteral("MONOBLOC SUR 4 APPUIS");
    c.programName = QStringLiteral("pouduciel-aile-avant");
    c.version = QStringLiteral("9.8.7");
    c.calculatedAt = QStringLiteral("dimanche 20 décembre 2026, 11:57");
    c.decimalPoint = QStringLiteral(",");
    c.inputs = {
        {QStringLiteral("Masse totale de l'avion en ordre de vol"), QStringLiteral("300"), QStringLiteral("kg")},
        {QStringLiteral("Masse de l'aile faisant l'objet du calcul"), QStringLiteral("25"), QStringLiteral("kg")},
        {QStringLiteral("Distance entre centre d'arrondi et attache de hauban"), QStringLiteral("1,5"),
         QStringLiteral("m")},
        {QStringLiteral("Distance entre attache de hauban et attache de cabane"), QStringLiteral("0,75"),
         QStringLiteral("m")},
        {QStringLiteral("Distance entre attache de cabane et axe du fuselage"), QStringLiteral("0,45"),
         QStringLiteral("m")},
        {QStringLiteral("Facteur de charge demandé à la rupture"), QStringLiteral("6"), QString()},
    };
    // Figures are already rounded to one decimal and written with the comma, so the sheet has no
    // number left to format here.
    c.results = {
        {QStringLiteral("Demi-envergure utile"), QStringLiteral("2,7"), QStringLiteral("m")},
        {QStringLiteral("Moment Fléchissant sur attache de hauban"), QStringLiteral("-343,7"), QStringLiteral("mkg")},
        {QStringLiteral("Moment Fléchissant sur attache de cabane"), QStringLiteral("40,4"), QStringLiteral("mkg")},
        {QStringLiteral("Effort Tranchant s/attache de hauban EXT."), QStringLiteral("-458,3"), QStringLiteral("kg")},
        {QStringLiteral("Effort Tranchant s/attache de hauban INT."), QStringLiteral("626,7"), QStringLiteral("kg")},
        {QStringLiteral("Effort Tranchant s/attache de cabane EXT."), QStringLiteral("397,5"), QStringLiteral("kg")},
        {QStringLiteral("Effort Tranchant s/attache de cabane INT."), QStringLiteral("137,5"), QStringLiteral("kg")},
        {QStringLiteral("Réaction d'Appui s/attache de hauban"), QStringLiteral("-1085"), QStringLiteral("kg")},
        {QStringLiteral("Réaction d'Appui s/attache de cabane"), QStringLiteral("260"), QStringLiteral("kg")},
    };
    // Abscissae add the lengths outward from the fuselage axis: 0.45, then 0.45 + 0.75 = 1.20,
    // then 1.20 + 1.5 = 2.70. diagramOnThePage_data() expects the same four stations, with
    // LightRed as (255, 0, 0) and so on.
    c.stations = {
        {QStringLiteral("Axe du fuselage"), QStringLiteral("0,00 m"), Colour::LightMagenta},
        {QStringLiteral("Attache de cabane"), QStringLiteral("0,45 m"), Colour::LightGreen},
        {QStringLiteral("Attache de hauban"), QStringLiteral("1,20 m"), Colour::LightRed},
        {QStringLiteral("Centre d'arrondi"), QStringLiteral("2,70 m"), Colour::LightCyan},
    };
    return c;
}

// Runs the calculation and then the drawing, in that order because TRACE() reads the record
// CALCUL() has filled.
struct Diagram {
    spar::SparRecord record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;

    explicit Diagram(const spar::Inputs& in)
    {
        // On a refusal TRACE() is skipped and the drawing stays empty, with no other sign of it.
        // initTestCase() therefore checks for primitives before it writes the shared sheet.
        if (spar::CALCUL(record, in) == spar::Refusal::None)
            graph::TRACE(record, VMIN, drawing);
    }
};

// The rectangle covered by the diagram's background colour on a rendered page.
QRect backgroundBox(const QImage& page)
{
    // An exact match works because testpdf::page() renders without antialiasing; blended edge
    // pixels would be missed.
    const QRgb background = qRgb(255, 224, 192);
    // Starts null, and a null rectangle united with a pixel gives that pixel. If the colour is
    // nowhere on the page the box stays null, with width 0, and the width check in
    // diagramOnThePage() fails.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// How many of the rows of `box` show `colour` within `slack` pixels of `column`.
int rowsShowing(const QImage& page, const QRect& box, int column, QRgb colour, int slack)
{
    // The result counts rows, not pixels: the break leaves a row at its first match, so a line
    // three pixels wide still counts once. Columns off the page are skipped, which matters for a
    // station on the edge of the box; the rows must already lie within the page.
    int rows = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = column - slack; x <= column + slack; ++x)
            if (x >= 0 && x < page.width() && page.pixel(x, y) == colour) {
                ++rows;
                break;
            }
    return rows;
}

int columnsShowing(const QImage& page, const QRect& box, int row, QRgb colour, int slack)
{
    // The same count turned by a quarter: here the rows are checked against the page and the
    // columns of the box must lie within it. With a slack of 0 it looks at one row exactly, as
    // shortPageTakesItAll() needs.
    int columns = 0;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = row - slack; y <= row + slack; ++y)
            if (y >= 0 && y < page.height() && page.pixel(x, y) == colour) {
                ++columns;
                break;
            }
    return columns;
}

QStringList entries(const QDir& dir)
{
    // Hidden and System are asked for because AllEntries alone leaves such entries out, and a
    // temporary file left by a failed write could be one of them.
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed, so files written here need no
    // clean-up.
    QTemporaryDir m_dir;
    QString m_defaults;  // the defaults' sheet, written once

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::dropKnownPlatformLines();
        QVERIFY(m_dir.isValid());
        // The read-only tests share this one file. If a check in this function fails, Qt Test runs
        // none of the test functions, so they can rely on the file being there.
        m_defaults = m_dir.filePath(QStringLiteral("defaults.pdf"));
        const Diagram diagram(kDefaults);
        QVERIFY(!diagram.drawing.primitives().empty());
        // An empty message means success; the failure tests below expect a sentence instead.
        QCOMPARE(sheet::writeSheetPdf(m_defaults, defaultsContent(), diagram.drawing), QString());
    }

    void onePageOfVectors()
    {
        // The helper's result is an optional, and an empty one equals no string, so a missing tool
        // fails the test instead of passing it.
        QCOMPARE(testpdf::info(m_defaults, QStringLiteral("Pages")), QStringLiteral("1"));
        // pdfinfo gives the size in points followed by the format's name in brackets. Taking what
        // follows the first bracket leaves "A4)" and keeps the point values, with their rounding,
        // out of the comparison.
        QCOMPARE(testpdf::info(m_defaults, QStringLiteral("Page size")).value_or(QString()).section(QLatin1Char('('), 1),
                 QStringLiteral("A4)"));
        QCOMPARE(testpdf::info(m_defaults, QStringLiteral("Title")), defaultsContent().title);
        // The diagram is drawn, not pasted in as a picture.
        QCOMPARE(testpdf::imageCount(m_defaults), 0);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("line");
        const sheet::Content c = defaultsContent();
        QTest::newRow("title") << c.title;
        QTest::newRow("subtitle") << c.subtitle;
        // The sentence is built by the sheet around calculatedAt, so this row covers both the
        // fixed wording and the text handed in.
        QTest::newRow("date") << QStringLiteral("Fiche de calcul du longeron d'aile avant. Date du calcul : "
                                                "dimanche 20 décembre 2026, 11:57.");
        QTest::newRow("program") << QStringLiteral("Établie par le programme pouduciel-aile-avant, version 9.8.7.");
        // The expected line is caption, value and unit with single spaces, since testpdf::lines()
        // shrinks each run of blanks to one. The load factor has no unit, and trimming removes the
        // space that would be left after its 6. Captions serve as row names too.
        for (const auto& rows : {c.inputs, c.results})
            for (const sheet::Row& row : rows)
                QTest::newRow(qPrintable(row.caption))
                    << (row.caption + QLatin1Char(' ') + row.value + QLatin1Char(' ') + row.unit).trimmed();
        QTest::newRow("station, axis") << QStringLiteral("Axe du fuselage : x = 0,00 m");
        QTest::newRow("station, strut") << QStringLiteral("Attache de hauban : x = 1,20 m");
    }

    // A reader copying the page's text gets each row whole, on one line.
    void texts()
    {
        QFETCH(QString, line);
        const std::optional<QString> text = testpdf::text(m_defaults);
        QVERIFY(text);
        const QStringList lines = testpdf::lines(*text);
        // Looks for the text within a line, not for an equal line, so other text that pdftotext
        // sets on the same line does no harm.
        QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(line); }),
                 qPrintable(line + QStringLiteral("\n--- not in ---\n") + *text));
    }

    void legendScaleUsesTheSeparator()
    {
        const std::optional<QString> text = testpdf::text(m_defaults);
        QVERIFY(text);
        // Searches the whole text with its line breaks made spaces, so the phrase is found even if
        // it wraps. The comma in 0,1 comes from Content::decimalPoint.
        QVERIFY(text->simplified().contains(QStringLiteral("une verticale tous les 0,1 m")));
    }

    // At 100 dpi, the four station lines stand in the diagram's area at the
    // columns their abscissae give, and the baseline at the row of Y0.
    void diagramOnThePage_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("fuselage axis") << 0.0 << QColor(255, 0, 255);
        // Abscissae start from single-precision values, 0.45f and 2.7f; the difference from the
        // decimals is far below a pixel.
        QTest::newRow("cabane attachment") << double(0.45f) << QColor(0, 255, 0);
        QTest::newRow("strut attachment") << double(0.45f) + 0.75 << QColor(255, 0, 0);
        QTest::newRow("tip rounding centre") << double(2.7f) << QColor(0, 255, 255);
    }

    void diagramOnThePage()
    {
        QFETCH(double, x);
        QFETCH(QColor, colour);
        const QImage page = testpdf::page(m_defaults, 100);
        QVERIFY(!page.isNull());
        // A4 is 210 by 297 mm, which is 826.8 by 1169.3 pixels at 100 dpi, and the renderer rounds
        // both up. The pixel sums below depend on this scale.
        QCOMPARE(page.size(), QSize(827, 1170));
        const QRect box = backgroundBox(page);
        // The diagram spans the paintable width, 180 mm, in its own proportions
        // (less the outer halves of the two edge stations' lines).
        QVERIFY2(std::abs(box.width() - 180 / 25.4 * 100) <= 6, qPrintable(QString::number(box.width())));
        // For a box 709 pixels wide the expected height is 709 x 401 / 761, about 374.
        QVERIFY2(std::abs(box.height() - box.width() * 401.0 / 761) <= 3, qPrintable(QString::number(box.height())));

        const double ENV = double(2.7f);
        // Width less one maps x = 0 to the first column of the box and x = ENV to its last. For
        // the strut attachment in a box 709 wide, 1.2 / 2.7 x 708 gives 315 columns from the left.
        const int column = box.left() + qRound(x / ENV * (box.width() - 1));
        // Grey lines, the baseline, the shear and the moment cross it here and there.
        QVERIFY2(rowsShowing(page, box, column, colour.rgb(), 2) > box.height() * 8 / 10,
                 qPrintable(QStringLiteral("column %1").arg(column)));
        // A grid line's width away, no longer.
        const int aside = x < ENV / 2 ? column + 6 : column - 6;
        // The column is taken towards the middle, to the right for the inner stations and to the
        // left for the outer ones. Outside the box, beside an edge station, the check would pass
        // on blank paper and prove nothing.
        QVERIFY(rowsShowing(page, box, aside, colour.rgb(), 1) < box.height() / 10);

        // 626.7 is the largest shear of the defaults, and 1193.5 equals 1.1 x (626.7 + 458.3), the
        // two extreme shears with the same factor. Y0 / H is thus about 0.578, which puts the
        // baseline 215 rows below the top of a box 374 high.
        const double Y0 = 626.7 * 1.1;
        const double H = double(1193.5f);
        const int baseline = box.top() + qRound(Y0 / H * (box.height() - 1));
        // A tenth of the columns may lack blue, which leaves room for the lines that cross the
        // baseline.
        QVERIFY2(columnsShowing(page, box, baseline, qRgb(0, 0, 255), 2) > box.width() * 9 / 10,
                 qPrintable(QStringLiteral("row %1").arg(baseline)));
    }

    // A shorter page (US Letter) gets the whole sheet, scaled down.
    void shortPageTakesItAll()
    {
        const QString path = m_dir.filePath(QStringLiteral("letter.pdf"));
        const Diagram diagram(kDefaults);
        {
            // The inner block ends the writer's life, which closes its file before the tools read
            // it.
            QPdfWriter writer(path);
            // Letter is 215.9 by 279.4 mm, so these margins leave 185.9 by 219.4 mm. The width
            // exceeds the 180 mm used on A4; it is the height that runs short.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                             QMarginsF(15, 30, 15, 30), QPageLayout::Millimeter));
            QVERIFY(sheet::paintSheetPage(writer, defaultsContent(), diagram.drawing));
        }
        const QImage page = testpdf::page(path, 100);
        QVERIFY(!page.isNull());
        // 30 mm is 118 pixels at 100 dpi; one row is given up to rounding at the margin's edge.
        const int bottomMargin = qRound(30 / 25.4 * 100) - 1;
        // Every pixel of each margin row must be white, so anything painted past the printable
        // area shows up here.
        for (int y = page.height() - bottomMargin; y < page.height(); ++y)
            QCOMPARE(columnsShowing(page, page.rect(), y, qRgb(255, 255, 255), 0), page.width());
        const std::optional<QString> text = testpdf::text(path);
        QVERIFY(text);
        // A blank margin would also result from a sheet cut short, so a sentence of the sheet is
        // looked for as well.
        QVERIFY(text->simplified().contains(QStringLiteral("1 kg et 1 mkg ont la même hauteur.")));
    }

    void replacesAnExistingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("again.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // If the new sheet were appended, or the old text kept, the file would not begin with the
        // PDF signature checked at the end.
        old.write("an older sheet");
        old.close();
        QCOMPARE(sheet::writeSheetPdf(path, defaultsContent(), Diagram(kDefaults).drawing), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
    }

    // Failures that every user, root included, can meet; the read-only ones
    // are tried through the command line, as another user.
    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        // The %1 stands for the temporary folder, whose path is known only once
        // failureLeavesNothing() has made it.
        QTest::newRow("missing folder") << QStringLiteral("absent/fiche.pdf")
                                        << QStringLiteral("le dossier « %1/absent » n'existe pas");
        QTest::newRow("a folder's name") << QStringLiteral("folder") << QStringLiteral("ce nom est celui d'un dossier");
    }

    void failureLeavesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        // Made for both rows: it is the target itself in one, and a bystander that must survive in
        // the other.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        const QString path = dir.filePath(name);
        const QString message = sheet::writeSheetPdf(path, defaultsContent(), Diagram(kDefaults).drawing);
        // Both arguments go into one arg() call, so a percent sign inside the path is not taken
        // for a placeholder. The cause gets its own arg() only where it has a %1, since Qt warns
        // when there is none to replace.
        QCOMPARE(message, QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : %2.")
                              .arg(path, cause.contains(QLatin1String("%1")) ? cause.arg(dir.path()) : cause));
        // Neither a partial file nor the absent folder may have been created.
        QCOMPARE(entries(QDir(dir.path())), QStringList{QStringLiteral("folder")});
        QCOMPARE(entries(QDir(dir.filePath(QStringLiteral("folder")))), QStringList());
    }

    // A full disk, as the file-size limit makes one: the writes fail part way.
    void fullDiskLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fiche.pdf"));
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the limit raises SIGXFSZ, which by default kills the process. Ignored, it
        // lets the write fail with an error that the code under test can report, so this must come
        // before the limit is lowered.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Lowers the soft limit alone; the hard one stays, so the process may raise it again
        // without privileges. A whole sheet must be larger than 2000 bytes for the write to fail.
        small.rlim_cur = 2000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = sheet::writeSheetPdf(path, defaultsContent(), Diagram(kDefaults).drawing);
        // Restored before any comparison, because a failing QCOMPARE returns at once and would
        // leave the later writes of this process under the limit. The limit goes back first, while
        // the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(message, QStringLiteral("La fiche n'a pas pu être enregistrée dans « %1 » : l'écriture a échoué ; "
                                         "le disque est peut-être plein.")
                              .arg(path));
        QCOMPARE(entries(QDir(dir.path())), QStringList());
    }
};

// Creates a GUI application object, which painting text with fonts requires.
QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
