#pragma once

// The algebra operations timed against the peers: each case names the operation,
// the math text given to this program and the text given to GiNaC (which has no
// implicit products). A case runs from the text to the result to its LaTeX.

#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"

enum class AlgebraOp { expand, factor, divide, cancel, combine, solve, differentiate, simplify };

struct AlgebraCase
{
    const char* name;
    AlgebraOp op;
    // Our math text; for a division the dividend, for solving the equation.
    const char* text;
    // The divisor of a division; null otherwise.
    const char* divisor;
    const char* ginacText;
    const char* ginacDivisor;
    const char* sympyText;
};

const std::vector<AlgebraCase>& algebraCases();

// The results of one case as expression trees (quotient and remainder for a
// division, the roots for solving, else one expression) and their LaTeX.
struct AlgebraResult
{
    std::vector<MExpression> values;
    std::string latex;
    bool ok = false;
};

// Text to result to LaTeX in this program's engine.
AlgebraResult runOurs(const AlgebraCase& c);
