#pragma once

// The bracket and sign decisions that the LaTeX/AsciiMath writer
// (MExpressionMath*.cpp) and the layout (MExpressionLayout*.cpp) must make the
// same way, so that a written expression and a drawn one never disagree on
// where brackets stand. Internal to the expression engine.

class MExpression;
class MTerm;

namespace bracketrules {

bool isSumOrProduct(const MExpression& node);
// A summand that a sum joins with a minus and writes without its own sign:
// one that leads with a negative coefficient, or a sum held as a summand
// whose first summand does (a + (-b - 6) shows as a - b - 6).
bool summandLeadsNegative(const MExpression& summand);
// The brackets of the factor at index of a product written with omitSign as
// given; firstUnit: the first factor is a 1 or -1 drawn as a bare sign or not
// at all. A later factor with a sign of its own is bracketed, so that it
// never reads as a subtraction: x·(-3), -(-2⅘), not x·-3 or --2⅘.
bool productFactorBrackets(const MExpression& product, int index, bool firstUnit, bool omitSign);
// The argument of a function in brackets: a sum or a product, one with a
// sign of its own (sec(-60°), log(-x), never sec -60°) and, after the name of
// a trigonometric function, another one.
bool functionArgumentBrackets(const MExpression& argument, bool afterTrigName);
// A term leaf that is the constant 1 or −1 (the constant −1).
bool isTermOneOrMinusOne(const MExpression& node);
bool isTermMinusOne(const MExpression& node);
// An evaluation bar that shows a value (mode 1).
bool isValueEvaluationBar(const MExpression& node);
// The owner's negative style puts brackets around a negative numeric
// fraction, and part is one.
bool negativeFractionInBrackets(const MExpression& owner, const MExpression& part);
// A quotient drawn with a fraction bar: style 101, or 103 with two term leaves
// whose coefficients are not mixed numbers. The node has both children.
bool isStackedFraction(const MExpression& node);
// One side of a quotient written with the division sign (numerator: signOut
// may be set).
bool inlinePartNeedsBrackets(const MExpression& owner, const MExpression& part, bool signOut);
// Both sides of an inline quotient; the node has both children.
void inlineQuotientBrackets(const MExpression& node, bool signOut, bool& numerator, bool& denominator);
// Both sides of a stacked fraction; the node has both children.
void stackedQuotientBrackets(const MExpression& node, bool signOut, bool& numerator, bool& denominator);
// A composed function that reads without brackets: a term, a power of a
// single letter, or a Lagrange derivative of a single letter.
bool composesBare(const MExpression& f);
// d^dExponent times the single variable of a simple atom raised to
// atomExponent, as one term (d²y, dx²); false when the atom has no single
// variable.
bool mergedDifferential(const MExpression& atom, int dExponent, int atomExponent, MTerm& out);

} // namespace bracketrules
