// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spar/spar.h"

#include "spar/diagram_law.h"

#include <cmath>
#include <utility>

namespace spar {

namespace {

bool finite(double v) { return std::isfinite(v); }

}  // namespace

// Rounds to one decimal, halves upward: 2.36 gives 2.4 and -7.8125 gives -7.8. An infinity or NaN
// passes through, so the finiteness checks can follow the rounding.
double ARRONDI(double N) { return std::floor((N + 0.05) * 10) / 10; }

Outcome calculate(SparRecord& record, const Inputs& in)
{
    for (const double v : {in.GP, in.pa, in.fc, in.pl, in.pl1, in.d})
        if (!finite(v))
            return {Refusal::NonFiniteInput, Quantity::Input};

    // Work on a copy so that a refusal leaves the caller's record untouched;
    // each step still stores its result before the next one reads it.
    SparRecord r = record;

    r.pl = in.pl;                                          // 1
    r.pl1 = in.pl1;
    // Narrowing can overflow although d is finite: d = 2e38 gives 4e38, beyond single precision.
    r.pl2 = float(in.d * 2);                               // 2
    if (!finite(r.pl2))
        return {Refusal::LengthOutOfRange, Quantity::pl2};
    r.ENV = float(double(float(double(r.pl2) / 2)) + (r.pl + r.pl1));  // 3
    if (!finite(r.ENV))
        return {Refusal::LengthOutOfRange, Quantity::ENV};
    // Would divide by zero in step 4. Lengths of opposite sign can also cancel to 0.
    if (r.ENV == 0)
        return {Refusal::ZeroHalfSpan, Quantity::ENV};

    const float span = float(double(r.ENV) * 2);           // 4
    if (!finite(span))
        return {Refusal::LengthOutOfRange, Quantity::span};
    // The net load is spread over the full span: GP = 300, pa = 60, fc = 4 and a span of 8 give pp
    // = 120.
    r.pp = ((in.GP - in.pa) * in.fc) / double(span);
    if (!finite(r.pp))
        return {Refusal::ForceOutOfRange, Quantity::pp};

    r.MA = ARRONDI(((-r.pp) * r.pl) * r.pl / 2);           // 5
    if (!finite(r.MA))
        return {Refusal::ForceOutOfRange, Quantity::MA};

    const float centreTerm = float(double(r.pl2) * 3);     // 6
    if (!finite(centreTerm))
        return {Refusal::LengthOutOfRange, Quantity::centreTerm};
    const double divisor = r.pl1 * 2 + double(centreTerm);
    if (divisor == 0)
        return {Refusal::ZeroMomentDivisor, Quantity::momentDivisor};
    // The three-moment equation at the cabane, with the same moment at both ends of the centre
    // stretch by symmetry. It reads MA already rounded. With pp = 120, pl1 = 1.5, pl2 = 1 and MA =
    // -240 it is 228.75 / 6 = 38.125, stored as 38.1.
    r.MB = ARRONDI(((-r.pp / 4) * (std::pow(r.pl1, 3.0) + std::pow(double(r.pl2), 3.0)) - r.MA * r.pl1)
                   / divisor);
    if (!finite(r.MB))
        return {Refusal::ForceOutOfRange, Quantity::MB};

    r.TAe = ARRONDI((-r.pp) * r.pl);                       // 7
    // Step 8 divides by pl1. The moment divisor does not catch this case, since pl2 alone can keep
    // it from 0.
    if (r.pl1 == 0)
        return {Refusal::ZeroInnerSpan, Quantity::pl1};
    // From here each step reads rounded results. The figures above, with pl = 2, give TAe = -240,
    // TAi = 275.4, TBe = 95.4, TBi = 60, RA = -515.4 and RB = 35.4.
    r.TAi = ARRONDI((r.pp * r.pl1) / 2 + (r.MB - r.MA) / r.pl1);  // 8
    r.TBe = ARRONDI(r.TAi - r.pp * r.pl1);                 // 9
    r.TBi = ARRONDI((r.pp * double(r.pl2)) / 2);           // 10
    r.RA = ARRONDI(r.TAe - r.TAi);                         // 11
    r.RB = float(ARRONDI(r.TBe - r.TBi));                  // 12
    const std::pair<double, Quantity> shearsAndReactions[] = {
        {r.TAe, Quantity::TAe}, {r.TAi, Quantity::TAi}, {r.TBe, Quantity::TBe},
        {r.TBi, Quantity::TBi}, {r.RA, Quantity::RA},   {double(r.RB), Quantity::RB},
    };
    // An overflow carries into later steps, so the check runs in order of calculation and names
    // the first quantity affected.
    for (const auto& [value, quantity] : shearsAndReactions)
        if (!finite(value))
            return {Refusal::ForceOutOfRange, quantity};

    // The diagram drawn from these results is plotted in single precision:
    // its stations, scale and moments must stay finite there too.
    if (const Refusal refusal = diagramRangeRefusal(r); refusal != Refusal::None)
        return {refusal, refusal == Refusal::LengthOutOfRange ? Quantity::diagramStation : Quantity::diagramValue};

    // The stations AF to CS are not computed here; the record keeps those it had, and they must be
    // written before the diagram is read.
    record = r;
    return {};
}

Refusal CALCUL(SparRecord& record, const Inputs& in) { return calculate(record, in).refusal; }

}  // namespace spar
