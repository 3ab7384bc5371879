// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The drawing routine records each loop as one run; written out pass by pass,
// its recording must be, primitive for primitive and bit for bit, what the
// routine's loops draw one addition at a time (tests/support/literal_trace.h),
// before and after the yield; and the recording itself stays a few primitives.
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/trace.h"
#include "tests/support/literal_trace.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <cstdint>
#include <vector>

// Checks two ways of producing the same drawing against each other for a given set of inputs. The
// comparison helper records one drawing with the routine under test and one with its literal form,
// each through the same recording template. It expands the first into single primitives and walks
// both lists in step, asking for the first difference. Results travel as text, where an empty
// string means agreement, so a failing test can say which primitive differs and how. One test
// feeds it named edge cases, the other a repeatable series of random inputs.
Q_DECLARE_METATYPE(spar::Inputs)

namespace {

// Compares bit patterns, so 0.0f and -0.0f differ although == calls them equal, and two NaNs with
// the same bits match although == never does.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool same(graph::UserPoint a, graph::UserPoint b) { return same(a.x, b.x) && same(a.y, b.y); }

// Empty when the two are alike in every field that a primitive of their kind
// is painted from.
QString difference(const graph::Primitive& p, const graph::Primitive& q)
{
    using Kind = graph::Primitive::Kind;
    // Kind is settled first, since it decides which of the remaining fields are worth comparing.
    if (p.kind != q.kind || p.colour != q.colour || p.penWidth != q.penWidth)
        return QStringLiteral("kind %1 colour %2 pen %3, drawn kind %4 colour %5 pen %6")
            .arg(int(p.kind)).arg(int(p.colour)).arg(p.penWidth).arg(int(q.kind)).arg(int(q.colour)).arg(q.penWidth);
    if (!same(p.userWidth, q.userWidth) || !same(p.userHeight, q.userHeight))
        return QStringLiteral("user scale %1 x %2, drawn %3 x %4").arg(p.userWidth).arg(p.userHeight).arg(q.userWidth).arg(q.userHeight);
    // Nine significant digits are enough to tell any two distinct finite floats apart, so a
    // last-bit mismatch is visible in the message.
    const auto point = [](graph::UserPoint a) { return QStringLiteral("(%1, %2)").arg(a.x, 0, 'g', 9).arg(a.y, 0, 'g', 9); };
    switch (p.kind) {
    case Kind::Line:
        if (!same(p.a, q.a) || !same(p.b, q.b))
            return QStringLiteral("line %1 %2, drawn %3 %4").arg(point(p.a), point(p.b), point(q.a), point(q.b));
        break;
    case Kind::Circle:
        if (!same(p.a, q.a) || !same(p.radius, q.radius))
            return QStringLiteral("circle at %1, drawn at %2").arg(point(p.a), point(q.a));
        break;
    case Kind::Point:
        if (!same(p.a, q.a))
            return QStringLiteral("point %1, drawn %2").arg(point(p.a), point(q.a));
        break;
    case Kind::Band:
        if (p.orientation != q.orientation || !same(p.from, q.from) || !same(p.to, q.to))
            return QStringLiteral("band %1 to %2, drawn %3 to %4").arg(p.from).arg(p.to).arg(q.from).arg(q.to);
        break;
    case Kind::DotRun:
        // Equal sizes are established before the loop, which indexes both lists with the same k.
        if (p.dots.size() != q.dots.size())
            return QStringLiteral("%1 dots, drawn %2").arg(p.dots.size()).arg(q.dots.size());
        for (std::size_t k = 0; k < p.dots.size(); ++k)
            if (!same(p.dots[k], q.dots[k]))
                return QStringLiteral("dot %1 at %2, drawn %3").arg(k).arg(point(p.dots[k]), point(q.dots[k]));
        break;
    // Reached when both sides still hold the same unexpanded run; returning text makes that a
    // failure even if their fields agree.
    case Kind::LineRun:
    case Kind::MomentRun:
        return QStringLiteral("a run left in the expansion");
    }
    return {};
}

// The yield handler installed by record() keeps a reference to the object it lives in, so a
// Recorded must stay in place, uncopied, while its drawing can still yield.
struct Recorded {
    graph::RetainedDrawing drawing;
    std::size_t beforeYield = 0;
    spar::SparRecord record;
    double VMIN = 0;
};

// CALCUL and the drawing routine (or its literal form), after another
// calculation's drawing, as the OK command leaves it.
template <typename Trace>
bool record(Recorded& out, const spar::Inputs& in, Trace trace)
{
    // The first calculation leaves its values in the record, VMIN and drawing that the second one
    // reuses, so state wrongly carried over would show up as a difference.
    spar::CALCUL(out.record, {300, 25, 6, 1.5, 0.75, 0.45});
    trace(out.record, out.VMIN, out.drawing);
    if (spar::CALCUL(out.record, in) != spar::Refusal::None)
        return false;
    // Installed only after the first trace, so beforeYield holds a count taken during the second
    // one.
    out.drawing.setYieldHandler([&out] { out.beforeYield = out.drawing.primitives().size(); });
    trace(out.record, out.VMIN, out.drawing);
    return true;
}

// Returns an empty string when both forms agree, which includes both refusing the inputs;
// otherwise describes the first mismatch found.
QString compare(const spar::Inputs& in)
{
    Recorded runs;
    Recorded literal;
    const bool accepted = record(runs, in, graph::TRACE);
    if (accepted != record(literal, in, testsupport::literalTRACE))
        return QStringLiteral("accepted by one and not the other");
    if (!accepted)
        return {};
    const auto& recorded = runs.drawing.primitives();
    // The limit applies to the recording as stored, before expansion, because expanding turns a
    // single run back into many primitives.
    if (recorded.size() > graph::kMaxTraceRecorded)
        return QStringLiteral("%1 primitives recorded").arg(recorded.size());
    const std::vector<graph::Primitive> expanded = graph::expandRuns(recorded);
    // The yield position is an index into the compact recording, so that prefix is expanded
    // separately. For example, one run standing for 50 lines counts as 1 before expansion but must
    // match 50 in the literal drawing.
    const std::vector<graph::Primitive> beforeYield
        = graph::expandRuns(std::span(recorded).first(runs.beforeYield));
    const auto& drawn = literal.drawing.primitives();
    if (expanded.size() != drawn.size())
        return QStringLiteral("%1 primitives written out, %2 drawn").arg(expanded.size()).arg(drawn.size());
    if (beforeYield.size() != literal.beforeYield)
        return QStringLiteral("%1 before the yield, %2 drawn").arg(beforeYield.size()).arg(literal.beforeYield);
    // The sizes were found equal above, so k is valid in both lists.
    for (std::size_t k = 0; k < drawn.size(); ++k)
        if (const QString d = difference(expanded[k], drawn[k]); !d.isEmpty())
            return QStringLiteral("primitive %1: ").arg(k) + d;
    return {};
}

}  // namespace

