#include "Topics/SequencesAndSeries/MArithmeticSequence.h"

#include <cstring>
#include <memory>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

const char* const kSeparator = ",  ";
const char* const kOpenEnd = ", ...";

MExpression plusInt(const MExpression& e, int n)
{
    return simplified(e + MExpression(n));
}

// A nonzero multiple of 0.1 or a fraction with a denominator up to 3, not an
// integer, of a random sign: the difference of the decimal and fraction kinds.
MExpression nonIntegerDifference(int kind, int places)
{
    MExpression d(1);
    for (int tries = 0; tries < kMaxRedraws && isIntegerConstant(d); ++tries)
        d = randomNumberExpression(0, 3, kind, true, 1, 0, places);
    return simplified(d * MExpression(randomInt(-1, 1, true)));
}

MExpression integerDifference()
{
    if (chance(60))
        return MExpression(randomInt(2, 10) * randomInt(-1, 1, true));
    if (chance(50))
        return MExpression(randomInt(-3, 3, true) * 10);
    return MExpression(randomInt(-2, 2, true) * 100);
}

MExpression termAt(const MExpression& formula, int k)
{
    MExpression t(formula);
    substitute(t, 'n', MExpression(k), false);
    return simplified(t);
}

void fillTerms(MExpression* terms, const MExpression& formula, int count)
{
    for (int k = 1; k <= count; ++k)
        terms[k - 1] = termAt(formula, k);
}

// Whether base^count plus at most 3 stays a 32-bit integer.
bool powerFitsInt32(int base, int count)
{
    long long power = 1;
    for (int k = 0; k < count; ++k) {
        power *= base;
        if (power > 2147483644LL || power < -2147483645LL)
            return false;
    }
    return true;
}

// The base of the shape B^n + A: 2, 5 and 10 twice as often as their
// negatives, leaving out a base whose power at the last asked index would
// leave the 32-bit range.
int powerShapeBase(int count)
{
    const int bases[6] = {2, 5, 10, -2, -5, -10};
    int weights[6] = {2, 2, 2, 1, 1, 1};
    for (int i = 0; i < 6; ++i) {
        if (!powerFitsInt32(bases[i], count))
            weights[i] = 0;
    }
    return weightedChoice6(weights[0], weights[1], weights[2], weights[3], weights[4], weights[5], bases[0],
                           bases[1], bases[2], bases[3], bases[4], bases[5]);
}

// The right side of an explicit shape whose terms 1 to count are all
// 32-bit numbers.
MExpression explicitShape(int shape, int count)
{
    const MExpression n("n");
    switch (shape) {
    case 0: {
        MExpression e = MExpression(randomInt(-20, 20)) + MExpression(randomInt(-10, 10, true)) * n;
        apply(e, MExpression::opDivideOut);
        return e;
    }
    case 1: {
        const MExpression a(randomInt(-3, 3, true));
        return simplified(a * (MExpression(randomInt(-3, 5, true)) ^ indexExpression("n - 1")));
    }
    case 2:
        return simplified(n * n + MExpression(randomInt(-3, 3)));
    case 3: {
        const int k = randomInt(-5, 5, true);
        const int m = randomInt(2, 5);
        return simplified(MExpression(k * m) / (n + MExpression(randomInt(0, 3))));
    }
    case 4: {
        const int base = powerShapeBase(count);
        return simplified((MExpression(base) ^ n) + MExpression(randomInt(-3, 3, true)));
    }
    case 5:
        return randomQuotientFormula();
    default: {
        const MExpression base = chance(50) ? MExpression(2) * n : MExpression(2) * n - MExpression(1);
        return base ^ MExpression(2);
    }
    }
}

