#pragma once

// The variable part of a term. MVariableFactor is one variable (a Latin letter
// or a symbol code of MVariableSymbols.h) raised to an integer power, with an
// optional subscript object; MVariableList is the ordered list of them, 3x²y₁
// having the list x², y₁. A list in canonical form names each variable once and
// holds no zero power; the order is the order in which the variables entered,
// and canonicalising never sorts.

#include <memory>
#include <vector>

#include <QString>

#include "Common/Expression/MBlockStore.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Printable/MPrintable.h"

class CArchive;
class MMathObject;
class QFont;

class MVariableFactor
{
public:
    // The empty factor: letter 0, exponent 0, no subscript.
    MVariableFactor();
    // Takes ownership of the subscript (null for none).
    MVariableFactor(char letter, int exponent, MMathObject* subscript = nullptr);
    // Stores a deep copy of the subscript.
    MVariableFactor(char letter, int exponent, const MMathObject& subscript);
    MVariableFactor(const MVariableFactor& other);
    MVariableFactor(MVariableFactor&& other) noexcept;
    MVariableFactor& operator=(const MVariableFactor& other);
    MVariableFactor& operator=(MVariableFactor&& other) noexcept;
    ~MVariableFactor();

    // Replaces the subscript, taking ownership (null removes it).
    void setSubscript(MMathObject* newSubscript);
    bool hasSubscript() const { return subscript != nullptr; }

    // Same letter and both subscripts absent or equal; the exponent does not count.
    static bool sameVariable(const MVariableFactor& a, const MVariableFactor& b);
    bool subscriptContainsKind(int kind) const;
    // Runs the double-negative pass on an expression subscript; true when it
    // changed something.
    bool cancelDoubleNegativesInSubscript();
    bool isSymbol() const { return isSymbolCode(letter); }
    // Plain: no subscript.
    bool isPlain(char code) const { return letter == code && !subscript; }

    // Texts; notation 0 LaTeX, 1 AsciiMath.
    CString symbolMathText(int notation) const;
    CString subscriptMathText(int notation) const;
    CString mathText(int notation) const;
    CString upperCaseName() const;
    QString glyphText() const;
    CString subscriptSourceText() const;
    // Drawn at text height without a part that reaches out above or below.
    bool isFlat() const;
    bool canWriteMath(int notation) const;

    char letter;
    qint32 exponent;
    std::unique_ptr<MMathObject> subscript;
};

class MVariableList : public MPrintable
{
public:
    MVariableList();
    MVariableList(const MVariableList& other);
    MVariableList(MVariableList&& other) noexcept;
    MVariableList& operator=(const MVariableList& other);
    MVariableList& operator=(MVariableList&& other) noexcept;
    ~MVariableList() override;

    int length() const { return static_cast<int>(m_factors.size()); }
    int capacity() const { return static_cast<int>(m_factors.capacity()); }
    bool isEmpty() const { return m_factors.empty(); }
    bool isCanonical() const { return m_canonical != 0; }
    // The factor at a valid index (0 to length - 1).
    const MVariableFactor& at(int index) const { return m_factors[static_cast<size_t>(index)]; }

    void append(const MVariableFactor& factor);
    // A copy; the empty factor for an index out of range.
    MVariableFactor factorAt(int index) const;
    void clear();
    void grow(int n);
    void reserve(int n);

    // Number of factors, leaving out a plain e (skipE) and a plain pi (skipPi).
    int count(bool skipE = false, bool skipPi = false) const;
    // Sum of the exponents, leaving out a plain e when skipE.
    int degree(bool skipE = false) const;

    // Simplifies expression subscripts with the operation code, merges factors of
    // the same variable and drops zero powers; nothing when already canonical.
    void canonicalise(int operation = opSimplestCode);
    MVariableList& operator*=(const MVariableList& other);
    // Same variables with the same exponents, in any order.
    bool equals(const MVariableList& other) const;
    // Divides out the common powers of a and b (x³y, x²z become xy, z).
    static void cancelCommon(MVariableList& a, MVariableList& b);
    // Every variable of other, with the larger exponent where both have it.
    void unite(const MVariableList& other);

    // Canonicalises, then writes the probe's exponent in this list into the
    // probe and returns it; 0 when absent.
    int exponentOf(MVariableFactor& probe);
    // Linear search without canonicalising; index = position, or the length.
    bool indexOf(const MVariableFactor& probe, int& index) const;
    // Canonicalises, then replaces, removes (exponent 0) or appends the
    // variable; false only for exponent 0 of an absent variable.
    bool setFactorExponent(const MVariableFactor& factor);
    bool setExponent(char letter, int exponent);
    bool containsPlainLetter(char letter) const;
    bool hasSubscript() const;
    bool allExponentsEven() const;
    // Exactly one factor with this letter and exponent (subscript not looked at).
    bool isSingleFactor(char letter, int exponent) const;
    bool hasExponentAtLeast(int n);
    // The first factor with the largest positive exponent; the empty factor when
    // no exponent is positive.
    MVariableFactor highestPowerFactor(bool skipE) const;
    // Each exponent e of a canonical copy becomes index - (e mod index). An index
    // below 1 has no complement: the canonical copy comes back unchanged.
    MVariableList rootComplement(int index) const;
    // The index-th root of a canonical copy into out; false at the first
    // exponent the index does not divide, and for an index below 1.
    bool rootOf(int index, MVariableList& out) const;
    // Canonicalises, then gives the letter codes in order (skips as in count).
    CString letters(bool skipE, bool skipPi);
    // Copies of the factors without canonicalising, leaving out plain e, plain
    // pi and zero powers as asked.
    std::vector<MVariableFactor> factorArray(bool skipE, bool skipPi, bool skipZero) const;
    bool subscriptsContainKind(int kind) const;
    // Some subscript holds a summation, limit or integral at any depth.
    bool subscriptsContainBigOperator() const;
    // Product of (2 × exponent + 51), wrapping; letters and subscripts do not enter.
    int hash() const;

    // Texts; notation 0 LaTeX, 1 AsciiMath.
    CString writeMath(int notation) const;
    // The variables in the math source syntax, powers written by repetition.
    CString sourceText() const;
    bool isFlat() const;
    int digitCount() const;
    int decimalPlaces() const;

    // MPrintable; without a font the default math font is used.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool measureOnly);
    bool canWriteMath(int notation) const override;
    QList<const MPrintable*> children() const override;

    friend CArchive& operator<<(CArchive& ar, const MVariableList& list);
    friend CArchive& operator>>(CArchive& ar, MVariableList& list);

    // The simplification code canonicalisation applies by default (opSimplest).
    static constexpr int opSimplestCode = 604;

private:
    void mergeAndCompact();
    void simplifySubscripts(int operation);
    int findVariable(const MVariableFactor& probe) const;
    bool equalsCanonical(const MVariableList& other) const;

    // Most lists hold one or two factors, whose arrays come from the thread's
    // block stores.
    using FactorArray = std::vector<MVariableFactor, MBlockAllocator<MVariableFactor>>;
    FactorArray m_factors;
    qint32 m_canonical;
};

CArchive& operator<<(CArchive& ar, const MVariableFactor& factor);
CArchive& operator>>(CArchive& ar, MVariableFactor& factor);
CArchive& operator<<(CArchive& ar, const MVariableList& list);
CArchive& operator>>(CArchive& ar, MVariableList& list);
