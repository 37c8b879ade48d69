// The answer of a zero-analysis question, one line per task, and its wrong
// choices: the same lines, each either correct or made by a typical mistake
// (terms read as the degree, one count for a list, sign changes miscounted,
// the rational root theorem misapplied, a wrong factoring and its zeros).

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Polynomials/MPolynomialFunctions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MPolynomialFunctionsGenerator;

constexpr int kIndent = -200;
constexpr int kLeastWidth = 4320;
constexpr int kDraws = 1000;

MMathList textList(const CString& text)
{
    return MMathList(MMathObject(text));
}

int valueOf(const MExpression& e)
{
    double v = 0;
    MExpression copy(e);
    if (!evaluate(copy, &v, 0, 0.0)) {
        apply(copy, MExpression::opSimplify);
        evaluate(copy, &v, 0, 0.0);
    }
    return roundToInt(v);
}

// A wrong list of possible rational zeros: the leading coefficient or the
// constant ignored, the two exchanged, or a list of other numbers.
MMathList wrongRationalCandidateList(const MExpression& polynomial, int width, int indent)
{
    MExpression p(polynomial);
    apply(p, MExpression::opSimplify);
    dropDenominator(p);
    const int d = degree(p);
    int L = std::abs(valueOf(coefficientOfDegree(p, d, true, true)));
    int C = 0;
    int lowest = 0;
    for (int i = 0; i < d; ++i) {
        C = std::abs(valueOf(coefficientOfDegree(p, i, true, true)));
        lowest = i;
        if (C != 0)
            break;
    }
    bool withZero = lowest != 0;
    if (chance(25))
        withZero = !withZero;
    const int r = randomInt(1, 5);
    int lead = 0;
    int constant = 0;
    bool useRandom = L == 1 && C == 1;
    if (!useRandom) {
        if (r <= 2) {
            if (chance(50))
                std::swap(L, C);
            if (L == 0)
                L = 1;
        }
        if (r == 1 && (C > 1 || chance(10))) {
            lead = 1;
            constant = C;
        } else if (r == 2 && (L > 1 || chance(10))) {
            lead = L;
            constant = 1;
        } else if (r == 3 && L > 1 && C > 1) {
            lead = C;
            constant = L;
        } else {
            useRandom = true;
        }
    }
    if (useRandom) {
        for (int i = 0; i < kDraws; ++i) {
            lead = randomInt(1, 2);
            constant = randomInt(1, 12);
            if (countRationalRootCandidates(lead, constant) <= 20)
                break;
        }
    }
    MMathList out;
    return rationalRootCandidatesList(out, lead, constant, width, indent, withZero);
}

// Whether a changed polynomial is of the given degree and differs in value
// from the original, also given simplified (and, when asked, is not zero):
// a change that left the tree as it was is refused as it stands, any other
// is simplified once for all the comparisons.
bool differsFrom(const MExpression& changed, const MExpression& original, const MExpression& simplest,
                 int degree, bool notZero)
{
    if (changed.isIdentical(original))
        return false;
    MExpression value(changed);
    simplify(value);
    if (notZero && value == MExpression(0))
        return false;
    return ::degree(changed) == degree && value != simplest;
}

MExpression factoredForm(const MExpression& p)
{
    MExpression f(p);
    apply(f, MExpression::opFactor);
    return f;
}

} // namespace

// n, n - 2, ... down to 0 or 1, the last after ", or ", and one comma left
// out of a list of two; just n when single.
CString possibleCountText(int n, bool single)
{
    CString text;
    if (single || n < 0) {
        text.format("%i", n);
        return text;
    }
    for (int v = n; v >= 0; v -= 2) {
        CString item;
        item.format("%i", v);
        if (v != n)
            text += v - 2 < 0 ? ", or " : ", ";
        text += item;
    }
    const int commas =
        static_cast<int>(std::count(text.constData(), text.constData() + text.getLength(), ','));
    if (commas == 1)
        text.remove(',');
    return text;
}

