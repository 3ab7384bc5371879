// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The painter against the images it painted when they were committed: every
// case of tests/support/reference_drawings.h painted again, pixel for pixel.
// A differing image is written beside the test, under reference_images_now/.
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
        QPoint first;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        if (differing) {
            QDir().mkpath(QStringLiteral("reference_images_now"));
            now.save(QStringLiteral("reference_images_now/") + reference.fileName());
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 device pixels differ, the first at (%2, %3)")
                                                .arg(differing)
                                                .arg(first.x())
                                                .arg(first.y())));
    }
};

QTEST_MAIN(TestReferenceImages)
#include "test_reference_images.moc"
