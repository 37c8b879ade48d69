#pragma once

// MTerm: one monomial of the expression engine, a coefficient (MNumber, possibly
// imaginary) times a variable part (MVariableList), such as -3/4 x²y or 2iθ.
// Every leaf of an expression tree holds one. In normal form the coefficient is
// reduced, the variable list canonical, powers of the plain letter i are folded
// into the coefficient, and a zero coefficient has no variables.
//
// The fields are public like those of the expression node; code that changes
// the coefficient or the variables directly must call invalidateLayout and
// mark the term as possibly not normal (setNormalised(false)).

#include <vector>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MExpression;
class MSimplifyOptions;
class QFont;
class QPainter;

class MTerm : public MPrintable
{
public:
    // Values of normalState.
    enum NormalState : int { stateNormal = 40, stateMayNotBeNormal = 45 };

    // The operation code passed to the normaliser by default (opSimplest).
    static constexpr int opSimplestCode = 604;
    // Longest text the parser reads; longer text is refused.
    static constexpr int maxParseLength = 4096;
    // Deepest nesting of subscripts inside subscripts the parser follows.
    static constexpr int maxSubscriptDepth = 32;

    // The integer 0.
    MTerm();
    explicit MTerm(int n);
    explicit MTerm(const MNumber& c);
    MTerm(const MNumber& c, const MVariableFactor& f);
    // c (made imaginary when asked) times each leading ASCII letter of the text
    // to the first power; the first other character ends the list.
    MTerm(const MNumber& c, bool imaginary, const char* letters);
    explicit MTerm(const MVariableFactor& f);
    // 1·letter^exponent for an ASCII letter other than i, else 0.
    MTerm(char letter, int exponent);
    // n·symbol^exponent for a symbol code 1 to 31, else 0.
    MTerm(char symbol, int exponent, int n);
    // The parsed term; text that does not parse gives 0.
    explicit MTerm(const char* text);
    MTerm(const MTerm& other);
    MTerm(MTerm&& other) noexcept;
    MTerm& operator=(const MTerm& other);
    MTerm& operator=(MTerm&& other) noexcept;
    ~MTerm() override;

    // The shared constant terms 0, 1, -1, i and e; only read.
    static const MTerm& constZero();
    static const MTerm& constOne();
    static const MTerm& constMinusOne();
    static const MTerm& constI();
    static const MTerm& constE();

    // Changing the term.
    void normalise(int operation = opSimplestCode);
    void setCoefficient(const MNumber& c);
    // 5i becomes i, -3 becomes 1.
    void setUnitCoefficient();
    // Drops the imaginary flag and all variables.
    void toRealCoefficient();
    bool setFactorExponent(const MVariableFactor& factor);
    bool setExponent(char letter, int exponent);
    void setNormalised(bool normal);
    bool isNormalised() const { return normalState == stateNormal; }
    bool negateInPlace();
    void invalidateLayout() { layoutValid = 0; }
    MTerm& operator*=(const MTerm& other);
    MTerm operator*(const MTerm& other) const;
    // Adds b into a (both normalised first); false, with a normalised, when a
    // real non-zero and an imaginary coefficient meet. Callers pass like terms.
    static bool addLike(MTerm& a, MTerm& b);

    // Comparisons and queries.
    bool equals(const MTerm& other) const;
    bool notEquals(const MTerm& other) const { return !equals(other); }
    // Same variables and the same imaginary flag: 3x and -x/2 are like.
    static bool isLike(const MTerm& a, const MTerm& b);
    MNumber coefficient() const { return numberPart; }
    bool isImaginary() const;
    bool hasVariable(bool countImaginary) const;
    bool isConstant(int n) const;
    bool isRealInteger() const;
    bool integerValue(int& out) const;
    bool isVariableFree(bool ignorePi, bool ignoreE) const;
    bool isRealNumber(bool allowPiAndE) const;
    // Normalises the term itself first.
    bool isNonNegativeWithEvenPowers();
    bool containsPlainLetter(char letter) const;
    bool subscriptsContainKind(int kind) const;
    bool subscriptsContainBigOperator() const;
    int count(bool skipE, bool skipPi) const;
    int degree(bool skipE) const;
    // The letter codes of the variables, canonical order, no skips.
    CString letters();
    int exponentOfLetter(char letter) const;
    bool highestPowerFactor(MVariableFactor& out, bool skipE) const;
    char highestPowerLetter(bool skipE) const;
    int factorCount() const;
    double largestNumber() const;
    int hash() const;

