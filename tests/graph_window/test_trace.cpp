// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing routine against the recorded drawing: what is drawn, in which
// order, with which pen, scale and colour, and how oversized loops stay bounded.
#include "graph_window/retained_drawing.h"
#include "graph_window/trace.h"
#include "spar/diagram_law.h"
#include "tests/support/pass_by_pass.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

using graph::Colour;
using graph::Primitive;
using graph::RetainedDrawing;
using Kind = graph::Primitive::Kind;

// Lets addColumn and QFETCH hold spar::Inputs in a QVariant.
Q_DECLARE_METATYPE(spar::Inputs)

namespace {

const spar::Inputs kDefaults{300, 25, 6, 1.5, 0.75, 0.45};
// The defaults' baseline: 1.1 times the shear at the inner side of the strut.
constexpr float kY0 = 689.37f;

// One traced case with its drawing in two forms. The tests look at the expanded form, where each
// line or point has its own index, while the recorded form is what TRACE writes to. Pointers
// returned by select() point into these drawings, so the Traced must outlive them and not be
// traced again while they are in use.
struct Traced {
    spar::SparRecord record;
    double VMIN = 0;
    RetainedDrawing recorded;  // as TRACE records it, each loop one run
    RetainedDrawing drawing;   // the same written out pass by pass
    // Counted in the expanded drawing, so it can serve as an index into drawing but not into
    // recorded.
    std::size_t drawnBeforeYield = 0;  // pass-by-pass primitives
    int yields = 0;
};

// CALCUL then TRACE, the way the OK command runs them.
void trace(Traced& t, const spar::Inputs& in)
{
    // QCOMPARE returns from this helper alone; after a refusal the calling test goes on, already
    // marked as failed.
    QCOMPARE(spar::CALCUL(t.record, in), spar::Refusal::None);
    std::size_t recordedBeforeYield = 0;
    // TRACE yields while it draws, so the handler has to be in place before the call. It notes how
    // many primitives had been recorded by then.
    t.recorded.setYieldHandler([&] {
        ++t.yields;
        recordedBeforeYield = t.recorded.primitives().size();
    });
    graph::TRACE(t.record, t.VMIN, t.recorded);
    t.drawing = testsupport::passByPass(t.recorded);
    // The count taken at the yield is in runs. Expanding just that first part turns it into a
    // count of passes, so the grid loop of the defaults counts as 28 lines instead of one run.
    t.drawnBeforeYield = graph::expandRuns(std::span(t.recorded.primitives()).first(recordedBeforeYield)).size();
}

// The primitives of one kind and colour, in the order drawn, among those
// recorded from index `from` up to `to`.
std::vector<const Primitive*> select(const RetainedDrawing& d, Kind kind, Colour colour, std::size_t from = 0,
                                     std::size_t to = std::numeric_limits<std::size_t>::max())
{
    const auto& prims = d.primitives();
    std::vector<const Primitive*> out;
    // The range includes from and excludes to. Taking the smaller of to and the size lets the
    // default maximum mean the end of the drawing.
    for (std::size_t k = from; k < std::min(to, prims.size()); ++k)
        if (prims[k].kind == kind && prims[k].colour == colour)
            out.push_back(&prims[k]);
    return out;
}

// The subtraction is valid just for a pointer into the primitives of this same drawing, as
// select() returns.
std::size_t indexIn(const RetainedDrawing& d, const Primitive* p) { return std::size_t(p - d.primitives().data()); }

// The loop rule taken literally, for loops known to be short.
std::size_t passesByRule(double a, double s, double b)
{
    // Adds the step again and again, so it gathers the same rounding as the real loop, which a
    // division would not. With 0, 0.1 and 2 it gives 20, because twenty additions end slightly
    // above 2. The step must be able to move the counter, or the loop would not end.
    std::size_t n = 0;
    for (double c = a; s > 0 ? c <= b : c >= b; c += s)
        ++n;
    return n;
}

bool isFinite(const graph::UserPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// The defaults* tests check one shared drawing layer by layer; the others trace inputs of their
// own to cover rounding, signs, zero load, reuse of a drawing and very long loops.
class TestTrace : public QObject {
    Q_OBJECT

    Traced atDefaults;  // the drawing of the defaults, which the tests named defaults* only read

private Q_SLOTS:
    // Qt Test runs this once before the other tests. They leave atDefaults unchanged, so their
    // order does not matter.
    void initTestCase() { trace(atDefaults, kDefaults); }

    // The figures the defaults' drawing is made from.
    void defaults()
    {
        const spar::SparRecord& r = atDefaults.record;
        // The lowest value is the shear on the outer side of the strut, -458.3, which lies below
        // the moment there, about -343.7.
        QCOMPARE(atDefaults.VMIN, -458.3);
        QCOMPARE(r.AF, 0);
        QCOMPARE(r.AC, 0.45f);
        // AC is held as a float, so the sum starts from the float nearest 0.45 and not from 0.45
        // itself. AH stays a double, and CS is rounded to float at the end.
        QCOMPARE(r.AH, double(0.45f) + 0.75);
        QCOMPARE(r.CS, float(double(0.45f) + 0.75 + 1.5));
        QCOMPARE(atDefaults.drawing.userWidth(), 2.7f);
        // The height is 1.1 times the range from 626.7 down to -458.3: 1.1 x 1085 = 1193.5.
        QCOMPARE(atDefaults.drawing.userHeight(), 1193.5f);
        QCOMPARE(kY0, float(626.7 * 1.1));
        // The grid and the stations are shown before the diagrams are drawn.
        QCOMPARE(atDefaults.yields, 1);
        QCOMPARE(atDefaults.drawnBeforeYield, std::size_t(28 + 4));
    }

    // Each layer of the defaults' drawing is one run of primitives, in the
    // order drawn, and together they are the whole drawing.
    void defaultsLayerOrder()
    {
        const RetainedDrawing& d = atDefaults.drawing;
        // The grid and the shear are both black lines; the yield between them is what tells them
        // apart.
        const std::size_t yield = atDefaults.drawnBeforeYield;
        const struct {
            const char* name;
            std::vector<const Primitive*> selection;
        } layers[] = {
            {"grid", select(d, Kind::Line, Colour::Black, 0, yield)},
            {"station AF", select(d, Kind::Line, Colour::LightMagenta)},
            {"station AC", select(d, Kind::Line, Colour::LightGreen)},
            {"station AH", select(d, Kind::Line, Colour::LightRed)},
            {"station CS", select(d, Kind::Line, Colour::LightCyan)},
            {"grey lines", select(d, Kind::Line, Colour::LightGrey)},
            {"baseline", select(d, Kind::Line, Colour::LightBlue)},
            {"shear", select(d, Kind::Line, Colour::Black, yield)},
            {"circle at AH", select(d, Kind::Circle, Colour::LightRed)},
            {"circle at AC", select(d, Kind::Circle, Colour::LightGreen)},
            {"centre moments", select(d, Kind::Point, Colour::Black)},
            {"inner span and overhang moments", select(d, Kind::Point, Colour::Foreground)},
        };
        // The next index expected. It runs on from one layer to the following one, so a gap, an
        // overlap or a swapped layer shows up as a mismatch.
        std::size_t next = 0;
        for (const auto& layer : layers) {
            // An empty selection would pass the index check without comparing anything.
            QVERIFY2(!layer.selection.empty(), layer.name);
            for (const Primitive* p : layer.selection) {
                const std::size_t at = indexIn(d, p);
                QVERIFY2(at == next, qPrintable(QStringLiteral("%1: drawn at %2, expected at %3").arg(layer.name).arg(at).arg(next)));
                ++next;
            }
        }
        // Having reached the end, the layers leave no primitive unaccounted for.
        QCOMPARE(next, d.primitives().size());
    }

    // 28 lines of tenths, thick at 0, 1 and 2 m, full height of the scale in
    // force (15 before the first height is set).
    void defaultsGrid()
    {
        const auto grid = select(atDefaults.drawing, Kind::Line, Colour::Black, 0, atDefaults.drawnBeforeYield);
        QCOMPARE(grid.size(), std::size_t(28));
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const Primitive& p = *grid[k];
            // Every tenth line stands on a whole metre, so k = 0, 10 and 20 get the thick pen.
            QCOMPARE(p.penWidth, k % 10 == 0 ? 2 : 1);
            QCOMPARE(p.a.x, p.b.x);
            // The abscissa comes from adding up tenths, so it may be slightly off k / 10.
            QVERIFY(std::fabs(p.a.x - 0.1f * float(k)) < 1e-5f);
            QCOMPARE(p.a.y, 0.0f);
            QCOMPARE(p.b.y, 15.0f);
            QCOMPARE(p.userWidth, 2.7f);
        }
    }

    void defaultsStations()
    {
        // Each station has a colour no other line uses, so selecting by colour must find exactly
        // one line.
        const spar::SparRecord& r = atDefaults.record;
        const struct {
            Colour colour;
            float x;
        } stations[] = {
            {Colour::LightMagenta, 0}, {Colour::LightGreen, r.AC}, {Colour::LightRed, float(r.AH)}, {Colour::LightCyan, r.CS}};
        for (const auto& station : stations) {
            const auto line = select(atDefaults.drawing, Kind::Line, station.colour);
            QCOMPARE(line.size(), std::size_t(1));
            QCOMPARE(line.front()->penWidth, 3);
            QCOMPARE(line.front()->a.x, station.x);
        }
    }

    // Grey lines at the values 600 .. 0 above the baseline, then 0 .. -500.
    void defaultsGreyLines()
    {
        const auto grey = select(atDefaults.drawing, Kind::Line, Colour::LightGrey);
        std::vector<float> heights;
        // The first group starts on the baseline at y = 689.37 and goes up the drawing in steps of
        // 100 to y = 89.37.
        for (int k = 0; k < 7; ++k)
            heights.push_back(float(689.37 - 100 * k));
        // The second group starts on the baseline again, so that line is drawn twice, and ends at
        // y = 1189.37; one more step would pass the height of 1193.5.
        for (int k = 0; k < 6; ++k)
            heights.push_back(float(100 * k + 689.37));
        // The sizes must agree before both lists are indexed with the same k.
        QCOMPARE(grey.size(), heights.size());
        for (std::size_t k = 0; k < grey.size(); ++k) {
            QCOMPARE(grey[k]->a.y, heights[k]);
            QCOMPARE(grey[k]->a.x, 0.0f);
            QCOMPARE(grey[k]->b.x, 2.7f);
            QCOMPARE(grey[k]->userHeight, 1193.5f);
            QCOMPARE(grey[k]->penWidth, 1);
        }
    }

    // The baseline, then the shear: three segments from station to station,
    // none vertical.
    void defaultsShear()
    {
        const spar::SparRecord& r = atDefaults.record;
        const auto baseline = select(atDefaults.drawing, Kind::Line, Colour::LightBlue);
        QCOMPARE(baseline.size(), std::size_t(1));
        QCOMPARE(baseline.front()->a.y, kY0);
        QCOMPARE(baseline.front()->penWidth, 3);

        // Listed from the tip towards the axis, as drawn. The shear jumps at a station, so one
        // segment ends and the next begins at the same x with another y: at AH from 689.37 + 458.3
        // = 1147.67 to 689.37 - 626.7 = 62.67.
        const struct {
            graph::UserPoint a, b;
        } segments[] = {
            {{r.CS, kY0}, {float(r.AH), float(689.37 + 458.3)}},
            {{float(r.AH), float(689.37 - 626.7)}, {r.AC, float(689.37 - 397.5)}},
            {{r.AC, float(689.37 - 137.5)}, {0, kY0}},
        };
        // Starting at the yield leaves out the grid, which has the same kind and colour.
        const auto shear = select(atDefaults.drawing, Kind::Line, Colour::Black, atDefaults.drawnBeforeYield);
        QCOMPARE(shear.size(), std::size(segments));
        for (std::size_t s = 0; s < shear.size(); ++s) {
            const Primitive& p = *shear[s];
            QCOMPARE(p.penWidth, 2);
            QCOMPARE(p.a.x, segments[s].a.x);
            QCOMPARE(p.a.y, segments[s].a.y);
            QCOMPARE(p.b.x, segments[s].b.x);
            QCOMPARE(p.b.y, segments[s].b.y);
        }
    }

    // The moments at the strut and at the cabane, circled.
    void defaultsCircles()
    {
        const spar::SparRecord& r = atDefaults.record;
        // A negative moment lies below the baseline: -343.7 at AH gives y = 1033.07, while 40.4 at
        // AC gives y = 648.97.
        const struct {
            Colour colour;
            graph::UserPoint centre;
        } circles[] = {
            {Colour::LightRed, {float(r.AH), float(689.37 + 343.7)}},
            {Colour::LightGreen, {r.AC, float(689.37 - 40.4)}},
        };
        for (const auto& circle : circles) {
            const auto drawn = select(atDefaults.drawing, Kind::Circle, circle.colour);
            QCOMPARE(drawn.size(), std::size_t(1));
            QCOMPARE(drawn.front()->radius, 0.04f);
            QCOMPARE(drawn.front()->a.x, circle.centre.x);
            QCOMPARE(drawn.front()->a.y, circle.centre.y);
        }
    }

    // Moment points: the centre stretch in black, then the inner span and the
    // overhang in the foreground colour, each counter drifting by 0.025.
    void defaultsMoments()
    {
        const spar::SparRecord& r = atDefaults.record;
        const auto centre = select(atDefaults.drawing, Kind::Point, Colour::Black);
        const auto others = select(atDefaults.drawing, Kind::Point, Colour::Foreground);
        // The expected counts come from repeated addition, because the rounding gathered on the
        // way can decide whether the last point is still drawn.
        QCOMPARE(centre.size(), passesByRule(0, 0.025, double(0.45f)));
        QCOMPARE(centre.size(), std::size_t(18));  // 0.45f lies below 0.45: no point at the axis
        // The inner span and the overhang share one colour, so their two loops are counted
        // together.
        QCOMPARE(others.size(), passesByRule(0, 0.025, 0.75) + passesByRule(0, 0.025, 1.5));
        // The counter runs from the attachment towards the axis, so the first point is at AC.
        QCOMPARE(centre.front()->a.x, r.AC);
        // The moment is rounded to float before it is subtracted from the baseline, and the
        // expected value goes through the same rounding.
        QCOMPARE(centre.front()->a.y, float(kY0 - double(float(40.4))));
        // The last overhang point sits at the strut attachment with the unrounded MA.
        const Primitive* last = others.back();
        QVERIFY(std::fabs(last->a.x - float(r.AH)) < 1e-5f);
        // The circle at AH uses the moment rounded to -343.7, whereas the points follow the curve
        // itself, which reaches -343.75.
        QVERIFY(std::fabs((kY0 - last->a.y) - (-343.75f)) < 0.01f);
        for (const Primitive* p : others)
            QCOMPARE(p->penWidth, 3);
    }

    void gridDrift_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<float>("ENV");
        QTest::addColumn<int>("lines");
        // The three lengths add up to 2 m exactly. Twenty additions of 0.1 give slightly more than
        // 2, so the last line is the one near 1.9, and there are 20 rather than 21.
        QTest::newRow("exactly 2 m: no line at the edge") << spar::Inputs{300, 25, 6, 1, 0.5, 0.5} << 2.0f << 20;
        QTest::newRow("exactly 3 m: no line at the edge") << spar::Inputs{300, 25, 6, 2, 0.5, 0.5} << 3.0f << 30;
        // The float nearest 2.7 is slightly above 2.7, by more than the counter has drifted, so
        // the line at the edge still fits.
        QTest::newRow("single nearest 2.7: line at the edge") << kDefaults << 2.7f << 28;
    }
    void gridDrift()
    {
        QFETCH(spar::Inputs, in);
        QFETCH(float, ENV);
        QFETCH(int, lines);
        Traced t;
        trace(t, in);
        QCOMPARE(t.record.ENV, ENV);
        int grid = 0;
        // Before the yield the stations are the other primitives and none of them is black, so
        // counting black ones counts the grid.
        for (std::size_t k = 0; k < t.drawnBeforeYield; ++k)
            grid += t.drawing.primitives()[k].colour == Colour::Black;
        QCOMPARE(grid, lines);
    }

