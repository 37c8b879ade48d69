#pragma once

// MExpression: one node of the symbolic expression tree. A node is a term leaf
// (one monomial), a payload node owning one printable math object (matrix,
// summation, evaluation bar, integral, vector variable, 2-D or 3-D vector), or an
// operator or function node owning an ordered list of children. Every node
// carries five display styles, a simplification state and a cached extent.
//
// Failure is a value: an operation that cannot produce a result leaves a node of
// kind invalid (-99), which every caller tests. Trees are used by one thread at a
// time; the shared constants (constZero() ...) are only read.

#include <cstddef>
#include <functional>
#include <memory>

#include "Common/Expression/MExpressionArray.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/MExtent.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class CPtrList;
class MEvaluation;
class MExpVector2D;
class MExpVector3D;
class MExpVectorBase;
class MIntegerPolynomial;
class MIntegral;
class MMathSet;
class MMatrix;
class MNumber;
struct MSearchRange;
class MNodePayload;
class MSimplifyOptions;
class MSolutionSet;
class MSummation;
class MVectorVar;
class QColor;
class QFont;
class QPen;
class QString;

class MExpression : public MPrintable
{
public:
    // Node kinds; the numeric values are part of the archive form.
    enum Kind : int {
        kindInvalid = -99,
        // Left by the parser on square-bracket text that no payload class accepts.
        kindUnparsedBracket = 8,
        kindSum = 10,
        kindProduct = 11,
        kindQuotient = 12,
        kindPower = 13,
        kindTerm = 14,
        kindAbsoluteValue = 15,
        kindRoot = 16,
        kindLogarithm = 17,
        kindMatrix = 18,
        kindSummation = 19,
        kindSine = 20,
        kindCosine = 21,
        kindTangent = 22,
        kindSecant = 23,
        kindCosecant = 24,
        kindCotangent = 25,
        kindArcsine = 26,
        kindArccosine = 27,
        kindArctangent = 28,
        kindLimit = 29,
        kindComposition = 30,
        kindEvaluationBar = 31,
        kindLagrangeDerivative = 32,
        kindLeibnizDerivative = 33,
        kindArcsecant = 34,
        kindArccosecant = 35,
        kindArccotangent = 36,
        kindIntegral = 37,
        kindGreatestInteger = 38,
        kindFactorial = 39,
        kindPermutations = 40,
        kindCombinations = 41,
        kindVectorVariable = 42,
        kindVector2D = 43,
        kindVector3D = 44,
        kindNorm = 45
    };

    // Display-style codes; each group sets one style field (setDisplayStyle).
    enum DisplayStyle : int {
        styleFractionBar = 101,
        styleDivisionSign = 102,
        styleFractionBarForPlainTerms = 103,
        styleDot = 201,
        styleTimes = 202,
        styleNoSign = 203,
        styleNegativeBrackets = 301,
        styleNegativePlain = 302,
        styleImaginaryBrackets = 401,
        styleImaginaryPlain = 402,
        styleDegrees = 90,
        styleRadians = 91
    };

    // Values of simplifyState.
    enum SimplifyState : int { stateMaySimplify = 850, stateSimplest = 851, stateFactorMark = 852 };

    // Operation codes of apply.
    enum Operation : int {
        opSimplify = 600,
        opFactor = 601,
        opDivideOut = 603,
        opSimplest = 604,
        opNormalise = 605,
        opNormaliseProducts = 606,
        opSimplifyPreset = 607,
        opCleanUp = 610,
        opProductForm = 630,
        opProductFormAlt = 631,
        opNumeratorProductForm = 632,
        opFractionForm = 641,
        opExponentForm = 642,
        opFractionFormWhole = 643,
        opFractionFormSplit = 644,
        opExponentFormWhole = 646,
        opExponentFormSplit = 647,
        opCancelDoubleNegatives = 660,
        opRadicalsToExponents = 670,
        opFactorPlain = 671,
        opFactorCombined = 672,
        opNormaliseImaginary = 700,
        opTidyProducts = 710
    };

    // Modes of the product folding steps: 800 simplify-and-factor, 801 simplify.
    enum FoldMode : int { modeFactor = 800, modeSimplify = 801 };

    MExpression();
    explicit MExpression(int value);
    explicit MExpression(double value);
    explicit MExpression(const MNumber& number);
    explicit MExpression(const MTerm& leafTerm);
    // The letter with a subscript (a copy of the expression), raised to the
    // integer exponent: a sequence term such as a with subscript n.
    MExpression(char letter, const MExpression& subscript, int exponentValue);
    explicit MExpression(const MMatrix& payload);
    explicit MExpression(const MSummation& payload);
    explicit MExpression(const MEvaluation& payload);
    // Takes both children over without copying them.
    MExpression(int nodeKind, MExpression* first, MExpression* second);
    MExpression(const MExpression& other);
    MExpression(MExpression&& other) noexcept;
    MExpression& operator=(const MExpression& other);
    MExpression& operator=(MExpression&& other) noexcept;
    ~MExpression() override;

