#pragma once

// The algebra operations timed against the peers. Each case names the
// operation, the form its result must take (checked on every side before any
// timing), this program's math text, the text of the GiNaC and SymPy side
// (explicit products, I for the imaginary unit, log for the natural logarithm)
// and the Giac command. A division's texts hold "dividend | divisor", a
// system's its equations separated by ';', an equation its left side minus its
// right. A case runs from the text to the result to its LaTeX.

#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"

enum class AlgebraOp {
    expand,
    factor,
    divide,
    cancel,
    combine,
    solve,
    system,
    differentiate,
    simplify,
    expandLog,
    condenseLog
};

// What a result must look like besides having the input's value.
enum class AlgebraForm {
    // No further form asked (a quotient and remainder, a derivative).
    any,
    // No product with a sum among its factors and no power of a sum.
    expanded,
    // Factors irreducible over the integers whose product is the input.
    factored,
    // A polynomial, or one quotient of polynomials without a common factor.
    lowestQuotient,
    // No perfect power under a radical.
    radicalsReduced,
    // The variable written once (one power of it).
    onePower,
    // a + bi, no imaginary unit in a denominator.
    rectangular,
    // A rational number.
    rationalNumber,
    // No logarithm of a product, quotient or power.
    logsExpanded,
    // One logarithm.
    oneLog,
    // Every root a number (in radicals, possibly complex).
    roots
};

struct AlgebraCase
{
    const char* name;
    AlgebraOp op;
    AlgebraForm form;
    const char* text;
    const char* peerText;
    const char* giacCommand;
};

const std::vector<AlgebraCase>& algebraCases();

// The name of an operation, as the SymPy peer knows it.
const char* algebraOpName(AlgebraOp op);

// The results of one case as expression trees (quotient and remainder for a
// division, the roots for solving, the values of x, y, z for a system, else
// one expression) and their LaTeX.
struct AlgebraResult
{
    std::vector<MExpression> values;
    std::string latex;
    bool ok = false;
};

// Text to result to LaTeX in this program's engine.
AlgebraResult runOurs(const AlgebraCase& c);
