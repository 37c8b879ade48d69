#include "Topics/ExponentsAndLogarithms/MLogEquationsSimple.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "Topics/Radicals/MRadicalAnswers.h"
#include "ui_MLogEquationsSimpleOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MLogEquationsSimpleGenerator;

// The dialog's constructor once set base 2, precision 0, complexity 1 and
// integers only 0; the frame fills the dialog from the generator before it
// opens, so these defaults are the ones the user sees.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"base", logBaseAny, 0, 3},
    {"precision", G::exact, 0, 1},
    {"complexity", G::linearLogLog, 0, 2},
    {"steps inside the logarithm", 1, 0, 2},
    {"steps outside the logarithm", 1, 0, 2},
    {"include extraneous solutions", 1, 0, 1},
    {"only integers", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_0_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_ROUND", G::optPrecision},
    {MControl::radioGroup, "IDC_LOGLOG", G::optComplexity},
    {MControl::radioGroup, "IDC_ZEROIN", G::optStepsInside},
    {MControl::radioGroup, "IDC_ZEROOUT", G::optStepsOutside},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optExtraneous},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegersOnly},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optBase, logBase10},
                              {G::optPrecision, G::exact},
                              {G::optComplexity, G::linearLogLog},
                              {G::optExtraneous, 0},
                              {G::optIntegersOnly, 1}};
const MPresetValue kMedium[] = {{G::optBase, logBaseAny},         {G::optPrecision, G::exact},
                                {G::optComplexity, G::multiStep}, {G::optStepsInside, 1},
                                {G::optStepsOutside, 1},          {G::optExtraneous, 1},
                                {G::optIntegersOnly, 1}};
const MPresetValue kHard[] = {{G::optBase, logBaseAny},
                              {G::optPrecision, G::exact},
                              {G::optComplexity, G::quadraticLogLog},
                              {G::optExtraneous, 1},
                              {G::optIntegersOnly, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char* const kStepControls[] = {"IDC_ZEROIN", "IDC_ONEIN",  "IDC_TWOIN",    "IDC_ZEROOUT",
                                     "IDC_ONEOUT", "IDC_TWOOUT", "IDC_INSTATIC", "IDC_OUTSTATIC"};

constexpr int kMultipleChoiceSpacing = 400;

// Whether the expression has a positive value at x.
bool positiveAt(const MExpression& e, double x, char letter)
{
    double v = 0;
    return evaluateAt(e, x, &v, letter) && v > 0;
}

} // namespace

// Its extraneous 1 is cleared again by the rules, which allow no
// extraneous solutions in multi-step problems.
MAfterRules MLogEquationsSimpleOptions::applyDialogRules()
{
    G::applyRules(values);
    updateData(false);
    const int complexity = value(G::optComplexity);
    setControlEnabled("IDC_INTEGERS", value(G::optPrecision) != G::exact && complexity != G::quadraticLogLog);
    for (const char* name : kStepControls)
        setControlEnabled(name, complexity == G::multiStep);
    setControlEnabled("IDC_NOSOLUTION", complexity != G::multiStep);
    for (const char* name : {"IDC_ROUND", "IDC_EXACT2", "groupBox_Precision"})
        setControlEnabled(name, complexity != G::quadraticLogLog);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLogEquationsSimpleGenerator)

MLogEquationsSimpleGenerator::MLogEquationsSimpleGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLogEquationsSimpleOptions>(), "", "", m_nSpaceTrailing);
}

// Exact answers and quadratic arguments use integers only; multi-step
// problems have no extraneous solutions; quadratic arguments are exact.
bool MLogEquationsSimpleGenerator::applyRules(std::vector<qint32>& values)
{
    const std::vector<qint32> before = values;
    const qint32 complexity = values[optComplexity];
    if (values[optPrecision] == exact || complexity == quadraticLogLog)
        values[optIntegersOnly] = 1;
    if (complexity == multiStep)
        values[optExtraneous] = 0;
    if (complexity == quadraticLogLog)
        values[optPrecision] = exact;
    return values != before;
}

// The dialog's rules, except that an extraneous flag stored with multi-step
// problems stays: the Medium preset stores it so, and multi-step problems
// never draw extraneous solutions whatever it says.
bool MLogEquationsSimpleGenerator::repairOptions(std::vector<qint32>& values) const
{
    const std::vector<qint32> before = values;
    applyRules(values);
    values[optExtraneous] = before[optExtraneous];
    return values != before;
}

// A nonzero integer of [lo, hi] half the time or with integers only, else a
// nonzero tenth; avoid (not 0) is never drawn.
MExpression MLogEquationsSimpleGenerator::numberIn(int lo, int hi, int avoid) const
{
    return nonzeroIntegerOrTenth(lo, hi, chance(50) || option(optIntegersOnly) == 1, avoid);
}

MExpression MLogEquationsSimpleGenerator::makeLinearArgument(bool rightSide) const
{
    MExpression argument;
    if (chance(25)) {
        if (rightSide && chance(20))
            argument = numberIn(1, 30);
        else
            argument = numberIn(-5, 5) * variable;
    } else {
        const MExpression a = numberIn(-5, 5);
        argument = a * variable + numberIn(-10, 10);
    }
    apply(argument, MExpression::opSimplify);
    if (chance(60))
        orderSumTerms(argument);
    return argument;
}