// One step of the recursive shapes: term k from term k - 1.
MExpression nextTerm(int shape, const MExpression& t, int k, int step)
{
    switch (shape) {
    case 0:
        return plusInt(t, step);
    case 1:
        return simplified(t * MExpression(step));
    case 2:
        return plusInt(t, k);
    case 3:
        return simplified(t * MExpression(k));
    case 4:
        return simplified(t / MExpression(2) + MExpression(1));
    default:
        return simplified(t * MExpression(10) + MExpression(step));
    }
}

// The rule of a recursive shape over the previous term and the index, with
// its first term and the step the rule adds or multiplies by.
MExpression recursiveShape(int shape, const MExpression& previous, const MExpression& index, int& first,
                           int& step)
{
    MExpression right;
    switch (shape) {
    case 0:
        first = randomInt(-10, 10);
        step = randomInt(-20, 20);
        right = previous + MExpression(step);
        break;
    case 1:
        first = randomInt(-3, 3, true);
        step = randomInt(-3, 5, true);
        right = MExpression(step) * previous;
        break;
    case 2:
        first = randomInt(-10, 10);
        right = previous + index;
        break;
    case 3:
        first = randomInt(-2, 2, true);
        right = index * previous;
        break;
    case 4: {
        int j = randomInt(-2, 5);
        for (int tries = 0; tries < kMaxRedraws && j == 2; ++tries)
            j = randomInt(-2, 5);
        first = 8 * j - 14;
        right = previous / MExpression(2) + MExpression(1);
        break;
    }
    default:
        first = randomInt(0, 200);
        step = randomInt(1, 9);
        for (int tries = 0; tries < kMaxRedraws && step == first; ++tries)
            step = randomInt(1, 9);
        right = previous * MExpression(10) + MExpression(step);
        break;
    }
    return right;
}

} // namespace

MArithmeticSequence::MArithmeticSequence() : firstTerm(0), difference(0) {}

void MArithmeticSequence::randomize(bool integersOnly, int maxNumber, bool positiveDifference)
{
    const int kind = integersOnly ? 0 : pickOfThree(60, 13);
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        if (kind == 0) {
            firstTerm = MExpression(randomInt(-40, 40));
            difference = integerDifference();
        } else if (kind == 1) {
            firstTerm = randomNumberExpression(-20, 20, kindRandomDecimal, false, 0, 0, 1);
            difference = nonIntegerDifference(kindRandomDecimal, 1);
        } else {
            firstTerm = randomNumberExpression(-10, 10, kindRandomFraction);
            difference = nonIntegerDifference(kindRandomFraction, 0);
        }
        if (positiveDifference) {
            MExpression absolute;
            makeAbs(absolute, difference);
            difference = absolute;
        }
        apply(firstTerm, MExpression::opSimplify);
        apply(difference, MExpression::opSimplify);
        if (maxNumber == 0 ||
            (!largestNumberExceeds(firstTerm, maxNumber) && !largestNumberExceeds(difference, maxNumber)))
            return;
    }
}

MExpression MArithmeticSequence::term(int k) const
{
    return simplified(firstTerm + MExpression(k - 1) * difference);
}

MMathList MArithmeticSequence::termList(int first, int last) const
{
    return makeTermRange(*this, first, last, false);
}

MMathList MArithmeticSequence::firstFourTermsList() const
{
    return makeTermRange(*this, 1, 4, true);
}

MMathList MArithmeticSequence::termEquation(int k, char letter) const
{
    return makeTermEquation(k, term(k), letter);
}

MEquation MArithmeticSequence::explicitFormula(int simplifiedForm) const
{
    // A negative difference after the product's dot is written in brackets.
    MExpression d(difference);
    d.setDisplayStyle(MExpression::styleNegativeBrackets);
    MExpression right = firstTerm + indexExpression("n - 1") * d;
    if (simplifiedForm == 1) {
        apply(right, MExpression::opDivideOut);
        sortTerms(right, MExpression::sortAscending);
        pullNumericDenominators(right, 0);
    }
    return MEquation(makeIndexedLetter('a', "n"), right);
}

