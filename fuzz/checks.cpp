// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"

#include "graph_window/diagram_painter.h"
#include "graph_window/loop_counter.h"
#include "graph_window/retained_drawing.h"
#include "graph_window/runs.h"
#include "graph_window/trace.h"
#include "main_window/number_reading.h"
#include "main_window/reading_diagnosis.h"
#include "main_window/refusal_message.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace fuzzcheck {

namespace {

// Runs the reading rule, the calculation and the drawing on arbitrary input and returns the first
// broken property as text, or an empty string. checkReading compares the program's reading with a
// second one made through the C library, then with the field diagnosis. checkCalculation starts
// from a record already filled by a good calculation, so that a refusal which writes to it shows,
// and passes accepted results on to the drawing checks before anything is painted. The helpers
// share no state but a locale made once.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string number(double v)
{
    // 17 significant digits tell any two doubles apart, so a reported value can be typed back in
    // exactly.
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The reading by strtod, in the C locale whatever the process's, of the
// longest prefix that the reading rule takes as a number.
mainwin::NumberReading cLibraryReading(std::string_view text)
{
    // Blanks go wherever they stand, not only at the ends: "1 2" reads as 12.
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s.push_back(c);
    std::size_t end = 0;
    if (end < s.size() && (s[end] == '+' || s[end] == '-'))
        ++end;
    // Counts digits on both sides of the point, so "5." and ".5" are numbers while "." or "+"
    // alone is not.
    std::size_t digits = 0;
    for (; end < s.size() && isDigit(s[end]); ++end)
        ++digits;
    if (end < s.size() && s[end] == '.')
        for (++end; end < s.size() && isDigit(s[end]); ++end)
            ++digits;
    if (digits == 0)
        return {};
    // The exponent belongs to the number only if a digit follows its letter and optional sign;
    // "2e+" stops at "2". In "1.5D+3x" the D becomes e, and the end moves past the 3, leaving
    // "1.5e+3", or 1500.
    if (end < s.size() && (s[end] == 'e' || s[end] == 'E' || s[end] == 'd' || s[end] == 'D')) {
        std::size_t e = end + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && isDigit(s[e])) {
            s[end] = 'e';
            while (e < s.size() && isDigit(s[e]))
                ++e;
            end = e;
        }
    }
    // The cut keeps strtod from reading further than the rule does: it would take "0x10" as
    // hexadecimal 16, where the rule's prefix is "0".
    s.resize(end);

    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
    // otherwise be taken for this call's.
    errno = 0;
    const double v = strtod_l(s.c_str(), nullptr, c);
    // ERANGE can also report underflow, so the infinity is what marks a number as too large:
    // "1e400" gives 0 and true, while "1e-400" keeps its tiny or zero value and false.
    if (errno == ERANGE && std::isinf(v))
        return {0, true};
    return {v, false};
}

// Comparing bits tells 0.0 from -0.0 and finds a NaN equal to itself, which == does not; an
// untouched record thus compares equal whatever it holds.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Fields are compared one by one, so a field added to SparRecord must be added here too, or a
// refusal could change it unnoticed.
bool sameRecord(const spar::SparRecord& a, const spar::SparRecord& b)
{
    return same(a.pp, b.pp) && same(a.pl, b.pl) && same(a.pl1, b.pl1) && same(a.pl2, b.pl2) && same(a.ENV, b.ENV)
           && same(a.MA, b.MA) && same(a.MB, b.MB) && same(a.TAe, b.TAe) && same(a.TAi, b.TAi)
           && same(a.TBe, b.TBe) && same(a.TBi, b.TBi) && same(a.RA, b.RA) && same(a.RB, b.RB) && a.AF == b.AF
           && same(a.AC, b.AC) && same(a.AH, b.AH) && same(a.CS, b.CS);
}

bool finite(const graph::UserPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// What the painter will take from a run, at its ends (and at its moment
// extreme): a moment law is a parabola and a counter moves one way, so that
// finite there, all of it is.
std::string checkRun(const graph::Primitive& p, std::size_t& passes)
{
    if (p.kind == graph::Primitive::Kind::LineRun) {
        const graph::LineRun& run = p.lineRun;
        // Tested before the counter is asked for its last line, at passes - 1, so that the index
        // is at least 0.
        if (run.loop.passes < 1 || run.loop.passes > graph::kPassLimit)
            return std::to_string(run.loop.passes) + " lines";
        passes += std::size_t(run.loop.passes);
        const graph::LoopCounter counter(run.loop);
        if (!std::isfinite(run.from) || !std::isfinite(run.to)
            || !std::isfinite(graph::linePosition(run, counter.at(0)))
            || !std::isfinite(graph::linePosition(run, counter.at(run.loop.passes - 1))))
            return "a line is not finite";
    } else if (p.kind == graph::Primitive::Kind::MomentRun) {
        const graph::MomentRun& run = p.momentRun;
        // A nonzero sample count takes precedence, and the loop is then not looked at; only a run
        // without samples needs a valid pass count.
        if (run.samples > graph::kPassLimit || (run.samples == 0 && (run.loop.passes < 1 || run.loop.passes > graph::kPassLimit)))
            return std::to_string(run.samples ? run.samples : run.loop.passes) + " moment points";
        const graph::MomentDots dots(run);
        // A sampled run counts as one primitive towards the written-out total, a looped one as its
        // number of dots.
        passes += std::size_t(run.samples ? 1 : dots.count());
        if (!finite(dots.at(0)) || !finite(dots.at(dots.count() - 1))
            || (dots.extreme() && !finite(dots.dotAt(*dots.extreme()))))
            return "a moment point is not finite";
    }
    return {};
}

std::string checkDrawing(const graph::RetainedDrawing& drawing)
{
    // Two bounds apply: one on the primitives as stored, here, and one at the end on their number
    // once runs are written out.
    const auto& primitives = drawing.primitives();
    if (primitives.size() > graph::kMaxTraceRecorded)
        return "drawing of " + std::to_string(primitives.size()) + " primitives, above the bound of "
               + std::to_string(graph::kMaxTraceRecorded);
    std::size_t passes = 0;  // written out one by one
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        const graph::Primitive& p = primitives[i];
        // A lambda, so the text is built only when a check fails and not for each primitive.
        const auto at = [&] { return "primitive " + std::to_string(i) + " (kind " + std::to_string(int(p.kind)) + "): "; };
        if (!std::isfinite(p.userWidth) || !std::isfinite(p.userHeight))
            return at() + "user scale " + number(p.userWidth) + " x " + number(p.userHeight);
        if (!finite(p.a) || !finite(p.b) || !std::isfinite(p.radius) || !std::isfinite(p.from)
            || !std::isfinite(p.to))
            return at() + "a coordinate is not finite";
        if (p.dots.size() > std::size_t(graph::kPassLimit) + 1)
            return at() + std::to_string(p.dots.size()) + " dots";
        for (const graph::UserPoint& dot : p.dots)
            if (!finite(dot))
                return at() + "a dot is not finite";
        if (std::string problem = checkRun(p, passes); !problem.empty())
            return at() + problem;
        // checkRun has already added what the runs stand for; any other kind counts as one. Three
        // plain primitives and a run of 40 lines make 43.
        if (p.kind != graph::Primitive::Kind::LineRun && p.kind != graph::Primitive::Kind::MomentRun)
            ++passes;
    }
    if (passes > graph::kMaxTracePrimitives)
        return "drawing of " + std::to_string(passes) + " primitives written out, above the bound of "
               + std::to_string(graph::kMaxTracePrimitives);
    return {};
}

}  // namespace