    // Nodes come from the thread's store of freed nodes before the heap
    // (MBlockStore.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    // Layout and drawing (MExpressionLayout*.cpp). Every operation measures
    // (measureOnly) or draws with the left end of the baseline at position, in
    // drawing units with y up, and returns the same extent in both modes;
    // drawing advances position[0] by the width, measuring leaves it alone.
    // A node keeps the extent of its first unbracketed layout until the tree
    // changes (layoutValid), whatever font or flags later calls pass; only an
    // extent that Unicode symbols left is laid out anew by a classic layout
    // (layoutCacheServes).
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    // bracketed: in round brackets; omitSign: the caller has drawn the leading
    // minus; omitOne: a coefficient 1 or -1 of a term leaf draws no digit;
    // inStackedFraction: numerator or denominator of a fraction bar.
    MExtent renderNode(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool bracketed,
                       bool omitSign, bool omitOne, bool measureOnly, bool inStackedFraction);
    // omitSign: the sum around has drawn the minus of the first summand.
    MExtent renderSum(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool omitSign,
                      bool measureOnly);
    MExtent renderQuotient(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool omitSign,
                           bool measureOnly);
    MExtent renderPower(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                        bool measureOnly);
    // This node as the superscript of a base already laid out with extent base,
    // which it extends in place (and returns).
    MExtent renderSuperscript(QPainter* painter, int position[2], const QFont& font, MExtent& base,
                              bool bracketed, bool measureOnly);
    MExtent renderRoot(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool measureOnly);
    MExtent renderAbsoluteValue(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                bool measureOnly);
    MExtent renderGreatestInteger(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                  bool measureOnly);
    MExtent renderFactorial(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                            bool measureOnly);
    MExtent renderProduct(MExtent& out, QPainter* painter, int position[2], const QFont& font, bool omitSign,
                          bool measureOnly);
    // Functions and calculus notation (MExpressionLayoutFunctions.cpp). For an
    // inverse function the caller passes the direct kind and the exponent -1.
    MExtent renderLogarithm(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                            bool measureOnly);
    MExtent renderTrigFunction(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                               MExpression* exponent, bool measureOnly, int kindOverride);
    MExtent renderLimit(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                        bool measureOnly);
    MExtent renderComposition(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                              bool measureOnly);
    MExtent renderLagrangeDerivative(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                     bool measureOnly);
    MExtent renderLeibnizDerivative(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                    bool measureOnly);
    MExtent renderPermutationOrCombination(MExtent& out, const QString& letter, QPainter* painter,
                                           int position[2], const QFont& font, bool measureOnly);
    // Display rules of the layout, shared with the math-text writer. A power
    // base or factorial argument that is not a bar, matrix, greatest integer,
    // i or a plain number or letter goes in brackets.
    bool needsBracketsAsBase() const;
    static bool factorNeedsBrackets(const MExpression& factor, bool isFirst, bool omitSign, int style);
    // Whether a sign goes between factor a (at index) and the next factor b;
    // leadingUnit: a is a first factor 1 or -1 drawn as a bare sign.
    static bool needsMultiplicationSign(const MExpression& a, const MExpression& b, int index,
                                        bool leadingUnit);
    static bool isSignOmittedFirstFactor(const MExpression& factor, bool isFirst, bool omitSign);

    // Notation of limits, function kinds, permutations and combinations
    // (MExpressionNotation.cpp). A limit's side is its fourth child: -1 from
    // the left, 1 from the right; three children, or another fourth value,
    // make it two-sided. A kind argument of 0 stands for the node's own kind.
    bool isLeftLimit() const;
    bool isRightLimit() const;
    bool isTwoSidedLimit() const;
    // The direct kind of an inverse trigonometric kind and back; 0 for others.
    int inverseFunctionKind(int of = 0) const;
    bool isTrigKind(int of = 0) const;
    // Permutations or combinations (letter 'P' or 'C') as LaTeX (format 0) or
    // AsciiMath (1), in the notation of the combinatorics preference.
    CString permutationOrCombinationMathText(int format, char letter) const;

    int childCount() const { return childNodes.count(); }
    MExpression* child(int i) const { return childNodes.at(i); }
    bool isKind(int k) const { return kind == k; }
    bool isValid() const { return kind != kindInvalid; }
    bool isTermLeaf() const { return kind == kindTerm; }
    static bool isPayloadKind(int k);

    // Tree editing.
    void clear();
    void copyInto(MExpression* destination) const;
    void takeOver(MExpression* source);
    void replaceByChild(int index);
    bool setKind(int newKind);
    bool childrenEqual(const MExpression& other) const;
    void flatten();
    void cleanUpPass();
    bool mergeNested();
    bool combineSumTerms();
    bool dropZeros();
    bool dropUnitFactor();
    bool unwrapSingleChild();
    bool foldDecimalQuotient();
    bool applyPowerIdentities();

    // Product folding steps run by the clean-up pass.
    bool mergeTermFactors();
    bool multiplyMatrixFactors(int mode);
    bool multiplyVectorByScalar(int mode);

    // Every term whose coefficient is a fraction or mixed number becomes a
    // quotient node; true when something changed.
    bool expandFractionCoefficients();
    // Bottom-up, every term leaf normalised (powers of i folded).
    void normaliseImaginaryUnits();

    // Operations.
    void apply(int code, MSimplifyOptions* options = nullptr);
    void applyOperation(int code, MSimplifyOptions* options = nullptr);
    int nodeCount() const;
    // A term anywhere below holds the invalid number (an exact result that
    // has no 32-bit value).
    bool containsInvalidNumber() const;
    void setSimplifyState(int state, bool alsoTerms);

    // Display styles and layout cache.
    void setDisplayStyle(int code, bool shallow = false);
    void setDisplayStyleDeep(int code) { setDisplayStyle(code, false); }
    void invalidateLayout();

    // Structural queries.
    bool containsKind(int searchedKind) const;
    bool isIdentical(const MExpression& other) const;
    int hash() const;
    // Mathematical equality (MExpressionOperators.cpp): term leaves by their
    // terms, constant powers by value, other trees through their simplified
    // forms, sums and products with their children in any order.
    bool operator==(const MExpression& other) const;
    bool operator!=(const MExpression& other) const { return !(*this == other); }
    // operator== with the simplified forms given on demand: simplifiedThis()
    // and simplifiedOther() return what simplify() makes of copies of the two
    // operands, and are called only when the trees cannot be told apart as
    // they stand. A caller that compares one tree many times simplifies it
    // once.
    using SimplifiedForm = std::function<const MExpression&()>;
    bool equalsGivenSimplified(const MExpression& other, const SimplifiedForm& simplifiedThis,
                               const SimplifiedForm& simplifiedOther) const;