MEquation MArithmeticSequence::recursiveFormula(bool forNextTerm) const
{
    const MExpression previous = makeIndexedLetter('a', forNextTerm ? "n" : "n - 1");
    return MEquation(makeIndexedLetter('a', forNextTerm ? "n + 1" : "n"), previous + difference);
}

MMathList MArithmeticSequence::recursiveDefinition(bool forNextTerm) const
{
    return makeRecursiveDefinition(recursiveFormula(forNextTerm), firstTerm);
}

MSummation MArithmeticSequence::summation(int lower, int upper, char letter) const
{
    MExpression body = explicitFormula(1).right();
    if (letter != 'n') {
        substitute(body, 'n', makeLetterVariable(letter), false);
        apply(body, MExpression::opDivideOut);
        pullNumericDenominators(body, 0);
    }
    // The letter as a variable: an i read as math text would be the
    // imaginary unit, and the expansion would then replace nothing.
    MSummation sum;
    sum.set(MEquation(makeLetterVariable(letter), MExpression(lower)), MExpression(upper), body);
    return sum;
}

qint32 MArithmeticSequence::signatureHash() const
{
    const quint32 h =
        static_cast<quint32>(difference.hash()) + 10000u * static_cast<quint32>(firstTerm.hash());
    return static_cast<qint32>(h);
}

void MArithmeticSequence::perturb()
{
    if (chance(50)) {
        if (chance(30)) {
            difference = difference.negated();
        } else {
            difference = plusInt(difference, randomInt(-2, 2, true));
            for (int tries = 0; tries < kMaxRedraws && isConstantValue(difference, 0); ++tries)
                difference = plusInt(difference, randomInt(-2, 2, true));
        }
        apply(difference, MExpression::opSimplify);
        return;
    }
    if (chance(50))
        firstTerm = firstTerm + difference;
    else
        firstTerm = firstTerm + MExpression(randomInt(-2, 2, true));
    apply(firstTerm, MExpression::opSimplify);
}

MExpression makeLetterVariable(char letter)
{
    return MExpression(MTerm(MNumber(1, false), MVariableFactor(letter, 1)));
}

MExpression makeIndexedVariable(int k, char letter)
{
    return MExpression(letter, MExpression(k), 1);
}

MExpression indexExpression(const char* text)
{
    // Read once: the formulas of every question use them, and reading math
    // text costs more than copying the tree.
    static const MExpression n("n");
    static const MExpression before("n - 1");
    static const MExpression after("n + 1");
    if (std::strcmp(text, "n") == 0)
        return n;
    if (std::strcmp(text, "n - 1") == 0)
        return before;
    if (std::strcmp(text, "n + 1") == 0)
        return after;
    return MExpression(text);
}

MExpression makeIndexedLetter(char letter, const char* indexText)
{
    return MExpression(letter, indexExpression(indexText), 1);
}

MMathList makeTermEquation(int k, const MExpression& value, char letter)
{
    return MMathList(MMathObject(MEquation(makeIndexedVariable(k, letter), value)));
}

MMathList makeTermList(const MExpression* terms, int count, bool open)
{
    MMathList list;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            list.append(MMathObject(kSeparator));
        list.appendOwned(std::make_unique<MMathObject>(terms[i]));
    }
    if (open)
        list.append(MMathObject(kOpenEnd));
    return list;
}

MMathList makeLinesItem(MVerticalList&& lines)
{
    MMathList list;
    list.appendOwned(std::make_unique<MMathObject>(std::make_unique<MVerticalList>(std::move(lines))));
    return list;
}

MMathList makeRecursiveDefinition(const MEquation& recursion, const MExpression& firstTerm)
{
    MVerticalList lines;
    lines.addLine(MMathObject(recursion));
    lines.addLine(MMathObject(MEquation(makeIndexedVariable(1, 'a'), firstTerm)));
    return makeLinesItem(std::move(lines));
}

