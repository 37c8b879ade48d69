#include "Topics/RationalExpressions/MMultRationalExp.h"

#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "ui_MMultRationalExpOptions.h"
#include "Common/Expression/MExpressionAnalysis.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MMultRationalExpGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 3, 0, 8},
    {"operation", 0, 0, 2},
    {"factoring with a leading coefficient greater than one", 0, 0, 1},
    {"include opposite factors", 1, 0, 1},
    {"include expressions with no denominator", 0, 0, 1},
    {"complexity", 2, 0, 3},
    {"directions", 0, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_MULTIPLY", G::optOperation},
    {MControl::checkBox, "IDC_HARDFACTORING", G::optHardFactoring},
    {MControl::checkBox, "IDC_OPPOSITEFACTORS", G::optOppositeFactors},
    {MControl::checkBox, "IDC_NODENOM", G::optNoDenominator},
    {MControl::radioGroup, "IDC_MONOMIALS", G::optComplexity},
    {MControl::radioGroup, "IDC_SIMPLIFY", G::optDirectionsMode},
};

// Easy, Medium and Hard: options 1 to 7.
const qint32 kPresets[3][7] = {
    {6, 0, 0, 0, 0, 0, 0},
    {2, 2, 0, 1, 0, 2, 0},
    {3, 2, 1, 1, 1, 3, 2},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kChoiceTries = 1000;
// Common factors one draw may add before it is judged; the counts stop
// growing long before this in practice.
constexpr int kCommonFactorSteps = 12;

bool isOne(const MExpression& e)
{
    return e == MExpression::constOne();
}

// Of two parts a and b: b when a is full (count 2), a when b is, else either.
int slotOfPair(const int count[4], int a, int b)
{
    if (count[a] == 2)
        return b;
    if (count[b] == 2)
        return a;
    return chance(50) ? a : b;
}

// The expression a choice shows first, or null for excluded values alone.
const MExpression* shownExpression(const MMathList& list)
{
    return list.count() > 0 && list.itemAt(0)->kind() == MMathObject::kindExpression
               ? list.itemAt(0)->payload<MExpression>()
               : nullptr;
}

// Unrelated factors may still cancel to the value of an earlier choice while
// printing otherwise (1/(n + 2) beside -1/(-n - 2)).
bool equalsEarlierChoice(const MExpQuestion& question, int place, const MMathList& candidate)
{
    const MExpression* shown = shownExpression(candidate);
    if (!shown)
        return false;
    for (int i = 0; i < place; ++i) {
        const MExpression* earlier = shownExpression(question.choiceList(i));
        if (earlier && sameValueAtPositivePoints(*earlier, *shown))
            return true;
    }
    return false;
}

} // namespace

MAfterRules MMultRationalExpOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MDistributivePropGenerator::boundOfPosition(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultRationalExpGenerator)

MMultRationalExpGenerator::MMultRationalExpGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMultRationalExpOptions>(), "Simplify each expression.",
                 "Multiplying and Dividing Rational Expressions", 480);
}

PLETHIC_TOPIC_RECORD(MDivideRationalExpGenerator)

MDivideRationalExpGenerator::MDivideRationalExpGenerator()
{
    applyPreset({{optOperation, 1}});
}

MDivideRationalExpGenerator::~MDivideRationalExpGenerator() = default;

int MMultRationalExpGenerator::bound() const
{
    return MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
}

int MMultRationalExpGenerator::Slots::withTwo() const
{
    int n = 0;
    for (int c : count)
        n += c == 2 ? 1 : 0;
    return n;
}

bool MMultRationalExpGenerator::Slots::openForMonomial(int i) const
{
    return count[i] == 0 || (count[i] == 1 && isBinomial(s[i]));
}

void MMultRationalExpGenerator::addDistinctFactors(const MExpression& x, Slots& parts) const
{
    auto factor = [&]() {
        return chance(50) || option(optComplexity) == 0
                   ? rationalMonomialFactor(x, bound(), 2)
                   : rationalLinearFactor(x, bound(), MLinearShape::unit);
    };
    auto place = [&](int slot) {
        parts.s[slot] *= factor();
        ++parts.count[slot];
    };
    place(randomInt(1, 2) - 1);
    if (chance(70))
        place(randomInt(3, 4) - 1);
    if (chance(option(optComplexity) == 3 ? 70 : 20))
        place(randomInt(1, 4) - 1);
}

