// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark benches of the OK command's stages and of the whole command,
// at the default inputs, at ever larger overhangs and with four loops just under
// the pass bound. Ends with Markdown tables of the medians, each as a ratio to
// painting an empty image of the graph window's client size in the same run
// (the floor of any painting): the stages of the diagram in a table of their
// own, one row per input.
//
//   spar_bench --benchmark_repetitions=10
#include "graph_window/diagram_painter.h"
#include "graph_window/form2.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/trace.h"
#include "main_window/form1.h"
#include "main_window/number_reading.h"
#include "main_window/result_format.h"
#include "median_table.h"
#include "spar/spar.h"
#include "tests/support/event_counter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

namespace {

const QSize kClientSize(761, 401);  // the graph window's client area
const spar::Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};

struct Case {
    std::string label;
    std::array<const char*, 6> texts;  // typed into E(0) .. E(5): GP, pl, pl1, d, fc, pa
    spar::Inputs inputs;
    bool okCommand = false;  // also timed as the whole OK command
};

Case overhangCase(const char* text, double overhang, bool okCommand)
{
    const std::string label = overhang == 1.5 ? "defaults (overhang 1.5 m)" : std::string("overhang ") + text + " m";
    return {label, {"300", text, "0.75", "0.45", "6", "25"}, {300, 25, 6, overhang, 0.75, 0.45}, okCommand};
}

// A sweep of overhangs from the defaults' 1.5 m to 1e15 m, the other inputs
// at their defaults (1990 m: the grid just under the 20,000-pass bound), and
// four loops just under the bound at once. The OK command is timed at the
// first table's overhangs and the two dense inputs.
const std::vector<Case> kCases = [] {
    const std::pair<const char*, double> sweep[] = {
        {"1.50", 1.5}, {"3", 3},       {"5", 5},       {"10", 10},     {"15", 15},       {"30", 30},
        {"50", 50},    {"100", 100},   {"150", 150},   {"300", 300},   {"500", 500},     {"1000", 1000},
        {"1500", 1500}, {"1990", 1990}, {"3000", 3000}, {"5000", 5000}, {"1e4", 1e4},    {"1e5", 1e5},
        {"1e6", 1e6},  {"1.5e6", 1.5e6}, {"1e8", 1e8}, {"1e10", 1e10}, {"1e12", 1e12},   {"1e15", 1e15},
    };
    const double timedAsCommand[] = {1.5, 15, 150, 1500, 1990, 1.5e6, 1e15};
    std::vector<Case> cases;
    for (const auto& [text, overhang] : sweep)
        cases.push_back(overhangCase(text, overhang,
                                     std::find(std::begin(timedAsCommand), std::end(timedAsCommand), overhang)
                                         != std::end(timedAsCommand)));
    cases.push_back({"pl = pl1 = d = 499 m, fc = 100", {"300", "499", "499", "499", "100", "25"},
                     {300, 25, 100, 499, 499, 499}, true});
    return cases;
}();

// A computed record with its stations and the drawing TRACE makes of it.
struct Traced {
    spar::SparRecord record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;
};

bool trace(const spar::Inputs& inputs, Traced& t, benchmark::State& state)
{
    if (spar::CALCUL(t.record, inputs) != spar::Refusal::None) {
        state.SkipWithError("refused");
        return false;
    }
    graph::TRACE(t.record, t.VMIN, t.drawing);
    return true;
}

QImage clientImage() { return QImage(kClientSize, QImage::Format_RGB32); }

void emptyImage(benchmark::State& state)
{
    QImage image = clientImage();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), kClientSize), graph::backgroundColour());
        painter.end();
        benchmark::ClobberMemory();
    }
}

void readingRule(benchmark::State& state)
{
    const std::array<std::string, 6> texts = {"300", "25", "1.50", "0.75", "0.45", "6"};
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(mainwin::readNumber(text));
}

void calculation(benchmark::State& state)
{
    spar::SparRecord record;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spar::CALCUL(record, kDefaults));
        benchmark::ClobberMemory();
    }
}

void displayRule(benchmark::State& state)
{
    spar::SparRecord r;
    spar::CALCUL(r, kDefaults);
    using mainwin::formatResult;
    using mainwin::kDoubleDigits;
    using mainwin::kSingleDigits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatResult(r.ENV, kSingleDigits));
        for (const double v : {r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi, r.RA})
            benchmark::DoNotOptimize(formatResult(v, kDoubleDigits));
        benchmark::DoNotOptimize(formatResult(r.RB, kSingleDigits));
    }
}

void traceOnly(benchmark::State& state, const spar::Inputs& inputs)
{
    Traced t;
    if (!trace(inputs, t, state))
        return;
    for (auto _ : state) {
        graph::TRACE(t.record, t.VMIN, t.drawing);
        benchmark::ClobberMemory();
    }
    state.counters["primitives"] = double(t.drawing.primitives().size());
}