std::string checkReading(std::string_view text)
{
    const mainwin::NumberReading reading = mainwin::readNumber(text);
    if (!std::isfinite(reading.value))
        return "read as " + number(reading.value);
    if (reading.tooLarge && reading.value != 0)
        return "too large, yet read as " + number(reading.value);
    const mainwin::NumberReading expected = cLibraryReading(text);
    // Compared with != and not by bits, so 0.0 and -0.0 agree here.
    if (reading.tooLarge != expected.tooLarge || reading.value != expected.value)
        return "read as " + number(reading.value) + (reading.tooLarge ? " (too large)" : "") + ", the C library reads "
               + number(expected.value) + (expected.tooLarge ? " (too large)" : "");

    // The diagnosis of the same text as a field holds it: the part it calls
    // the number reads alike, and a field not marked holds only that number
    // between blanks.
    const QString field = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // fromUtf8 replaces invalid bytes, so the field may differ from the raw text; it is therefore
    // read again, and the diagnosis is held against that reading rather than the first.
    const mainwin::ReadingDiagnosis d = mainwin::diagnoseReading(field);
    const mainwin::NumberReading whole = mainwin::readNumber(field.toStdString());
    const QString part = field.mid(d.numberStart, d.numberEnd - d.numberStart);
    const mainwin::NumberReading ofPart = mainwin::readNumber(part.toStdString());
    if (!same(d.value, whole.value) || d.tooLarge != whole.tooLarge || !same(ofPart.value, whole.value)
        || ofPart.tooLarge != whole.tooLarge)
        return "the diagnosis's number " + part.toStdString() + " reads otherwise than the field";
    // With no mark the user gets no hint that something was skipped, so the number must be the
    // whole field apart from the blanks around it.
    if (!d.marked() && !d.tooLarge && part != field.trimmed())
        return "not marked, yet the number " + part.toStdString() + " is not the whole field";
    if (d.marked() && !mainwin::readingCue(d).startsWith(QStringLiteral("Lu comme ")))
        return "marked without a cue";
    return {};
}

