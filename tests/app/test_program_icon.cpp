// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: the copy built into the program renders the SVG (the
// SVG icon engine is there); an icon theme that has the program's icon by
// its id wins over it; with none, the built-in copy shows; and both windows
// take the application's icon rather than one of their own.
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

namespace {

const QRgb kStrutRed = qRgb(0xff, 0x3b, 0x30);
const QRgb kCabaneGreen = qRgb(0x22, 0xc3, 0x22);

QImage rendered(const QIcon& icon, int size)
{
    return icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

// At 128 pixels, one pixel of the SVG's unit: inside a strut support, inside a
// cabane support, and outside the rounded corner.
void checkIsTheProgramsDrawing(const QImage& image)
{
    QCOMPARE(image.size(), QSize(128, 128));
    QCOMPARE(QColor(image.pixel(30, 69)), QColor(kStrutRed));
    QCOMPARE(QColor(image.pixel(52, 69)), QColor(kCabaneGreen));
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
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

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::dropKnownPlatformLines();
        QVERIFY(m_themes.isValid());
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }

    void builtInCopyRendersTheSvg()
    {
        QVERIFY(QFile::exists(builtInIconPath()));
        checkIsTheProgramsDrawing(rendered(QIcon(builtInIconPath()), 128));
    }

    // Themes that know other icons only: the program's own copy.
    void withoutThemeIconTheBuiltInCopy()
    {
        const QString root = m_themes.filePath(QStringLiteral("other"));
        writeTheme(root, QStringLiteral("some-other-program"), qRgb(0, 0, 255));
        QIcon::setThemeSearchPaths({root});
        QIcon::setFallbackSearchPaths({});
        const QIcon icon = programIcon();
        QVERIFY(!icon.isNull());
        checkIsTheProgramsDrawing(rendered(icon, 128));
    }

    // The installed icon, found by the program's id.
    void themeIconWins()
    {
        const QString root = m_themes.filePath(QStringLiteral("installed"));
        writeTheme(root, QStringLiteral(POUDUCIEL_APP_ID), qRgb(255, 0, 255));
        QIcon::setThemeSearchPaths({root});
        const QImage image = rendered(programIcon(), 32);
        QCOMPARE(QColor(image.pixel(16, 16)), QColor(qRgb(255, 0, 255)));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(qRgb(255, 0, 255)));
    }

    void bothWindowsTakeTheApplicationIcon()
    {
        QIcon::setThemeSearchPaths({});
        QApplication::setWindowIcon(programIcon());
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget* const graph = form.findChild<QWidget*>(QStringLiteral("Form2"));
        QVERIFY(graph);
        QVERIFY(graph->isWindow());
        for (const QWidget* window : {static_cast<const QWidget*>(&form), static_cast<const QWidget*>(graph)}) {
            QVERIFY2(window->windowHandle(), qPrintable(window->objectName()));
            checkIsTheProgramsDrawing(rendered(window->windowHandle()->icon(), 128));
        }
    }
};

QTEST_MAIN(TestProgramIcon)
#include "test_program_icon.moc"
