#include "Topics/ExponentsAndLogarithms/MExponentialEquations.h"

#include <cmath>
#include <cstdint>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "ui_MExponentialEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MExponentialEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},           {"base", logBaseAny, 0, 3},
    {"precision", G::rounded, 0, 1},      {"steps inside the exponent", 1, 0, 2},
    {"steps outside the power", 1, 0, 2}, {"include problems with no solution", 0, 0, 1},
    {"only integers", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_0_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_ROUND", G::optPrecision},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optIncludeNoSolution},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegersOnly},
    {MControl::radioGroup, "IDC_ZEROIN", G::optStepsInside},
    {MControl::radioGroup, "IDC_ZEROOUT", G::optStepsOutside},
};

constexpr int kMultipleChoiceSpacing = 400;
const char* const kNoSolution = "No solution.";

const int kPresetOptions[6] = {G::optBase,         G::optPrecision,         G::optStepsInside,
                               G::optStepsOutside, G::optIncludeNoSolution, G::optIntegersOnly};
const qint32 kPresets[3][6] = {
    {logBaseAny, G::rounded, 0, 0, 0, 1},
    {logBaseAny, G::rounded, 1, 1, 0, 1},
    {logBaseE, G::rounded, 2, 2, 1, 0},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

MExpression absOf(const MExpression& e)
{
    MExpression out;
    makeAbs(out, e);
    return out;
}

bool isConstant(const MExpression& e, int n)
{
    int v = 0;
    return getIntegerValue(e, &v) && v == n;
}

// A rounded value as the topic prints it: to the nearest ten-thousandth,
// written with its four places (-3.8760, 2.0000).
MExpression tenThousandths(double v)
{
    return MExpression(MNumber::withPlaces(v, 4));
}

} // namespace

void shuffleThreeExpressions(MExpression& first, MExpression& second, MExpression& third)
{
    switch (randomInt(1, 6)) {
    case 2:
        swap(second, third);
        break;
    case 3:
        swap(first, second);
        break;
    case 4:
        // (second, third, first)
        swap(first, second);
        swap(second, third);
        break;
    case 5:
        // (third, first, second)
        swap(first, third);
        swap(second, third);
        break;
    case 6:
        swap(first, third);
        break;
    default:
        break;
    }
}

// Exact answers come from integer parameters only.
MAfterRules MExponentialEquationsOptions::applyDialogRules()
{
    const bool exactAnswers = value(G::optPrecision) == G::exact;
    if (exactAnswers) {
        setValue(G::optIntegersOnly, 1);
        updateData(false);
    }
    setControlEnabled("IDC_INTEGERS", !exactAnswers);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MExponentialEquationsGenerator)

MExponentialEquationsGenerator::MExponentialEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MExponentialEquationsOptions>(), "", "", m_nSpaceTrailing);
}

bool MExponentialEquationsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optPrecision] == exact && values[optIntegersOnly] != 1) {
        values[optIntegersOnly] = 1;
        return true;
    }
    return false;
}

qint32 MExponentialEquationsGenerator::pairHash(const MExpression& u, const MExpression& v)
{
    const uint32_t h = static_cast<uint32_t>(u.hash()) * 100u + static_cast<uint32_t>(v.hash());
    return static_cast<qint32>(h);
}

// A nonzero step value, or with factor a step factor (never 1): an integer
// from -10 to 10, or with 15 % unless integers only a one-place decimal.
MExpression MExponentialEquationsGenerator::stepValue(bool factor) const
{
    return nonzeroIntegerOrTenth(-10, 10, chance(85) || option(optIntegersOnly) == 1, factor ? 1 : 0);
}

void MExponentialEquationsGenerator::drawParameters()
{
    b = randomLogBase(option(optBase), 20);
    const int outside = option(optStepsOutside);
    const bool drawA = outside == 2 || (outside == 1 && chance(50));
    if (drawA)
        a = stepValue(true);
    if (outside == 2 || (outside == 1 && !drawA))
        e = stepValue(false);
    const int inside = option(optStepsInside);
    const bool drawC = inside == 2 || (inside == 1 && chance(50));
    if (drawC)
        c = stepValue(true);
    if (inside == 2 || (inside == 1 && !drawC))
        d = stepValue(false);
    noSolution = option(optIncludeNoSolution) == 1 && chance(9) ? 1 : 0;
    const double av = valueOf(a);
    const double ev = valueOf(e);
    int lo = 0;
    int hi = 0;
    if ((av > 0 && noSolution == 1) || (av < 0 && noSolution == 0)) {
        lo = static_cast<int>(std::floor(ev)) - 100;
        hi = static_cast<int>(std::floor(ev));
    } else {
        lo = static_cast<int>(std::ceil(ev));
        hi = lo + 100;
    }
    if (chance(85) || option(optIntegersOnly) == 1)
        f = MExpression(randomInt(lo, hi));
    else
        f = randomNumberExpression(lo, hi, kindRandomDecimal, false, 0, 0, 1);
}

MMathList MExponentialEquationsGenerator::bodyList() const
{
    MExpression exponent = c * x + d;
    apply(exponent, MExpression::opDivideOut);
    pullNumericDenominators(exponent, 0);
    MExpression left = b ^ exponent;
    if (!isConstant(a, 1))
        left = a * left;
    if (!isConstant(e, 0))
        left = left + e;
    return MMathList(MMathObject(MEquation(left, f)));
}

