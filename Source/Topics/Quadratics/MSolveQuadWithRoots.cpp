#include "Topics/Quadratics/MSolveQuadWithRoots.h"

#include <cstdlib>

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
#include "ui_MSolveQuadWithRootsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MSolveQuadWithRootsGenerator;

// The reserved option has no control; only the presets write it (0 or 2).
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1}, {"size", 3, 0, 8},
    {"reserved", 2, 0, 2},        {"irrational answers as", 0, 0, 1},
    {"complexity", 2, 0, 2},      {"allow fractions", 1, 0, 1},
    {"rational", 1, 0, 1},        {"irrational", 1, 0, 1},
    {"imaginary", 1, 0, 1},
};

// The size is stored before the question type.
const int kStoredOrder[G::optionCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_EXACT", G::optDecimals},
    {MControl::checkBox, "IDC_RATIONAL", G::optRational},
    {MControl::checkBox, "IDC_IRRATIONAL", G::optIrrational},
    {MControl::checkBox, "IDC_IMAGINARY", G::optImaginary},
    {MControl::radioGroup, "IDC_ONESTEP", G::optComplexity},
    {MControl::checkBox, "IDC_FRACTIONS", G::optFractions},
};

// Schema 1 stores the same nine ints as schema 2.
// Size, reserved, irrational as, complexity, fractions, rational,
// irrational, imaginary.
const qint32 kPresets[3][8] = {
    {2, 0, 0, 1, 0, 1, 1, 0},
    {3, 2, 0, 2, 1, 1, 1, 1},
    {6, 2, 0, 2, 1, 1, 1, 1},
};

const MOptionTable kTable = {
    kFields, G::optionCount, kStoredOrder, kBindings, countOf(kBindings), kPresets, 2, 1};

const int kBounds[9] = {3, 5, 8, 10, 12, 14, 20, 50, 100};

bool noKindAllowed(const std::vector<qint32>& values)
{
    return values[G::optRational] == 0 && values[G::optIrrational] == 0 && values[G::optImaginary] == 0;
}

MExpression radicandOf(int numerator, int a)
{
    return MExpression(numerator) / MExpression(a);
}

} // namespace

MSolveQuadWithRootsOptions::MSolveQuadWithRootsOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSolveQuadWithRootsOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 8);
    finishSetUp();
}

MSolveQuadWithRootsOptions::~MSolveQuadWithRootsOptions() = default;

// Clearing all three answer kinds turns "Rational" back on.
MAfterRules MSolveQuadWithRootsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::numberSizeBound(value(G::optSize))));
    if (noKindAllowed(values)) {
        setValue(G::optRational, 1);
        ui->IDC_RATIONAL->setChecked(true);
    }
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSolveQuadWithRootsGenerator)

MSolveQuadWithRootsGenerator::MSolveQuadWithRootsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSolveQuadWithRootsOptions>(), "Solve each equation by taking square roots.",
                 "Solving Equations by Taking Square Roots", m_nSpaceTrailing);
}

int MSolveQuadWithRootsGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 8 ? kBounds[position] : 13;
}

// A record with every answer kind off would leave nothing to draw.
bool MSolveQuadWithRootsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (!noKindAllowed(values))
        return false;
    values[optRational] = 1;
    return true;
}

// The working copy may have all three kinds off (set by a caller, not by the
// dialog); rational answers then stand in for them.
bool MSolveQuadWithRootsGenerator::kindAllowed(int kind) const
{
    const bool none = option(optRational) == 0 && option(optIrrational) == 0 && option(optImaginary) == 0;
    if (none)
        return kind == rational;
    return option(optRational + kind) != 0;
}

int MSolveQuadWithRootsGenerator::drawIrrationalValue(int n) const
{
    int m = 2;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        m = randomInt(2, n * n);
        if (!isPerfectSquare(m))
            break;
    }
    return m;
}

void MSolveQuadWithRootsGenerator::drawTwoStep(Equation& e, int n, int m) const
{
    if (chance(50)) {
        e.c = 0;
        e.a = 1;
        for (int tries = 0; tries < maxRedraws && e.a == 1; ++tries)
            e.a = randomInt(-n, n, true);
        if (e.a == 1)
            e.a = -1;
        if (answerKind == imaginary) {
            e.k = -e.a * randomInt(1, n) * randomInt(1, n);
        } else if (answerKind == irrational) {
            e.k = e.a * m;
        } else if (option(optFractions) == 1 && chance(70)) {
            e.a = e.a * e.a;
            const int g = randomInt(1, n);
            e.k = g * g;
        } else {
            const int f = randomInt(1, n);
            e.k = e.a * f * f;
        }
        return;
    }
    e.a = 1;
    e.c = randomInt(-n, n, true);
    if (answerKind == imaginary) {
        e.k = randomInt(-2 * n, e.c - 1);
    } else if (answerKind == irrational) {
        e.k = m + e.c;
    } else {
        const int f = randomInt(0, n);
        e.k = f * f + e.c;
    }
}

