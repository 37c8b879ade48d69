#pragma once

// The GiNaC side of the algebra benchmark: the same operations through GiNaC's
// public interface, a conversion of this program's trees and of a peer's
// printed results into GiNaC expressions, and the numeric test by which
// results are held equal in value (their form is checked by AlgebraForms.h).

#include <string>
#include <vector>

#include <ginac/ginac.h>

#include "AlgebraCases.h"

struct GinacResult
{
    std::vector<GiNaC::ex> values;
    std::string latex;
    bool ok = true;
};

GinacResult runGinac(const AlgebraCase& c);

const GiNaC::symbol& ginacVariable(char letter);

// A text in GiNaC's syntax (x, y, z, I, log, sqrt); Giac's ln and i are read
// as log and I.
GiNaC::ex parseGinac(const std::string& text);

// The input of a case as GiNaC reads it (the dividend of a division).
GiNaC::ex ginacInput(const AlgebraCase& c);

// False for a node kind the conversion does not know.
bool toGinac(const MExpression& e, GiNaC::ex& out);

// Equal values at several positive x, y, z (complex values compared as such),
// so that a different but equivalent form still counts as equal in value.
bool numericallyEqual(const GiNaC::ex& a, const GiNaC::ex& b);

// Two lists of results equal in value; roots are compared as sets. why gets
// the reason of a mismatch.
bool valuesEqual(const std::vector<GiNaC::ex>& a, const std::vector<GiNaC::ex>& b, std::string& why);
