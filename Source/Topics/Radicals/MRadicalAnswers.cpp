#include "Topics/Radicals/MRadicalAnswers.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "Common/Expression/MSolutionSet.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

bool hasPositiveRealCoefficient(const MTerm& term)
{
    return !term.numberPart.isImaginary() && term.numberPart.toDouble() > 0;
}

// The letters of a term to an odd power as bits (a..z, then A..Z); false
// when one of them has a subscript or is no plain letter, so that its sign
// is not followed.
bool addOddLetters(const MTerm& term, quint64& bits)
{
    for (const MVariableFactor& f : term.factorArray(true)) {
        if (f.exponent % 2 == 0)
            continue;
        int bit = -1;
        if (f.letter >= 'a' && f.letter <= 'z')
            bit = f.letter - 'a';
        else if (f.letter >= 'A' && f.letter <= 'Z')
            bit = 26 + (f.letter - 'A');
        if (bit < 0 || f.hasSubscript() || f.isSymbol())
            return false;
        bits ^= quint64(1) << bit;
    }
    return true;
}

// What the problem's own even roots say of the signs of its letters. A
// radicand that is a positive number times powers of letters (or a quotient
// of two such terms) is at least 0 only where the product of its letters to
// odd powers is: each radicand gives such a product, as the set of its
// letters. Products of them are known too, so a set of letters is known to
// have a product at least 0 when it is the sum, modulo 2, of radicands' sets:
// 5u^3 v under a root with v in 5u^4 v^3 under another keeps u at least 0, as
// x^3 y^3 keeps x y. (A letter so found may be negative where another letter
// is 0; the roots that hold the other letter are 0 there as well.)
class KnownSigns
{
public:
    void addRadicand(MExpression radicand)
    {
        // 45v^3 may stand as a product of a number and a power.
        if (!radicand.isTermLeaf())
            apply(radicand, MExpression::opSimplify);
        quint64 bits = 0;
        if (radicand.isTermLeaf()) {
            if (!hasPositiveRealCoefficient(radicand.term) || !addOddLetters(radicand.term, bits))
                return;
        } else if (radicand.kind == MExpression::kindQuotient && radicand.childCount() == 2) {
            const MExpression& top = *radicand.child(0);
            const MExpression& bottom = *radicand.child(1);
            if (!top.isTermLeaf() || !bottom.isTermLeaf() || !hasPositiveRealCoefficient(top.term) ||
                !hasPositiveRealCoefficient(bottom.term) || !addOddLetters(top.term, bits) ||
                !addOddLetters(bottom.term, bits))
                return;
        } else {
            return;
        }
        insert(bits);
    }

    bool any() const { return m_any; }

    // The product of the letters is known to be at least 0.
    bool knownNonNegative(quint64 letters) const { return reduced(letters) == 0; }

private:
    // Row b, when set, has b as its highest bit: reducing from the highest
    // bit down leaves 0 exactly for the sums of rows.
    quint64 reduced(quint64 bits) const
    {
        for (int b = kBits - 1; b >= 0; --b) {
            if ((bits >> b & 1) != 0 && m_rows[static_cast<size_t>(b)] != 0)
                bits ^= m_rows[static_cast<size_t>(b)];
        }
        return bits;
    }

    void insert(quint64 bits)
    {
        bits = reduced(bits);
        for (int b = kBits - 1; b >= 0 && bits != 0; --b) {
            if ((bits >> b & 1) != 0) {
                m_rows[static_cast<size_t>(b)] = bits;
                m_any = true;
                return;
            }
        }
    }

    static constexpr int kBits = 52;
    std::array<quint64, kBits> m_rows{};
    bool m_any = false;
};

void collectKnownSigns(const MExpression& e, KnownSigns& signs)
{
    for (int i = 0; i < e.childCount(); ++i)
        collectKnownSigns(*e.child(i), signs);
    int index = 0;
    if (e.kind == MExpression::kindRoot && e.childCount() == 2 && isIntegerConstant(*e.child(0), &index) &&
        index % 2 == 0)
        signs.addRadicand(*e.child(1));
}

// The letters to odd powers of an absolute value of a term with a positive
// coefficient; false for any other node.
bool absoluteValueOfTerm(const MExpression& e, quint64& letters)
{
    letters = 0;
    return e.kind == MExpression::kindAbsoluteValue && e.childCount() == 1 && e.child(0)->isTermLeaf() &&
           hasPositiveRealCoefficient(e.child(0)->term) && addOddLetters(e.child(0)->term, letters);
}