    // Read-only questions about the tree (MExpressionQuery.cpp and
    // MExpressionQueryParts.cpp). Children and term leaves are searched;
    // payloads only where a query says so. Term leaves are read in normal form.
    // Where a query needs a flattened or simplified form it works on a copy. A
    // node that lacks a child its kind needs answers false rather than failing.
    bool containsRoot() const;
    bool containsTrig() const;
    // A node of the kind; with needVariable only one holding a variable other
    // than plain pi and e counts (the search then skips below such a node).
    bool containsKindWithVariable(int searchedKind, bool needVariable) const;
    bool containsFunction() const;
    bool containsVariable(bool countImaginary) const;
    bool containsImaginary() const;
    // The exponent of some power holds a variable other than pi and e.
    bool containsVariableExponent() const;
    bool containsBigOperator() const;
    bool containsLetter(char letter) const;
    bool containsLetterOf(const MExpression& other) const;
    bool containsSubexpression(const MExpression& pattern) const;
    bool dependsOnLetter(char letter) const;
    bool hasChildOfKind(int searchedKind) const;
    bool isFunctionNode() const;
    bool isVectorNode() const;
    bool isWellFormed() const;

    // Constants and numbers; all but isRealConstant ask about a term leaf or a
    // quotient or product of them.
    bool isConstantValue(int n) const;
    bool isVariableFreeTerm(bool ignorePi, bool ignoreE) const;
    bool getIntegerValue(int* out) const;
    // Also true for a fraction or decimal whose reduced value is an integer.
    bool isIntegerConstant(int* out) const;
    bool isIntegerConstant() const;
    bool isDecimalConstant() const;
    bool isNegativeConstant() const;
    bool isPositiveConstant() const;
    bool isRealConstant() const;
    bool isNumericFraction() const;
    bool isRealNumericFraction() const;
    bool isSignedNumericFraction() const;
    // A single letter to the first power (not pi), or i when allowI.
    bool isSimpleAtom(bool allowI, bool countE) const;
    bool isRationalForm(bool allowPiE) const;
    // The name the topics use for isRationalForm: with allowPiE 1 no root
    // survives simplification and no term is imaginary; with 0 pi and e are
    // refused as well.
    bool isRadicalFree(int allowPiE) const { return isRationalForm(allowPiE != 0); }
    // The same test under the name the polynomial topics use: with the flag
    // set, a real expression that keeps no radical (no root that stays a root
    // after simplifying, no imaginary term), as a rational zero must be.
    bool hasRationalExponentOf(int flag) const { return isRationalForm(flag != 0); }

    // Polynomial shape.
    bool hasConstantDenominatorsAndExponents() const;
    bool isPolynomial() const;
    // Terms of a simplified copy; -1 when it is not a polynomial.
    int termCount() const;
    bool isMonomial() const;
    bool isBinomial() const;
    bool isTrinomial() const;
    bool isPositiveIntegerPowerOfTrig() const;
    bool sumHasNestedSum() const;

    // Signs.
    bool isNegativeLeading() const;
    bool startsNegative() const;
    bool leadsWithBareVariable() const;
    bool hasNegativeExponent() const;

    // Variables. collectVariables unites the variables of every non-zero term
    // leaf into out (the larger exponent of a shared variable is kept).
    void collectVariables(MVariableList& out) const;
    int variableCount(bool notE, bool notPi) const;
    // The only variable other than pi and e; 0 when there are none or several.
    char soleVariable() const;
    char variableOrDefault(char defaultLetter) const;
    // True when exactly one collected factor remains after the skips; out gets
    // it with exponent 1.
    bool soleVariableFactor(MVariableFactor& out, bool skipE, bool skipPi, bool skipZero) const;
    CString variableLettersText(bool notE) const;
    MTerm variablePartTerm(bool notE, bool notPi) const;
    // The letters of variablePartTerm: at most capacity of them are written to
    // letters, a terminating 0 follows when there is room, and *count receives
    // the number written.
    void variableLetters(int* count, char* letters, bool notE, bool notPi, int capacity) const;
    int countTermsWithPlainLetter(char letter) const;

    // Largest absolute number (coefficients and exponents). A tree without any
    // number answers true and leaves out unchanged; false when some part holds
    // no number.
    bool largestNumber(double* out) const;
    bool largestNumberExceeds(double limit) const;
    int firstNonTermGrandchildKind() const;
    bool getMatrix(MMatrix* out) const;
    QList<const MPrintable*> payloadChildren() const;
    // out: a copy with every sub-tree equal to the pattern replaced; true when a
    // simplified copy of out is usable.
    bool substituteAndCheck(const MExpression& pattern, const MExpression& replacement,
                            MExpression& out) const;
    // Drawn at text height, so plain parentheses suffice around it.
    bool isSingleLine() const;
    bool canWriteMath(int notation) const override;

    // Numeric evaluation (MExpressionEvaluate.cpp). letter 0 binds no variable.
    // On failure (undefined at the value, not finite, a missing child) false is
    // returned and out is not written.
    bool evaluate(double* out, char letter, double value) const;
    bool isNegativeValue() const;
    bool isPositiveValue() const;
    // A gap of a defined function at x (side 0 left, 1 right, 2 both), as
    // opposed to a hole or a vertical asymptote.
    bool isFiniteJumpAt(double x, char letter, int side) const;
    bool isIntegerValued() const;
    bool isNonNegativeValued() const;
    // A quotient of two integer constants above 1 in size, as a mixed number.
    bool toMixedNumber(MExpression* out) const;
    bool convertToMixedNumber();
    void randomlyShowMixedNumbers(int percent);

    // Shared constant expressions, built on first use and only read afterwards.
    static const MExpression& constZero();
    static const MExpression& constOne();
    static const MExpression& constTwo();
    static const MExpression& constThree();
    static const MExpression& constFour();
    static const MExpression& constTen();
    static const MExpression& constMinusOne();
    static const MExpression& constI();
    static const MExpression& constE();

