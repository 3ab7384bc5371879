// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "median_table.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench {

namespace {

// Collects benchmark times as the library reports them and, when all have run, prints Markdown
// tables of medians held against targets. ReportRuns stores each result in milliseconds under its
// benchmark's name, and Finalize looks it up again through median(), which both tables share.
// Targets and the sweep have to be set before Finalize, as it reads them only then. Without a
// positive time for the reference benchmark no table is printed, since each ratio is divided by
// it.
double toMs(const benchmark::BenchmarkReporter::Run& run)
{
    // The adjusted time is per iteration in the run's own unit, so dividing by the units per
    // second gives seconds: 250 us / 1e6 * 1e3 = 0.25 ms.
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
    // A name enters m_order once, so setting a target again replaces the target but keeps the
    // row's place.
    if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
        m_order.push_back(name);
    m_targets[name] = std::move(target);
}

void MedianTable::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run stores no time; without another result, median() gives -1 for it and its
        // row is left out.
        if (run.error_occurred)
            continue;
        // The function name lacks the suffixes for repetitions and aggregates, so a median and its
        // plain runs share the key that setTarget uses.
        const std::string name = run.run_name.function_name;
        if (std::find(m_order.begin(), m_order.end(), name) == m_order.end())
            m_order.push_back(name);
        // Each plain repetition overwrites the one before, so m_singleMs ends up with the last; it
        // counts only when no median aggregate was reported.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            m_medianMs[name] = toMs(run);
        else if (run.run_type == Run::RT_Iteration)
            m_singleMs[name] = toMs(run);
    }
}

void MedianTable::setSweep(std::string caseHeading, std::vector<std::string> columns, std::vector<std::string> rows)
{
    m_caseHeading = std::move(caseHeading);
    m_columns = std::move(columns);
    m_rows = std::move(rows);
}

// Returns -1 when there is no result, a value no measured time takes; callers must test for it
// before dividing or comparing.
double MedianTable::median(const std::string& name) const
{
    if (const auto it = m_medianMs.find(name); it != m_medianMs.end())
        return it->second;
    if (const auto it = m_singleMs.find(name); it != m_singleMs.end())
        return it->second;
    return -1;
}

std::string MedianTable::targetText(const Target& t) const
{
    switch (t.kind) {
    case Target::Kind::None: return {};
    case Target::Kind::TimesReference: return "≤ " + number("%g", t.limit) + "× the empty image";
    case Target::Kind::TimesOther: return "≤ " + number("%g", t.limit) + "× " + t.other;
    case Target::Kind::Milliseconds: return "≤ " + number("%g", t.limit) + " ms";
    }
    return {};
}

MedianTable::Cell MedianTable::cell(const std::string& name, double reference) const
{
    const double ms = median(name);
    if (ms < 0)
        return {"—", false};
    // The division relies on Finalize having returned already for a reference of zero or less.
    // With 12 ms against 4 ms the text is "12 ms, 3×".
    Cell c{number("%.4g", ms) + " ms, " + number("%.4g", ms / reference) + "×", false};
    const auto it = m_targets.find(name);
    if (it == m_targets.end())
        return c;
    const Target& t = it->second;
    switch (t.kind) {
    case Target::Kind::None: break;
    case Target::Kind::TimesReference: c.missed = ms > t.limit * reference; break;
    case Target::Kind::TimesOther:
        // Without a time for the other benchmark the target can't be judged, so the cell is not
        // marked. With 12 ms against 8 ms and a limit of 1.2, 12 > 9.6 is a miss and "(1.5× ...)"
        // is added.
        if (const double other = median(t.other); other > 0) {
            c.missed = ms > t.limit * other;
            c.text += " (" + number("%.3g", ms / other) + "× " + t.other + ")";
        }
        break;
    case Target::Kind::Milliseconds: c.missed = ms > t.limit; break;
    }
    if (c.missed)
        c.text += " **missed** (" + targetText(t) + ")";
    return c;
}

void MedianTable::Finalize()
{
    ConsoleReporter::Finalize();
    const double reference = median(m_reference);
    // Catches both the -1 of a missing result and a zero time, either of which would spoil the
    // ratios below.
    if (reference <= 0) {
        GetErrorStream() << "no result for the reference benchmark " << m_reference << ": no table\n";
        return;
    }
    // Names built exactly as the sweep's cells look them up, "<column>, <row>", so that those
    // benchmarks don't appear in both tables.
    std::vector<std::string> inSweep;
    for (const std::string& column : m_columns)
        for (const std::string& row : m_rows)
            inSweep.push_back(column + ", " + row);

    std::ostream& out = GetOutputStream();
    out << "\n| benchmark | median | ratio to the empty image | target | met |\n"
        << "|---|---:|---:|---|---|\n";
    for (const std::string& name : m_order) {
        const double ms = median(name);
        if (ms < 0 || std::find(inSweep.begin(), inSweep.end(), name) != inSweep.end())
            continue;
        std::string target;
        std::string met;
        if (const auto it = m_targets.find(name); it != m_targets.end()) {
            const Target& t = it->second;
            target = targetText(t);
            switch (t.kind) {
            case Target::Kind::None: break;
            case Target::Kind::TimesReference: met = ms <= t.limit * reference ? "yes" : "no"; break;
            case Target::Kind::TimesOther:
                // The last column stays blank when the other benchmark has no result, rather than
                // claiming yes or no.
                if (const double other = median(t.other); other > 0)
                    met = (ms <= t.limit * other ? "yes (" : "no (") + number("%.3g", ms / other) + "×)";
                break;
            case Target::Kind::Milliseconds: met = ms <= t.limit ? "yes" : "no"; break;
            }
        }
        out << "| " << name << " | " << number("%.4g", ms) << " ms | " << number("%.4g", ms / reference)
            << "× | " << target << " | " << met << " |\n";
    }

    if (!m_rows.empty()) {
        out << "\n| " << m_caseHeading;
        for (const std::string& column : m_columns)
            out << " | " << column;
        out << " |\n|---";
        // One right-aligned mark per column, after the left-aligned one for the case; the count
        // must match the heading or the table won't render.
        for (std::size_t i = 0; i < m_columns.size(); ++i)
            out << "|---:";
        out << "|\n";
        for (const std::string& row : m_rows) {
            out << "| " << row;
            for (const std::string& column : m_columns)
                out << " | " << cell(column + ", " + row, reference).text;
            out << " |\n";
        }
    }
    out.flush();
}

}  // namespace bench
