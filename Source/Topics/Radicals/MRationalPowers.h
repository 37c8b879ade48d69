#pragma once

// Random powers with rational exponents, shared by the topics that rewrite or
// evaluate them and by the rational exponent equations. Each takes the
// variable by value (it works on its own copy), writes its results into the
// caller's expressions, and draws from the calling thread's generator.

class MExpression;

// A base c·v^q with no perfect n-th power factor (so its radical cannot be
// simplified), the exponent ±m/n as numerator and denominator, and the
// radical form of base^(±m/n): the n-th root, raised to m, or 1 over it for a
// negative exponent. useVariables and decimalFriendly are 0 or 1;
// negativePercent is the chance that the numerator is negated.
void randomRewritableRationalPower(MExpression variable, MExpression& base, MExpression& numerator,
                                   MExpression& denominator, MExpression& radicalForm, int useVariables,
                                   int negativePercent, int decimalFriendly);

// A root base r, the shown base r^n (simplified), the exponent ±m/n as
// numerator and denominator, and the value r^(±m) (simplified), so that
// shownBase^(±m/n) = value exactly.
void randomEvaluableRationalPower(MExpression variable, MExpression& shownBase, MExpression& numerator,
                                  MExpression& denominator, MExpression& value, MExpression& rootBase,
                                  int useVariables, int negativePercent, int decimalFriendly);

// The root index n for an upper bound: at most 6; with decimalFriendly one of
// 2, 4, 5 (so that m/n has a short decimal form), else any of 2 to the bound.
int randomRationalRootIndex(int bound, int decimalFriendly);