    // Reading math text (MExpressionParse*.cpp, MExpressionPrepass.cpp). An
    // empty text gives 0; text that cannot be read leaves invalid nodes (kind
    // -99) where it fails, and text nested too deeply gives an invalid root.
    explicit MExpression(const char* text);
    // The pre-pass: spaces removed, implicit products and subtraction made explicit.
    static void preprocessText(CString& text);
    // One step of the split of a pre-passed text into this node; true when read.
    bool parseInto(CString& text);
    // The comma-separated arguments of a call into the children; false, with the
    // node invalid, when an argument is empty or invalid or the count is outside
    // the range.
    bool parseArguments(int nodeKind, const CString& callText, int minimum, int maximum);
    // The structural clean-up (operation 610).
    void cleanUp();

    // Writing text (MExpressionWrite.cpp). writeSource gives the math source
    // syntax that the parser reads back; callers pass depth 0, at which every
    // fraction coefficient is first rewritten as a quotient node.
    CString writeSource(bool bracketed, int depth);
    // The display form with all parentheses, and its tidied form for people.
    CString writePlainText() const;
    CString toPlainText() const;

    // LaTeX and AsciiMath (MExpressionMath.cpp). notation 0 LaTeX, 1 AsciiMath.
    // The flags mean what they mean to renderNode; fracForm writes an AsciiMath
    // quotient as frac(N)(D). The text takes the same bracket, sign and
    // fraction-bar decisions as the drawing.
    CString writeMathText(int notation, bool bracketed = false, bool omitSign = false, bool omitOne = false,
                          bool inStackedFraction = false, bool fracForm = false) const;
    CString mathText(int notation) const override;

    // The simplification driver and the simplify-and-factor pass; both work in
    // place and return a value callers ignore.
    int simplify(MSimplifyOptions* options = nullptr);
    int simplifyAndFactor(MSimplifyOptions* options = nullptr);

    // Steps of the driver (MExpressionSimplify.cpp, MExpressionSimplifyKinds.cpp).
    // A child that comes back invalid makes this node invalid.
    void simplifyChildren(MSimplifyOptions* options);
    void simplifySum(MSimplifyOptions* options);
    void simplifyQuotient(MSimplifyOptions* options);
    void simplifyRoot(MSimplifyOptions* options);
    void simplifyAbsoluteValue(MSimplifyOptions* options);
    void simplifyLimit(MSimplifyOptions* options);
    void simplifyLeibnizDerivative(MSimplifyOptions* options);
    bool mergeNestedLeibniz();
    // root(n, x)^m with g = gcf(m, n) other than 1 becomes root(n/g, x)^(m/g).
    bool reducePowerOfRoot(int mode, MSimplifyOptions* options);
    // This node as whole^n · rest, for taking a perfect power out of a root.
    void splitPowerByIndex(int n, MExpression& whole, MExpression& rest, MSimplifyOptions* options) const;
    // Every absolute value whose argument has a value at letter = value loses
    // its bars (negated when the value is negative).
    bool resolveAbsoluteValuesAt(char letter, double value);

    // Steps of the simplify-and-factor pass and the expansions it shares with
    // the driver (MExpressionFactor.cpp, MExpressionExpand.cpp).
    void simplifyAndFactorChildren(MSimplifyOptions* options);
    void factorQuotient(MSimplifyOptions* options);
    void factorAbsoluteValue(MSimplifyOptions* options);
    void factorRoot(MSimplifyOptions* options);
    bool evaluateFactorial();
    // The exact logarithm of the argument to the base (logarithmToBase), when
    // there is one.
    bool evaluateLogarithmToBase();
    bool evaluatePermutations();
    bool evaluateCombinations();
    bool evaluateLogarithm();
    bool normOfVector();
    // A factor that clears radicals or i from this node as a denominator.
    bool rationalisingMultiplier(MExpression& out, MSimplifyOptions* options) const;
    int productToQuotient(int mode, MSimplifyOptions* options);
    int distributeOverSum(int mode, MSimplifyOptions* options, bool simplifyFirst);
    void expandPowerOfSum(MSimplifyOptions* options);

