#pragma once

// The Giac side of the algebra benchmark: each case's command from text to
// result to LaTeX through Giac's library. Kept apart from GiNaC's headers
// (both libraries are linked into one program), so results come back as
// Giac's printed texts, which the checks read with GiNaC's parser.

#include <string>
#include <vector>

#include "AlgebraCases.h"

struct GiacResult
{
    std::string latex;
    // The printed result, and each element of a list result (else the one
    // result), when asked for.
    std::string text;
    std::vector<std::string> values;
};

GiacResult runGiac(const AlgebraCase& c, bool withValues);
