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

    // Operation codes of apply, defined with the operation table in
    // MExpressionApply.h.
    enum Operation : int;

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
    // The node becomes a copy of the constant.
    void becomeConstant(const MExpression& constant);
    // Some child is the constant value; lastIndex gets the index of the last one.
    bool hasTermChildEqualTo(int value, int* lastIndex) const;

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

    QList<const MPrintable*> payloadChildren() const;
    bool canWriteMath(int notation) const override;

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

    // The polynomial in the letter, in ascending or descending powers; simplest.
    MExpression(const MIntegerPolynomial& polynomial, char letter, bool ascending);

    // Modes of the term sorts (MExpressionOrder.h).
    enum SortMode : int { sortAscending = 500, sortDescending = 501 };

    // The most digits and decimal places of a number shown in the tree.
    int maxDigits() const override;
    int maxDecimalPlaces() const override;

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

    void deletePayloads();
    void markChanged();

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
    bool payloadsIdentical(const MExpression& other) const;
    bool structurallyEqual(const MExpression& other) const;
};

void swap(MExpression& a, MExpression& b);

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
