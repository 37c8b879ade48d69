#include "Topics/Radicals/MMultiplyRadicals.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "ui_MMultiplyRadicalsOptions.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MMultiplyRadicalsGenerator;

// Schemas 0 and 1 store the first six fields; their products were square
// roots.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},        {"size of numbers", 2, 0, 9, 0},
    {"coefficients", 1, 0, 2, 0},         {"use variables", 0, 0, 1, 0},
    {"absolute value signs", 0, 0, 1, 0}, {"complexity", G::monomialTimesBinomial, 0, 2, 0},
    {"radical type", 2, 0, 2, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::radioGroup, "IDC_NEVER", G::optCoefficients},
    {MControl::checkBox, "IDC_USEVARS", G::optUseVariables},
    {MControl::checkBox, "IDC_USEABS", G::optUseAbsoluteValue},
    {MControl::radioGroup, "IDC_MONMON", G::optComplexity},
    {MControl::radioGroup, "IDC_SQAURE", G::optRadicalType},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optNumRange, 2},     {G::optCoefficients, 0},     {G::optComplexity, G::monomialTimesMonomial},
    {G::optUseVariables, 0}, {G::optUseAbsoluteValue, 0}, {G::optRadicalType, 0}};
const MPresetValue kMedium[] = {{G::optNumRange, 2},
                                {G::optCoefficients, 1},
                                {G::optComplexity, G::monomialTimesBinomial},
                                {G::optUseVariables, 0},
                                {G::optUseAbsoluteValue, 0}};
const MPresetValue kHard[] = {{G::optNumRange, 4},
                              {G::optCoefficients, 2},
                              {G::optComplexity, G::binomialTimesBinomial},
                              {G::optUseVariables, 1},
                              {G::optUseAbsoluteValue, 0}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 0};

constexpr int kBounds[11] = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100};
const char* const kTypeButtons[3] = {"IDC_SQAURE", "IDC_HIGHER", "IDC_ANY2"};

int squareFree(int lo, int hi)
{
    for (int n = 0; n < 200; ++n) {
        const int k = randomInt(lo, hi);
        if (largestSquareFactor(k) == 1)
            return k;
    }
    return lo <= 2 && hi >= 2 ? 2 : lo;
}

bool fitsInt32(int64_t n)
{
    return n <= std::numeric_limits<int32_t>::max() && n >= std::numeric_limits<int32_t>::min();
}

MExpression rootOf(int index, int64_t radicand)
{
    MExpression root;
    makeRoot(root, MExpression(index), MExpression(static_cast<int>(radicand)));
    return simplified(root);
}

} // namespace

// Medium and Hard keep the radical type.
MAfterRules MMultiplyRadicalsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumRange))));
    setControlEnabled("IDC_USEABS", value(G::optUseVariables) == 1);
    // Binomial products use square roots only.
    const bool monomials = value(G::optComplexity) == G::monomialTimesMonomial;
    if (!monomials) {
        setValue(G::optRadicalType, 0);
        updateData(false);
    }
    for (const char* name : kTypeButtons)
        setControlEnabled(name, monomials);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultiplyRadicalsGenerator)

MMultiplyRadicalsGenerator::MMultiplyRadicalsGenerator() : MClassicGenerator(kTable)
{
    for (MExpression& slot : wrongAnswers)
        slot = MExpression(0);
    attachDialog(newTopicDialog<MMultiplyRadicalsOptions>(), "Simplify.", "Multiplying Radical Expressions",
                 m_nSpaceTrailing);
}

int MMultiplyRadicalsGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 10 ? kBounds[position] : 13;
}

int MMultiplyRadicalsGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optNumRange));
}

MExpression MMultiplyRadicalsGenerator::finished(MExpression e) const
{
    return simplifiedRadicalAnswer(std::move(e), option(optUseAbsoluteValue) == 1);
}

MExpression MMultiplyRadicalsGenerator::squareRoot(int fixedPart, int factor, int maxExponent, qint32& first,
                                                   qint32& second) const
{
    int a = 0;
    int b = 0;
    MExpression root =
        randomSquareRootRadical(variable, MExpression(1), MExpression(1), a, b, 0, chance(coefficientPercent),
                                numberSizeBound(), maxExponent, fixedPart, factor, false);
    first = a;
    second = b;
    return root;
}

