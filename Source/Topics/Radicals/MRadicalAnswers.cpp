#include "Topics/Radicals/MRadicalAnswers.h"

#include <cmath>
#include <set>

#include "Common/Expression/MSolutionSet.h"

namespace {

bool hasPositiveRealCoefficient(const MTerm& term)
{
    return !term.numberPart.isImaginary() && term.numberPart.toDouble() > 0;
}

// Letters the problem's own even roots keep from being negative: a radicand
// that is a positive number times powers of letters, one letter of them to an
// odd power, is at least 0 only where that letter is.
void collectLettersKeptNonNegative(const MExpression& e, std::set<char>& letters)
{
    for (int i = 0; i < e.childCount(); ++i)
        collectLettersKeptNonNegative(*e.child(i), letters);
    int index = 0;
    if (e.kind != MExpression::kindRoot || e.childCount() != 2 || !e.child(0)->isIntegerConstant(&index) ||
        index % 2 != 0)
        return;
    // The radicand as one term (45v^3 may stand as a product of a number and a power).
    MExpression radicand = *e.child(1);
    if (!radicand.isTermLeaf())
        radicand.apply(MExpression::opSimplify);
    if (!radicand.isTermLeaf() || !hasPositiveRealCoefficient(radicand.term))
        return;
    int oddLetters = 0;
    char odd = 0;
    for (const MVariableFactor& f : radicand.term.factorArray(true)) {
        if (f.exponent % 2 != 0) {
            ++oddLetters;
            odd = f.hasSubscript() ? 0 : f.letter;
        }
    }
    if (oddLetters == 1 && odd != 0)
        letters.insert(odd);
}

// An absolute value of a term with a positive coefficient whose odd powers
// are all of letters kept at least 0 is the term itself.
bool dropNeedlessAbsoluteValues(MExpression& e, const std::set<char>& nonNegative)
{
    bool dropped = false;
    for (int i = 0; i < e.childCount(); ++i)
        dropped = dropNeedlessAbsoluteValues(*e.child(i), nonNegative) || dropped;
    if (e.kind != MExpression::kindAbsoluteValue || e.childCount() != 1 || !e.child(0)->isTermLeaf() ||
        !hasPositiveRealCoefficient(e.child(0)->term))
        return dropped;
    for (const MVariableFactor& f : e.child(0)->term.factorArray(true)) {
        if (f.exponent % 2 != 0 && (f.hasSubscript() || nonNegative.count(f.letter) == 0))
            return dropped;
    }
    e.replaceByChild(0);
    e.markChanged();
    return true;
}

} // namespace

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues)
{
    // "Use absolute value signs when necessary": they stay only on what can
    // be negative where the problem is defined, so a letter that an even root
    // of the problem already keeps at least 0 loses its bars.
    std::set<char> nonNegative;
    if (keepAbsoluteValues)
        collectLettersKeptNonNegative(e, nonNegative);
    e.apply(MExpression::opSimplify);
    if (!keepAbsoluteValues) {
        e.removeAbsoluteValues();
        e.apply(MExpression::opSimplify);
    } else if (!nonNegative.empty() && dropNeedlessAbsoluteValues(e, nonNegative)) {
        e.apply(MExpression::opSimplify);
    }
    return e;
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
    const CString letters = a.variableLettersText(true) + b.variableLettersText(true);
    for (double start : {0.7, 1.9, 2.6}) {
        MExpression x = a;
        MExpression y = b;
        for (int k = 0; k < letters.getLength(); ++k) {
            const MExpression value(start + 0.37 * k);
            x.substitute(letters.getAt(k), value, true);
            y.substitute(letters.getAt(k), value, true);
        }
        double u = 0, v = 0;
        if (!x.evaluate(&u, 0, 0.0) || !y.evaluate(&v, 0, 0.0) || !std::isfinite(u) || !std::isfinite(v) ||
            std::fabs(u - v) > 1e-9 * (1.0 + std::fabs(u) + std::fabs(v)))
            return false;
    }
    return true;
}
