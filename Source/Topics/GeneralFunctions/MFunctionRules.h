#pragma once

// The random function rules and evaluation inputs shared by the topics on
// evaluating and combining functions.

#include "Common/Expression/MExpression.h"

// Families of a drawn rule.
enum MFunctionFamily {
    familyLinear = 0,
    familyHigherDegree = 1,
    familyAbsoluteValue = 2,
    familyExponential = 3
};

// A rule of the family in the variable, its numbers of the kind (3 integer,
// 505 fraction, 1 decimal). Linear and higher-degree rules come simplified;
// absolute-value and exponential rules are left as built.
MExpression randomFunctionRule(int family, const MExpression& variable, int kind);

// An input to evaluate a rule at: a number (integers -2..2 for an exponential
// rule, else a number of the kind in -10..10), or an expression in the input
// variable. An expression equal to the rule's own variable is drawn again,
// within a bound; the caller refuses one that still is.
MExpression randomEvaluationInput(bool atNumber, bool exponential, const MExpression& variable, int kind,
                                  const MExpression& inputVariable);

// opDivideOut with the numeric denominators pulled into the coefficients.
void simplifyRule(MExpression& e);

// True when the two results agree in value: as numbers, or at sample values
// of the letter. Results that print differently but are equal (|-3t| and
// |3t|) would otherwise both stand among the choices as correct.
bool sameResultValue(const MExpression& a, const MExpression& b, char letter);

// The function's name as a letter leaf.
MExpression functionName(char letter);
// The function (a name, or names joined) at the argument, printed f(a).
MExpression inFunctionNotation(const MExpression& function, const MExpression& argument);
