#pragma once

// The form checks of the algebra benchmark: a result equal in value to the
// input is not enough (an expression handed back unchanged has its value), so
// each side's result must also take the form its operation promises. The
// checks read GiNaC expressions (this program's trees converted, GiNaC's own,
// Giac's printed results read back) and, where GiNaC's evaluation on building
// would hide the form (numbers, powers of one base), the side's own text.

#include <string>
#include <vector>

#include <ginac/ginac.h>

#include "AlgebraCases.h"

// values: the side's results; text: its printed result. why gets the reason
// of a failure.
bool formHolds(const AlgebraCase& c, const std::vector<GiNaC::ex>& values, const std::string& text,
               std::string& why);

// The checks on this program's own trees that the conversion to GiNaC would
// hide: numbers are read as the engine left them.
bool ourFormHolds(const AlgebraCase& c, const AlgebraResult& ours, std::string& why);