    // Factoring a sum (MExpressionFactorSum.cpp, MExpressionFactorPatterns.cpp).
    int factorSum(MSimplifyOptions* options);
    int sumToQuotient(int mode, MSimplifyOptions* options);
    bool factorAsIntegerPolynomial(int bound, MSimplifyOptions* options);
    int factorOutCommonFactor(MSimplifyOptions* options);
    bool factorTwoSquares(MSimplifyOptions* options);
    bool factorQuadraticForm(MSimplifyOptions* options);
    bool factorCubicForm(MSimplifyOptions* options);
    bool factorByRationalRoots(int degree, MSimplifyOptions* options);
    bool factorByGrouping();
    // The polynomial in the letter, in ascending or descending powers; simplest.
    MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending);

    // Rewrite rules for powers, roots, logarithms, trigonometric values and
    // products (MExpressionRewrite.cpp, MExpressionProducts.cpp,
    // MExpressionRadicals.cpp). Each looks at this node and its children,
    // rewrites the node in place when its pattern matches and reports whether
    // it did. mode: 800 tidies a changed node with simplifyAndFactor, any other
    // value with simplify; code: an operation applied to each new exponent.
    bool evaluateDecimalPowerOrLog();
    bool collapsePowerOfPower(MSimplifyOptions* options);
    bool dropAbsUnderEvenPower();
    bool cancelPowerOfLog();
    bool invertNegativeExponent(int mode, MSimplifyOptions* options);
    bool fractionalPowerToRoot(int mode, MSimplifyOptions* options);
    bool checkLogarithm();
    bool condenseLogarithms();
    bool applyRootIdentities(MSimplifyOptions* options);
    bool evaluateExactTrig();
    bool evaluateSpecialInverseTrig();
    bool mergeEqualAbsFactors(int mode, MSimplifyOptions* options);
    // The number of powers merged.
    int mergeEqualBasePowers(MSimplifyOptions* options);
    bool mergeQuotientFactors();
    bool mergeRoots(int mode, MSimplifyOptions* options);
    bool cancelMinusOnePairs(MSimplifyOptions* options);
    bool foldIntoPowers(int code, MSimplifyOptions* options);
    bool productsToQuotients();
    bool termFirstProductForm(int code, MSimplifyOptions* options);
    bool cancelTermFactorsInQuotient();
    bool addFirstTwoQuotients(MSimplifyOptions* options);
    bool exponentsToRadicals();
    bool rootsToPowers();
    bool radicalsToExponents(int code, MSimplifyOptions* options, bool onlyWithVariables);
    bool radicalToExponent(int code, MSimplifyOptions* options);
    bool negateAndApply(int code, MSimplifyOptions* options);
    bool negateLeadingCoefficient();

    // Factor lists, greatest common factors and coefficients
    // (MExpressionFactorList.cpp, MExpressionCoefficients.cpp). A list filled
    // by factorList owns its nodes (free them with deleteAll).
    void factorList(MExpressionArray& list) const;
    // Splits this node into factors in place and copies them into out[0..];
    // out must hold factorCount() nodes.
    void factors(MExpression* out);
    int factorCount() const;
    static MExpression greatestCommonFactor(const MExpression& a, const MExpression& b);
    static bool hasCommonSymbolicPowers(const MExpressionArray& qa, const MExpressionArray& qb);
    static void cancelCommonFactor(MExpression& a, MExpression& b);
    // The factors cancelled are left in place as the constant 1.
    void cancelCommonFactorsInQuotient(MSimplifyOptions* options);
    static bool functionNodesDiffer(const MExpression& a, const MExpression& b);
    bool divideOutSum(MSimplifyOptions* options);
    bool splitOverTermDenominator(MSimplifyOptions* options);
    MExpression coefficientOfDegree(int degree, bool piIsConstant, bool eIsConstant) const;
    bool constantPartOfQuotient(const MExpression& divisor, MExpression* out) const;
    bool numerator(MExpression* out) const;
    bool logarithmToBase(const MExpression& base, MExpression* out) const;

    // Whole-tree product and quotient passes (MExpressionProducts.cpp,
    // MExpressionQuotientPasses.cpp). The moves keep the order inside each
    // group and report true for a product (moveTermFirst: when it moved).
    bool combineLikeBases(MSimplifyOptions* options);
    void normaliseProductOrder();
    void tidyProducts();
    bool moveQuotientsFirst();
    bool moveTermFirst();
    bool moveRootsSumsLogsLast();
    bool moveVectorsLast();
    // mode 1: negative exponents become denominators; mode 2: denominator
    // factors become negative exponents of the numerator.
    void convertNegativeExponents(int code, int mode, MSimplifyOptions* options);
    // mode 1 keeps a difference of exponents in the numerator, mode 2 in the
    // denominator; true when anything was cancelled.
    bool cancelQuotientFactors(int code, int mode, MSimplifyOptions* options);

    // Power rewrites, like function summands and the product normal form
    // (MExpressionPowers.cpp). mode as for the rewrite rules above.
    bool distributePowerOverProduct(int mode, MSimplifyOptions* options);
    bool distributePowerOverQuotient(int mode, MSimplifyOptions* options);
    bool raiseTermToPower(int mode, MSimplifyOptions* options);
    // 1 when B^n became B·B·…·B.
    int expandIntegerPower(int mode, MSimplifyOptions* options);
    void expandPowersAndCleanUp(MSimplifyOptions* options);
    // Moves the powers that numeratorPart shares with denominatorPart out of the
    // denominator part; 1 when something changed (quotient is then marked).
    static int cancelMatchingPowers(MExpression& quotient, MExpression& numeratorPart,
                                    MExpression& denominatorPart);
    bool combineLikeFunctionSummands();
    bool hasOnlyTermsAndSquareRoots() const;
    void productNormalForm(bool flag);
    // Takes a power of base (at most as far as limit allows) out of this node,
    // leaving the cofactor, and returns it; null when there is none.
    MExpression* extractPowerOf(const MExpression& base, const MExpression& limit);
    static bool allowsPowerExtraction(const MExpression& limit, const MExpression& exponent);

    // Term order and numeric factors (MExpressionOrder.cpp). The sorts reorder
    // a sum's terms by selection with exchanges of contents (equal keys may
    // change places); mode 500 ascending, 501 descending.
    enum SortMode : int { sortAscending = 500, sortDescending = 501 };
    bool sortTermsByDegree();
    bool sortTermsByDegree(int mode);
    bool sortTerms(int mode);
    bool sortTermsByPowerOf(char letter, int mode);
    // A sum's terms in descending powers, unless only the ascending order leads
    // with a positive coefficient; true for a sum, false (unchanged) otherwise.
    bool orderSumTerms();
    bool leadingCoefficientIsNegative() { return orderSumTerms(); }
    bool orderRealBeforeImaginary();
    void mergeConstantFactors();
    void mergeNumericFractions();
    void moveConstantIntoFraction();
    void foldFractionIntoQuotient();
    // Bottom-up: (c v) / d becomes (c / d) v; with integerFactors also
    // (k A ...) / n becomes (k / n) A .... Always 1.
    int pullNumericDenominators(int integerFactors);
    void pullNumericFactor();
    bool cancelDoubleNegatives();
    bool endsWithRealConstant() const;
    // In products, quotients and term leaves, every coefficient becomes 1 (i
    // for an imaginary one); sums and other kinds are not entered.
    void stripCoefficients();
    // The sum of the smaller of each pair of like terms of a and b.
    static bool commonLikeTermPart(MExpression a, MExpression b, MExpression& out);
    int maxDigits() const override;
    int maxDecimalPlaces() const override;
    // A real decimal constant that needs more than 12 significant digits; pi
    // and e may stand in the term.
    bool isExactDecimal() const;
    // The same for a decimal constant alone: no variable, pi or e.
    bool isLongDecimal() const;

    // Folding builders (MExpressionBuilders.cpp): out := a + b, a - b, a·b,
    // a / b or a^b built from copies, dropping constant operands 0 and 1 where
    // they are neutral.
    static MExpression& sumFolding(MExpression& out, const MExpression& a, const MExpression& b);
    static MExpression& differenceFolding(MExpression& out, const MExpression& a, const MExpression& b);
    static MExpression& productFolding(MExpression& out, const MExpression& a, const MExpression& b);
    static MExpression& quotientFolding(MExpression& out, const MExpression& a, const MExpression& b);
    static MExpression& powerFolding(MExpression& out, const MExpression& a, const MExpression& b);

    // Arithmetic (MExpressionOperators.cpp): new nodes with default styles
    // around copies of the operands, nothing simplified or flattened.
    MExpression operator+(const MExpression& b) const;
    MExpression operator-(const MExpression& b) const;
    MExpression operator*(const MExpression& b) const;
    MExpression operator/(const MExpression& b) const;
    MExpression operator^(const MExpression& b) const;
    // (-1) · this.
    MExpression negated() const;
    // Appends a copy of b as a factor; a node that is not a product first
    // becomes the product of its old content, keeping its styles.
    MExpression& operator*=(const MExpression& b);
    MExpression& operator+=(const MExpression& b);
    MExpression& operator-=(const MExpression& b);
    MExpression& operator/=(const MExpression& b);
    MExpression& operator^=(const MExpression& b);

    // Degree and searches (MExpressionUtilities.cpp). degree reads its
    // arguments as flags (non-null: pi, e count as constants); -1 when a
    // simplified copy is not a polynomial.
    int degree(const char* piIsConstant = nullptr, const char* eIsConstant = nullptr) const;
    bool containsKindInChildren(int searchedKind) const;
    // Depth first, node before children; with needVariable a node without a
    // variable other than plain pi and e is passed over with its subtree.
    bool findFirstOfKind(int searchedKind, MExpression& out, bool needVariable) const;

    // Coefficients, substitution, searches and logarithm expansion
    // (MExpressionSubstitute.cpp). "Variables" here leave plain pi and e out.
    // For a sum of term leaves or a term leaf that t divides: out := this / t,
    // cleaned up; false, out untouched, otherwise.
    bool coefficientOf(const MTerm& t, MExpression& out) const;
    bool denominator(MExpression& out) const;
    // Factors the denominator of a quotient in place (operation 601).
    bool factorDenominator();
    // A copy of the child; an index outside the children gives an invalid node.
    MExpression& childCopy(MExpression& out, int index) const;
    // 0 without children, 14 when every child is a term leaf.
    int firstNonTermChildKind() const;
    // letter 0: the sole variable (none: evaluated as a constant); false, value
    // untouched, with two or more variables or where the value is undefined.
    bool evaluateAt(const double& x, double* value, char letter = 0) const;
    // out := this with its sole variable replaced by value. With two or more
    // variables out is the constant 0, which callers cannot tell from a real
    // result: use trySubstituteSoleVariable (or check variableCount(true, true))
    // wherever that matters.
    MExpression& substituteSoleVariable(MExpression& out, const MExpression& value) const;
    // The same, but false with out untouched when there are two or more variables.
    bool trySubstituteSoleVariable(MExpression& out, const MExpression& value) const;
    // Depth first as findFirstOfKind: a node of the kind, or a power whose base
    // has the kind (the power is copied).
    bool findFirstOfKindOrPowerOf(int searchedKind, MExpression& out) const;
    // Appends pointers to the outermost function nodes (absolute value, root,
    // logarithm, trigonometric and inverse functions, greatest integer,
    // factorial, permutations, combinations, norm), depth first; invalid
    // sub-trees are skipped. The pointers stay owned by the tree.
    void collectFunctionNodes(MExpressionArray& out);
    // Spreads logarithms over products, quotients, powers, roots and the
    // factors of term leaves, in place and unsimplified; always 1.
    int expandLogarithm();

    // Differentiation (MExpressionDerivative.cpp). In place, with respect to
    // the letter (0: the sole variable); 1 when rewritten, 0 when nothing can
    // be done (no single variable, the letter i or e: tree unchanged; an
    // unsupported kind: the node becomes invalid). The result is not simplified.
    // Trigonometric functions are differentiated by the rules of calculus,
    // which measure angles in radians (d/dx sin 3x = 3 cos 3x) whatever the
    // tree's angle unit; no factor pi/180 is applied for a tree in degrees.
    // The numeric analysis (derivativeZeros, extremePoints) needs the slope of
    // the function as it is read, and rewrites degrees into radians first.
    int differentiate(char letter = 0);
    int derivative(char letter = 0);
    int differentiateProduct(char letter);
    int differentiateQuotient(char letter);
    int differentiatePower(char letter);
    int differentiateLogarithm(char letter);
    int differentiateRoot(char letter);
    int differentiateFunction(char letter);

    // Expression utilities (MExpressionUtilities.cpp).
    // Replaces every absolute value by its argument; true when one was removed.
    bool removeAbsoluteValues();
    void dropDenominator();
    bool extractFirstQuotient(MExpression& out);
    void splitFraction(MExpression& numerator, MExpression& denominator) const;
    bool splitCoefficient(MExpression& coefficient, MExpression& rest) const;
    // The terms of "this = 0": those with a positive power of the letter go to
    // withLetter, the others, negated, to withoutLetter.
    bool splitByLetter(char letter, MExpression& withLetter, MExpression& withoutLetter) const;
    void integrationVariableTerm(MExpression& out, const MVariableFactor& defaultFactor) const;
    bool replaceSubexpression(const MExpression& pattern, const MExpression& replacement);
    void substitute(char letter, const MExpression& value, bool dropUnit);
    void reduceTermsToConstants(bool keepE, bool keepPi);
    // Term leaves keep their real coefficient; other nodes with a variable or
    // i, outside products and quotients, become 1.
    void numericPart();
    void deletePayloads();
    void markChanged();
    static bool factorSumOfTwo(const MExpression& a, const MExpression& b, MExpression& out);
    // Newton iteration from x (updated every step) with the derivative given;
    // limit 0 stops at a step below tolerance, limit n after n steps.
    bool newtonRoot(const MExpression& derivative, double& x, double tolerance, int limit) const;

    // Random perturbation, approximation and translation (MExpressionPerturb.cpp).
    // The random changes work in place and mark the nodes they visit as
    // needing simplification.
    // perturbNumbers moves each chosen coefficient by up to range (an integer
    // step for an integer, tenths otherwise); a root's radicand always stays
    // non-negative and its index, like exponents, is never changed.
    void perturbNumbers(int range, int percent, bool keepNonNegative, bool skipLogBases);
    // The range is percent of the value (at least minimumRange).
    void perturbByPercent(int percent, int minimumRange, int chancePercent, bool keepNonNegative);
    void randomlyNegateTerms(int percent);
    // True for a sum, whose terms are then in a random order.
    bool shuffleTerms();
    // The node becomes its value rounded to a multiple of 1/scale; false, node
    // unchanged, when it has no value.
    bool approximate(int scale);
    // result := this with x replaced by x - h (h not 0), plus k (k not 0).
    void shifted(MExpression& result, int h, int k) const;

    // Rational-function and calculus analysis (MExpressionAnalysis.cpp). Each
    // works on copies and writes only its outputs.
    // Values where a denominator is 0, and the bases and exponents both 0.
    MSolutionSet& excludedValues(MSolutionSet& out, const MSearchRange* range) const;
    // Holes and vertical asymptotes; false, sets untouched, when a solution set
    // is not a list of values.
    bool analyseRationalFunction(MSolutionSet* holes, MSolutionSet* asymptotes,
                                 const MSearchRange* range) const;
    // 1 with out set, -1 when there is none, 0 when not a quotient of polynomials.
    signed char horizontalAsymptote(MExpression& out) const;
    // Solves this = 0 into out with MEquation::solve; 1 when it succeeded.
    int solveForZero(MSolutionSet& out, const MSearchRange* range = nullptr) const;
    // Numeric zeros by Newton's iteration from each scan point in [from, to]
    // where |f| is at most startBound; false when f cannot be differentiated.
    // Functions that read angles in degrees are worked as functions of degrees.
    bool derivativeZeros(MSolutionSet& out, double from, double to, double roundStep, double scanStep,
                         double startBound) const;
    // The same search under the name the graphing topics use: 1 when it ran,
    // 0 when f cannot be differentiated.
    int numericZeros(MSolutionSet& out, double from, double to, double roundStep, double scanStep,
                     double startBound) const
    {
        return derivativeZeros(out, from, to, roundStep, scanStep, startBound) ? 1 : 0;
    }
    // Turning points as ordered pairs, sorted by the sign of the second derivative.
    bool extremePoints(MMathSet& minima, MMathSet& maxima, MMathSet& flat, double from, double to,
                       double roundStep, double scanStep, double startBound) const;
    bool extremePoints(MMathSet& minima, MMathSet& maxima, double from, double to, double roundStep,
                       double scanStep, double startBound) const;
    // Mark codes for the ends of a step [x1, x2] of a sampled graph: 0 open
    // circle, 1 closed dot, 2 no mark; false when nothing jumps on the step.
    bool endpointDefinedness(double x1, double x2, char letter, int* leftCode, int* rightCode) const;

    // Isolation and the equation-form solvers (MExpressionIsolate.cpp,
    // MExpressionSolve*.cpp). isolate reads this node as the side E of the
    // equation E = other and, on success, leaves in other the value V of target
    // in target = V; it accepts a target that still occurs in V (x in x^2 + x),
    // so callers check V (isolatedValueIsFree). Each solver solves this node = 0
    // into out and answers 0 when the equation is not of its form.
    bool isolate(const MExpression& target, MExpression& other) const;
    // V holds no trace of target: callers refuse an isolation otherwise.
    static bool isolatedValueIsFree(const MExpression& target, const MExpression& value);
    // 1 when solved, 2 when solved and the coefficient of x is a negative constant.
    int solveLinear(MSolutionSet& out) const;
    int solveQuadratic(MSolutionSet& out) const;
    // a x^n + b for n above 2.
    int solveBinomialPower(MSolutionSet& out) const;
    int solveAbsoluteValue(MSolutionSet& out) const;
    int solveExponential(MSolutionSet& out) const;
    int solveLogarithmic(MSolutionSet& out) const;
    int solveRadical(MSolutionSet& out) const;
    // degrees: angles in degrees, else in radians. Combines like bases of this
    // node in place first.
    int solveTrigonometric(MSolutionSet& out, bool degrees);

    // The payload object of a payload node (MNodePayload.h). A node owns at
    // most one. It serves the node while its class belongs to the node's kind:
    // heldPayload gives it then, and null otherwise. The typed accessors give
    // it whenever it is of their class; vectorPayload, for a vector node only.
    MNodePayload* heldPayload() const;
    MMatrix* matrix() const;
    MSummation* summation() const;
    MEvaluation* evaluation() const;
    MIntegral* integral() const;
    MVectorVar* vectorVariable() const;
    MExpVector2D* vector2D() const;
    MExpVector3D* vector3D() const;
    MExpVectorBase* vectorPayload() const;
    // Replaces the payload object (null: none), whatever the kind.
    void setPayload(std::unique_ptr<MNodePayload> newPayload);

    // Fields. The codes of the kind, the styles and the state are kept small and
    // together (every style and state code fits 16 bits; the archive reader
    // refuses others), so that a node takes little memory.
    qint32 kind;
    qint16 divisionStyle;
    qint16 multiplicationSign;
    qint16 negativeStyle;
    qint16 imaginaryStyle;
    qint16 angleUnit;
    qint16 simplifyState;
    // The layoutCacheMark() of the extent in layoutExtent (0: none cached).
    qint8 layoutValid;
    MExtent layoutExtent;
    MTerm term;
    // The owned children in order (named apart from MPrintable::children, the
    // list of contained printables).
    MExpressionArray childNodes;

