#pragma once

// The words of the permutations topic's word questions and the count of the
// distinct arrangements of their letters.

#include <cstdint>

class CString;

// A word of the length with (or without) a repeated letter, drawn uniformly
// from its row, in capitals. A length outside 3..12 gives the fall-back words
// "SPAGHETTI" (repeated) and "SOFTWARE".
CString pickPermutationWord(int length, bool repeat);

// L! over the product of the factorials of the letters' multiplicities, or,
// with multiplicityFactorials false, over the product of the multiplicities
// themselves (the wrong count of forgetting the factorials). Built as a
// running product reduced by the greatest common divisor at each step; -1
// when the running product leaves the int32 range.
int64_t letterArrangements(const CString& word, bool multiplicityFactorials);