    // Derived terms.
    MTerm variablePart(bool dropE, bool dropPi) const;
    MTerm constantSymbolsPart(bool dropPi, bool dropE) const;
    // The factors of a canonical copy, exponents set to 1 unless kept; empty
    // when there are no variables.
    std::vector<MVariableFactor> factorArray(bool keepExponents) const;

    // Term algebra (MTermAlgebra.cpp). Terms are read in normal form; the
    // static operations work on normalised copies unless they change a term.
    // The common factor of a and b, with a positive coefficient: 2x for 6x²y
    // and -4xz.
    static MTerm greatestCommonFactor(const MTerm& a, const MTerm& b);
    // Divides the common factor out of both, keeping a ÷ b: 6x², 4x become 3x, 2.
    static void cancelCommon(MTerm& a, MTerm& b);
    // b's variable part divides a's.
    static bool variablesDivide(const MTerm& a, const MTerm& b);
    // b divides a: 3 divides 6x, 4 does not; a decimal divides by value.
    static bool divides(const MTerm& a, const MTerm& b);
    // out := a ÷ b when the test holds; otherwise false and out untouched.
    static bool divideIfVariablesDivide(const MTerm& a, const MTerm& b, MTerm& out);
    static bool divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out);
    // Divides the largest power b^f (f >= 1) that divides a out of a and
    // returns f; 0 when there is none.
    static int extractPower(MTerm& a, MTerm b);
    // This term as base^r for a rational r: out = r, simplified.
    bool exponentRelativeTo(const MTerm& base, MExpression& out) const;
    // (term)^exponent distributed over coefficient, i and each variable; not
    // simplified.
    MExpression power(const MExpression& exponent) const;
    bool rootOfVariables(int index, MTerm& out) const;
    bool hasRootFactor(int index) const;
    // The index-th root as outside × root(inside); without options, or with
    // absoluteEvenRoots set, odd powers taken out of even roots get bars.
    void splitRoot(int index, MExpression& outside, MExpression& inside,
                   const MSimplifyOptions* options) const;
    // A factor that makes the term a perfect index-th power.
    MExpression rationalisingFactor(int index) const;
    // For 1·v^n (n not 1): out = n and the term becomes v.
    bool takeExponent(MExpression& out);
    // In place: k·x^c becomes k·c·x^(c-1).
    void differentiate(char letter);
    // The term with value put for the letter (also inside subscripts);
    // dropUnit leaves out a coefficient 1.
    MExpression substitute(char letter, const MExpression& value, bool dropUnit) const;
    // The value with the letter at value, pi and e as numbers; false for an
    // imaginary term or another free variable.
    bool numericValue(double& out, char letter, double value) const;

    // Text and parsing.
    // Reads a term into this one (which starts as 1 with no variables); false
    // for text that is not a term.
    bool parse(const char* text);
    static bool matchSymbolName(const char* text, MVariableFactor& out, int& length);
    static bool parseSuffix(const CString& text, int& position, MVariableFactor& factor);
    // The term in the math source syntax; the parser reads it back.
    CString sourceText() const;
    CString writeMath(int notation, bool omitSign, bool omitOne) const;
    bool isFlat() const;
    int digitCount() const;
    int decimalPlaces() const;

    // Draws or measures in font (the default math font when null).
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool omitSign,
                   bool omitOne, bool measureOnly);

    // MPrintable.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;
    QList<const MPrintable*> children() const override;

    friend CArchive& operator<<(CArchive& ar, const MTerm& term);
    friend CArchive& operator>>(CArchive& ar, MTerm& term);

    // Fields, in declaration order of the record.
    MNumber numberPart;
    MVariableList variables;
    // Both codes fit 16 bits (normalState is 40 or 45, layoutValid a layout
    // cache mark), so that a term takes 104 bytes and an expression node 184.
    qint16 normalState;
    qint16 layoutValid;
    MExtent layoutCache;

private:
    void becomeZero();
    MTerm normalisedCopy() const;
    bool parseCoefficient(const CString& text, int& position);
    bool parseFactorRun(const CString& text, int& position, int exponent);
    MExtent renderCoefficient(QPainter* painter, int position[2], const QFont& font, bool omitSign,
                              bool omitOne, bool measureOnly);
};

CArchive& operator<<(CArchive& ar, const MTerm& term);
CArchive& operator>>(CArchive& ar, MTerm& term);