MMathList MPolynomialFunctionsGenerator::presentPolynomial(const MExpression& p) const
{
    const int form = option(poseAs);
    if (form == equation)
        return MMathList(MMathObject(MEquation(p, MExpression(0))));
    if (form == yNotation)
        return MMathList(MMathObject(MEquation(MExpression("y"), p)));
    MExpression f;
    makeEvaluationBar(f, MExpression("f"), variable);
    return MMathList(MMathObject(MEquation(f, p)));
}

// Solves a product factor by factor, a power as its base taken that many
// times, so that every zero of a long product is found and repeated factors
// add up their multiplicities. A factor solved before in the question is
// taken from solved: a wrong choice changes one number, so most of its
// factors are the answer's.
static void solveFactorsInto(const MExpression& f, int times, MSolutionSet& set,
                             std::vector<std::pair<MExpression, MSolutionSet>>& solved)
{
    int exponent = 0;
    if (f.kind == MExpression::kindProduct) {
        for (int i = 0; i < f.childCount(); ++i)
            solveFactorsInto(*f.child(i), times, set, solved);
        return;
    }
    if (f.kind == MExpression::kindPower && f.childCount() == 2 &&
        isIntegerConstant(*f.child(1), &exponent) && exponent > 0 && exponent <= 64) {
        solveFactorsInto(*f.child(0), times * exponent, set, solved);
        return;
    }
    if (!containsVariable(f, false))
        return;
    auto known =
        std::find_if(solved.begin(), solved.end(), [&](const auto& s) { return s.first.isIdentical(f); });
    if (known == solved.end()) {
        MSolutionSet part;
        part.setCountMultiplicities(true);
        MEquation(f, MExpression(0)).solve(&part);
        solved.emplace_back(f, std::move(part));
        known = solved.end() - 1;
    }
    const MSolutionSet& part = known->second;
    for (int i = 0; i < part.count(); ++i)
        set.addSolution(*part.solutionAt(i), part.multiplicity(i) * times);
}

MSolutionSet MPolynomialFunctionsGenerator::solveZeros(const MExpression& p, bool rationalOnly)
{
    MSolutionSet set;
    set.setCountMultiplicities(true);
    solveFactorsInto(p, 1, set, solvedFactors);
    set.setEmptySetText("None");
    if (rationalOnly)
        set.keepRationalSolutions();
    return set;
}

void MPolynomialFunctionsGenerator::addLine(MVerticalList& lines, const CString& label,
                                            const MMathList& value, bool always) const
{
    MMathList line;
    if (always || partCount > 1)
        line.append(MMathObject(label));
    line.appendCopies(value);
    lines.addLine(line);
}

void MPolynomialFunctionsGenerator::addRationalLines(MVerticalList& lines, const MMathList& candidates) const
{
    const int width = std::max(bodyWidth, kLeastWidth);
    const MMathList label = textList("Possible rational " + CString(word()) + "s: ");
    if (partCount <= 1) {
        lines.addLine(candidates);
        return;
    }
    MMathList line(label);
    line.appendCopies(candidates);
    if (line.measure(nullptr).width() <= width) {
        lines.addLine(line);
        return;
    }
    lines.addLine(label);
    MMathList indented = textList("   ");
    indented.appendCopies(candidates);
    lines.addLine(indented);
}

