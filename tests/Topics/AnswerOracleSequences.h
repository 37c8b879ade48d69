#pragma once

// The answer oracle's reading of sequences: the sequence a question gives
// (terms, a formula, two terms, or a term with the common difference or
// ratio) is worked out again from what is shown, and each line of a choice is
// checked against it.

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;

namespace oracle {

// Arithmetic or geometric sequences: whether the sequence is of the kind, and
// each asked part (common difference or ratio, terms, formulas).
Verdict checkArithmeticSequence(const MExpQuestion& q, int i);
Verdict checkGeometricSequence(const MExpQuestion& q, int i);

// Missing middle terms between two known terms of an arithmetic or (with a
// positive ratio) geometric sequence.
Verdict checkSequenceMeans(const MExpQuestion& q, int i);

} // namespace oracle
