// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Grouping the passes of a run by a monotonic key: the same groups as looking
// at every pass, for a few evaluations of the key a group.
#include "graph_window/pass_groups.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

struct Group {
    long first;
    long last;
    long key;
    bool operator==(const Group&) const = default;
};

std::vector<Group> everyPass(const std::vector<long>& keys)
{
    std::vector<Group> groups;
    for (long k = 0; k < long(keys.size()); ++k) {
        if (!groups.empty() && groups.back().key == keys[std::size_t(k)])
            groups.back().last = k;
        else
            groups.push_back({k, k, keys[std::size_t(k)]});
    }
    return groups;
}

}  // namespace

class TestPassGroups : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameGroupsAsEveryPass_data()
    {
        QTest::addColumn<int>("passes");
        QTest::addColumn<double>("perKey");  // passes per key, on average
        QTest::addColumn<bool>("decreasing");
        QTest::newRow("none") << 0 << 1.0 << false;
        QTest::newRow("one") << 1 << 1.0 << false;
        QTest::newRow("sparse") << 300 << 0.3 << false;
        QTest::newRow("one each") << 761 << 1.0 << false;
        QTest::newRow("dense") << 20000 << 26.3 << false;
        QTest::newRow("dense, decreasing") << 19961 << 79.0 << true;
        QTest::newRow("all on one") << 5000 << 1e9 << false;
    }

    void sameGroupsAsEveryPass()
    {
        QFETCH(int, passes);
        QFETCH(double, perKey);
        QFETCH(bool, decreasing);
        QRandomGenerator random(351);
        // Uneven steps, as a counter's drift and a parabola make them.
        std::vector<long> keys;
        double at = 0;
        for (int k = 0; k < passes; ++k) {
            keys.push_back(decreasing ? -long(std::floor(at)) : long(std::floor(at)));
            at += (0.5 + random.generateDouble()) / perKey;
        }
        long evaluations = 0;
        std::vector<Group> found;
        graph::forEachPassGroup(
            passes, [&](long k) { ++evaluations; return keys[std::size_t(k)]; },
            [&](long first, long last, long key) { found.push_back({first, last, key}); });
        const std::vector<Group> expected = everyPass(keys);
        QCOMPARE(found.size(), expected.size());
        QVERIFY(found == expected);
        // A few evaluations a group, whatever its size.
        QVERIFY2(evaluations <= 12 * long(expected.size()) + 2 * long(std::log2(passes + 1)) + 2,
                 qPrintable(QStringLiteral("%1 evaluations for %2 groups").arg(evaluations).arg(expected.size())));
    }
};

QTEST_GUILESS_MAIN(TestPassGroups)
#include "test_pass_groups.moc"
