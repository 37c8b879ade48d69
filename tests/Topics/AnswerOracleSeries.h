#pragma once

// The answer oracle's reading of general sequences and of series: the
// sequence or the series a question shows is worked out again from what is
// shown (terms, formulas, sigma notation, end terms, a sum's beginning), and
// each choice is checked against it by summing in floating point.

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// A sequence given by five terms or a formula: its kind, terms and formulas.
Verdict checkGeneralSequence(const MExpQuestion& q, int i);

// A finite arithmetic series: its value, or the number of terms that gives
// the value shown.
Verdict checkArithmeticSeries(const MExpQuestion& q, int i);

// A geometric series: the value of a finite series, its number of terms,
// whether an infinite series converges, its sum, or its ratio.
Verdict checkGeometricSeries(const MExpQuestion& q, int i);

// A series in sigma notation and the sum written out: the expansion term by
// term, the value, or the sigma notation of the sum.
Verdict checkGeneralSeries(const MExpQuestion& q, int i);

} // namespace oracle