private:
    std::unique_ptr<MNodePayload> m_payload;

    void setDefaultFields();
    void deleteChildren();
    void copyPayloadFrom(const MExpression& source);
    void becomeConstant(const MExpression& constant);
    bool hasTermChildEqualTo(int value, int* lastIndex) const;
    bool combineMatrixChildren();
    bool combineVectorChildren();
    bool combineLikeTermChildren();
    bool payloadsIdentical(const MExpression& other) const;
    bool structurallyEqual(const MExpression& other) const;
};

void swap(MExpression& a, MExpression& b);

// A new absolute-value node around a copy of the argument, into out.
MExpression& makeAbs(MExpression& out, const MExpression& argument);
// out := a·b / greatestCommonFactor(a, b), simplified with operation 600.
MExpression& leastCommonMultiple(MExpression& out, const MExpression& a, const MExpression& b);
// a and b equal once every coefficient of their products, quotients and term
// leaves is set to 1.
bool likeAfterStrippingCoefficients(MExpression a, MExpression b);
// (p x + q)(r x + s) = a x² + b x + c; false when no such factors are found.
bool factorQuadraticCoefficients(MNumber a, MNumber b, MNumber c, MNumber* p, MNumber* q, MNumber* r,
                                 MNumber* s);
// (p x + q y)(r x² + s x y + t y²) = a x³ + b x² y + c x y² + d y³; false when
// no such factors are found (the integer form needs integer a, b, c, d).
bool factorCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                             MNumber* s, MNumber* t);
bool factorIntegerCubicCoefficients(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                                    MNumber* r, MNumber* s, MNumber* t);
// factors: a list of MIntegerPolynomial*. Negates every factor with a negative
// leading (or constant) coefficient when their number is even.
void normaliseFactorSigns(CPtrList& factors, bool byConstantTerm);

