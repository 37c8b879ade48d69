#include "Topics/RationalExpressions/MSimplifyRationalExp.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MIntegerPolynomial.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "ui_MSimplifyRationalExpOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MSimplifyRationalExpGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 3, 0, 8},
    {"directions", 2, 0, 2},
    {"include opposite factors", 1, 0, 1},
    {"include problems that can't be simplified", 0, 0, 1},
    {"factoring with a leading coefficient greater than one", 0, 0, 1},
    {"complexity", 1, 0, 3},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_SIMPLIFY", G::optDirectionsMode},
    {MControl::checkBox, "IDC_OPPOSITEFACTORS", G::optOppositeFactors},
    {MControl::checkBox, "IDC_CANTBESIMPLIFIED", G::optCantBeSimplified},
    {MControl::checkBox, "IDC_HARDFACTORING", G::optHardFactoring},
    {MControl::radioGroup, "IDC_TWO", G::optComplexity},
};

// Presets of numberSize, oppositeFactors, cantBeSimplified, hardFactoring and
// complexity; the directions mode is the teacher's.
const int kPresetOptions[5] = {G::optNumberSize, G::optOppositeFactors, G::optCantBeSimplified,
                               G::optHardFactoring, G::optComplexity};
const qint32 kPresets[3][5] = {
    {1, 0, 0, 0, 1},
    {3, 1, 1, 0, 2},
    {3, 1, 1, 1, 3},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

constexpr int kChoiceTries = 1000;

int degreeOf(const MExpression& e)
{
    return degree(e);
}

// Multiplies N (half the time) or else D by x.
void multiplyEitherByX(MExpression& n, MExpression& d, const MExpression& x)
{
    if (chance(50))
        n *= x;
    else
        d *= x;
}

} // namespace

MAfterRules MSimplifyRationalExpOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MDistributivePropGenerator::boundOfPosition(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSimplifyRationalExpGenerator)

MSimplifyRationalExpGenerator::MSimplifyRationalExpGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSimplifyRationalExpOptions>(), "SET THESE DIRECTIONS DYNAMICALLY",
                 "Simplifying Rational Expressions", 800);
}

int MSimplifyRationalExpGenerator::bound() const
{
    return MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
}

MExpression MSimplifyRationalExpGenerator::linear(const MExpression& x, MLinearShape shape,
                                                  int* constant) const
{
    return rationalLinearFactor(x, bound(), shape, constant);
}

MExpression MSimplifyRationalExpGenerator::monomial(const MExpression& x, int maxDegree,
                                                    bool signedCoefficient) const
{
    return rationalMonomialFactor(x, bound(), maxDegree, signedCoefficient);
}

MExpression MSimplifyRationalExpGenerator::randomFactor(const MExpression& x, int flag) const
{
    if (flag == 0)
        return linear(x, MLinearShape::prime);
    if (!chance(75))
        return monomial(x, 2);
    return option(optHardFactoring) ? linear(x, MLinearShape::prime) : linear(x, MLinearShape::unit);
}

void MSimplifyRationalExpGenerator::addExtraFactor(const MExpression& x, MExpression& side)
{
    if (isTrinomial(side)) {
        side *= MExpression(randomInt(1, 3, false));
        if (chance(60))
            side *= x;
    } else {
        side *= x + MExpression(randomInt(-2, 2, true));
    }
}

void MSimplifyRationalExpGenerator::buildMonomialQuotient(const MExpression& x, Sides& s) const
{
    if (option(optCantBeSimplified) && chance(8)) {
        for (int tries = 0; tries < maxRedraws; ++tries) {
            s.n = monomial(x, 6);
            s.d = monomial(x, 6);
            cancelCommonFactor(s.n, s.d);
            if (s.n != MExpression::constOne() && s.d != MExpression::constOne())
                break;
        }
        if (degreeOf(s.n) == 0 && degreeOf(s.d) == 0)
            multiplyEitherByX(s.n, s.d, x);
        return;
    }
    s.n = monomial(x, 4, !chance(70));
    s.d = monomial(x, 4);
    const MExpression common = monomial(x, 3) * x;
    s.n *= common;
    s.d *= common;
    if (chance(85) && degreeOf(s.n) == degreeOf(s.d))
        multiplyEitherByX(s.n, s.d, x);
}

