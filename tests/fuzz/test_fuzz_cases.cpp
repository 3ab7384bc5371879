// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzers' seeds and every input that ever broke something, one file each
// under fuzz/seeds/<target> and fuzz/regressions/<target>, put through the same
// checks as the fuzzers put them.
#include "fuzz/checks.h"
#include "fuzz/painting_check.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// Makes one row per file, named by its folder and file name as in "seeds/NAME", so a failing row
// points at the input to open. A file that cannot be read ends the whole run through qFatal
// instead of being passed over.
void addFiles(const QString& target)
{
    QTest::addColumn<QByteArray>("bytes");
    int rows = 0;
    for (const char* kind : {"seeds", "regressions"}) {
        const QDir dir(QStringLiteral(SPAR_FUZZ_DIR "/%1/%2").arg(QLatin1String(kind), target));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(file.fileName()));
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(kind), name))) << file.readAll();
            ++rows;
        }
    }
    // QDir lists a missing folder as empty, so a wrong path would show only as an absence of rows.
    // The count covers both folders together: either may be empty, but not both.
    if (rows == 0)
        qFatal("no inputs for %s under %s", qPrintable(target), SPAR_FUZZ_DIR);
}

}  // namespace

class TestFuzzCases : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reading_data() { addFiles(QStringLiteral("reading")); }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        // The view shares the memory of bytes and carries its length, so zero bytes inside an
        // input reach the check as well.
        const std::string problem = fuzzcheck::checkReading(std::string_view(bytes.constData(), bytes.size()));
        QVERIFY2(problem.empty(), problem.c_str());
    }

    void calculation_data() { addFiles(QStringLiteral("calculation")); }

    void calculation()
    {
        QFETCH(QByteArray, bytes);
        QImage image(761, 401, QImage::Format_RGB32);  // the graph window's client area
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        const std::string problem
            = fuzzcheck::checkCalculation(fuzzcheck::inputsFromBytes(data, std::size_t(bytes.size())), &image);
        QVERIFY2(problem.empty(), problem.c_str());
    }

    void painter_data() { addFiles(QStringLiteral("painter")); }

    void painter()
    {
        QFETCH(QByteArray, bytes);
        QImage scratch;
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        const std::string problem = fuzzcheck::checkPainting(data, std::size_t(bytes.size()), scratch);
        QVERIFY2(problem.empty(), problem.c_str());
    }
};

// The application is a QCoreApplication, so nothing these checks reach may need a window or a
// font.
QTEST_GUILESS_MAIN(TestFuzzCases)
#include "test_fuzz_cases.moc"
