#pragma once

// The answer oracle's reading of sequences: the sequence a question gives
// (terms, a formula, two terms, or a term with the common difference or
// ratio) is worked out again from what is shown, and each line of a choice is
// checked against it.

#include <vector>

#include "Topics/AnswerOracleSolve.h"

class MExpQuestion;
class MMathList;
class MMathObject;

namespace oracle {

// Arithmetic or geometric sequences: whether the sequence is of the kind, and
// each asked part (common difference or ratio, terms, formulas).
Verdict checkArithmeticSequence(const MExpQuestion& q, int i);
Verdict checkGeometricSequence(const MExpQuestion& q, int i);

// Missing middle terms between two known terms of an arithmetic or geometric
// sequence: a choice answers when with the known terms it makes one sequence
// of the kind, so with an odd number of blanks both signs of the ratio do.
Verdict checkSequenceMeans(const MExpQuestion& q, int i);

// The body or choice i holds an invalid expression (shown as an error text):
// such a choice answers nothing.
bool showsInvalid(const MExpQuestion& q, int i);

// The first terms of a sequence that one item states: an explicit formula
// a_n = f(n), or a recursion over a1 (a vertical list of two lines). False
// for any other item.
bool readStatedSequence(const MMathObject& item, std::vector<double>& terms);

// A sequence shown by a line: its listed terms (the expressions of the line),
// or the first terms of the explicit formula (one equation a_n = f(n)) or of
// the recursion over a1 (one vertical list of two lines) that is its only
// item; formula tells which. False for any other line.
bool readShownSequence(const MMathList& line, std::vector<double>& terms, bool& formula);

} // namespace oracle
