#pragma once

// The GiNaC side of the algebra benchmark: the same operations through GiNaC's
// public interface, a conversion of this program's trees into GiNaC
// expressions, and the numeric test by which results are held equal.

#include <string>
#include <vector>

#include <ginac/ginac.h>

#include "AlgebraCases.h"

struct GinacResult
{
    std::vector<GiNaC::ex> values;
    std::string latex;
};

GinacResult runGinac(const AlgebraCase& c);

// False for a node kind the conversion does not know.
bool toGinac(const MExpression& e, GiNaC::ex& out);

// Equal values at several positive x (complex values compared as such), so
// that a different but equivalent form (factored, expanded, a root of a
// product) still counts as equal.
bool numericallyEqual(const GiNaC::ex& a, const GiNaC::ex& b);

// Our results against GiNaC's; roots are compared as sets. why gets the reason
// of a mismatch.
bool resultsEqual(const AlgebraResult& ours, const GinacResult& theirs, std::string& why);
