#include "Topics/Quadratics/MSolveQuadCompleteSquare.h"

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Topics/Quadratics/MSolutionSetChoices.h"
#include "ui_MSolveQuadCompleteSquareOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MSolveQuadCompleteSquareGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},   {"leading coefficient", 0, 0, 2}, {"irrational answers as", 0, 0, 1},
    {"quadratic on left", 1, 0, 1}, {"imaginary", 0, 0, 1},           {"fractions required", 0, 0, 1},
    {"equation form", 1, 0, 3},     {"number size", 3, 0, 8},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_LEADCOEF1", G::optLeadingCoefficient},
    {MControl::radioGroup, "IDC_EXACT", G::optDecimals},
    {MControl::checkBox, "IDC_QUADRATICONLEFT", G::optQuadraticOnLeft},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optImaginary},
    {MControl::radioGroup, "IDC_FRACTIONS", G::optFractionsRequired},
    {MControl::radioGroup, "IDC_RIGHTZERO", G::optEquationForm},
    {MControl::slider, "numRange", G::optNumberSize},
};

// Every option after the question type, in field order.
const qint32 kPresets[3][7] = {
    {0, 1, 1, 0, 0, 0, 2},
    {2, 0, 1, 1, 0, 1, 3},
    {2, 0, 0, 1, 1, 3, 4},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[9] = {3, 5, 8, 10, 12, 14, 20, 50, 100};

// The tries for c before the whole equation is drawn again.
constexpr int kConstantTries = 400;

} // namespace

MAfterRules MSolveQuadCompleteSquareOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::numberSizeBound(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSolveQuadCompleteSquareGenerator)

MSolveQuadCompleteSquareGenerator::MSolveQuadCompleteSquareGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSolveQuadCompleteSquareOptions>(),
                 "Solve each equation by completing the square.",
                 "Solving Quadratic Equations by Completing the Square", 800);
}

int MSolveQuadCompleteSquareGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 8 ? kBounds[position] : 13;
}

// b a multiple of 2a when no fractions are wanted, else not one.
bool MSolveQuadCompleteSquareGenerator::drawLinear(int a, int n, int& b) const
{
    const bool fractions = option(optFractionsRequired) == 1;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        b = fractions ? randomInt(-2 * n, 2 * n, true) : 2 * randomInt(-n, n, true);
        if ((b % (2 * a) == 0) != fractions)
            return true;
    }
    return false;
}

// c for imaginary, two rational or two irrational solutions; false when
// no c of the range was found (an imaginary aim may have none).
bool MSolveQuadCompleteSquareGenerator::drawConstant(int a, int b, int n, int& c) const
{
    const long long b2 = 1LL * b * b;
    const bool imaginary = option(optImaginary) != 0 && chance(50);
    if (imaginary && b2 >= 4LL * a * n * n)
        return false;
    const bool rational = !imaginary && chance(60);
    for (int tries = 0; tries < kConstantTries; ++tries) {
        c = randomInt(-n * n, n * n, true);
        const long long d = b2 - 4LL * a * c;
        if (imaginary ? d < 0 : (d > 0 && isPerfectSquare(static_cast<int>(d)) == rational))
            return true;
    }
    return false;
}

bool MSolveQuadCompleteSquareGenerator::drawQuadratic(Quadratic& out) const
{
    const int n = numberSizeBound(option(optNumberSize));
    const int leading = option(optLeadingCoefficient);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (stopRequested())
            return false;
        out.x = randomVariable();
        out.a = leading == 1 || (leading == 2 && chance(50)) ? randomInt(2, n) : 1;
        if (!drawLinear(out.a, n, out.b) || !drawConstant(out.a, out.b, n, out.c))
            continue;
        out.polynomial = MExpression(out.a) * out.x * out.x + MExpression(out.b) * out.x + MExpression(out.c);
        apply(out.polynomial, MExpression::opSimplify);
        return true;
    }
    return false;
}

// The typical mistakes: b not halved, a left out, signs of c or of b and c;
// the other recipes take another equation, whose coefficients later
// attempts alter in turn.
bool MSolveQuadCompleteSquareGenerator::wrongChoice(Quadratic& e, MSolutionSet& out) const
{
    const int r = randomInt(0, 8);
    int a = e.a, b = e.b, c = e.c;
    if (r == 0) {
        b = 2 * e.b;
    } else if (r == 1) {
        a = 1;
    } else if (r == 3 || r == 4) {
        c = -e.c;
        b = r == 4 ? -e.b : e.b;
    } else {
        if (!drawQuadratic(e))
            return false;
        a = e.a;
        b = e.b;
        c = e.c;
    }
    if (1LL * b * b - 4LL * a * c < 0 && option(optImaginary) == 0)
        return false;
    out = formulaSolutionSet(MExpression(a), MExpression(b), MExpression(c), option(optDecimals) == 1);
    return true;
}

MQuestion* MSolveQuadCompleteSquareGenerator::generateQuestion()
{
    Quadratic e;
    if (!drawQuadratic(e))
        return nullptr;
    MExpression left = e.polynomial;
    MExpression right(0);
    disguiseEquationSides(left, right, e.x, MExpression(e.a), MExpression(e.b), MExpression(e.c),
                          option(optEquationForm), numberSizeBound(option(optNumberSize)),
                          option(optQuadraticOnLeft) != 0);
    const MSolutionSet answer =
        formulaSolutionSet(MExpression(e.a), MExpression(e.b), MExpression(e.c), option(optDecimals) == 1);
    const qint32 signature[6] = {e.a, e.b, e.c, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "Solve by completing the square: ");
    description = option(optFractionsRequired) == 1
                      ? "Solving Equations by Completing the Square (Fractions required)"
                      : "Solving Equations by Completing the Square (No Fractions)";
    if (!fillSolutionSetQuestion(*question, MEquation(left, right), answer, *this, maxRedraws,
                                 [&](MSolutionSet& set) { return wrongChoice(e, set); }))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}
