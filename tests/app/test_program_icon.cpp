// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the renderings built into the program are those of the
// SVG; an icon theme that has the program's icon under its id wins over them;
// with none, the built-in renderings show; and both windows take the
// application's icon, the theme's once the main window has painted.
#include "app/program_icon.h"
#include "main_window/form1.h"
#include "tests/support/platform_lines.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

const QRgb kStrutRed = qRgb(0xff, 0x3b, 0x30);
const QRgb kCabaneGreen = qRgb(0x22, 0xc3, 0x22);
const QRgb kThemeMagenta = qRgb(255, 0, 255);

QImage rendered(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// At 128 pixels, one pixel of the SVG's unit: inside a strut support, inside a
// cabane support, and outside the rounded corner.
bool isTheProgramsDrawing(const QImage& image)
{
    return image.size() == QSize(128, 128) && image.pixel(30, 69) == kStrutRed
        && image.pixel(52, 69) == kCabaneGreen && qAlpha(image.pixel(1, 1)) == 0;
}

// An icon theme of its own in `root`: hicolor, with one 32-pixel PNG icon.
void writeTheme(const QString& root, const QString& iconName, QRgb colour)
{
    QVERIFY(QDir(root).mkpath(QStringLiteral("hicolor/32x32/apps")));
    QFile index(root + QStringLiteral("/hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                "[32x32/apps]\nSize=32\nContext=Applications\nType=Fixed\n");
    index.close();
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(colour);
    QVERIFY(square.save(root + QStringLiteral("/hicolor/32x32/apps/") + iconName + QStringLiteral(".png")));
}

}  // namespace

class TestProgramIcon : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_themes;

    // The theme in use: one that has the program's icon, or one that has another program's only.
    void useTheme(bool withProgramsIcon)
    {
        const QString root = m_themes.filePath(withProgramsIcon ? QStringLiteral("installed") : QStringLiteral("other"));
        if (!QDir(root).exists())
            writeTheme(root, withProgramsIcon ? QStringLiteral(POUDUCIEL_APP_ID) : QStringLiteral("another-program"),
                       withProgramsIcon ? kThemeMagenta : qRgb(0, 0, 255));
        QIcon::setThemeSearchPaths({root});
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::dropKnownPlatformLines();
        QVERIFY(m_themes.isValid());
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setFallbackSearchPaths({});
    }

    void builtInIconIsTheDrawing()
    {
        const QIcon icon = builtInIcon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QVERIFY(isTheProgramsDrawing(rendered(icon, 128)));
    }

    // The kept renderings against the SVG rendered now by Qt's SVG engine: a
    // change of the SVG must be followed by the icon_renderings target.
    void renderingsMatchTheSvg_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 64, 128})
            QTest::addRow("%dx%d", size, size) << size;
    }
    void renderingsMatchTheSvg()
    {
        QFETCH(int, size);
        const QImage svg = rendered(QIcon(QStringLiteral(SPAR_ICON_SVG)), size);
        const QImage kept = rendered(builtInIcon(), size);
        QCOMPARE(svg.size(), QSize(size, size));
        QCOMPARE(kept.size(), QSize(size, size));
        int worst = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb a = svg.pixel(x, y);
                const QRgb b = kept.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        // Room for another version of the renderer's antialiasing, not for another drawing.
        QVERIFY2(worst <= 24, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
    }

    void themeLookup_data()
    {
        QTest::addColumn<bool>("themeHasIt");
        QTest::newRow("theme has the program's icon") << true;
        QTest::newRow("theme has other icons only") << false;
    }
    void themeLookup()
    {
        QFETCH(bool, themeHasIt);
        useTheme(themeHasIt);
        const QIcon icon = programIcon();
        QVERIFY(!icon.isNull());
        if (themeHasIt)
            QCOMPARE(rendered(icon, 32).pixel(16, 16), kThemeMagenta);
        else
            QVERIFY(isTheProgramsDrawing(rendered(icon, 128)));
    }

    void windowsTakeTheThemeIconAfterTheFirstPaint_data() { themeLookup_data(); }
    void windowsTakeTheThemeIconAfterTheFirstPaint()
    {
        QFETCH(bool, themeHasIt);
        useTheme(themeHasIt);
        QApplication::setWindowIcon(builtInIcon());
        Form1 form;
        useThemeIconAfterFirstPaint(form);
        QWidget* const graph = form.findChild<QWidget*>(QStringLiteral("Form2"));
        QVERIFY(graph && graph->isWindow());
        const std::array<const QWidget*, 2> windows{&form, graph};
        for (const QWidget* window : windows)
            QVERIFY2(isTheProgramsDrawing(rendered(window->windowIcon(), 128)), qPrintable(window->objectName()));

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (themeHasIt) {
            for (const QWidget* window : windows) {
                QTRY_COMPARE(rendered(window->windowIcon(), 32).pixel(16, 16), kThemeMagenta);
                QVERIFY(window->windowHandle());
                QCOMPARE(rendered(window->windowHandle()->icon(), 32).pixel(16, 16), kThemeMagenta);
            }
        } else {
            QTest::qWait(50);
            for (const QWidget* window : windows)
                QVERIFY(isTheProgramsDrawing(rendered(window->windowHandle()->icon(), 128)));
        }
    }
};

QTEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