// A negative a is written with the constant first. Its imaginary equations
// draw k above c, so that (k - c)/a is negative as for a positive a.
void MSolveQuadWithRootsGenerator::drawThreeStep(Equation& e, int n, int m, bool& constantFirst) const
{
    constantFirst = !chance(85);
    e.a = constantFirst ? randomInt(-n, -2) : randomInt(2, n);
    e.c = randomInt(-n, n, true);
    const int spread = 2 * std::abs(e.a) * n;
    if (answerKind == imaginary) {
        e.k = e.a > 0 ? randomInt(-spread, e.c - 1) : randomInt(e.c + 1, e.c + spread);
    } else if (answerKind == irrational) {
        e.k = e.a * m + e.c;
    } else if (option(optFractions) == 0) {
        const int h = randomInt(1, n);
        e.k = e.a * h * h + e.c;
    } else if (chance(70)) {
        const int h = randomInt(2, n);
        e.a = h * h;
        const int i = randomInt(1, n);
        e.k = i * i + e.c;
    } else {
        const int h = randomInt(1, n);
        e.k = e.a * h * h + e.c;
    }
}

bool MSolveQuadWithRootsGenerator::buildEquation(Equation& e)
{
    const int n = numberSizeBound(option(optSize));
    const MExpression v = randomVariable();
    bool drawn = false;
    for (int tries = 0; tries < maxRedraws && !drawn; ++tries) {
        answerKind = randomInt(0, 2);
        drawn = kindAllowed(answerKind);
    }
    if (!drawn)
        return false;
    const int m = answerKind == irrational ? drawIrrationalValue(n) : 2;
    bool constantFirst = false;
    switch (option(optComplexity)) {
    case 0:
        e.a = 1;
        e.c = 0;
        if (answerKind == rational) {
            const int b = randomInt(0, n);
            e.k = b * b;
        } else {
            e.k = answerKind == irrational ? m : -randomInt(1, n * n);
        }
        break;
    case 1:
        drawTwoStep(e, n, m);
        break;
    default:
        drawThreeStep(e, n, m, constantFirst);
        break;
    }
    const MExpression square = (MExpression(e.a) * v) * v;
    e.left = constantFirst ? MExpression(e.c) + square : square + MExpression(e.c);
    e.right = MExpression(e.k);
    apply(e.left, MExpression::opSimplify);
    apply(e.right, MExpression::opSimplify);
    return true;
}

// {√r, -√r} (or the root alone), each finished as the options ask: with
// "Decimals" every real value becomes a decimal, imaginary ones stay exact.
MSolutionSet MSolveQuadWithRootsGenerator::solutionSet(const MExpression& radicand, bool both) const
{
    MExpression first;
    makeRoot(first, MExpression(2), radicand);
    MExpression second = first.negated();
    const bool decimals = option(optDecimals) == 1;
    decimalizeExpressions(first, second, decimals, decimals, false);
    MSolutionSet set;
    set.addSolution(first);
    if (both)
        set.addSolution(second);
    return set;
}

// Kinds 5 to 7 replace the working equation by a new random one; later
// wrong choices of the question derive from it.
bool MSolveQuadWithRootsGenerator::wrongChoice(Equation& e, MSolutionSet& out)
{
    const int kind = randomInt(0, 7);
    if (kind >= 5 && !buildEquation(e))
        return false;
    const int difference = e.k - e.c;
    const int sum = e.k + e.c;
    if (kind == 3 || kind == 4) {
        MExpression first = radicandOf(kind == 3 ? difference : sum, e.a);
        MExpression second = first.negated();
        const bool decimals = option(optDecimals) == 1;
        decimalizeExpressions(first, second, decimals, decimals, false);
        out = MSolutionSet();
        out.addSolution(first);
        out.addSolution(second);
        return true;
    }
    const int numerator = kind == 1 || kind == 2 ? sum : difference;
    const bool negative = (numerator < 0) != (e.a < 0) && numerator != 0;
    if (negative && option(optImaginary) == 0)
        return false;
    out = solutionSet(radicandOf(numerator, e.a), kind == 1 || kind >= 5);
    return true;
}

MQuestion* MSolveQuadWithRootsGenerator::generateQuestion()
{
    Equation e;
    if (!buildEquation(e))
        return nullptr;
    const MSolutionSet answer = solutionSet(radicandOf(e.k - e.c, e.a), true);
    const qint32 signature[6] = {e.a, e.c, e.k, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "Solve by taking square roots: ");
    question->setQuestion(MMathList(MMathObject(MEquation(e.left, e.right))));
    question->setChoice(0, MMathObject(answer), true);
    for (int index = 1; index < 5; ++index) {
        bool accepted = false;
        for (int tries = 0; tries < maxRedraws && !accepted; ++tries) {
            if (stopRequested())
                return nullptr;
            MSolutionSet candidate;
            accepted = wrongChoice(e, candidate) && question->setChoice(index, MMathObject(candidate), false);
        }
        if (!accepted)
            return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