// The solutions of the arguments set equal, checked for the kind of
// question drawn: some extraneous solution with the flag, none without, and
// integers unless others were allowed.
bool MLogEquationsSimpleGenerator::linearDrawAccepted(const MExpression& leftArgument,
                                                      const MExpression& rightArgument, bool nonIntegers)
{
    answer.clear();
    MEquation(leftArgument, rightArgument).solve(&answer);
    if (answer.isAllReals() || answer.state() != MSolutionSet::stateList || answer.isEmpty())
        return false;
    const char letter = soleVariable(variable);
    bool someExtraneous = false;
    for (int i = 0; i < answer.count(); ++i) {
        double v = 0;
        if (!evaluate(*answer.solutionAt(i), &v, 0, 0.0) || !positiveAt(leftArgument, v, letter) ||
            !positiveAt(rightArgument, v, letter))
            someExtraneous = true;
    }
    if (someExtraneous != extraneousFlag)
        return false;
    return nonIntegers || answer.allIntegers();
}

bool MLogEquationsSimpleGenerator::buildLinearLogEquation()
{
    const bool nonIntegers = chance(20);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        left = makeLinearArgument(false);
        right = makeLinearArgument(true);
        if (!linearDrawAccepted(left, right, nonIntegers))
            continue;
        wrapInLogarithms();
        MExpression first;
        answer.solution(0, first);
        getIntegerValue(first, &r1);
        if (extraneousFlag)
            answer.clear();
        return true;
    }
    return false;
}

// One draw of the two roots and the form; true when its valid roots suit the
// question's extraneous flag.
bool MLogEquationsSimpleGenerator::quadraticDraw(bool acceptNoRoot)
{
    answer.clear();
    r1 = randomInt(-10, 10);
    r2 = randomInt(-10, 10);
    const MExpression& x = variable;
    const MExpression Q = simplified(x * x);
    const MExpression P = simplified(MExpression(-(r1 + r2)) * x);
    const MExpression K = simplified(MExpression(r1 * r2));
    left = Q + P + K;
    const MExpression k(randomInt(-3, 3, true));
    switch (randomInt(1, 3)) {
    case 1:
        left = left - K - k * x * x;
        right = K.negated() - k * x * x;
        break;
    case 2:
        left = left - K - k * x;
        right = K.negated() - k * x;
        break;
    default:
        left = left - P - k;
        right = P.negated() - k;
        break;
    }
    apply(left, MExpression::opSimplify);
    apply(right, MExpression::opSimplify);
    const char letter = soleVariable(x);
    int valid = 0;
    for (int root : {r1, r2}) {
        if (positiveAt(left, root, letter) && positiveAt(right, root, letter)) {
            answer.addSolution(MExpression(root));
            ++valid;
        }
    }
    if (!extraneousFlag)
        return answer.count() == 2;
    return valid == 1 || (valid == 0 && acceptNoRoot);
}

bool MLogEquationsSimpleGenerator::buildQuadraticLogEquation()
{
    const bool acceptNoRoot = chance(40);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        if (quadraticDraw(acceptNoRoot)) {
            wrapInLogarithms();
            return true;
        }
    }
    return false;
}

void MLogEquationsSimpleGenerator::buildMultiStepLogEquation()
{
    A = MExpression(1);
    B = MExpression(0);
    C = MExpression(1);
    D = MExpression(0);
    if (option(optBase) == logBaseAny)
        base = MExpression(randomInt(2, 12));
    const int outside = option(optStepsOutside);
    const bool drawA = outside == 2 || (outside == 1 && chance(50));
    if (drawA)
        A = numberIn(-10, 10, 1);
    if (outside == 2 || (outside == 1 && !drawA))
        B = numberIn(-10, 10);
    const int inside = option(optStepsInside);
    const bool drawC = inside == 2 || (inside == 1 && chance(50));
    if (drawC)
        C = numberIn(-10, 10, 1);
    if (inside == 2 || (inside == 1 && !drawC))
        D = numberIn(-10, 10);
    const MExpression L = chance(50) || option(optIntegersOnly) == 1
                              ? MExpression(randomInt(-2, 4))
                              : randomNumberExpression(-2, 4, kindRandomDecimal, true, 0, 0, 1);
    R = simplified(A * L + B);
    // Built on the letter x and given e afterwards, a natural base keeps the
    // exact form e^L instead of a value.
    const bool keepE = base == MExpression::constE() && option(optPrecision) == exact;
    MExpression solution = ((keepE ? MExpression("x") : base) ^ ((R - B) / A)) - D;
    solution = solution / C;
    // A rounded answer is the value itself: a power with a decimal exponent
    // (10^1.9) has no exact form for the engine to simplify to.
    double value = 0.0;
    if (option(optPrecision) == rounded && evaluate(solution, &value, 0, 0.0))
        solution = MExpression(value);
    else
        apply(solution, MExpression::opSimplify);
    if (keepE)
        substitute(solution, 'x', MExpression::constE(), true);
    answer.addSolution(solution);
    MExpression argument = simplified(C * variable + D);
    if (chance(60))
        orderSumTerms(argument);
    left = logarithmOf(base, argument);
    if (A != MExpression::constOne())
        left = A * left;
    if (B != MExpression::constZero())
        left = chance(50) ? left + B : B + left;
    right = R;
}

