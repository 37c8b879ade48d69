#pragma once

// What the logarithm topics share about the base of their logarithms and the
// texts of their equations: the base option (10, e, 10 or e, any base), the
// word it puts into a title, and the prompt and directions of solving,
// exactly or rounded to ten-thousandths; and the loop that fills the wrong
// choices of a question.

#include <functional>

class MExpression;
class MGenerator;

// The base options in the order of the dialogs' base groups.
enum MLogBaseOption { logBase10, logBaseE, logBase10OrE, logBaseAny };

// 10, e, 10 or e evenly, or for any base 10 with 5 %, else e with 5 %, else
// an integer from 2 to largest.
MExpression randomLogBase(int option, int largest);

// A new logarithm node of copies of the base and the argument.
MExpression logarithmOf(const MExpression& base, const MExpression& argument);

// A nonzero integer of [lo, hi] when integer is set, else a nonzero
// one-place decimal; avoid (when not 0) is never drawn.
MExpression nonzeroIntegerOrTenth(int lo, int hi, bool integer, int avoid = 0);

// "Common ", "Natural ", "Common or Natural ", or nothing for any base.
const char* logBaseWord(int option);
// "Numeric ", "Algebraic ", or nothing for either kind of numbers (the
// number type options 0, 1 and 2).
const char* numberTypeWord(int type);

// The prompt and directions of solving: exact (precision 1) or rounded to
// ten-thousandths (precision 0).
const char* solvePrompt(int precision);
const char* solveDirections(int precision);

// Fills the choices from first to 4 in turn: each gets up to 1000 calls of
// place(choice), which puts a wrong answer there and says whether the
// question took it. False when a choice stayed empty, or a stop request came
// first.
bool placeWrongChoices(const MGenerator& generator, int first, const std::function<bool(int choice)>& place);
