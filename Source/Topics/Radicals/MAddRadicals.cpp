#include "Topics/Radicals/MAddRadicals.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/Radicals/MSimplifyRadical.h"
#include "ui_MAddRadicalsOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MAddRadicalsGenerator;

// The radicand is a perfect power whose exponent divides the index, so the
// root has a smaller index (the sixth root of 8 is the square root of 2): the
// engine leaves such a root as it stands, and like radicals would stay apart.
bool rootReduces(int radicand, int index)
{
    for (int p = 2; p <= index; ++p) {
        if (index % p == 0 && isPerfectPower(radicand, p))
            return true;
    }
    return false;
}

// Schemas 0 and 1 store the first five fields; their sums were square roots
// of one index.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},
    {"size of numbers", 4, 0, 10, 0},
    {"complexity", G::threeRadicals, 0, 2, 0},
    {"coefficients", 1, 0, 1, 0},
    {"like terms", 0, 0, 1, 0},
    {"radical type", 0, 0, 2, 2, 0},
    {"mix roots", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumRange},
    {MControl::radioGroup, "IDC_2", G::optComplexity},
    {MControl::checkBox, "IDC_HAVECOEF", G::optHaveCoefficients},
    {MControl::checkBox, "IDC_LIKETERMS", G::optLikeTerms},
    {MControl::radioGroup, "IDC_SQAURE", G::optRadicalType},
    {MControl::checkBox, "IDC_MIX", G::optMixRoots},
};

// numRange, complexity, haveCoefficients, likeTerms, radicalType, mixRoots
const int kPresets[3][6] = {{6, 0, 1, 1, 0, 0}, {4, 1, 1, 0, 2, 0}, {5, 2, 1, 0, 1, 1}};

const MOptionTable kTable = {kFields,
                             G::optionCount,
                             nullptr,
                             kBindings,
                             countOf(kBindings),
                             MOptionPresets(kPresets, G::optNumRange),
                             2,
                             0};

// A radicand that is no perfect power of the index; 2 never is.
constexpr int kRadicandDraws = 200;

} // namespace

MAfterRules MAddRadicalsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MSimplifyRadicalGenerator::boundOfPosition(value(G::optNumRange))));
    // Square roots alone have no index to mix.
    allowCheckBox("IDC_MIX", G::optMixRoots, value(G::optRadicalType) != 0);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MAddRadicalsGenerator)

MAddRadicalsGenerator::MAddRadicalsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MAddRadicalsOptions>(), "Simplify.", "Adding and Subtracting Radicals",
                 m_nSpaceTrailing + 200);
}

int MAddRadicalsGenerator::numberSizeBound() const
{
    return MSimplifyRadicalGenerator::boundOfPosition(option(optNumRange));
}

int MAddRadicalsGenerator::pickRootIndex() const
{
    const int type = option(optRadicalType);
    if (type == 0)
        return 2;
    if (type == 2 && chance(65))
        return 2;
    return 3 + pickOfFive(55, 25, 10, 5, 5);
}

MExpression& MAddRadicalsGenerator::term(int place)
{
    switch (place) {
    case 1:
        return term1;
    case 2:
        return term2;
    case 3:
        return term3;
    default:
        return term4;
    }
}

int MAddRadicalsGenerator::drawRadicand(int bound) const
{
    for (int n = 0; n < kRadicandDraws; ++n) {
        const int radicand = randomInt(2, bound);
        if (!rootReduces(radicand, rootIndex))
            return radicand;
    }
    return 2;
}

void MAddRadicalsGenerator::buildSum(MExpression& problem, MExpression& answer, qint32 ints[6])
{
    const int c = numberSizeBound();
    const int h = c / 2;
    rootIndex = pickRootIndex();
    const int q = drawRadicand(c);
    const int r = drawRadicand(c);
    const int s = drawRadicand(c);
    int factors[4] = {q, q, r, s};
    int reports[4][2] = {};
    for (int k = 0; k < 4; ++k) {
        const bool fixedPart = option(optLikeTerms) == 1 || chance(40);
        if (k > 0 && option(optMixRoots) == 1 && chance(20))
            rootIndex = pickRootIndex();
        // A radicand drawn for another index may reduce under this one.
        if (rootReduces(factors[k], rootIndex))
            factors[k] = drawRadicand(c);
        const bool negatives = chance(40);
        term(k + 1) =
            randomRootRadicalNumber(reports[k][0], reports[k][1], rootIndex, negatives, 0,
                                    option(optHaveCoefficients) == 1, h, 0, fixedPart ? 1 : 0, factors[k]);
    }
    // Two radicals change places with their reported ints.
    auto exchange = [&](int a, int b) {
        std::swap(term(a), term(b));
        std::swap(reports[a - 1], reports[b - 1]);
    };
    const int complexity = option(optComplexity);
    if (complexity == threeRadicals && chance(66)) {
        if (chance(50))
            exchange(1, 3);
        else
            exchange(2, 3);
    } else if (complexity == fourRadicals && chance(75)) {
        if (chance(33))
            exchange(2, 4);
        else if (chance(50))
            exchange(2, 3);
        else
            exchange(1, 4);
    }
    problem = term1 + term2;
    if (complexity >= threeRadicals)
        problem = problem + term3;
    if (complexity == fourRadicals)
        problem = problem + term4;
    const int used = complexity == twoRadicals ? 2 : 3;
    for (int k = 0; k < used; ++k) {
        ints[2 * k] = reports[k][0];
        ints[2 * k + 1] = reports[k][1];
    }
    answer = problem;
    apply(answer, MExpression::opSimplify);
}

MQuestion* MAddRadicalsGenerator::generateQuestion()
{
    MExpression problem;
    MExpression answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildSum(problem, answer, signature);
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    question->setQuestion(MMathList(MMathObject(problem)));
    question->setChoice(0, MMathObject(answer), true);
    for (int k = 1; k <= 4; ++k)
        apply(term(k), MExpression::opSimplify);

    // A refused candidate keeps growing until it differs from every choice.
    MExpression candidate = answer;
    const int terms = option(optComplexity) + 2;
    int attempt = 0;
    for (int place = 1; place < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        MExpression added = term(randomInt(1, terms));
        if (chance(50))
            added = added * MExpression(-1);
        candidate += added;
        apply(candidate, MExpression::opSimplify);
        if (question->setChoice(place, MMathObject(candidate), false))
            ++place;
    }
    finishQuestion(*question, true);
    return question.release();
}