class TestTraceRuns : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sameAsPassByPass_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        // By field: GP, pa, fc, pl, pl1, d.
        QTest::newRow("defaults") << spar::Inputs{300, 25, 6, 1.5, 0.75, 0.45};
        // The three lengths add up to the whole metre without rounding: 0.5 + 0.5 + 1 = 2, all
        // exact in binary. The next row does the same with 0.5 + 0.5 + 2 = 3.
        QTest::newRow("half-span exactly 2 m") << spar::Inputs{300, 25, 6, 1, 0.5, 0.5};
        QTest::newRow("half-span exactly 3 m") << spar::Inputs{300, 25, 6, 2, 0.5, 0.5};
        // Here GP is below pa, 25 against 300; the next row makes them equal, so their difference
        // is zero.
        QTest::newRow("negative load") << spar::Inputs{25, 300, 6, 1.5, 0.75, 0.45};
        QTest::newRow("no load") << spar::Inputs{300, 300, 6, 1.5, 0.75, 0.45};
        QTest::newRow("negative overhang") << spar::Inputs{300, 25, 6, -1, 0.75, 0.45};
        QTest::newRow("negative inner span") << spar::Inputs{300, 25, 6, 1.5, -0.75, 0.45};
        // The values close in on 500 from both sides. At a moment step of 0.025 m, 499.975 is
        // nominally 19,999 steps and 500 is 20,000, so neighbouring rows differ by a single step.
        for (const double overhang : {3.0, 15.0, 150.0, 300.0, 499.0, 499.975, 500.0, 1000.0, 1500.0, 1990.0,
                                      2000.0, 3000.0, 15000.0, 1.5e6, 1e15})
            QTest::newRow(qPrintable(QStringLiteral("overhang %1 m").arg(overhang))) << spar::Inputs{300, 25, 6, overhang, 0.75, 0.45};
        QTest::newRow("pl = pl1 = d = 499 m, fc = 100") << spar::Inputs{300, 25, 100, 499, 499, 499};
        QTest::newRow("inner span 600 m") << spar::Inputs{300, 25, 6, 1.5, 600, 0.45};
        QTest::newRow("centre 2000 m") << spar::Inputs{300, 25, 6, 1.5, 0.75, 1000};
        QTest::newRow("load 1e30 kg") << spar::Inputs{1e30, 25, 6, 1.5, 0.75, 0.45};
        QTest::newRow("grey lines near the bound") << spar::Inputs{300, 25, 17400, 1.5, 0.75, 0.45};
    }

    void sameAsPassByPass()
    {
        QFETCH(spar::Inputs, in);
        const QString problem = compare(in);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Inputs of every size a builder might type, and a few no one would.
    void sameAsPassByPassAtRandom()
    {
        // The fixed seed gives the same 300 inputs on every run, so a failure can be repeated.
        QRandomGenerator random(1590);
        // Spreads values evenly over powers of ten rather than over the range itself: magnitude(1,
        // 6) with a draw of 0.5 gives 10^3.5, about 3162.
        const auto magnitude = [&](double low, double high) { return std::pow(10.0, low + random.generateDouble() * (high - low)); };
        for (int n = 0; n < 300; ++n) {
            // Braces evaluate their elements from left to right, which keeps the draws tied to the
            // same fields. The overhang is negative whenever n is a multiple of 11, and pa, up to
            // 1000, can exceed GP, which starts at 10.
            const spar::Inputs in{magnitude(1, 6), magnitude(0, 3), magnitude(-1, 4), magnitude(-1, 4) * (n % 11 ? 1 : -1),
                                  magnitude(-2, 3), magnitude(-2, 3)};
            const QString problem = compare(in);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("GP %1 pa %2 fc %3 pl %4 pl1 %5 d %6: ")
                                                       .arg(in.GP).arg(in.pa).arg(in.fc).arg(in.pl).arg(in.pl1).arg(in.d)
                                                   + problem));
        }
    }
};

// Primitives are compared as data and never painted, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestTraceRuns)
#include "test_trace_runs.moc"
