#include "Topics/Quadratics/MSolveQuadFormula.h"

#include <cstdlib>
#include <vector>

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
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Quadratics/MSolutionSetChoices.h"
#include "ui_MSolveQuadFormulaOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MSolveQuadFormulaGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"number size", 4, 0, 8},
    {"no linear term", 1, 0, 1},
    {"quadratic on left", 1, 0, 1},
    {"irrational answers as", 0, 0, 1},
    {"equation form", 2, 0, 3},
    {"negative leading", 0, 0, 1},
    {"rational", 1, 0, 1},
    {"irrational", 1, 0, 1},
    {"imaginary", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::checkBox, "IDC_NOLINEARTERM", G::optNoLinearTerm},
    {MControl::checkBox, "IDC_QUADRATICONLEFT", G::optQuadraticOnLeft},
    {MControl::radioGroup, "IDC_EXACT", G::optDecimals},
    {MControl::radioGroup, "IDC_RIGHTZERO", G::optEquationForm},
    {MControl::checkBox, "IDC_LEADNEGATIVE", G::optNegativeLeading},
    {MControl::checkBox, "IDC_RATIONAL", G::optRational},
    {MControl::checkBox, "IDC_IRRATIONAL", G::optIrrational},
    {MControl::checkBox, "IDC_IMAGINARY", G::optImaginary},
};

// Schema 1 stores the same ten ints as schema 2.
// Every option after the question type, in field order.
const qint32 kPresets[3][9] = {
    {1, 0, 1, 1, 0, 0, 1, 0, 0},
    {3, 1, 1, 0, 2, 0, 1, 1, 1},
    {3, 1, 0, 0, 3, 1, 0, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets, 2, 1};

bool noKindAllowed(const std::vector<qint32>& values)
{
    return values[G::optRational] == 0 && values[G::optIrrational] == 0 && values[G::optImaginary] == 0;
}

bool discriminantFits(int kind, int d)
{
    if (kind == G::rational)
        return isPerfectSquare(d);
    if (kind == G::irrational)
        return d > 0 && !isPerfectSquare(d);
    return d < 0;
}

// A c within ±bound² that makes b² - 4ac a perfect square, drawn evenly
// among all such c; false where no nonzero c fits. Large number sizes make
// such a c too rare to find by drawing c at random.
bool drawSquareMakingC(int a, int b, int bound, int& c)
{
    const long long limit = 1LL * bound * bound;
    std::vector<int> fits;
    // b² - k² = 4ac with |c| <= limit bounds k² by b² + 4|a|·limit.
    const long long most = 1LL * b * b + 4LL * std::abs(a) * limit;
    for (long long k = std::abs(b) % 2; k * k <= most; k += 2) {
        const long long fourAC = 1LL * b * b - k * k;
        if (fourAC == 0 || fourAC % (4LL * a) != 0)
            continue;
        const long long candidate = fourAC / (4LL * a);
        if (std::abs(candidate) <= limit)
            fits.push_back(static_cast<int>(candidate));
    }
    if (fits.empty())
        return false;
    c = fits[static_cast<size_t>(randomInt(0, static_cast<int>(fits.size()) - 1))];
    return true;
}

} // namespace

MSolveQuadFormulaOptions::MSolveQuadFormulaOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MSolveQuadFormulaOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 8);
    finishSetUp();
}

MSolveQuadFormulaOptions::~MSolveQuadFormulaOptions() = default;

// Clearing all three kinds of solution turns "rational" back on.
MAfterRules MSolveQuadFormulaOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MDistributivePropGenerator::boundOfPosition(value(G::optNumberSize))));
    if (noKindAllowed(values)) {
        setValue(G::optRational, 1);
        ui->IDC_RATIONAL->setChecked(true);
    }
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MSolveQuadFormulaGenerator)

MSolveQuadFormulaGenerator::MSolveQuadFormulaGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSolveQuadFormulaOptions>(),
                 "Solve each equation with the quadratic formula.",
                 "Solving Quadratic Equations with The Quadratic Formula", 900);
}

int MSolveQuadFormulaGenerator::numberBound() const
{
    return MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
}

// A stored set with no kind of solution would leave nothing to draw.
bool MSolveQuadFormulaGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (!noKindAllowed(values))
        return false;
    values[optRational] = 1;
    return true;
}