std::string checkCalculation(const spar::Inputs& in, QImage* image)
{
    // A record as a previous good calculation and drawing leave it.
    spar::SparRecord before;
    double VMIN = 0;
    // Any accepted set of inputs would do: it fills the record and the drawing, so the calls below
    // work over earlier results rather than an empty start.
    spar::CALCUL(before, {300, 25, 6, 1.5, 0.75, 0.45});
    graph::RetainedDrawing drawing;
    graph::TRACE(before, VMIN, drawing);

    spar::SparRecord r = before;
    const spar::Refusal refusal = spar::CALCUL(r, in);
    const bool nonFinite = !std::isfinite(in.GP) || !std::isfinite(in.pa) || !std::isfinite(in.fc)
                           || !std::isfinite(in.pl) || !std::isfinite(in.pl1) || !std::isfinite(in.d);
    // Works both ways: a non-finite input must be refused for that very reason, even if others
    // apply, and finite inputs must never get it.
    if (nonFinite != (refusal == spar::Refusal::NonFiniteInput))
        return "refusal " + std::to_string(int(refusal)) + (nonFinite ? " for" : " without") + " a non-finite input";

    if (refusal != spar::Refusal::None) {
        // Relies on NonFiniteInput and ForceOutOfRange being the lowest and highest reasons by
        // number; a reason added outside them needs this range changed.
        if (int(refusal) < int(spar::Refusal::NonFiniteInput) || int(refusal) > int(spar::Refusal::ForceOutOfRange))
            return "refusal of no known reason: " + std::to_string(int(refusal));
        if (refusal == spar::Refusal::ZeroInnerSpan && in.pl1 != 0)
            return "zero inner span refused for pl1 = " + number(in.pl1);
        if (!sameRecord(r, before))
            return "refused, yet the record changed";
        // A fresh copy of the same starting record, so both entry points are judged from equal
        // states.
        spar::SparRecord again = before;
        const spar::Outcome outcome = spar::calculate(again, in);
        if (outcome.refusal != refusal || !sameRecord(again, before))
            return "calculate() refuses otherwise than CALCUL";
        // The values go in the order of the window's fields, E(0) to E(5), which is not the order
        // of Inputs.
        const mainwin::RefusalMessage message =
            mainwin::refusalMessage(outcome, {in.GP, in.pl, in.pl1, in.d, in.fc, in.pa});
        if (message.cause.isEmpty() || message.fields.empty())
            return "refusal " + std::to_string(int(refusal)) + " without a cause or a field to correct";
        return {};
    }

    // The stations AC, AH and CS are left for after TRACE, where they are tested with VMIN.
    for (const double v : {r.pp, r.pl, r.pl1, double(r.pl2), double(r.ENV), r.MA, r.MB, r.TAe, r.TAi, r.TBe, r.TBi,
                           r.RA, double(r.RB)})
        if (!std::isfinite(v))
            return "accepted with a result of " + number(v);

    // Draws into the drawing that already holds the first trace, so primitives left over from it
    // would count towards the bounds.
    graph::TRACE(r, VMIN, drawing);
    for (const double v : {double(r.AC), r.AH, double(r.CS), VMIN})
        if (!std::isfinite(v))
            return "a station or the lowest value is " + number(v);
    if (std::string problem = checkDrawing(drawing); !problem.empty())
        return problem;

    // Reached only once the drawing is known to be finite and within bounds. Dividing by the pixel
    // ratio gives the logical size the painter works in; the pixels themselves are not compared
    // here.
    if (image) {
        QPainter painter(image);
        graph::paintDrawing(painter, drawing, image->size() / image->devicePixelRatio());
    }
    return {};
}

spar::Inputs inputsFromBytes(const unsigned char* data, std::size_t size)
{
    double v[6] = {};
    // Copies no more than the 48 bytes of v, and no more than there are: from 20 bytes come two
    // whole doubles and half of the third, the rest staying zero.
    std::memcpy(v, data, std::min(size, sizeof v));
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

}  // namespace fuzzcheck