MExpression MExponentialEquationsGenerator::solution(const MExpression& pa, const MExpression& pb,
                                                     const MExpression& pe, const MExpression& pf,
                                                     const MExpression& pc, const MExpression& pd) const
{
    MExpression logarithm;
    makeLog(logarithm, pb, (pf - pe) / pa);
    MExpression out = (logarithm - pd) / pc;
    double value = 0;
    if (option(optPrecision) == exact)
        apply(out, MExpression::opSimplify);
    else if (evaluate(out, &value, 0, 0.0))
        out = tenThousandths(value);
    return out;
}

MMathList MExponentialEquationsGenerator::answerList()
{
    if (valueOf((f - e) / a) <= 0) {
        noSolution = 1;
        return MMathList(MMathObject(kNoSolution));
    }
    const MExpression answer = solution(a, b, e, f, c, d);
    numericAnswer = valueOf(answer);
    return MMathList(MMathObject(answer));
}

void MExponentialEquationsGenerator::buildEquation(MMathList& body, MMathList& answer, qint32 signature[3])
{
    a = MExpression(1);
    b = MExpression(0);
    e = MExpression(0);
    f = MExpression(0);
    c = MExpression(1);
    d = MExpression(0);
    numericAnswer = 0;
    noSolution = 0;
    x = randomVariable();
    drawParameters();
    body = bodyList();
    answer = answerList();
    signature[0] = pairHash(a, b);
    signature[1] = pairHash(e, f);
    signature[2] = pairHash(c, d);
}

namespace {

// Whether a choice is the key's number in another form (1 - log_9(5/72)
// beside 1 + log_9(72/5)).
bool sameNumberAsKey(const MExpQuestion& question, const MMathObject& item)
{
    const MMathList& key = question.choiceList(0);
    if (key.count() != 1 || key.itemAt(0)->kind() != MMathObject::kindExpression ||
        item.kind() != MMathObject::kindExpression)
        return false;
    double u = 0, v = 0;
    return evaluate(*key.itemAt(0)->payload<MExpression>(), &u, 0, 0.0) &&
           evaluate(*item.payload<MExpression>(), &v, 0, 0.0) &&
           std::fabs(u - v) <= 1e-9 * (1.0 + std::fabs(u));
}

} // namespace

// Solving with the other common base, or with base and argument swapped,
// and claiming there is no solution.
void MExponentialEquationsGenerator::addTypicalMistakes(int& next, MExpQuestion& question)
{
    auto offer = [&](const MMathObject& item) {
        if (next <= 4 && !sameNumberAsKey(question, item) && question.setChoice(next, item, false))
            ++next;
    };
    savedBase = b;
    if (noSolution == 1)
        return;
    if (option(optPrecision) == rounded) {
        if (b != MExpression(10))
            offer(MMathObject(solution(a, MExpression(10), e, f, c, d)));
        if (b != MExpression::constE())
            offer(MMathObject(solution(a, MExpression::constE(), e, f, c, d)));
    } else if (option(optStepsInside) == 0 && option(optStepsOutside) == 0 && !isConstant(f, 0) &&
               !isConstant(f, 1) && !isConstant(f, -1)) {
        offer(MMathObject(solution(a, absOf(f), e, absOf(b), c, d)));
    }
    if (chance(33))
        offer(MMathObject(kNoSolution));
}

// The logarithm of a permuted equation, kept defined: a zero or unit base
// falls back to the question's base, an argument 0 or 1 to a random number.
MExpression MExponentialEquationsGenerator::guardedSolution() const
{
    MExpression t = f - e;
    if (!isConstant(a, 0))
        t = t / a;
    t = absOf(t);
    apply(t, MExpression::opSimplify);
    if (t == MExpression::constZero() || t == MExpression::constOne())
        t = MExpression(randomInt(2, 50));
    MExpression logarithm;
    if (b == MExpression::constZero() || b == MExpression::constOne())
        makeLog(logarithm, savedBase, t);
    else
        makeLog(logarithm, absOf(b), t);
    MExpression out = logarithm - d;
    if (!isConstant(c, 0))
        out = out / c;
    apply(out, MExpression::opSimplify);
    return out;
}

MMathList MExponentialEquationsGenerator::otherWrongAnswer()
{
    if (option(optPrecision) == rounded) {
        const double v = randomNearSpread(numericAnswer, 0.01, 0.0001, 0.2, -999, 999, -999, 4);
        return MMathList(MMathObject(tenThousandths(v)));
    }
    shuffleThreeExpressions(a, b, e);
    shuffleThreeExpressions(c, d, a);
    shuffleThreeExpressions(a, b, f);
    return MMathList(MMathObject(guardedSolution()));
}

void MExponentialEquationsGenerator::setTexts(MExpQuestion& question)
{
    const int precision = option(optPrecision);
    question.setPrompt(solvePrompt(precision));
    directions = solveDirections(precision);
    description.format("%i-Step Exponential Equations Requiring %sLogs",
                       option(optStepsInside) + option(optStepsOutside) + 1, logBaseWord(option(optBase)));
}

MQuestion* MExponentialEquationsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 hashes[3] = {0, 0, 0};
    buildEquation(body, answer, hashes);
    const qint32 signature[6] = {hashes[0], hashes[1], hashes[2], 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int next = 1;
    addTypicalMistakes(next, *question);
    // A permutation can leave a logarithm to the base 1 (|-1|), which has no
    // value; such a choice is drawn again.
    const bool filled = placeWrongChoices(*this, next, [&](int choice) {
        const MMathList candidate = otherWrongAnswer();
        return !candidate.hasInvalidExpression() && candidate.count() == 1 &&
               !sameNumberAsKey(*question, *candidate.itemAt(0)) &&
               question->setChoiceList(choice, candidate, false);
    });
    if (!filled)
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