bool MMultiplyRadicalsGenerator::buildMonomialProduct(MExpression& problem, qint32 ints[6], int bound)
{
    const int n = rootIndex;
    const bool skipPowerCheck = chance(20);
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        int d = randomInt(1, bound);
        for (int k = 0; k < maxRedraws && largestPowerFactor(d, n) != 1; ++k)
            d = randomInt(1, bound);
        if (largestPowerFactor(d, n) != 1)
            return false;
        const int e = chance(20) ? randomInt(1, bound) : d;
        // The radicands and their product are held in 64 bits: with the
        // larger sizes and indexes they pass the engine's 32-bit integers,
        // and such a draw is made again.
        int64_t r1 = d;
        int64_t r2 = e;
        for (int k = 0; k < n - 2; ++k) {
            if (chance(50))
                r1 *= d;
            else
                r2 *= d;
        }
        int l = randomInt(1, bound);
        int h = randomInt(1, bound);
        for (int k = 0; k < maxRedraws && ((r1 == 1 && l == 1) || (r2 == 1 && h == 1)); ++k) {
            l = randomInt(1, bound);
            h = randomInt(1, bound);
        }
        if ((r1 == 1 && l == 1) || (r2 == 1 && h == 1))
            return false;
        const int64_t first = r1 * l;
        const int64_t second = r2 * h;
        const int64_t product = first * second;
        if (!fitsInt32(first) || !fitsInt32(second) || !fitsInt32(product) || !fitsInt32(first + second))
            continue;
        if (!skipPowerCheck &&
            (isPerfectPower(static_cast<int>(first), n) || isPerfectPower(static_cast<int>(second), n)))
            continue;
        const MExpression one(1);
        const MExpression radical1 =
            randomRootRadical(variable, one, one, ints[1], ints[2], n, true, 0, chance(coefficientPercent),
                              bound, n + 1, static_cast<int>(r1), l, false);
        const MExpression radical2 =
            randomRootRadical(variable, one, one, ints[3], ints[4], n, true, 0, chance(coefficientPercent),
                              bound, n + 1, static_cast<int>(r2), h, false);
        problem = radical1 * radical2;
        wrongAnswers[0] = rootOf(n, product);
        wrongAnswers[1] = rootOf(n, first + second);
        wrongAnswers[2] = MExpression(static_cast<int>(product));
        return true;
    }
    return false;
}

void MMultiplyRadicalsGenerator::buildMonomialBinomialProduct(MExpression& problem, qint32 ints[6], int bound)
{
    const int half = bound / 2;
    const int a = squareFree(2, bound);
    int c = 2;
    int f = 1;
    int g = 3;
    int h = 1;
    // A radicand pair whose product is no perfect square.
    auto drawPair = [&](int& part, int& factor) {
        for (int k = 0; k < maxRedraws; ++k) {
            part = squareFree(2, bound);
            factor = squareFree(1, half);
            if (!isPerfectPower(part * factor, 2))
                return;
        }
        factor = 1;
    };
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        drawPair(c, f);
        drawPair(g, h);
        if (c != g)
            break;
    }
    const int m = largestSquareFactor(c * a) == 1 && !chance(20) ? c * a : a;
    const MExpression monomial = squareRoot(m, 1, randomInt(0, 1), ints[1], ints[2]);
    MExpression firstTerm = squareRoot(c, f, randomInt(0, 1), ints[3], ints[4]);
    MExpression secondTerm;
    if (chance(40)) {
        qint32 unused = 0;
        secondTerm = squareRoot(g, h, randomInt(0, 1), ints[5], unused);
    } else {
        int report = 0;
        MExpression coefficient;
        secondTerm = randomMonomial(variable, MExpression(1), report, coefficient, 2, bound,
                                    kindRandomInteger, false, false, 3);
        ints[5] = report;
    }
    if (chance(50))
        std::swap(firstTerm, secondTerm);
    problem = monomial * (firstTerm + secondTerm);
}

void MMultiplyRadicalsGenerator::buildBinomialProduct(MExpression& problem, qint32 ints[6], int bound)
{
    int s = squareFree(2, bound);
    int r = squareFree(2, bound);
    int t = randomInt(2, bound);
    for (int k = 0; k < maxRedraws && s == r; ++k) {
        s = squareFree(2, bound);
        r = squareFree(2, bound);
        t = randomInt(2, bound);
    }
    MExpression a;
    MExpression c;
    MExpression d;
    MExpression e;
    qint32 unused = 0;
    if (chance(60)) {
        a = squareRoot(s, 1, randomInt(0, 1), ints[1], ints[2]);
        int value = 0;
        c = randomNumberExpressionValue(-bound, bound, kindRandomInteger, value, true);
        ints[3] = value;
        d = squareRoot(s, 1, randomInt(0, 1), ints[4], ints[5]);
        e = randomNumberExpressionValue(-bound, bound, kindRandomInteger, value, true);
    } else {
        a = squareRoot(s, 1, randomInt(0, 1), ints[1], ints[2]);
        c = squareRoot(r, 1, randomInt(0, 1), ints[3], ints[4]);
        d = squareRoot(s, 1, randomInt(0, 1), ints[5], unused);
        e = chance(50) ? squareRoot(t, 1, randomInt(0, 1), unused, unused)
                       : squareRoot(r, 1, randomInt(0, 1), unused, unused);
    }
    if (chance(50)) {
        std::swap(a, c);
        std::swap(d, e);
    }
    if (a == d && c == e)
        problem = (a + c) ^ MExpression(2);
    else
        problem = (a + c) * (d + e);
    wrongAnswers[0] = simplified(a * d + c * e);
}