// What each timed pass does: paint the drawing TRACE made once, or trace it
// again and paint it, as the OK command does.
enum class Pass { Paint, TraceAndPaint };

// The drawing painted into an image of the client size, as the window paints
// its backing image.
void painting(benchmark::State& state, const spar::Inputs& inputs, Pass pass)
{
    Traced t;
    if (!trace(inputs, t, state))
        return;
    QImage image = clientImage();
    for (auto _ : state) {
        if (pass == Pass::TraceAndPaint)
            graph::TRACE(t.record, t.VMIN, t.drawing);
        QPainter painter(&image);
        graph::paintDrawing(painter, t.drawing, kClientSize);
        painter.end();
        benchmark::ClobberMemory();
    }
}

// The whole command as the user sees it: the six fields typed, OK clicked, the
// results shown and the diagram painted on the offscreen platform. Between
// iterations, untimed, the overhang field and the results are emptied so that
// every command really changes them on screen.
void okCommand(benchmark::State& state, const std::array<const char*, 6>& typed)
{
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !QTest::qWaitForWindowExposed(&form.graphWindow())) {
        state.SkipWithError("windows not exposed");
        return;
    }
    std::array<QLineEdit*, 6> fields{};
    for (int i = 0; i < 6; ++i)
        fields[i] = form.findChild<QLineEdit*>(QStringLiteral("E(%1)").arg(i));
    std::array<QLabel*, 9> results{};
    for (int i = 0; i < 9; ++i)
        results[i] = form.findChild<QLabel*>(QStringLiteral("S(%1)").arg(i));
    QPushButton* const ok = form.findChild<QPushButton*>(QStringLiteral("OK"));
    std::array<QString, 6> texts;
    for (int i = 0; i < 6; ++i)
        texts[i] = QString::fromLatin1(typed[i]);
    auto* const graphPaints = new testsupport::EventCounter(&form.graphWindow(), QEvent::Paint);
    auto* const resultPaints = new testsupport::EventCounter(results[0], QEvent::Paint);

    const auto reset = [&] {
        fields[1]->clear();
        for (QLabel* result : results)
            result->clear();
        QCoreApplication::processEvents();
    };
    const auto command = [&] {
        for (int i = 0; i < 6; ++i)
            fields[i]->setText(texts[i]);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCoreApplication::processEvents();
    };

    reset();
    const int graphBefore = graphPaints->count;
    const int resultBefore = resultPaints->count;
    command();
    if (results[0]->text().isEmpty() || graphPaints->count == graphBefore || resultPaints->count == resultBefore) {
        state.SkipWithError("the command did not show its results and diagram");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        reset();
        state.ResumeTiming();
        command();
    }
    state.counters["primitives"] = double(form.graphWindow().drawing().primitives().size());
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // as the program does

    const std::string reference = "empty image 761x401";
    bench::MedianTable table(reference);
    using bench::Target;
    const auto add = [&](const std::string& name, auto function, Target target = {}) {
        benchmark::RegisterBenchmark(name.c_str(), function)->Unit(benchmark::kMicrosecond);
        table.setTarget(name, target);
    };

    add(reference, emptyImage);
    add("reading rule, six fields", readingRule);
    add("CALCUL, defaults", calculation);
    add("display rule, nine results", displayRule);
    const std::string traceAt15 = "TRACE, overhang 15 m";
    std::vector<std::string> rows;
    for (const Case& c : kCases)
        rows.push_back(c.label);
    for (const Case& c : kCases) {
        const bool largerOverhang = c.inputs.pl > 15 && c.inputs.pl1 == kDefaults.pl1;
        add("TRACE, " + c.label, [=](benchmark::State& s) { traceOnly(s, c.inputs); },
            largerOverhang ? Target{Target::Kind::TimesOther, 2, traceAt15} : Target{});
    }
    for (const Case& c : kCases)
        add("paint, " + c.label, [=](benchmark::State& s) { painting(s, c.inputs, Pass::Paint); });
    for (const Case& c : kCases) {
        const bool defaults = c.inputs.pl == 1.5;
        add("TRACE + paint, " + c.label, [=](benchmark::State& s) { painting(s, c.inputs, Pass::TraceAndPaint); },
            Target{Target::Kind::TimesReference, defaults ? 10.0 : 20.0, {}});
    }
    table.setSweep("input", {"TRACE", "paint", "TRACE + paint"}, rows);
    for (const Case& c : kCases) {
        if (!c.okCommand)
            continue;
        const bool defaults = c.inputs.pl == 1.5;
        add("OK command, " + c.label, [=](benchmark::State& s) { okCommand(s, c.texts); },
            Target{Target::Kind::Milliseconds, defaults ? 2.0 : 16.0, {}});
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
