// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The loop counter against the loop made one addition at a time: the same
// number of passes and, bit for bit, the same value at every pass.
#include "graph_window/loop_counter.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr long kCap = 20'001;

// The loop rule taken literally.
std::vector<double> literalValues(double a, double s, double b, long cap)
{
    std::vector<double> values;
    for (double c = a; (s > 0 ? c <= b : c >= b) && long(values.size()) < cap; c += s)
        values.push_back(c);
    return values;
}

// Empty when the counter agrees with the literal loop, else the first difference.
QString difference(double a, double s, double b, long cap)
{
    const std::vector<double> expected = literalValues(a, s, b, cap);
    const graph::LoopCounter counter(a, s, b, cap);
    const auto where = QStringLiteral(" (from %1 by %2 to %3)").arg(a, 0, 'g', 17).arg(s, 0, 'g', 17).arg(b, 0, 'g', 17);
    if (counter.passes() != long(expected.size()))
        return QStringLiteral("%1 passes, the loop makes %2").arg(counter.passes()).arg(expected.size()) + where;
    const graph::LoopCounter replayed(graph::LoopRun{a, s, counter.passes()});
    if (replayed.passes() != counter.passes())
        return QStringLiteral("replayed with %1 passes").arg(replayed.passes()) + where;
    for (long k = 0; k < counter.passes(); ++k) {
        const double value = counter.at(k);
        if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected[std::size_t(k)])
            || std::bit_cast<std::uint64_t>(replayed.at(k)) != std::bit_cast<std::uint64_t>(value))
            return QStringLiteral("pass %1 at %2, the loop at %3").arg(k).arg(value, 0, 'g', 17)
                       .arg(expected[std::size_t(k)], 0, 'g', 17) + where;
    }
    return {};
}

}  // namespace

class TestLoopCounter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheLoop_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("b");
        // The drawing's loops: the grid, the moment stretches, the grey lines.
        QTest::newRow("grid to the single 2.7") << 0.0 << 0.1 << double(2.7f);
        QTest::newRow("grid to exactly 2") << 0.0 << 0.1 << 2.0;
        QTest::newRow("grid to exactly 3") << 0.0 << 0.1 << 3.0;
        QTest::newRow("grid to 1991.2, 19,912 passes") << 0.0 << 0.1 << double(float(1991.2));
        QTest::newRow("grid just beyond the bound") << 0.0 << 0.1 << 2000.2;
        QTest::newRow("moments to 1.5") << 0.0 << 0.025 << 1.5;
        QTest::newRow("moments to 499") << 0.0 << 0.025 << 499.0;
        QTest::newRow("moments to 500, beyond the bound") << 0.0 << 0.025 << 500.0;
        QTest::newRow("grey lines down to the top") << 689.37 << -100.0 << 0.0;
        QTest::newRow("grey lines down, 20,000 passes") << 1999999.5 << -100.0 << 0.0;
        QTest::newRow("grey lines below the baseline") << 0.0 << 100.0 << 558.3;
        QTest::newRow("grey lines, far from zero") << 1e12 << 100.0 << 1e12 + 1.5e6;
        // Across zero, through the small binades and back.
        QTest::newRow("across zero upward") << -3.0 << 0.1 << 3.0;
        QTest::newRow("across zero downward") << 2.0 << -0.025 << -2.0;
        QTest::newRow("from a tiny value") << 1e-300 << 0.1 << 1000.0;
        // Steps half way between two multiples of the spacing: 0.1 in [0.25,
        // 0.5), 100 where the spacing is 8, a half where it is 1.
        QTest::newRow("ties of 0.1") << 0.25 << 0.1 << 0.5;
        QTest::newRow("ties of 100") << 0x1p55 << 100.0 << 0x1p55 + 1e6;
        QTest::newRow("ties of a half") << 0x1p52 << 0.5 << 0x1p52 + 5000;
        QTest::newRow("ties of a half, downward") << -0x1p52 << -0.5 << -0x1p52 - 5000;
        // Steps that round to a few spacings, and a counter that stalls.
        QTest::newRow("step of 1.5 spacings") << 0x1p52 << 1.5 << 0x1p52 + 30000;
        QTest::newRow("step of 0.7 spacings") << 0x1p52 << 0.7 << 0x1p52 + 30000;
        // Down onto 1, where the spacing halves: from 1 + 3u the sum 1 - 0.4u
        // rounds to 1 - u/2, not to 1 (u = 2^-52).
        QTest::newRow("onto a binade's lower edge") << 1 + 3 * 0x1p-52 * 1001 << -3.4 * 0x1p-52 << 0.9;
        QTest::newRow("stalled at 1e15") << 1e15 << 0.025 << 2e15;
        QTest::newRow("stalled at 1e300") << 1e300 << 1.0 << 2e300;
        QTest::newRow("empty") << 0.0 << 100.0 << -5.0;
        QTest::newRow("just one") << 0.0 << 0.025 << 0.0;
        QTest::newRow("across binades of huge values") << 1e300 << 1e285 << 1.2e300;
    }

    void sameAsTheLoop()
    {
        QFETCH(double, a);
        QFETCH(double, s);
        QFETCH(double, b);
        const QString problem = difference(a, s, b, kCap);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The loops of the drawing near the pass bound are a few dozen stretches,
    // not 20,000 additions.
    void fewStretches_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("b");
        QTest::newRow("grid of 19,912 passes") << 0.0 << 0.1 << double(float(1991.2));
        QTest::newRow("moments, 19,961 passes") << 0.0 << 0.025 << 499.0;
        QTest::newRow("grey lines, 20,000 passes") << 1999999.5 << -100.0 << 0.0;
    }

    void fewStretches()
    {
        QFETCH(double, a);
        QFETCH(double, s);
        QFETCH(double, b);
        const graph::LoopCounter counter(a, s, b, kCap);
        QVERIFY(counter.passes() > 19'000);
        QVERIFY2(counter.stretchCount() < 100, qPrintable(QString::number(counter.stretchCount())));
    }

    // Starts, steps and bounds of every magnitude and sign, with a few
    // hundred to a few thousand passes.
    void sameAsTheLoopAtRandom()
    {
        QRandomGenerator random(5265);
        const auto anyMagnitude = [&](int low, int high) {
            const double v = std::ldexp(1.0 + random.generateDouble(), low + int(random.bounded(high - low)));
            return random.bounded(2) ? v : -v;
        };
        for (int n = 0; n < 3000; ++n) {
            const double a = n % 7 == 0 ? 0.0 : anyMagnitude(-40, 60);
            double s = anyMagnitude(-30, 50);
            if (n % 5 == 0)
                s = std::fabs(a) * std::ldexp(1.0, -int(random.bounded(60)));  // near the spacing of a
            if (s == 0)
                continue;
            const double b = a + s * random.bounded(4000.0);
            const QString problem = difference(a, s, b, 1 + long(random.bounded(5000)));
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
};

QTEST_GUILESS_MAIN(TestLoopCounter)
#include "test_loop_counter.moc"