bool termsHaveCommonDifference(const MExpression* terms, int count)
{
    if (count < 2)
        return false;
    const MExpression first = simplified(terms[1] - terms[0]);
    for (int i = 2; i < count; ++i) {
        if (!(simplified(terms[i] - terms[i - 1]) == first))
            return false;
    }
    return true;
}

bool termsHaveCommonRatio(const MExpression* terms, int count)
{
    if (count < 2)
        return false;
    bool allZero = true;
    bool anyZero = false;
    for (int i = 0; i < count; ++i) {
        const bool zero = isConstantValue(simplified(terms[i]), 0);
        allZero = allZero && zero;
        anyZero = anyZero || zero;
    }
    if (allZero)
        return true;
    if (anyZero)
        return false;
    const MExpression ratio = simplified(terms[1] / terms[0]);
    for (int i = 2; i < count; ++i) {
        if (!(simplified(terms[i] / terms[i - 1]) == ratio))
            return false;
    }
    return true;
}

void randomExplicitSequence(MExpression* terms, MEquation& formula, bool allowArithmetic, bool allowGeometric,
                            int count)
{
    int shape = randomInt(0, 6);
    for (int tries = 0;
         tries < kMaxRedraws && ((shape == 0 && !allowArithmetic) || (shape == 1 && !allowGeometric));
         ++tries)
        shape = randomInt(0, 6);
    const MExpression right = explicitShape(shape, count);
    formula = MEquation(makeIndexedLetter('a', "n"), right);
    fillTerms(terms, right, count);
}

void randomRecursiveSequence(MExpression* terms, MEquation& formula, bool forNextTerm, bool allowArithmetic,
                             bool allowGeometric, int count)
{
    const MExpression left = makeIndexedLetter('a', forNextTerm ? "n + 1" : "n");
    const MExpression previous = makeIndexedLetter('a', forNextTerm ? "n" : "n - 1");
    const MExpression index(forNextTerm ? "n + 1" : "n");
    int shape = randomInt(0, 5);
    for (int tries = 0; tries < kMaxRedraws && ((shape == 0 && !allowArithmetic) ||
                                                (shape == 1 && !allowGeometric) || (shape == 5 && count > 8));
         ++tries)
        shape = randomInt(0, 5);

    int first = 0;
    int step = 0;
    MExpression right = recursiveShape(shape, previous, index, first, step);
    if (count > 0)
        terms[0] = MExpression(first);
    for (int k = 2; k <= count; ++k)
        terms[k - 1] = nextTerm(shape, terms[k - 2], k, step);
    if (!(forNextTerm && (shape == 2 || shape == 3)))
        apply(right, MExpression::opSimplify);
    formula = MEquation(left, right);
}

void randomSequenceTerms(MExpression* terms, bool forNextTerm, bool allowArithmetic, bool allowGeometric,
                         bool integersOnly, int count)
{
    MEquation formula;
    for (int tries = 0; tries < kMaxRedraws; ++tries) {
        if (chance(50))
            randomExplicitSequence(terms, formula, allowArithmetic, allowGeometric, count);
        else
            randomRecursiveSequence(terms, formula, forNextTerm, allowArithmetic, allowGeometric, count);
        bool whole = true;
        for (int i = 0; integersOnly && i < count; ++i)
            whole = whole && isIntegerConstant(terms[i]);
        if (whole)
            return;
    }
}

MExpression randomQuotientFormula()
{
    static const char* const pieces[6] = {"2n + 1", "2^n", "2n", "n", "n*n", "n*n*n"};
    int top = randomInt(1, 6);
    int bottom = randomInt(1, 6);
    for (int tries = 0; tries < kMaxRedraws && (top == bottom || (top >= 3 && bottom >= 3)); ++tries) {
        top = randomInt(1, 6);
        bottom = randomInt(1, 6);
    }
    return simplified(MExpression(pieces[top - 1]) / MExpression(pieces[bottom - 1]));
}