    void lowestValue_data()
    {
        QTest::addColumn<spar::Inputs>("in");
        QTest::addColumn<bool>("lowerGreyGroup");
        // An overhang beyond 2 m makes the moment at A lower than the shear.
        QTest::newRow("TAe above MA") << spar::Inputs{300, 25, 6, 3, 0.75, 0.45} << true;
        // With GP below pa both candidates for the lowest value are positive, so nothing lies
        // below the baseline and the lower grey lines are not drawn.
        QTest::newRow("negative load") << spar::Inputs{25, 300, 6, 1.5, 0.75, 0.45} << false;
    }
    void lowestValue()
    {
        QFETCH(spar::Inputs, in);
        QFETCH(bool, lowerGreyGroup);
        Traced t;
        trace(t, in);
        const spar::SparRecord& r = t.record;
        // VMIN is the smaller of the moment and the outer shear at the strut; the two rows with
        // different overhangs and loads change which figures compete.
        QCOMPARE(t.VMIN, std::min(r.MA, r.TAe));
        if (in.pl > 2)
            QCOMPARE(t.VMIN, r.MA);
        // The absolute value keeps the baseline inside the drawing when the load, and with it TAi,
        // is negative.
        const double Y0 = std::fabs(r.TAi) * 1.1;
        const auto grey = select(t.drawing, Kind::Line, Colour::LightGrey);
        // The first grey line is the upper group's own line on the baseline and does not count. A
        // lower group begins with a second line at that height, so even a group of one would be
        // found.
        const bool anyBelow = std::any_of(grey.begin(), grey.end(), [&](const Primitive* p) { return p->a.y >= float(Y0) && p != grey.front(); });
        QCOMPARE(anyBelow, lowerGreyGroup);
        if (!lowerGreyGroup) {
            QVERIFY(t.VMIN > 100);
            // One line on the baseline and one for each whole hundred above it: a Y0 of 689.37
            // gives 6 + 1 = 7.
            QCOMPARE(grey.size(), std::size_t(std::floor(Y0 / 100)) + 1);
        }
    }