MMathList MPolynomialFunctionsGenerator::buildAnswer(const MExpression& p, ChoiceKey& key)
{
    const CString w = word();
    const int degree = ::degree(p);
    const int width = std::max(bodyWidth, kLeastWidth);
    MVerticalList& lines = key.lines;
    if (flag(stateComplex))
        addLine(lines, "# of complex " + w + "s: ", textList(possibleCountText(degree, true)), false);
    if (flag(stateReal))
        addLine(lines, "Possible # of real " + w + "s: ", textList(possibleCountText(degree, false)), false);
    if (flag(stateImaginary))
        addLine(lines, "Possible # of imaginary " + w + "s: ",
                textList(possibleCountText(degree - degree % 2, false)), false);
    if (flag(stateSigns)) {
        addLine(lines, "Possible # positive real " + w + "s: ",
                textList(possibleCountText(signChangesPositiveRoots(p), false)), true);
        addLine(lines, "Possible # negative real " + w + "s: ",
                textList(possibleCountText(signChangesNegativeRoots(p), false)), true);
    }
    if (flag(statePossibleRational)) {
        MMathList candidates;
        rationalRootCandidatesOf(candidates, p, width, kIndent);
        addRationalLines(lines, candidates);
    }
    if (flag(factorCompletely))
        addFactoringLine(lines, key, factoredForm(p));
    if (flag(findZeros)) {
        correctZeros = solveZeros(p, option(typeToFind) == 1);
        const CString label = option(typeToFind) == 1 ? "Rational " + w + "s: " : capitalizeFirst(w) + "s: ";
        addLine(lines, label, MMathList(MMathObject(correctZeros)), false);
    }
    return MMathList(MMathObject(lines));
}

MMathList MPolynomialFunctionsGenerator::makeWrongAnswer(ChoiceKey& key)
{
    const CString w = word();
    const int deg = degree(multipliedOut);
    const int terms = termCount(multipliedOut);
    const int width = std::max(bodyWidth, kLeastWidth);
    auto guessed = [&]() { return chance(50) ? terms : randomInt(std::max(2, deg - 2), deg + 2); };
    MVerticalList& lines = key.lines;
    if (flag(stateComplex)) {
        CString value = possibleCountText(deg, true);
        if (!chance(50)) {
            const int v = guessed();
            value = possibleCountText(v, chance(90));
        }
        addLine(lines, "# of complex " + w + "s: ", textList(value), false);
    }
    if (flag(stateReal)) {
        const CString value =
            chance(50) ? possibleCountText(deg, false) : possibleCountText(guessed(), chance(30));
        addLine(lines, "Possible # of real " + w + "s: ", textList(value), false);
    }
    if (flag(stateImaginary)) {
        CString value = possibleCountText(deg - deg % 2, false);
        if (!chance(50)) {
            int v = guessed();
            if (chance(70) && v % 2 != 0)
                --v;
            value = possibleCountText(v, chance(30));
        }
        addLine(lines, "Possible # of imaginary " + w + "s: ", textList(value), false);
    }
    if (flag(stateSigns)) {
        for (int side = 0; side < 2; ++side) {
            const int s =
                side == 0 ? signChangesPositiveRoots(multipliedOut) : signChangesNegativeRoots(multipliedOut);
            CString value = possibleCountText(s, false);
            if (chance(50))
                value = possibleCountText(randomInt(std::max(0, s - 2), s + 2), chance(side == 0 ? 30 : 50));
            addLine(lines,
                    (side == 0 ? "Possible # positive real " : "Possible # negative real ") + w + "s: ",
                    textList(value), true);
        }
    }
    if (flag(statePossibleRational)) {
        MMathList candidates;
        if (chance(50))
            rationalRootCandidatesOf(candidates, multipliedOut, width, kIndent);
        else
            candidates = wrongRationalCandidateList(multipliedOut, width, kIndent);
        addRationalLines(lines, candidates);
    }
    bool factoringWrong = false;
    MExpression wrongFactoring(factored);
    if (flag(factorCompletely)) {
        if (!chance(50)) {
            for (int i = 0; i < kDraws; ++i) {
                wrongFactoring = factored;
                perturbNumbers(wrongFactoring, 2, 10, true, false);
                if (differsFrom(wrongFactoring, factored, factoredValue(), deg, true)) {
                    factoringWrong = true;
                    break;
                }
            }
            if (!factoringWrong)
                wrongFactoring = factored;
        }
        addFactoringLine(lines, key, factoredForm(wrongFactoring));
    }
    if (flag(findZeros)) {
        const bool c = chance(50);
        const bool rationalOnly = option(typeToFind) == 1;
        MSolutionSet zeros = correctZeros;
        if (factoringWrong)
            zeros = solveZeros(wrongFactoring, rationalOnly);
        else if (!c)
            zeros = wrongSolutionSet();
        const CString label = rationalOnly ? "Rational " + w + "s: " : capitalizeFirst(w) + "s: ";
        addLine(lines, label, MMathList(MMathObject(zeros)), false);
    }
    return MMathList(MMathObject(lines));
}