void MLogEquationsSimpleGenerator::wrapInLogarithms()
{
    if (chance(50))
        swap(left, right);
    left = logarithmOf(base, left);
    right = logarithmOf(base, right);
}

bool MLogEquationsSimpleGenerator::buildEquation()
{
    answer.clear();
    variable = randomVariable();
    base = randomLogBase(option(optBase), 20);
    const int complexity = option(optComplexity);
    extraneousFlag = false;
    if (option(optExtraneous) == 1 && complexity == linearLogLog)
        extraneousFlag = chance(15);
    else if (option(optExtraneous) == 1 && complexity == quadraticLogLog)
        extraneousFlag = chance(35);
    bool built = true;
    if (complexity == linearLogLog)
        built = buildLinearLogEquation();
    else if (complexity == quadraticLogLog)
        built = buildQuadraticLogEquation();
    else
        buildMultiStepLogEquation();
    if (built && option(optPrecision) == rounded)
        answer.roundSolutions(10000);
    return built;
}

void MLogEquationsSimpleGenerator::setDirectionsAndTitle(MExpQuestion& question)
{
    const int precision = option(optPrecision);
    question.setPrompt(solvePrompt(precision));
    directions = solveDirections(precision);
    if (option(optComplexity) == linearLogLog)
        description = "Linear Log = Log Equations";
    else if (option(optComplexity) == quadraticLogLog)
        description = "Quadratic Log = Log Equations";
    else
        description.format("%i-Step %sLog Equations", option(optStepsInside) + option(optStepsOutside) + 1,
                           logBaseWord(option(optBase)));
}

int MLogEquationsSimpleGenerator::addSpecialWrongAnswers(MExpQuestion& question)
{
    int next = 1;
    auto offer = [&](const MSolutionSet& set) {
        if (next <= 4 && !sameSolutionValues(set, answer) &&
            question.setChoiceList(next, MMathList(MMathObject(set)), false))
            ++next;
    };
    if (option(optExtraneous) == 1 && chance(20) && !answer.isEmpty())
        offer(MSolutionSet());
    if (option(optComplexity) == quadraticLogLog) {
        MSolutionSet first, second, both;
        first.addSolution(MExpression(r1));
        second.addSolution(MExpression(r2));
        both.addSolution(MExpression(r1));
        both.addSolution(MExpression(r2));
        for (const MSolutionSet* set : {&first, &second, &both}) {
            if (chance(70))
                offer(*set);
        }
    }
    pool = answer;
    for (int tries = 0; pool.count() < 4 && tries < maxRedraws; ++tries)
        pool.addSolution(MExpression(randomInt(-10, 10)));
    return next;
}

MSolutionSet MLogEquationsSimpleGenerator::makeWrongAnswer()
{
    MSolutionSet wrong;
    switch (option(optComplexity)) {
    case linearLogLog:
        if (chance(75))
            wrong.addSolution(MExpression(randomInt(-15, 15)));
        else
            wrong.addSolution(
                simplified(MExpression(randomInt(-20, 20, true)) / MExpression(randomInt(-20, 20, true))));
        break;
    case quadraticLogLog: {
        int positions[4] = {0, 1, 2, 3};
        shuffleInts(positions, 4);
        wrong.addSolution(*pool.solutionAt(positions[0] < pool.count() ? positions[0] : 0));
        if (chance(68) && positions[1] < pool.count())
            wrong.addSolution(*pool.solutionAt(positions[1]));
        break;
    }
    default:
        answer.clear();
        buildMultiStepLogEquation();
        wrong = answer;
        break;
    }
    if (option(optPrecision) == rounded)
        wrong.roundSolutions(10000);
    return wrong;
}

MQuestion* MLogEquationsSimpleGenerator::generateQuestion()
{
    if (!buildEquation())
        return nullptr;
    const MMathList body(MMathObject(MEquation(left, right)));
    const int count = answer.count();
    const qint32 signature[6] = {left.hash(), right.hash(), answer.state() * 100 + count, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setDirectionsAndTitle(*question);
    question->setQuestion(body);
    question->setChoiceList(0, MMathList(MMathObject(answer)), true);
    const MSolutionSet key = answer;
    const bool filled = placeWrongChoices(*this, addSpecialWrongAnswers(*question), [&](int choice) {
        const MSolutionSet wrong = makeWrongAnswer();
        return !sameSolutionValues(wrong, key) &&
               question->setChoiceList(choice, MMathList(MMathObject(wrong)), false);
    });
    if (!filled)
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = kMultipleChoiceSpacing;
    finishQuestion(*question, true);
    return question.release();
}
