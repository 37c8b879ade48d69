#include "Topics/AlgebraBasics/MAbsValueEquations.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MAbsValueInequalities.h"
#include "ui_MAbsValueEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MAbsValueEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},      {"size of numbers", 7, 0, 12},       {"number format", 0, 0, 2},
    {"operations inside", 1, 0, 2},  {"operations outside", 0, 0, 2},     {"special cases", 0, 0, 1},
    {"10 - x as one step", 0, 0, 1}, {"division as first step", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_ZERO", G::optOperationsInside},
    {MControl::radioGroup, "IDC_ZEROOUT", G::optOperationsOutside},
    {MControl::checkBox, "IDC_IDENTITYNOSOLUTION", G::optSpecialCases},
    {MControl::checkBox, "IDC_SUBVAR2", G::optTenMinusX},
    {MControl::checkBox, "IDC_BIGDIV", G::optDivisionFirst},
    {MControl::quantity, nullptr, -1},
};

// Presets of options 1 to 7; the question type is never touched.
const int kPresets[3][7] = {
    {3, 0, 1, 0, 0, 0, 0},
    {7, 0, 2, 0, 1, 0, 1},
    {7, 0, 2, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kBounds[13] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 60};
// Draws of a right side before the whole build starts again.
constexpr int kRightSideDraws = 100;

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

int placeLimit()
{
    return chanceNot(95) ? 3 : 2;
}

} // namespace

MAfterRules MAbsValueEquationsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optNumberSize))));
    const int inside = value(G::optOperationsInside);
    const int outside = value(G::optOperationsOutside);
    setControlEnabled("IDC_SUBVAR2", inside == 1 || outside == 1);
    setControlEnabled("IDC_BIGDIV", inside > 0 && outside == 1);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MAbsValueEquationsGenerator)

MAbsValueEquationsGenerator::MAbsValueEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MAbsValueEquationsOptions>(), "Solve each equation.",
                 "Solving Absolute Value Equations", 480);
}

int MAbsValueEquationsGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 12 ? kBounds[position] : 13;
}

int MAbsValueEquationsGenerator::numberSizeBound(const MGenerator* generator)
{
    return boundOfPosition(currentClassicOption(generator, 1, -1));
}

bool MAbsValueEquationsGenerator::buildEquation(const MExpression& x, MEquation& q, MEquation& n,
                                                int signature[6]) const
{
    const MAbsoluteValueOptions o = {numberSizeBound(this),       option(optNumberFormat),
                                     option(optOperationsInside), option(optOperationsOutside),
                                     option(optTenMinusX) == 1,   option(optDivisionFirst) == 1};
    return buildOnAbsoluteValueSide(x, o, maxRedraws, *this, signature, [&](const MAbsoluteValueSide& side) {
        const bool special = option(optSpecialCases) == 1 && chance(20);
        MExpression c;
        bool found = false;
        if (special && chance(33)) {
            // One solution: the right side is the vertex value O(0).
            c = side.outer;
            substitute(c, side.placeholder, MExpression(0), false);
            apply(c, MExpression::opSimplify);
            found = true;
        } else {
            found = drawAbsoluteValueRightSide(side, o, special, kRightSideDraws - 1, *this, c);
        }
        if (!found)
            return false;
        signature[4] = static_cast<int>(valueOf(c) * 1000);
        q = MEquation(side.side, c);
        n = MEquation(side.withoutBars(), c);
        return true;
    });
}

MQuestion* MAbsValueEquationsGenerator::generateQuestion()
{
    const MExpression x = randomVariable();
    const bool decimals = option(optNumberFormat) == 2;
    const int limit = placeLimit();
    MEquation q;
    MEquation n;
    MSolutionSet solutions;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    bool built = false;
    for (int tries = 0; tries < maxRedraws && !built && !stopRequested(); ++tries) {
        if (!buildEquation(x, q, n, signature))
            return nullptr;
        if (decimals && q.maxDecimalPlaces() > limit)
            continue;
        solutions.clear();
        if (!q.solve(&solutions, nullptr, 1))
            continue;
        built = !decimals || solutions.maxDecimalPlaces() <= limit;
    }
    if (!built)
        return nullptr;
    auto question = startQuestion(kindCode, signature, "Solve: ");
    question->setQuestion(MMathList(MMathObject(q)));
    question->setChoice(0, MMathObject(solutions), true);

    // The wrong choices overwrite the working equations and signature; the
    // question keeps what it was given above.
    int scratch[6] = {0, 0, 0, 0, 0, 0};
    for (int place = 1; place < 5; ++place) {
        bool taken = false;
        for (int tries = 0; tries < maxRedraws && !taken; ++tries) {
            if (stopRequested())
                return nullptr;
            MEquation candidate;
            if (randomInt(0, 2) == 0) {
                candidate = n;
            } else {
                if (!buildEquation(x, q, n, scratch))
                    return nullptr;
                candidate = q;
            }
            MSolutionSet set;
            if (!candidate.solve(&set, nullptr, 1))
                continue;
            if (decimals && set.maxDecimalPlaces() > placeLimit())
                continue;
            taken = question->setChoice(place, MMathObject(set), false);
        }
        if (!taken)
            return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
