#include "Topics/Quadratics/MSolveQuadFactor.h"

#include <cstdlib>
#include <numeric>

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Quadratics/MSolutionSetChoices.h"
#include "ui_MSolveQuadFactorOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MSolveQuadFactorGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},   {"common factor", 0, 0, 2},  {"no linear term", 1, 0, 1},
    {"quadratic on left", 1, 0, 1}, {"factoring kind", 1, 0, 2}, {"equation form", 2, 0, 3},
    {"number size", 2, 0, 8},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::checkBox, "IDC_NOLINEARTERM", G::optNoLinearTerm},
    {MControl::checkBox, "IDC_QUADRATICONLEFT", G::optQuadraticOnLeft},
    {MControl::radioGroup, "IDC_FACTORED", G::optFactoringKind},
    {MControl::radioGroup, "IDC_RIGHTZERO", G::optEquationForm},
    {MControl::slider, "numRange", G::optNumberSize},
};

const int kPresetOptions[6] = {G::optNumberSize,      G::optCommonFactor,  G::optNoLinearTerm,
                               G::optQuadraticOnLeft, G::optFactoringKind, G::optEquationForm};
const qint32 kPresets[3][6] = {
    {1, 0, 1, 1, 0, 0},
    {2, 1, 1, 1, 1, 2},
    {2, 1, 0, 0, 2, 3},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

// The root of p x + q written as a reduced fraction; sign flips the sign.
MExpression rootOf(int p, int q, int sign)
{
    return simplified(MExpression(-sign * q) / MExpression(p));
}

MSolutionSet twoValues(const MExpression& first, const MExpression& second)
{
    MSolutionSet set;
    set.addSolution(first);
    set.addSolution(second);
    return set;
}

bool primitive(int p, int q)
{
    return std::gcd(std::abs(p), std::abs(q)) <= 1;
}

} // namespace

MSolveQuadFactorOptions::MSolveQuadFactorOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSolveQuadFactorOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 8);
    finishSetUp();
}

MSolveQuadFactorOptions::~MSolveQuadFactorOptions() = default;

// An already factored left side is always set equal to zero. The range label
// follows the topic's own size slider.
MAfterRules MSolveQuadFactorOptions::applyDialogRules()
{
    const bool factored = value(G::optFactoringKind) == 0;
    QAbstractButton* forms[4] = {ui->IDC_RIGHTZERO, ui->IDC_RIGHTNUM, ui->IDC_TERMSMOVED,
                                 ui->IDC_DUPLICATETERMS};
    if (factored) {
        setValue(G::optEquationForm, 0);
        ui->IDC_RIGHTZERO->setChecked(true);
    }
    for (QAbstractButton* form : forms)
        form->setEnabled(!factored);
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MDistributivePropGenerator::boundOfPosition(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSolveQuadFactorGenerator)

MSolveQuadFactorGenerator::MSolveQuadFactorGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSolveQuadFactorOptions>(), "Solve each equation by factoring.",
                 "Solving Quadratic Equations By Factoring", 800);
}

int MSolveQuadFactorGenerator::numberBound() const
{
    return MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
}

// One draw of the two factors by the factoring kind (step 1 of the recipe).
void MSolveQuadFactorGenerator::drawFactors(Quadratic& out, int bound) const
{
    const bool bareAllowed = option(optNoLinearTerm) != 0;
    out.q1 = randomInt(-bound, bound, true);
    out.q2 = randomInt(-bound, bound, true);
    out.p1 = 1;
    out.p2 = 1;
    switch (option(optFactoringKind)) {
    case 0:
        if (chance(50))
            out.p1 = randomInt(1, bound);
        if (bareAllowed && chance(10))
            out.q2 = 0;
        else if (chance(44))
            out.p2 = randomInt(1, bound);
        break;
    case 1:
        if (bareAllowed && chance(15))
            out.q2 = 0;
        break;
    default:
        if (chance(50)) {
            out.p1 = randomPrime(bound);
        } else if (chance(50)) {
            out.p1 = randomPrime(bound);
            out.p2 = randomPrime(bound);
        } else {
            for (int tries = 0; tries < maxRedraws && out.p1 == 1; ++tries) {
                out.p1 = randomInt(1, bound);
                out.q1 = randomInt(-bound, bound, true);
            }
            if (out.p1 == 1)
                out.p1 = 2;
        }
        if (bareAllowed && chance(8)) {
            out.p2 = 1;
            out.q2 = 0;
        }
        break;
    }
}

