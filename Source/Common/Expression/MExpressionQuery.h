#pragma once

// Read-only questions about a tree: constants, kinds contained, polynomial
// shape, signs and variables.

#include "Common/Expression/MExpression.h"

// Read-only questions about the tree (MExpressionQuery.cpp and
// MExpressionQueryParts.cpp). Children and term leaves are searched;
// payloads only where a query says so. Term leaves are read in normal form.
// Where a query needs a flattened or simplified form it works on a copy. A
// node that lacks a child its kind needs answers false rather than failing.
bool containsRoot(const MExpression& node);
bool containsTrig(const MExpression& node);
bool containsFunction(const MExpression& node);
bool containsVariable(const MExpression& node, bool countImaginary);
bool containsImaginary(const MExpression& node);

// The exponent of some power holds a variable other than pi and e.
bool containsVariableExponent(const MExpression& node);
bool containsBigOperator(const MExpression& node);
bool containsLetter(const MExpression& node, char letter);
bool containsLetterOf(const MExpression& node, const MExpression& other);
bool containsSubexpression(const MExpression& node, const MExpression& pattern);
bool dependsOnLetter(const MExpression& node, char letter);
bool hasChildOfKind(const MExpression& node, int searchedKind);
bool isFunctionNode(const MExpression& node);
bool isVectorNode(const MExpression& node);
bool isWellFormed(const MExpression& node);

// Constants and numbers; all but isRealConstant ask about a term leaf or a
// quotient or product of them.
bool isConstantValue(const MExpression& node, int n);
bool isVariableFreeTerm(const MExpression& node, bool ignorePi, bool ignoreE);
bool getIntegerValue(const MExpression& node, int* out);

// Also true for a fraction or decimal whose reduced value is an integer.
bool isIntegerConstant(const MExpression& node, int* out);
bool isIntegerConstant(const MExpression& node);
bool isDecimalConstant(const MExpression& node);
bool isNegativeConstant(const MExpression& node);
bool isPositiveConstant(const MExpression& node);
bool isRealConstant(const MExpression& node);
bool isNumericFraction(const MExpression& node);
bool isRealNumericFraction(const MExpression& node);
bool isSignedNumericFraction(const MExpression& node);

// A single letter to the first power (not pi), or i when allowI.
bool isSimpleAtom(const MExpression& node, bool allowI, bool countE);
bool isRationalForm(const MExpression& node, bool allowPiE);

// The name the topics use for isRationalForm: with allowPiE 1 no root
// survives simplification and no term is imaginary; with 0 pi and e are
// refused as well.
inline bool isRadicalFree(const MExpression& node, int allowPiE)
{
    return isRationalForm(node, allowPiE != 0);
}

// The same test under the name the polynomial topics use: with the flag
// set, a real expression that keeps no radical (no root that stays a root
// after simplifying, no imaginary term), as a rational zero must be.
inline bool hasRationalExponentOf(const MExpression& node, int flag)
{
    return isRationalForm(node, flag != 0);
}

// Polynomial shape.
bool hasConstantDenominatorsAndExponents(const MExpression& node);
bool isPolynomial(const MExpression& node);

// Terms of a simplified copy; -1 when it is not a polynomial.
int termCount(const MExpression& node);
bool isMonomial(const MExpression& node);
bool isBinomial(const MExpression& node);
bool isTrinomial(const MExpression& node);
bool isPositiveIntegerPowerOfTrig(const MExpression& node);
bool sumHasNestedSum(const MExpression& node);

// Signs.
bool isNegativeLeading(const MExpression& node);
bool startsNegative(const MExpression& node);
bool leadsWithBareVariable(const MExpression& node);
bool hasNegativeExponent(const MExpression& node);

// Variables. collectVariables unites the variables of every non-zero term
// leaf into out (the larger exponent of a shared variable is kept).
void collectVariables(const MExpression& node, MVariableList& out);
int variableCount(const MExpression& node, bool notE, bool notPi);

// The only variable other than pi and e; 0 when there are none or several.
char soleVariable(const MExpression& node);
char variableOrDefault(const MExpression& node, char defaultLetter);

// True when exactly one collected factor remains after the skips; out gets
// it with exponent 1.
bool soleVariableFactor(const MExpression& node, MVariableFactor& out, bool skipE, bool skipPi,
                        bool skipZero);
CString variableLettersText(const MExpression& node, bool notE);
MTerm variablePartTerm(const MExpression& node, bool notE, bool notPi);

// The letters of variablePartTerm: at most capacity of them are written to
// letters, a terminating 0 follows when there is room, and *count receives
// the number written.
void variableLetters(const MExpression& node, int* count, char* letters, bool notE, bool notPi, int capacity);
int countTermsWithPlainLetter(const MExpression& node, char letter);

// Largest absolute number (coefficients and exponents). A tree without any
// number answers true and leaves out unchanged; false when some part holds
// no number.
bool largestNumber(const MExpression& node, double* out);
bool largestNumberExceeds(const MExpression& node, double limit);
int firstNonTermGrandchildKind(const MExpression& node);
bool getMatrix(const MExpression& node, MMatrix* out);

// out: a copy with every sub-tree equal to the pattern replaced; true when a
// simplified copy of out is usable.
bool substituteAndCheck(const MExpression& node, const MExpression& pattern, const MExpression& replacement,
                        MExpression& out);

// Drawn at text height, so plain parentheses suffice around it.
bool isSingleLine(const MExpression& node);