// Node builders (MExpressionBuilders.cpp): out becomes a new node of the kind
// around copies of the arguments, simplifyState 850. out may be an argument.
MExpression& makeBinaryNode(MExpression& out, int kind, const MExpression& first, const MExpression& second);
MExpression& makeFunctionNode(MExpression& out, int kind, const MExpression& argument);
MExpression& makeSin(MExpression& out, const MExpression& argument);
MExpression& makeCos(MExpression& out, const MExpression& argument);
MExpression& makeTan(MExpression& out, const MExpression& argument);
MExpression& makeSec(MExpression& out, const MExpression& argument);
MExpression& makeCsc(MExpression& out, const MExpression& argument);
MExpression& makeCot(MExpression& out, const MExpression& argument);
// type 0-5 (sin, cos, tan, csc, sec, cot) or the kind 20-25; any other type
// gives the constant 0.
MExpression& makeTrig(MExpression& out, int type, const MExpression& argument);
MExpression& makePermutations(MExpression& out, const MExpression& n, const MExpression& r);
MExpression& makeCombinations(MExpression& out, const MExpression& n, const MExpression& r);
MExpression& makeComposition(MExpression& out, const MExpression& outer, const MExpression& inner);
MExpression& makeRoot(MExpression& out, const MExpression& index, const MExpression& radicand);
MExpression& makeSquareRoot(MExpression& out, const MExpression& radicand);
MExpression& makeLog(MExpression& out, const MExpression& base, const MExpression& argument);
MExpression& makeNaturalLog(MExpression& out, const MExpression& argument);
// side -1 from the left, 1 from the right, anything else two-sided.
MExpression& makeLimit(MExpression& out, const MExpression& variable, const MExpression& approached,
                       const MExpression& function, int side);