// The bars of the node itself, when they are needless: an absolute value of
// a term whose letters to odd powers have a product known to be at least 0 is
// the term itself; so is a product of absolute values of terms (|x| |y| with
// x y kept at least 0).
bool dropOwnNeedlessBars(MExpression& e, const KnownSigns& signs)
{
    quint64 letters = 0;
    if (absoluteValueOfTerm(e, letters)) {
        if (!signs.knownNonNegative(letters))
            return false;
        e.replaceByChild(0);
        return true;
    }
    if (e.kind != MExpression::kindProduct)
        return false;
    std::vector<MExpression*> bars;
    quint64 product = 0;
    for (int i = 0; i < e.childCount(); ++i) {
        if (absoluteValueOfTerm(*e.child(i), letters)) {
            bars.push_back(e.child(i));
            product ^= letters;
        }
    }
    if (bars.size() < 2 || !signs.knownNonNegative(product))
        return false;
    for (MExpression* bar : bars)
        bar->replaceByChild(0);
    return true;
}

// Every node above a dropped bar is marked changed, so that simplifying again
// joins what the bars kept apart (a^2 b |a^3| becomes a^5 b).
bool dropNeedlessAbsoluteValues(MExpression& e, const KnownSigns& signs)
{
    bool dropped = false;
    for (int i = 0; i < e.childCount(); ++i)
        dropped = dropNeedlessAbsoluteValues(*e.child(i), signs) || dropped;
    dropped = dropOwnNeedlessBars(e, signs) || dropped;
    if (dropped)
        e.markChanged();
    return dropped;
}

// "Use absolute value signs when necessary": they stay only on what can be
// negative where the problem is defined, so a letter that an even root of the
// problem already keeps at least 0 loses its bars.
MExpression simplifiedWithin(MExpression e, const KnownSigns& signs, bool keepAbsoluteValues)
{
    apply(e, MExpression::opSimplify);
    if (!keepAbsoluteValues) {
        removeAbsoluteValues(e);
        apply(e, MExpression::opSimplify);
    } else if (signs.any() && dropNeedlessAbsoluteValues(e, signs)) {
        apply(e, MExpression::opSimplify);
    }
    return e;
}

} // namespace

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues)
{
    KnownSigns signs;
    if (keepAbsoluteValues)
        collectKnownSigns(e, signs);
    return simplifiedWithin(std::move(e), signs, keepAbsoluteValues);
}

MExpression simplifiedRadicalChoice(MExpression choice, const MExpression& problem, bool keepAbsoluteValues)
{
    KnownSigns signs;
    if (keepAbsoluteValues) {
        collectKnownSigns(problem, signs);
        collectKnownSigns(choice, signs);
    }
    return simplifiedWithin(std::move(choice), signs, keepAbsoluteValues);
}

bool wrongRadicalChoice(const MExpression& drawn, const MExpression& problem, const MExpression& key,
                        bool keepAbsoluteValues, MExpression& out)
{
    MExpression wrong = simplifiedRadicalChoice(drawn, problem, keepAbsoluteValues);
    if (agreeAtPositiveValues(wrong, key))
        return false;
    out = std::move(wrong);
    return true;
}

bool sameSolutionValues(const MSolutionSet& a, const MSolutionSet& b)
{
    if (a.count() != b.count() || a.state() != b.state())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        bool found = false;
        for (int j = 0; j < b.count() && !found; ++j)
            found = *a.solutionAt(i) == *b.solutionAt(j);
        if (!found)
            return false;
    }
    return true;
}

bool agreeAtPositiveValues(const MExpression& a, const MExpression& b)
{
    const CString letters = variableLettersText(a, true) + variableLettersText(b, true);
    for (double start : {0.7, 1.9, 2.6}) {
        MExpression x = a;
        MExpression y = b;
        for (int k = 0; k < letters.getLength(); ++k) {
            const MExpression value(start + 0.37 * k);
            substitute(x, letters.getAt(k), value, true);
            substitute(y, letters.getAt(k), value, true);
        }
        double u = 0, v = 0;
        if (!evaluate(x, &u, 0, 0.0) || !evaluate(y, &v, 0, 0.0) || !std::isfinite(u) || !std::isfinite(v) ||
            std::fabs(u - v) > 1e-9 * (1.0 + std::fabs(u) + std::fabs(v)))
            return false;
    }
    return true;
}

void spoilOneOfTwoRoots(MExpression& first, MExpression& second, const std::function<int()>& drawLimit)
{
    switch (randomInt(1, 4)) {
    case 1:
        if (chance(50))
            first = first.negated();
        else
            second = second.negated();
        break;
    case 2:
        if (chance(50))
            first = second;
        else
            second = first;
        break;
    default: {
        const int limit = drawLimit();
        if (chance(50))
            first = MExpression(randomInt(-limit, limit, true));
        else
            second = MExpression(randomInt(-limit, limit, true));
        break;
    }
    }
    apply(first, MExpression::opSimplify);
    apply(second, MExpression::opSimplify);
}