void MPolynomialFunctionsGenerator::addFactoringLine(MVerticalList& lines, ChoiceKey& key,
                                                     const MExpression& shown) const
{
    addLine(lines, "Factors to: ", presentPolynomial(shown), false);
    key.factoringLine = lines.lineCount() - 1;
    key.factoring = shown;
}

const MExpression& MPolynomialFunctionsGenerator::ChoiceKey::value()
{
    if (!simplified) {
        simplifiedFactoring = factoring;
        simplify(simplifiedFactoring);
        simplified = true;
    }
    return simplifiedFactoring;
}

// The same verdict as comparing the two printed choices line by line, in
// another order: the factorings last, and only they are simplified.
bool MPolynomialFunctionsGenerator::ChoiceKey::sameAs(ChoiceKey& other)
{
    if (single.count() > 0 || other.single.count() > 0)
        return single.count() > 0 && other.single.count() > 0 && single.equals(other.single);
    if (lines.lineCount() != other.lines.lineCount() || lines.bracketStyle() != other.lines.bracketStyle() ||
        factoringLine != other.factoringLine)
        return false;
    for (int i = 0; i < lines.lineCount(); ++i) {
        if (i != factoringLine && !lines.lineAt(i)->equals(*other.lines.lineAt(i)))
            return false;
    }
    if (factoringLine < 0)
        return true;
    // The label and the left side are the same; the factorings are compared
    // as the printed equations compare them. Terms, identical trees and
    // numbers are told apart as they stand.
    if ((factoring.isTermLeaf() && other.factoring.isTermLeaf()) || factoring.isIdentical(other.factoring) ||
        !containsVariable(factoring, false) || !containsVariable(other.factoring, false))
        return factoring == other.factoring;
    return value() == other.value();
}

const MExpression& MPolynomialFunctionsGenerator::factoredValue()
{
    if (!factoredSimplified) {
        factoredSimplest = factored;
        simplify(factoredSimplest);
        factoredSimplified = true;
    }
    return factoredSimplest;
}

MSolutionSet MPolynomialFunctionsGenerator::wrongSolutionSet()
{
    const MExpression& p = factored;
    const bool rationalOnly = option(typeToFind) == 1;
    if (correctZeros.count() > 0) {
        const int degree = ::degree(p);
        MExpression changed(p);
        for (int i = 0; i < kDraws; ++i) {
            changed = p;
            perturbNumbers(changed, 2, 10, true, false);
            if (differsFrom(changed, p, factoredValue(), degree, false))
                break;
        }
        return solveZeros(changed, rationalOnly);
    }
    MSolutionSet set;
    set.setCountMultiplicities(true);
    set.setEmptySetText("None");
    MExpression simplified(p);
    apply(simplified, MExpression::opSimplify);
    const int degree = ::degree(simplified);
    const int L = std::max(1, std::abs(valueOf(coefficientOfDegree(simplified, degree, true, true))));
    int C = std::abs(valueOf(coefficientOfDegree(simplified, 0, true, true)));
    if (C == 0)
        C = 1;
    if (L == 1 && C == 1)
        C = randomInt(2, 4);
    int m = degree;
    if (flag(giveOne)) {
        if (option(givenType) == givenFactor)
            set.unite(solveZeros(givenItem, false));
        else
            set.addSolution(givenItem);
        --m;
    }
    do {
        MExpression value = MExpression(randomDivisor(C, true) * randomInt(-1, 1, true)) /
                            MExpression(randomDivisor(L, true));
        apply(value, MExpression::opSimplify);
        set.addSolution(value);
        --m;
    } while (m > 0 && chance(40));
    if (rationalOnly)
        set.keepRationalSolutions();
    return set;
}