void MMultRationalExpGenerator::addCommonMonomial(const MExpression& x, Slots& parts) const
{
    auto choose = [&](int a, int b) {
        const bool openA = parts.openForMonomial(a);
        const bool openB = parts.openForMonomial(b);
        if (openA && !openB)
            return a;
        if (openA && openB)
            return chance(50) ? a : b;
        return b;
    };
    const int top = choose(0, 1);
    const int bottom = choose(2, 3);
    const MExpression m = rationalMonomialFactor(x, bound(), 2);
    parts.s[top] *= m;
    parts.s[bottom] *= m;
    ++parts.count[top];
    ++parts.count[bottom];
}

void MMultRationalExpGenerator::addCommonBinomial(const MExpression& x, Slots& parts) const
{
    const int top = slotOfPair(parts.count, 0, 1);
    const int bottom = slotOfPair(parts.count, 2, 3);
    const bool prime = option(optHardFactoring) || (!isOne(parts.s[top]) && !isOne(parts.s[bottom]) &&
                                                    isMonomial(parts.s[top]) && isMonomial(parts.s[bottom]));
    int k = 0;
    const MExpression factor =
        rationalLinearFactor(x, bound(), prime ? MLinearShape::prime : MLinearShape::unit, &k);
    if (option(optOppositeFactors) && k < 0 && chance(20)) {
        const bool topNegated = chance(50);
        MExpression negated = factor.negated();
        apply(negated, MExpression::opSimplify);
        parts.s[top] *= topNegated ? negated : factor;
        parts.s[bottom] *= topNegated ? factor : negated;
    } else {
        parts.s[top] *= factor;
        parts.s[bottom] *= factor;
    }
    ++parts.count[top];
    ++parts.count[bottom];
}

void MMultRationalExpGenerator::buildMonomialSlots(const MExpression& x, Slots& parts, bool division) const
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        for (MExpression& s : parts.s)
            s = rationalMonomialFactor(x, bound(), 5);
        if (option(optNoDenominator) && chance(20)) {
            if (chance(50))
                parts.s[2] = MExpression::constOne();
            else
                parts.s[division ? 1 : 3] = MExpression::constOne();
        }
        bool hasX = false;
        for (const MExpression& s : parts.s)
            hasX = hasX || containsVariable(s, false);
        if (hasX && parts.s[0] != parts.s[2] && parts.s[1] != parts.s[3])
            return;
    }
}

MExpression MMultRationalExpGenerator::assembleExpression(Slots& parts, bool division) const
{
    for (MExpression& s : parts.s)
        apply(s, option(optComplexity) == 1 ? MExpression::opFactor : MExpression::opSimplify);
    const MExpression first = isOne(parts.s[2]) ? parts.s[0] : parts.s[0] / parts.s[2];
    if (!division) {
        const MExpression second = isOne(parts.s[3]) ? parts.s[1] : parts.s[1] / parts.s[3];
        return first * second;
    }
    const MExpression second = isOne(parts.s[1]) ? parts.s[3] : parts.s[3] / parts.s[1];
    MExpression result = first / second;
    result.setDisplayStyle(MExpression::styleDivisionSign, true);
    return result;
}

bool MMultRationalExpGenerator::acceptable(const Slots& parts, bool division, int target) const
{
    const MExpression* s = parts.s;
    if (s[0] == s[2] || s[1] == s[3])
        return false;
    if (!containsVariable(s[0], false) && !containsVariable(s[2], false))
        return false;
    if (!containsVariable(s[1], false) && !containsVariable(s[3], false))
        return false;
    if ((isOne(s[2]) && isOne(s[1])) || (isOne(s[0]) && isOne(s[3])))
        return false;
    if (!option(optNoDenominator) && (isOne(s[2]) || (division ? isOne(s[1]) : isOne(s[3]))))
        return false;
    return parts.withTwo() >= target;
}

