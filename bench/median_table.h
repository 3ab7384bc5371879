// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A console reporter that, once every benchmark has run, also prints a Markdown
// table of the medians, each with its ratio to the reference benchmark (painting
// an empty image) of the same run and, where one is set, its target.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// What a benchmark's median is held against.
struct Target {
    enum class Kind {
        None,
        TimesReference,  // at most `limit` times the reference benchmark
        TimesOther,      // at most `limit` times the benchmark named `other`
        Milliseconds,    // at most `limit` ms
    };
    Kind kind = Kind::None;
    double limit = 0;
    std::string other;
};

class MedianTable final : public benchmark::ConsoleReporter {
public:
    explicit MedianTable(std::string reference);

    // In the order given; benchmarks not named here still get a row, after them.
    void setTarget(const std::string& name, Target target);

    // A second table, one row per case and one column per stage: the
    // benchmark "<column>, <row>" in each cell, which the first table then
    // leaves out.
    void setSweep(std::string caseHeading, std::vector<std::string> columns, std::vector<std::string> rows);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Cell {
        std::string text;  // the median, its ratio and, when missed, the target
        bool missed = false;
    };
    Cell cell(const std::string& name, double reference) const;
    double median(const std::string& name) const;
    std::string targetText(const Target& target) const;

    const std::string m_reference;
    std::string m_caseHeading;
    std::vector<std::string> m_columns;
    std::vector<std::string> m_rows;
    std::vector<std::string> m_order;
    std::map<std::string, Target> m_targets;
    std::map<std::string, double> m_medianMs;
    std::map<std::string, double> m_singleMs;  // when run without repetitions
};

}  // namespace bench