MExpression& makeEvaluationBar(MExpression& out, const MExpression& expression, const MExpression& value);
// Long division of polynomials; on success quotient and remainder are
// replaced, on failure both are left as they were.
bool dividePolynomials(const MExpression& numerator, const MExpression& denominator, MExpression& quotient,
                       MExpression& remainder);

// Fills the radical sign whose lower left corner is origin, for an em width em
// and a radicand box extent (overbar length, sign height, unused descent).
void drawRadicalSign(QPainter* painter, const QFont& font, const int origin[2], int em,
                     const MExtent& extent);

// Fonts and marks of the function and calculus layouts. The limit row is set
// in limitScriptFont (12/20 of the size) with its arrow in limitArrowFont (the
// symbol family at half the size); the composition ring is stroked with
// thinRingPen (width size / 24, flat caps, mitred joins).
QFont limitScriptFont(const QFont& base);
QFont limitArrowFont(const QFont& base);
QPen thinRingPen(const QFont& font, const QColor& colour);
// Index of a trigonometric or inverse trigonometric kind in the order of
// trigFunctionName (sin, cos, tan, csc, sec, cot); -1 for other kinds.
int trigFunctionIndex(int kind);

// Derivative nodes (kinds 32 and 33) made of copies of the parts; an integer
// order becomes a constant node. The point of a Lagrange derivative is left
// out when it is the constant 0.
void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            const MExpression& order);
void makeLagrangeDerivative(MExpression& out, const MExpression& function, const MExpression& point,
                            int order);
void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           const MExpression& order);
void makeLeibnizDerivative(MExpression& out, const MExpression& function, const MExpression& variable,
                           int order);

// Math-text helpers (MExpressionPrepass.cpp, MExpressionParseCalls.cpp,
// MExpressionParseLists.cpp). isKnownFunctionName: the text begins with a
// function name of the math syntax followed by "("; isFunctionName: the word
// is one of those names. Both ignore case.
bool isKnownFunctionName(const char* text);
bool isFunctionName(CString word);
// The word form of a limit, lim(as [x] approaches [a] of [f]), into result.
void parseLimit(MExpression& result, const CString& text);
// The comma list after the first "(" of the text; null, with the error text
// set, when an item is missing, not well formed or (numbers) cannot be evaluated.
std::unique_ptr<MExpression[]> parseExpressionList(const CString& text, int& count, CString& error,
                                                   int displayStyle);
std::unique_ptr<double[]> parseNumberList(const CString& text, int& count, CString& error, int displayStyle);

// The inline archive record of a node and its subtree.
CArchive& operator<<(CArchive& ar, const MExpression& node);
CArchive& operator>>(CArchive& ar, MExpression& node);
