// SPDX-FileCopyrightText: 2026 Pou-du-Ciel aile avant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front-wing spar of the Pou-du-Ciel: one continuous beam on four supports,
// symmetric about the fuselage axis. From the fuselage axis outward, one half:
//
//   centre stretch  fuselage axis -> cabane attachment B   length pl2 / 2
//   inner span      cabane attachment B -> strut attachment A   length pl1
//   overhang        strut attachment A -> tip rounding centre   length pl
//
// Units: kilograms-force (kg), metres (m), metre-kilograms (m.kg). Naming: M
// bending moment, T shear force, R support reaction; A strut attachment, B cabane
// attachment; trailing e just outboard ("EXT."), i just inboard ("INT.").
//
// Every value is an IEEE 754 double except those declared float: they are held
// in single precision, rounded to nearest when stored, and that rounding reaches
// the displayed results (the single ENV nearest 2.7 gives another load per metre
// than 2.7 exactly). This library must be built without floating-point
// contraction (-ffp-contract=off) and without -ffast-math.

namespace spar {

// One calculation's state. All zero before the first calculation; every
// successful CALCUL overwrites pp..RB, every drawing overwrites AF..CS.
struct SparRecord {
    double pp = 0;   // load per metre of span, kg/m
    double pl = 0;   // overhang, m
    double pl1 = 0;  // inner span, m
    float pl2 = 0;   // distance between the two cabane attachments (twice d), m
    float ENV = 0;   // useful half-span, m
    double MA = 0;   // bending moment at the strut attachment, m.kg
    double MB = 0;   // bending moment at the cabane attachment, m.kg
    double TAe = 0;  // shear just outboard of the strut attachment, kg
    double TAi = 0;  // shear just inboard of the strut attachment, kg
    double TBe = 0;  // shear just outboard of the cabane attachment, kg
    double TBi = 0;  // shear just inboard of the cabane attachment, kg
    double RA = 0;   // support reaction at the strut attachment, kg
    float RB = 0;    // support reaction at the cabane attachment, kg
    // Station abscissae of the diagram, metres from the fuselage axis.
    int AF = 0;      // fuselage axis, always 0
    float AC = 0;    // cabane attachment
    double AH = 0;   // strut attachment
    float CS = 0;    // tip rounding centre
};

// The six inputs of one calculation, as read from the main window.
struct Inputs {
    double GP = 0;   // total mass of the aircraft in flying order, kg
    double pa = 0;   // mass of the wing being calculated, kg
    double fc = 0;   // load factor required at failure
    double pl = 0;   // tip rounding centre to strut attachment, m
    double pl1 = 0;  // strut attachment to cabane attachment, m
    double d = 0;    // cabane attachment to fuselage axis, m
};

// Why a calculation cannot be carried out. Refusal::None means it was.
enum class Refusal {
    None,
    NonFiniteInput,     // an input is an infinity or NaN
    ZeroHalfSpan,       // ENV = 0: the load per metre divides by it
    ZeroMomentDivisor,  // pl1 x 2 + single(pl2 x 3) = 0 in the three-moment equation
    ZeroInnerSpan,      // pl1 = 0: the inboard shear at A divides by it
    LengthOutOfRange,   // a length held in single precision would leave its range
    ForceOutOfRange,    // a load, force or moment (or the diagram height) would not be finite
};

// The quantity a refused calculation could not compute, or found zero where it
// divides by it: where the calculation stopped. Quantity::None when it did not.
enum class Quantity {
    None,
    Input,          // an input itself (NonFiniteInput)
    pl1,            // the inner span, zero (ZeroInnerSpan)
    pl2,            // step 2
    ENV,            // step 3, or zero (ZeroHalfSpan)
    span,           // step 4: single(ENV x 2)
    pp,             // step 4
    MA,             // step 5
    centreTerm,     // step 6: single(pl2 x 3)
    momentDivisor,  // step 6: pl1 x 2 + single(pl2 x 3), zero (ZeroMomentDivisor)
    MB,             // step 6
    TAe,            // step 7
    TAi,            // step 8
    TBe,            // step 9
    TBi,            // step 10
    RA,             // step 11
    RB,             // step 12
    diagramStation, // a station of the diagram drawn from the results
    diagramValue,   // the diagram's scale, or a value it plots
};

struct Outcome {
    Refusal refusal = Refusal::None;
    Quantity quantity = Quantity::None;
};

// Rounds to one decimal, halves upward: the greatest whole number not above
// (N + 0.05) x 10, divided by 10, in double. The sum is rounded to double first,
// so 0.35 gives 0.3 (0.35 + 0.05 lies just below 0.4). Never returns -0.
double ARRONDI(double N);

// Computes the load per metre, the moments at A and B (the latter by the
// three-moment equation), the shears on either side of A and B and the two
// reactions, each rounded by ARRONDI before a later step reads it.
//
// On success writes pl, pl1, pl2, ENV, pp, MA, MB, TAe, TAi, TBe, TBi, RA, RB
// into `record` and returns Refusal::None; every value written is finite, and so
// are the diagram's stations (AC, CS) and height that those values define.
// Otherwise returns the first cause met, in the order of the steps, and leaves
// `record` exactly as it was: no result of other inputs is half overwritten.
Refusal CALCUL(SparRecord& record, const Inputs& in);

// CALCUL, telling also which quantity a refusal arose at. The same record, the
// same refusal.
Outcome calculate(SparRecord& record, const Inputs& in);

}  // namespace spar
