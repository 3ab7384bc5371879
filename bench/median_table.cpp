// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "median_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {

namespace {

double toMs(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
}

std::string number(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

MedianTable::MedianTable(std::string reference)
    : m_reference(std::move(reference))
{
}

void MedianTable::setTarget(const std::string& name, Target target)
{
    if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
        m_order.push_back(name);
    m_targets[name] = std::move(target);
}

void MedianTable::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name = run.run_name.function_name;
        if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
            m_order.push_back(name);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_medianMs[name] = toMs(run);
        else if (run.run_type == Run::RT_Iteration)
            m_singleMs[name] = toMs(run);
    }
}

void MedianTable::Finalize()
{
    ConsoleReporter::Finalize();
    const auto median = [&](const std::string& name) -> double {
        if (const auto it = m_medianMs.find(name); it != m_medianMs.end())
            return it->second;
        if (const auto it = m_singleMs.find(name); it != m_singleMs.end())
            return it->second;
        return -1;
    };
    const double reference = median(m_reference);
    if (reference <= 0) {
        GetErrorStream() << "no result for the reference benchmark " << m_reference << ": no table\n";
        return;
    }

    std::ostream& out = GetOutputStream();
    out << "\n| benchmark | median | ratio to the empty image | target | met |\n"
        << "|---|---:|---:|---|---|\n";
    for (const std::string& name : m_order) {
        const double ms = median(name);
        if (ms < 0)
            continue;
        std::string target;
        std::string met;
        const auto it = m_targets.find(name);
        if (it != m_targets.end()) {
            const Target& t = it->second;
            switch (t.kind) {
            case Target::Kind::None:
                break;
            case Target::Kind::TimesReference:
                target = "≤ " + number("%g", t.limit) + "× the empty image";
                met = ms <= t.limit * reference ? "yes" : "no";
                break;
            case Target::Kind::TimesOther: {
                const double other = median(t.other);
                target = "≤ " + number("%g", t.limit) + "× " + t.other;
                if (other > 0)
                    met = (ms <= t.limit * other ? "yes (" : "no (") + number("%.3g", ms / other) + "×)";
                break;
            }
            case Target::Kind::Milliseconds:
                target = "≤ " + number("%g", t.limit) + " ms";
                met = ms <= t.limit ? "yes" : "no";
                break;
            }
        }
        out << "| " << name << " | " << number("%.4g", ms) << " ms | " << number("%.4g", ms / reference)
            << "× | " << target << " | " << met << " |\n";
    }
    out.flush();
}

}  // namespace bench