void MSimplifyRationalExpGenerator::buildOneSideFactorable(const MExpression& x, Sides& s) const
{
    if (option(optCantBeSimplified) && chance(8)) {
        for (int tries = 0; tries < maxRedraws; ++tries) {
            MExpression p = linear(x, MLinearShape::coefficient) * monomial(x, 6);
            MExpression q = monomial(x, 6);
            if (!chance(50))
                std::swap(p, q);
            s.n = std::move(p);
            s.d = std::move(q);
            cancelCommonFactor(s.n, s.d);
            if (s.d != MExpression::constOne())
                break;
        }
        if (degreeOf(s.n) == 0 && degreeOf(s.d) == 0)
            multiplyEitherByX(s.n, s.d, x);
        return;
    }
    MExpression common;
    MExpression single;
    MExpression other;
    int k = 0;
    const bool monomialCommon = chance(50);
    if (monomialCommon) {
        common = monomial(x, 1);
        single = monomial(x, 2);
        other = linear(x, MLinearShape::prime);
    } else {
        common = linear(x, MLinearShape::unit, &k);
        single = MExpression::constOne();
        if (chance(50))
            other = monomial(x, 1);
        else
            other = option(optHardFactoring) ? linear(x, MLinearShape::prime) : linear(x, MLinearShape::unit);
    }
    const bool singleOnTop = chance(50);
    s.n = (singleOnTop ? single : other) * common;
    s.d = (singleOnTop ? other : single) * common;
    if (!monomialCommon && option(optOppositeFactors) && k < 0 && chance(20)) {
        MExpression& alone = singleOnTop ? s.n : s.d;
        alone *= MExpression(-1);
    }
}

void MSimplifyRationalExpGenerator::buildBothSidesFactorable(const MExpression& x, Sides& s,
                                                             bool forceUnsimplifiable) const
{
    if (forceUnsimplifiable || (option(optCantBeSimplified) && chance(8))) {
        for (int tries = 0; tries < maxRedraws; ++tries) {
            MExpression p = linear(x, MLinearShape::unit) * (option(optHardFactoring)
                                                                 ? linear(x, MLinearShape::coefficient)
                                                                 : linear(x, MLinearShape::unit));
            MExpression q = linear(x, MLinearShape::unit) * monomial(x, 2);
            if (!chance(50))
                std::swap(p, q);
            s.n = std::move(p);
            s.d = std::move(q);
            cancelCommonFactor(s.n, s.d);
            if (degreeOf(s.n) >= 1 && degreeOf(s.d) >= 1)
                break;
        }
        return;
    }
    if (chance(25)) {
        const MExpression common = monomial(x, 1);
        s.n = randomFactor(x, 0) * common;
        s.d = randomFactor(x, 0) * common;
        return;
    }
    int k = 0;
    const MExpression common = linear(x, MLinearShape::unit, &k);
    s.n = randomFactor(x, 1) * common;
    s.d = randomFactor(x, 1) * common;
    if (option(optOppositeFactors) && k < 0 && chance(20)) {
        if (chance(50))
            s.n *= MExpression(-1);
        else
            s.d *= MExpression(-1);
    }
}

void MSimplifyRationalExpGenerator::buildManyFactors(const MExpression& x, Sides& s) const
{
    if (option(optCantBeSimplified) && chance(8)) {
        buildBothSidesFactorable(x, s, true);
        for (int tries = 0; tries < maxRedraws; ++tries) {
            if (chance(50)) {
                if (degreeOf(s.n) < 2)
                    addExtraFactor(x, s.n);
            } else if (degreeOf(s.d) < 2) {
                addExtraFactor(x, s.d);
            }
            cancelCommonFactor(s.n, s.d);
            if (degreeOf(s.n) + degreeOf(s.d) >= 3)
                break;
        }
        return;
    }
    buildBothSidesFactorable(x, s, false);
    apply(s.n, MExpression::opSimplify);
    apply(s.d, MExpression::opSimplify);
    if (chance(60)) {
        addExtraFactor(x, chance(50) ? s.n : s.d);
    } else {
        addExtraFactor(x, s.n);
        addExtraFactor(x, s.d);
    }
}