    void zeroLoadHasNominalScale()
    {
        Traced t;
        // Equal GP and pa cancel, so shear and moments are zero and a height taken from their
        // range would be zero as well. The nominal 200 puts the baseline at 100.
        trace(t, spar::Inputs{300, 300, 6, 1.5, 0.75, 0.45});
        QCOMPARE(t.drawing.userHeight(), 200.0f);
        const auto blue = select(t.drawing, Kind::Line, Colour::LightBlue);
        QCOMPARE(blue.size(), std::size_t(1));
        QCOMPARE(blue.front()->a.y, 100.0f);  // the flat diagrams lie mid-height
        // Scaling by a zero height would leave infinities or NaN in the coordinates, and this
        // would find them.
        for (const Primitive& p : t.drawing.primitives())
            QVERIFY(isFinite(p.a) && isFinite(p.b));
    }

    void secondTraceStartsFromClearedDrawing()
    {
        // Traces the same inputs into a new drawing and into one that already held the defaults;
        // what remains in the second must match the first.
        Traced fresh;
        trace(fresh, spar::Inputs{320, 28, 5, 1.2, 0.9, 0.5});
        Traced twice;
        trace(twice, kDefaults);
        trace(twice, spar::Inputs{320, 28, 5, 1.2, 0.9, 0.5});
        const auto& a = fresh.drawing.primitives();
        const auto& b = twice.drawing.primitives();
        // Primitives left over from the first trace would make the second list longer.
        QCOMPARE(b.size(), a.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            QCOMPARE(b[k].kind, a[k].kind);
            QCOMPARE(b[k].colour, a[k].colour);
            QCOMPARE(b[k].a.x, a[k].a.x);
            QCOMPARE(b[k].a.y, a[k].a.y);
            // The height is left out of this loop because the first primitives may carry different
            // ones: 15 in the fresh drawing, the defaults' 1193.5 in the reused one.
            QCOMPARE(b[k].userWidth, a[k].userWidth);
        }
        // Only the lines drawn before the new height is set still show the
        // previous height in force (full height either way).
        QCOMPARE(b.front().userHeight, 1193.5f);
        // Once TRACE has set the new height, both drawings must agree on it.
        QCOMPARE(b.back().userHeight, a.back().userHeight);
    }

