// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The painter against the images it painted when the drawing routine still
// recorded its loops pass by pass: every case of
// tests/support/reference_drawings.h painted again, the same pixel for pixel
// except where a moment run puts more than two points in a device column, and
// there within a pixel of the same colour (tests/support/merged_columns.h). A
// differing image is written beside the test, under reference_images_now/.
#include "tests/support/merged_columns.h"
#include "tests/support/platform_lines.h"
#include "tests/support/reference_drawings.h"

#include <QDir>
#include <QTest>

Q_DECLARE_METATYPE(testsupport::ReferenceCase)

class TestReferenceImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void sameAsCommitted_data()
    {
        QTest::addColumn<testsupport::ReferenceCase>("reference");
        for (const testsupport::ReferenceCase& c : testsupport::referenceCases())
            QTest::newRow(qPrintable(c.fileName())) << c;
    }

    void sameAsCommitted()
    {
        QFETCH(testsupport::ReferenceCase, reference);
        testsupport::TracedDrawing t;
        testsupport::drawCase(reference, t);
        QVERIFY(!reference.inputs || t.accepted);
        const QImage now = testsupport::paintCase(reference, t.drawing);

        const QImage committed(QStringLiteral(SPAR_REFERENCE_IMAGES "/") + reference.fileName());
        QVERIFY2(!committed.isNull(), "no reference image");
        const QImage expected = committed.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(now.size(), expected.size());
        int differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                differing += now.pixel(x, y) != expected.pixel(x, y);
        const QString problem = testsupport::unmergedDifference(
            now, expected,
            testsupport::mergedColumns(t.drawing.primitives(), reference.size.width(), reference.ratio));
        if (!problem.isEmpty()) {
            QDir().mkpath(QStringLiteral("reference_images_now"));
            now.save(QStringLiteral("reference_images_now/") + reference.fileName());
        }
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1 device pixels differ; ").arg(differing) + problem));
        if (differing)
            qInfo("%d device pixels differ, each where passes merge, next to its colour", differing);
    }
};

QTEST_MAIN(TestReferenceImages)
#include "test_reference_images.moc"