bool MMultiplyRadicalsGenerator::buildProduct(MExpression& problem, MExpression& answer, qint32 ints[6])
{
    const int bound = numberSizeBound();
    const int type = option(optRadicalType);
    rootIndex = type == 0 || (type == 2 && chance(65)) ? 2 : 3 + pickOfFive(55, 25, 10, 5, 5);
    variable = option(optUseVariables) == 1 ? randomVariable() : MExpression(1);
    for (MExpression& slot : wrongAnswers)
        slot = MExpression(0);
    const int percents[3] = {0, 40, 100};
    coefficientPercent = percents[std::clamp(option(optCoefficients), 0, 2)];
    const int complexity = option(optComplexity);
    ints[0] = complexity;
    if (complexity == monomialTimesMonomial) {
        if (!buildMonomialProduct(problem, ints, bound))
            return false;
    } else if (complexity == monomialTimesBinomial) {
        buildMonomialBinomialProduct(problem, ints, bound);
    } else {
        buildBinomialProduct(problem, ints, bound);
    }
    answer = finished(problem);
    return true;
}

MExpression MMultiplyRadicalsGenerator::randomWrongChoice(int bound) const
{
    const MExpression one(1);
    int a = 0;
    int b = 0;
    const int complexity = option(optComplexity);
    if (complexity == monomialTimesMonomial) {
        return randomRootRadical(variable, one, one, a, b, rootIndex, true, 85, chance(coefficientPercent),
                                 bound, rootIndex + 1, 0, 0, false);
    }
    if (complexity == monomialTimesBinomial || chance(55)) {
        MExpression sum = randomSquareRootRadical(variable, one, one, a, b, 20, chance(coefficientPercent),
                                                  bound, 3, 0, 0, false);
        if (chance(50)) {
            sum += randomSquareRootRadical(variable, one, one, a, b, 20, chance(coefficientPercent), bound, 3,
                                           0, 0, false);
        } else {
            MExpression coefficient;
            sum +=
                randomMonomial(variable, one, a, coefficient, 2, bound, kindRandomInteger, false, false, 1);
        }
        return sum;
    }
    const int u = squareFree(2, bound);
    const int v = squareFree(2, bound);
    const int w = randomInt(2, bound);
    auto root = [&](int part) {
        int s1 = 0;
        int s2 = 0;
        return randomSquareRootRadical(variable, one, one, s1, s2, 0, chance(coefficientPercent), bound, 1,
                                       part, 1, false);
    };
    const MExpression ux = root(u);
    const MExpression vx = root(v);
    const MExpression ux2 = root(u);
    const MExpression wx = root(w);
    return (ux + vx) * (ux2 + wx);
}

MQuestion* MMultiplyRadicalsGenerator::generateQuestion()
{
    MExpression problem;
    MExpression answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildProduct(problem, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    directions = option(optUseAbsoluteValue) == 1 && option(optUseVariables) == 1
                     ? "Simplify.  Use absolute value signs when necessary."
                     : "Simplify.";
    question->setQuestion(MMathList(MMathObject(problem)));
    question->setChoice(0, MMathObject(answer), true);

    // A wrong choice is read where the problem is defined, and one with the
    // key's value there is none.
    auto wrongChoice = [&](const MExpression& drawn) {
        MExpression wrong;
        if (!wrongRadicalChoice(drawn, problem, answer, option(optUseAbsoluteValue) == 1, wrong))
            return MMathList();
        return MMathList(MMathObject(wrong));
    };
    int place = 1;
    for (int slot = 0; slot < typicalSlots && place < 5 && wrongAnswers[slot] != MExpression(0); ++slot) {
        const MMathList wrong = wrongChoice(wrongAnswers[slot]);
        if (!wrong.isEmpty() && question->setChoiceList(place, wrong, false))
            ++place;
    }
    // The smallest sizes with higher roots and no coefficients or letters
    // draw only a few radicals (beside 2 times the sixth root of 2 there is 2
    // times the sixth root of 3 alone): once the drawn kinds have had their
    // bound, the rest are multiples of the key, which differ from it wherever
    // the key is not 0.
    const int bound = numberSizeBound();
    const bool zeroKey = agreeAtPositiveValues(answer, MExpression(0));
    int draws = 0;
    auto draw = [&] {
        if (draws++ < maxRedraws)
            return wrongChoice(randomWrongChoice(bound));
        const int k = randomInt(-9, 9, true);
        return wrongChoice(zeroKey ? MExpression(k) : answer * MExpression(k == 1 ? 10 : k));
    };
    MWrongChoiceRule rule;
    rule.bound = 2 * maxRedraws;
    rule.firstPlace = place;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptySkipped;
    if (!drawWrongChoices(
            *question, [this] { return stopRequested(); }, draw, rule))
        return nullptr;
    // Every question gives the set its working space.
    m_nSpaceTrailing = questionSpacing;
    finishQuestion(*question, true);
    return question.release();
}
