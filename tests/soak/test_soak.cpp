// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ten thousand OK commands in a row on the offscreen platform, with inputs
// good and refused: each shows its results or its refusal as one alone would,
// and the windows hold as many objects at the end as after the first of each
// kind. Under the sanitizer build, the leak checker then looks at whatever was
// freed or not.
#include "graph_window/form2.h"
#include "graph_window/trace.h"
#include "main_window/form1.h"
#include "main_window/form1_table.h"
#include "main_window/number_reading.h"
#include "spar/spar.h"
#include "tests/support/form1_controls.h"
#include "tests/support/platform_lines.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <cmath>

using mainwin::Field;
using testsupport::field;
using testsupport::result;

namespace {

constexpr int kCommands = 10'000;

// The six fields' texts, written by index of the E group (GP, pl, pl1, d, fc,
// pa) and reached by field.
struct Texts {
    std::array<QString, mainwin::kFieldCount> byIndex;

    QString& operator[](Field f) { return byIndex[std::size_t(f)]; }
    const QString& operator[](Field f) const { return byIndex[std::size_t(f)]; }
};

// Fixed cases, refused ones among them, then random ones around them.
const std::array<Texts, 10> kCases = {{
    {{"300", "1.50", "0.75", "0.45", "6", "25"}},
    {{"300", "1500", "0.75", "0.45", "6", "25"}},
    {{"300", "1e15", "0.75", "0.45", "6", "25"}},
    {{"25", "1.50", "0.75", "0.45", "6", "300"}},     // a wing heavier than the aircraft
    {{"300", "1.50", "0.75", "0.45", "6", "300"}},    // no load
    {{"300", "1.50", "0", "0.45", "6", "25"}},        // refused: no inner span
    {{"300", "1.50", "abc", "0.45", "6", "25"}},      // refused: reads as 0
    {{"300", "1e999", "0.75", "0.45", "6", "25"}},    // refused: too large to read
    {{"300", "1.50", "0.75", "3e38", "6", "25"}},     // refused: beyond single precision
    {{"300", "-0.75", "0.75", "0", "6", "25"}},       // refused: no half-span
}};

QString randomNumber(QRandomGenerator& random, double low, double high)
{
    return QString::number(low + random.generateDouble() * (high - low), 'g', 1 + random.bounded(8));
}

Texts inputsFor(int command, QRandomGenerator& random)
{
    if (command < int(kCases.size()) || random.bounded(2) == 0)
        return kCases[std::size_t(command < int(kCases.size()) ? command : random.bounded(int(kCases.size())))];
    Texts t = kCases[0];
    t[Field::GP] = randomNumber(random, 0, 2000);
    t[Field::pa] = randomNumber(random, 0, 400);
    t[Field::fc] = randomNumber(random, -2, 12);
    // Overhangs from centimetres to kilometres, now and then none at all.
    t[Field::pl] = random.bounded(20) == 0 ? QStringLiteral("0") : QString::number(std::pow(10.0, random.generateDouble() * 5 - 2), 'g', 6);
    t[Field::pl1] = random.bounded(20) == 0 ? QStringLiteral("0") : randomNumber(random, 0, 5);
    t[Field::d] = randomNumber(random, 0, 2);
    return t;
}

// What the calculation makes of the texts, by the window's own rules.
bool refused(const Texts& t)
{
    std::array<double, mainwin::kFieldCount> v{};
    for (const Field f : mainwin::kFieldsOnScreen) {
        const mainwin::NumberReading reading = mainwin::readNumber(t[f].toStdString());
        if (reading.tooLarge)
            return true;
        v[std::size_t(f)] = reading.value;
    }
    const auto at = [&](Field f) { return v[std::size_t(f)]; };
    spar::SparRecord record;
    return spar::CALCUL(record, {at(Field::GP), at(Field::pa), at(Field::fc), at(Field::pl), at(Field::pl1), at(Field::d)})
           != spar::Refusal::None;
}

qsizetype liveObjects(const QObject& root) { return root.findChildren<QObject*>().size(); }

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::dropKnownPlatformLines(); }

    void tenThousandCommands()
    {
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QPushButton* const ok = testsupport::okButton(form);
        QRandomGenerator random(5265);

        qsizetype formObjects = 0;
        qsizetype graphObjects = 0;
        qsizetype widgets = 0;
        int refusals = 0;
        for (int command = 0; command < kCommands; ++command) {
            const Texts texts = inputsFor(command, random);
            for (const Field f : mainwin::kFieldsOnScreen)
                field(form, f)->setText(texts[f]);
            QTest::mouseClick(ok, Qt::LeftButton);
            QCoreApplication::processEvents();

            const bool expectRefused = refused(texts);
            // Looked up each time: nothing here needs the message box to exist before a refusal.
            QMessageBox* const message = form.findChild<QMessageBox*>(QStringLiteral("refusalMessage"));
            const QString what = QStringLiteral("command %1: %2").arg(command).arg(QStringList(texts.byIndex.begin(), texts.byIndex.end()).join(u' '));
            QVERIFY2((message && message->isVisible()) == expectRefused, qPrintable(what));
            QVERIFY2(result(form, 0)->text().isEmpty() == expectRefused, qPrintable(what));
            QVERIFY2(form.graphWindow().drawing().primitives().empty() == expectRefused, qPrintable(what));
            QVERIFY2(form.graphWindow().drawing().primitives().size() <= graph::kMaxTracePrimitives, qPrintable(what));
            if (expectRefused) {
                ++refusals;
                message->accept();  // as its OK button does
                QCoreApplication::processEvents();
            }

            // The first of each kind, good and refused, is the baseline: the
            // message box builds the document of its text when it first shows.
            if (command == int(kCases.size()) - 1) {
                formObjects = liveObjects(form);
                graphObjects = liveObjects(form.graphWindow());
                widgets = QApplication::allWidgets().size();
            }
        }
        QCOMPARE(liveObjects(form), formObjects);
        QCOMPARE(liveObjects(form.graphWindow()), graphObjects);
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        // Both kinds were met often.
        QVERIFY(refusals > kCommands / 10);
        QVERIFY(refusals < kCommands - kCommands / 10);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
