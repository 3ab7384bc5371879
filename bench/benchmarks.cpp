// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark benches of the OK command's stages and of the whole command,
// at the default inputs and at ever larger overhangs. Ends with a Markdown table
// of the medians, each as a ratio to painting an empty image of the graph
// window's client size in the same run (the floor of any painting).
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

#include <array>
#include <string>
#include <vector>

namespace {

const QSize kClientSize(761, 401);  // the graph window's client area

struct Case {
    std::string label;
    const char* overhangText;  // typed into E(1)
    double overhang;
};

// The defaults' overhang is 1.5 m: that case is the defaults.
const std::vector<Case> kCases = {
    {"defaults (overhang 1.5 m)", "1.50", 1.5}, {"overhang 15 m", "15", 15},
    {"overhang 150 m", "150", 150},             {"overhang 1500 m", "1500", 1500},
    {"overhang 1.5e6 m", "1.5e6", 1.5e6},       {"overhang 1e15 m", "1e15", 1e15},
};

spar::Inputs inputsWith(double overhang) { return {300, 25, 6, overhang, 0.75, 0.45}; }

// A computed record with its stations and the drawing TRACE makes of it.
struct Traced {
    spar::SparRecord record;
    double VMIN = 0;
    graph::RetainedDrawing drawing;
};

bool trace(double overhang, Traced& t, benchmark::State& state)
{
    if (spar::CALCUL(t.record, inputsWith(overhang)) != spar::Refusal::None) {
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
    const spar::Inputs inputs = inputsWith(1.5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(spar::CALCUL(record, inputs));
        benchmark::ClobberMemory();
    }
}

void displayRule(benchmark::State& state)
{
    spar::SparRecord r;
    spar::CALCUL(r, inputsWith(1.5));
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

void traceOnly(benchmark::State& state, double overhang)
{
    Traced t;
    if (!trace(overhang, t, state))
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
void painting(benchmark::State& state, double overhang, Pass pass)
{
    Traced t;
    if (!trace(overhang, t, state))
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
void okCommand(benchmark::State& state, const char* overhangText)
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
    // By index of the E group: GP, pl, pl1, d, fc, pa.
    const std::array<QString, 6> texts = {QStringLiteral("300"), QString::fromLatin1(overhangText),
                                          QStringLiteral("0.75"), QStringLiteral("0.45"),
                                          QStringLiteral("6"), QStringLiteral("25")};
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
    const std::string traceAt15 = "TRACE, " + kCases[1].label;
    for (const Case& c : kCases) {
        const double overhang = c.overhang;
        add("TRACE, " + c.label, [=](benchmark::State& s) { traceOnly(s, overhang); },
            c.overhang > 15 ? Target{Target::Kind::TimesOther, 2, traceAt15} : Target{});
    }
    for (const Case& c : kCases) {
        const double overhang = c.overhang;
        add("paint, " + c.label, [=](benchmark::State& s) { painting(s, overhang, Pass::Paint); });
    }
    for (const Case& c : kCases) {
        const double overhang = c.overhang;
        add("TRACE + paint, " + c.label, [=](benchmark::State& s) { painting(s, overhang, Pass::TraceAndPaint); },
            Target{Target::Kind::TimesReference, c.overhang == 1.5 ? 10.0 : 20.0, {}});
    }
    for (const Case& c : kCases) {
        const char* const text = c.overhangText;
        add("OK command, " + c.label, [=](benchmark::State& s) { okCommand(s, text); },
            Target{Target::Kind::Milliseconds, c.overhang == 1.5 ? 2.0 : 16.0, {}});
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