    void loopPasses_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("b");
        QTest::addColumn<long>("passes");
        QTest::newRow("drift below 2") << 0.0 << 0.1 << 2.0 << 20L;
        QTest::newRow("drift below 3") << 0.0 << 0.1 << 3.0 << 30L;
        QTest::newRow("single 2.7") << 0.0 << 0.1 << double(2.7f) << 28L;
        // Counts 689.37, 589.37 and so on down to 89.37, which makes 7; the next value would be
        // below 0.
        QTest::newRow("downward") << 689.37 << -100.0 << 0.0 << 7L;
        // The start is already past the bound, so the loop body would not run at all.
        QTest::newRow("empty upward") << 0.0 << 100.0 << -5.0 << 0L;
        QTest::newRow("empty downward") << -1.0 << -100.0 << 0.0 << 0L;
        // The bound is inclusive, so a loop starting on it makes one pass.
        QTest::newRow("just one") << 0.0 << 0.025 << 0.0 << 1L;
        // 15000 / 0.025 is about 600000 passes. The result kPassLimit + 1 stands for any number
        // above the limit and is not a count.
        QTest::newRow("beyond the limit") << 0.0 << 0.025 << 15000.0 << graph::kPassLimit + 1;
        // Neighbouring doubles near 1e15 are 0.125 apart, so adding 0.025 leaves the counter where
        // it is. A plain loop would not end, and the function must still return.
        QTest::newRow("stalled counter") << 1e15 << 0.025 << 2e15 << graph::kPassLimit + 1;
        // The counter moves at first, but stalls far below 1e300 once the step is too small to
        // change it.
        QTest::newRow("counter that never grows") << 0.0 << 0.025 << 1e300 << graph::kPassLimit + 1;
    }
    void loopPasses()
    {
        QFETCH(double, a);
        QFETCH(double, s);
        QFETCH(double, b);
        QFETCH(long, passes);
        QCOMPARE(graph::loopPasses(a, s, b), passes);
    }

    void loopOfExactlyTheLimitRunsPassByPass()
    {
        // The counter's value at the limit's last pass, summed as the loop does.
        double bound = 0;
        // Starts at 1 because the first pass is at 0 without any addition, so the last of
        // kPassLimit passes comes after kPassLimit - 1 additions. Multiplying instead could land
        // on a slightly different value and shift the count by one.
        for (long k = 1; k < graph::kPassLimit; ++k)
            bound += 0.025;
        QCOMPARE(graph::loopPasses(0, 0.025, bound), graph::kPassLimit);
        // One more step in the bound admits one more pass, just beyond the limit.
        QCOMPARE(graph::loopPasses(0, 0.025, bound + 0.025), graph::kPassLimit + 1);

        Traced exact;
        trace(exact, spar::Inputs{300, 25, 6, bound, 0.75, 0.45});
        // An overhang at the limit is still drawn as separate points, so no dot run may appear;
        // the next check counts those points together with the inner span's.
        QCOMPARE(select(exact.drawing, Kind::DotRun, Colour::Foreground).size(), std::size_t(0));
        QCOMPARE(select(exact.drawing, Kind::Point, Colour::Foreground).size(),
                 passesByRule(0, 0.025, 0.75) + std::size_t(graph::kPassLimit));

        // One pass more switches the overhang to a single dot run holding kPassLimit dots, while
        // the short inner span is still drawn point by point.
        Traced over;
        trace(over, spar::Inputs{300, 25, 6, bound + 0.025, 0.75, 0.45});
        const auto runs = select(over.drawing, Kind::DotRun, Colour::Foreground);
        QCOMPARE(runs.size(), std::size_t(1));
        QCOMPARE(runs.front()->dots.size(), std::size_t(graph::kPassLimit));
    }

    void oversizedInputsStayBounded_data()
    {
        // The rows stretch each loop in turn: a long overhang, inner span or centre for the grid
        // and the moments, and a huge load for the grey lines, whose spacing stays at 100.
        QTest::addColumn<spar::Inputs>("in");
        QTest::newRow("overhang 15000 m") << spar::Inputs{300, 25, 6, 15000, 0.75, 0.45};
        QTest::newRow("overhang 1e15 m") << spar::Inputs{300, 25, 6, 1e15, 0.75, 0.45};
        QTest::newRow("load 1e30 kg") << spar::Inputs{1e30, 25, 6, 1.5, 0.75, 0.45};
        QTest::newRow("inner span 600 m") << spar::Inputs{300, 25, 6, 1.5, 600, 0.45};
        QTest::newRow("centre 2000 m") << spar::Inputs{300, 25, 6, 1.5, 0.75, 1000};
    }
    void oversizedInputsStayBounded()
    {
        QFETCH(spar::Inputs, in);
        Traced t;
        trace(t, in);
        const spar::SparRecord& r = t.record;
        const auto& prims = t.drawing.primitives();
        QVERIFY(prims.size() <= graph::kMaxTracePrimitives);
        // Dots are held inside their primitive, so the limit on primitives does not bound them and
        // they are added up separately.
        std::size_t dots = 0;
        for (const Primitive& p : prims) {
            QVERIFY(isFinite(p.a) && isFinite(p.b));
            for (const auto& d : p.dots)
                QVERIFY(isFinite(d));
            dots += p.dots.size();
        }
        // Allows each of the three stretches kPassLimit dots and one extra.
        QVERIFY(dots <= 3 * (graph::kPassLimit + 1));

        // A grid denser than any screen is one band over the whole half-span.
        if (r.ENV / 0.1 > graph::kPassLimit) {
            // An overhang of 15000 m makes ENV about 15001.2, which would take some 150012 grid
            // lines. A single band from 0 to ENV replaces them.
            const auto bands = select(t.drawing, Kind::Band, Colour::Black);
            QCOMPARE(bands.size(), std::size_t(1));
            QCOMPARE(bands.front()->from, 0.0f);
            QCOMPARE(bands.front()->to, r.ENV);
            QCOMPARE(bands.front()->orientation, graph::Orientation::Vertical);
        }
        // The grey lines are 100 apart, so this quotient is about the number needed above the
        // baseline; beyond the limit a grey band must appear.
        if (std::fabs(r.TAi) * 1.1 / 100 > graph::kPassLimit)
            QVERIFY(!select(t.drawing, Kind::Band, Colour::LightGrey).empty());

        // Every dense stretch keeps both its ends and its extreme.
        const double Y0 = spar::verticalScale(r.TAi, t.VMIN).Y0;
        for (const Primitive& p : prims) {
            if (p.kind != Kind::DotRun)
                continue;
            QVERIFY(p.dots.size() >= std::size_t(graph::kPassLimit));
            // Black belongs to the centre. The other two share a colour and are told apart by
            // where they start, the overhang at CS and the inner span at AH. With an inner span of
            // 600 m, a first dot at 600.45 is 1.5 from CS and on AH, so it is the inner span.
            const spar::Stretch stretch = p.colour == Colour::Black ? spar::Stretch::Centre
                : std::fabs(p.dots.front().x - r.CS) < std::fabs(p.dots.front().x - float(r.AH)) ? spar::Stretch::Overhang
                                                                                                 : spar::Stretch::Inner;
            const double length = spar::stretchLength(r, stretch);
            const double start = spar::stretchStart(r, stretch);
            // Gives the y at which the moment at distance i is drawn, not the moment itself. It
            // repeats the float and double steps of the drawing, because the peak is looked for
            // below with an exact ==.
            const auto valueAt = [&](double i) { return float(Y0 - double(float(spar::momentOnStretch(r, stretch, i)))); };
            QCOMPARE(p.dots.front().x, float(start));
            QCOMPARE(p.dots.front().y, valueAt(0));
            // Distance i counts from the start of the stretch towards the axis, so the last dot is
            // at start minus length.
            QCOMPARE(p.dots.back().x, float(start - length));
            QCOMPARE(p.dots.back().y, valueAt(length));
            // A stretch need not have an extreme; where there is one, some dot must lie exactly on
            // it.
            if (const auto extreme = spar::momentExtremeOnStretch(r, stretch)) {
                const float peak = valueAt(*extreme);
                QVERIFY(std::any_of(p.dots.begin(), p.dots.end(), [&](const graph::UserPoint& d) { return d.y == peak; }));
            }
        }
    }

    void denseInnerSpanKeepsItsPeak()
    {
        Traced t;
        trace(t, spar::Inputs{300, 25, 6, 1.5, 600, 0.45});
        const auto extreme = spar::momentExtremeOnStretch(t.record, spar::Stretch::Inner);
        QVERIFY(extreme.has_value());
        const auto runs = select(t.drawing, Kind::DotRun, Colour::Foreground);
        QCOMPARE(runs.size(), std::size_t(1));
        // The peak moment is the highest dot: drawn at its true value, not below.
        const double Y0 = spar::verticalScale(t.record.TAi, t.VMIN).Y0;
        const float peakY = float(Y0 - double(float(spar::momentOnStretch(t.record, spar::Stretch::Inner, *extreme))));
        // Up is towards smaller y, so the highest dot has the smallest y.
        float topmost = runs.front()->dots.front().y;
        for (const auto& d : runs.front()->dots)
            topmost = std::min(topmost, d.y);
        // Evenly spaced dots alone could step over the peak and leave the curve's top slightly too
        // low; equality shows that the peak has a dot of its own.
        QCOMPARE(topmost, peakY);
    }
};

// The drawings are recorded and compared as data without being painted, so no GUI application is
// needed.
QTEST_GUILESS_MAIN(TestTrace)
#include "test_trace.moc"