bool MMultRationalExpGenerator::buildQuestionExpression(const MExpression& x, MExpression& expression,
                                                        int signature[6]) const
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        Slots parts;
        for (MExpression& s : parts.s)
            s = MExpression::constOne();
        const int operation = option(optOperation);
        const bool division = operation == 1 || (operation == 2 && chance(50));
        const int complexity = option(optComplexity);
        if (complexity == 0) {
            buildMonomialSlots(x, parts, division);
        } else {
            addDistinctFactors(x, parts);
            const int target = complexity == 1 ? 2 : complexity == 2 ? 1 : 3;
            bool more = true;
            for (int steps = 0; more && steps < kCommonFactorSteps; ++steps) {
                const bool monomialPossible = (parts.openForMonomial(0) || parts.openForMonomial(1)) &&
                                              (parts.openForMonomial(2) || parts.openForMonomial(3));
                const bool binomialPossible = !(parts.count[0] == 2 && parts.count[1] == 2) &&
                                              !(parts.count[2] == 2 && parts.count[3] == 2);
                if (monomialPossible && (!binomialPossible || chance(30)))
                    addCommonMonomial(x, parts);
                else
                    addCommonBinomial(x, parts);
                const bool monomialNext = (parts.openForMonomial(0) || parts.openForMonomial(1)) &&
                                          (parts.openForMonomial(2) || parts.openForMonomial(3));
                const bool binomialNext = !(parts.count[0] == 2 && parts.count[1] == 2) &&
                                          !(parts.count[2] == 2 && parts.count[3] == 2);
                more = parts.withTwo() < target && (monomialNext || binomialNext);
            }
            if (!acceptable(parts, division, target))
                continue;
        }
        expression = assembleExpression(parts, division);
        // Every factor drawn is linear or a monomial; a polynomial of them
        // that the factoring cannot split would keep the key from its lowest
        // terms.
        MExpression factored(expression);
        apply(factored, MExpression::opFactor);
        if (holdsUnfactoredSum(factored))
            continue;
        topCoefficientsOfTwo(parts.s[0], parts.s[2], signature[0], signature[1], signature[2], signature[3],
                             signature[4], signature[5]);
        return true;
    }
    return false;
}

MMathList MMultRationalExpGenerator::answerList(const MExpression& expression,
                                                const MExpression* extraValue) const
{
    MMathList list;
    const int mode = option(optDirectionsMode);
    MSolutionSet excluded;
    excludedValues(expression, excluded, nullptr);
    excluded.setEmptySetText("None");
    if (extraValue)
        excluded.addSolution(*extraValue);
    if (mode != 1) {
        MExpression factored(expression);
        apply(factored, MExpression::opFactor);
        clearDoubleNegatives(factored);
        factored.setDisplayStyle(MExpression::styleFractionBar, false);
        list.append(MMathObject(factored));
    }
    if (mode == 2)
        list.append(MMathObject("; "));
    if (mode != 0)
        list.append(MMathObject(excluded));
    return list;
}

void MMultRationalExpGenerator::setTexts(MExpQuestion& question)
{
    static const char* const kPrompts[] = {
        "Simplify: ", "State the excluded value: ", "Simplify & state the excluded values: "};
    static const char* const kDirections[] = {"Simplify each expression.",
                                              "State the excluded values for each.",
                                              "Simplify each and state the excluded values."};
    static const char* const kOperations[] = {"Multiplying Rational Expressions",
                                              "Dividing Rational Expressions",
                                              "Multiplying & Dividing Rational Expressions"};
    const int mode = qBound(0, option(optDirectionsMode), 2);
    const char* operation = kOperations[qBound(0, option(optOperation), 2)];
    question.prompt = kPrompts[mode];
    directions = kDirections[mode];
    if (mode == 0)
        description = operation;
    else if (mode == 1)
        description = CString("Excluded Values: ") + operation;
    else
        description = CString(operation) + " & Excluded Values";
}

MQuestion* MMultRationalExpGenerator::generateQuestion()
{
    const MExpression x = randomVariable();
    MExpression expression;
    int reports[6] = {0, 0, 0, 0, 0, 0};
    if (!buildQuestionExpression(x, expression, reports) || !expression.isValid())
        return nullptr;
    const qint32 signature[6] = {reports[0], reports[1], reports[2], reports[3], reports[4], reports[5]};
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    setTexts(*question);
    question->setQuestion(MMathList(MMathObject(expression)));
    question->setChoiceList(0, answerList(expression), true);
    if (!addWrongChoices(*question, x))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}

// Wrong answers are products of unrelated factors; after 100 attempts the
// excluded-values mode adds a small number to each drawn set so that new sets
// keep coming.
bool MMultRationalExpGenerator::addWrongChoices(MExpQuestion& question, const MExpression& x) const
{
    MDistinctChoices choices;
    choices.admit(0, question.choiceList(0));
    int attempts = 0;
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            ++attempts;
            Slots parts;
            for (MExpression& s : parts.s)
                s = MExpression::constOne();
            addDistinctFactors(x, parts);
            const MExpression wrong = assembleExpression(parts, false);
            MMathList list;
            if (option(optDirectionsMode) == 1 && attempts > 100) {
                const MExpression extra(randomInt(-8, 8));
                list = answerList(wrong, &extra);
            } else {
                list = answerList(wrong);
            }
            placed = !equalsEarlierChoice(question, place, list) && choices.admit(place, list) &&
                     question.replaceChoice(place, list, false);
        }
        if (!placed)
            return false;
    }
    return true;
}