void MSimplifyRationalExpGenerator::buildSides(const MExpression& x, Sides& s) const
{
    switch (option(optComplexity)) {
    case 0:
        buildMonomialQuotient(x, s);
        break;
    case 1:
        buildOneSideFactorable(x, s);
        break;
    case 2:
        buildBothSidesFactorable(x, s, false);
        break;
    default:
        buildManyFactors(x, s);
        break;
    }
    apply(s.n, MExpression::opSimplify);
    apply(s.d, MExpression::opSimplify);
}

MExpression MSimplifyRationalExpGenerator::buildExpression(const MExpression& x, int signature[6]) const
{
    // The factoring leaves a sum whose largest number reaches the factoring
    // bound whole, so the key would neither cancel its factors nor find the
    // zeros of its denominator. Only the largest numbers give such sums (x^2 +
    // 200x + 10000, (x + 2)(x - 93)(x + 93) expanded); they are drawn again.
    const auto factorable = [](const MExpression& side) {
        double largest = 0.0;
        return side.isTermLeaf() ||
               (largestNumber(side, &largest) && largest < MIntegerPolynomial::factoringBound);
    };
    for (int tries = 0; tries < maxRedraws; ++tries) {
        Sides s;
        buildSides(x, s);
        if (factorable(s.n) && factorable(s.d)) {
            topCoefficientsOfTwo(s.n, s.d, signature[0], signature[1], signature[2], signature[3],
                                 signature[4], signature[5]);
            return s.n / s.d;
        }
    }
    return MExpression();
}

MMathList MSimplifyRationalExpGenerator::buildAnswer(const MExpression& expression) const
{
    MMathList list;
    const int mode = option(optDirectionsMode);
    if (mode != modeExcludedValues) {
        MExpression simplified(expression);
        apply(simplified, MExpression::opFactor);
        clearDoubleNegatives(simplified);
        list.append(MMathObject(simplified));
    }
    if (mode != modeSimplify) {
        MExpression denominator;
        if (!::denominator(expression, denominator))
            denominator = MExpression::constOne();
        MSolutionSet excluded;
        MEquation(denominator, MExpression::constZero()).solve(&excluded, nullptr, 1);
        if (mode == modeBoth)
            list.append(MMathObject(" ;  "));
        if (excluded.count() == 0)
            list.append(MMathObject("No excluded values."));
        else
            list.append(MMathObject(excluded));
    }
    return list;
}

MQuestion* MSimplifyRationalExpGenerator::generateQuestion()
{
    const MExpression x = randomVariable();
    int reports[6] = {0, 0, 0, 0, 0, 0};
    const MExpression expression = buildExpression(x, reports);
    if (!expression.isValid())
        return nullptr;
    const qint32 signature[6] = {reports[0], reports[1], reports[2], reports[3], reports[4], reports[5]};
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    switch (option(optDirectionsMode)) {
    case modeSimplify:
        directions = "Simplify each expression.";
        break;
    case modeExcludedValues:
        directions = "State the excluded values for each.";
        break;
    default:
        directions = "Simplify each and state the excluded values.";
        break;
    }
    question->setQuestion(MMathList(MMathObject(expression)));
    question->setChoiceList(0, buildAnswer(expression), true);
    if (!addWrongChoices(*question, x, expression))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}

// Each wrong choice starts from the expression the one before it left: two
// times in three a fresh expression, else that expression upside down.
bool MSimplifyRationalExpGenerator::addWrongChoices(MExpQuestion& question, const MExpression& x,
                                                    const MExpression& expression) const
{
    const bool singleValues = option(optComplexity) == 0 && option(optDirectionsMode) == modeExcludedValues;
    MExpression current(expression);
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            MMathList list;
            if (singleValues) {
                int unused = 0;
                MSolutionSet set;
                set.addSolution(randomNumberExpressionValue(-10, 10, kindRandomInteger, unused, true));
                list.append(MMathObject(set));
            } else {
                if (randomInt(0, 2, false) != 0) {
                    int unused[6] = {0, 0, 0, 0, 0, 0};
                    MExpression fresh = buildExpression(x, unused);
                    if (!fresh.isValid())
                        continue;
                    current = std::move(fresh);
                } else {
                    MExpression top;
                    MExpression bottom;
                    splitFraction(current, top, bottom);
                    current = bottom / top;
                }
                list = buildAnswer(current);
            }
            placed = question.setChoiceList(place, list, false);
        }
        if (!placed)
            return false;
    }
    return true;
}