// A working copy with all three kinds off (set by a caller, not by the
// dialog) draws rational solutions, as a repaired record does.
bool MSolveQuadFormulaGenerator::kindAllowed(int kind) const
{
    if (option(optRational) == 0 && option(optIrrational) == 0 && option(optImaginary) == 0)
        return kind == rational;
    return option(optRational + kind) != 0;
}

bool MSolveQuadFormulaGenerator::drawCoefficients(int kind, Quadratic& out) const
{
    const int n = numberBound();
    const int zeroChance = kind == rational ? 30 : 20;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        out.b = randomInt(-n, n, true);
        if (kind == rational) {
            out.a = randomInt(1, n / 2);
            out.c = randomInt(-n * n, n * n, true);
        } else {
            out.a = randomInt(1, n);
            out.c = kind == irrational ? randomInt(-2 * n, 2 * n, true) : randomInt(-n, n, true);
        }
        if (option(optNegativeLeading) != 0 && chance(40))
            out.a = -out.a;
        if (option(optNoLinearTerm) != 0 && chance(zeroChance))
            out.b = 0;
        if (discriminantFits(kind, out.b * out.b - 4 * out.a * out.c))
            return true;
    }
    // Rational solutions at large sizes: the last a and b with a c chosen
    // among those that fit; a = ±1 always has one, c = ∓(|b| + 1).
    if (kind != rational)
        return false;
    if (drawSquareMakingC(out.a, out.b, n, out.c))
        return true;
    out.a = out.a < 0 ? -1 : 1;
    return drawSquareMakingC(out.a, out.b, n, out.c);
}

bool MSolveQuadFormulaGenerator::drawQuadratic(Quadratic& out) const
{
    out.x = randomVariable();
    int kind = rational;
    bool drawn = false;
    for (int tries = 0; tries < maxRedraws && !drawn; ++tries) {
        kind = randomInt(0, 2);
        drawn = kindAllowed(kind);
    }
    if (!drawn || !drawCoefficients(kind, out))
        return false;
    out.polynomial = MExpression(out.a) * out.x * out.x + MExpression(out.b) * out.x + MExpression(out.c);
    apply(out.polynomial, MExpression::opSimplify);
    return true;
}

// The typical mistakes with the formula; recipes 6 to 8 replace the working
// coefficients by another equation's, which later attempts alter in turn.
bool MSolveQuadFormulaGenerator::wrongChoice(Quadratic& e, MSolutionSet& out) const
{
    const int r = randomInt(0, 8);
    if (r >= 6 && !drawQuadratic(e))
        return false;
    const int a = r == 1 || r == 2 ? 1 : e.a;
    const int b = r == 0 || r == 2 || r == 4 ? -e.b : e.b;
    const int c = r == 3 || r == 4 ? -e.c : e.c;
    // Recipe 5 uses c / 4, so its discriminant is b² - a c.
    const long long d = 1LL * b * b - (r == 5 ? 1LL : 4LL) * a * c;
    if (d < 0 && option(optImaginary) == 0)
        return false;
    const MExpression cUsed = r == 5 ? MExpression(c) / MExpression(4) : MExpression(c);
    out = formulaSolutionSet(MExpression(a), MExpression(b), cUsed, option(optDecimals) == 1);
    return true;
}

MQuestion* MSolveQuadFormulaGenerator::generateQuestion()
{
    Quadratic e;
    if (!drawQuadratic(e))
        return nullptr;
    MExpression left = e.polynomial;
    MExpression right(0);
    disguiseEquationSides(left, right, e.x, MExpression(e.a), MExpression(e.b), MExpression(e.c),
                          option(optEquationForm), numberBound(), option(optQuadraticOnLeft) != 0);
    const MSolutionSet answer =
        formulaSolutionSet(MExpression(e.a), MExpression(e.b), MExpression(e.c), option(optDecimals) == 1);
    const qint32 signature[6] = {e.a, e.b, e.c, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "Use the quadratic formula: ");
    if (!fillSolutionSetQuestion(*question, MEquation(left, right), answer, *this, maxRedraws,
                                 [&](MSolutionSet& set) { return wrongChoice(e, set); }))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}