bool MSolveQuadFactorGenerator::makeFactoredQuadratic(const MExpression& x, Quadratic& out) const
{
    const int bound = numberBound();
    const bool squaresAllowed = option(optNoLinearTerm) != 0;
    bool drawn = false;
    for (int tries = 0; tries < maxRedraws && !drawn; ++tries) {
        drawFactors(out, bound);
        const bool difference = out.p1 == out.p2 && out.q1 == -out.q2;
        drawn = primitive(out.p1, out.q1) && primitive(out.p2, out.q2) && (squaresAllowed || !difference);
    }
    if (!drawn)
        return false;
    const int common = option(optCommonFactor);
    out.k = common == 2 || (common == 1 && chance(40)) ? randomInt(2, bound) : 1;
    out.product = MExpression(out.k) * (MExpression(out.p1) * x + MExpression(out.q1)) *
                  (MExpression(out.p2) * x + MExpression(out.q2));
    apply(out.product, option(optFactoringKind) == 0 ? MExpression::opFactor : MExpression::opSimplify);
    return true;
}

// The typical mistakes: signs of one or both roots turned, or roots of
// another quadratic of the same options taken for one or both.
bool MSolveQuadFactorGenerator::wrongChoice(const MExpression& x, const Quadratic& e, MSolutionSet& out) const
{
    const int r = randomInt(0, 12);
    if (r == 2) {
        out = twoValues(rootOf(e.p1, e.q1, -1), rootOf(e.p2, e.q2, -1));
        return true;
    }
    Quadratic other;
    if (!makeFactoredQuadratic(x, other))
        return false;
    switch (r) {
    case 3:
        out = twoValues(rootOf(e.p1, e.q1, 1), rootOf(other.p2, other.q2, 1));
        break;
    case 4:
        out = twoValues(rootOf(e.p1, e.q1, -1), rootOf(other.p2, other.q2, 1));
        break;
    case 5:
        out = twoValues(rootOf(other.p1, other.q1, 1), rootOf(e.p2, e.q2, 1));
        break;
    case 6:
        out = twoValues(rootOf(other.p1, other.q1, 1), rootOf(e.p2, e.q2, -1));
        break;
    default:
        out = twoValues(rootOf(other.p1, other.q1, 1), rootOf(other.p2, other.q2, 1));
        break;
    }
    return true;
}

MQuestion* MSolveQuadFactorGenerator::generateQuestion()
{
    const MExpression x = randomVariable();
    Quadratic e;
    if (!makeFactoredQuadratic(x, e))
        return nullptr;
    MExpression left = e.product;
    MExpression right(0);
    const MExpression a(e.k * e.p1 * e.p2);
    const MExpression b(e.k * (e.p1 * e.q2 + e.q1 * e.p2));
    const MExpression c(e.k * e.q1 * e.q2);
    disguiseEquationSides(left, right, x, a, b, c, option(optEquationForm), numberBound(),
                          option(optQuadraticOnLeft) != 0);
    const MSolutionSet answer = twoValues(rootOf(e.p1, e.q1, 1), rootOf(e.p2, e.q2, 1));
    const qint32 signature[6] = {1000 * e.p1, 1000 * e.q1, 1000 * e.p2, 1000 * e.q2, e.k, 0};
    auto question = startQuestion(kindCode, signature, "Solve by factoring: ");
    if (!fillSolutionSetQuestion(*question, MEquation(left, right), answer, *this, maxRedraws,
                                 [&](MSolutionSet& set) { return wrongChoice(x, e, set); }))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}
