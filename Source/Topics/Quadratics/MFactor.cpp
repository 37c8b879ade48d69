#include "Topics/Quadratics/MFactor.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "ui_MFactorOptions.h"

namespace {

using G = MFactorGenerator;

// Generator defaults; the two common-factor letter options arrived with
// schema 2 and read as 0 (not their defaults) from older records.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"size", 2, 0, 7},
    {"common factor", 1, 0, 2},
    {"difference of squares", 1, 0, 1},
    {"perfect squares", 1, 0, 1},
    {"negative", 0, 0, 1},
    {"complexity", 0, 0, 2},
    {"two variables", 0, 0, 1},
    {"binomial", 1, 0, 1},
    {"unfactorable", 0, 0, 1},
    {"variable common factor", 1, 0, 1, 2, 0},
    {"different letter", 0, 0, 1, 2, 0},
};

// The binomial option is stored before the two-variables option.
const int kStoredOrder[G::optionCount] = {0, 1, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::slider, "numRange", G::optSize},
    {MControl::checkBox, "IDC_DIFFOFSQUARES", G::optDifferenceOfSquares},
    {MControl::checkBox, "IDC_PERFECTSQUARES", G::optPerfectSquares},
    {MControl::checkBox, "IDC_LEADNEGATIVE", G::optNegative},
    {MControl::radioGroup, "IDC_COEF1", G::optComplexity},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_BINOMIAL", G::optBinomial},
    {MControl::checkBox, "IDC_UNFACTORABLE", G::optUnfactorable},
    {MControl::checkBox, "IDC_CFVARIABLE", G::optVariableFactor},
    {MControl::checkBox, "IDC_CFNEWVAR", G::optNewLetter},
};

// Options 2 to 12 of the three presets.
const qint32 kPresets[3][G::optionCount - 1] = {
    {2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 0, 1, 0, 1, 1, 1, 0},
    {2, 1, 1, 1, 1, 2, 0, 0, 1, 1, 1},
};

const MOptionTable kTable = {
    kFields, G::optionCount, kStoredOrder, kBindings, countOf(kBindings), kPresets, 2, 1};

// The dialog starts from defaults of its own; optionsToDialog replaces them
// before it is first shown.
const std::vector<qint32> kDialogDefaults = {0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0};

const int kBounds[8] = {5, 7, 10, 12, 14, 16, 20, 50};

const char* const kTitles[3] = {"Factoring Quadratic Expressions (a = 1)",
                                "Factoring Quadratic Expressions (a is Prime)",
                                "Factoring Quadratic Expressions (a is Composite)"};

const char kNotFactorable[] = "Not factorable";

bool isNumberOne(const MExpression& e)
{
    return isConstantValue(e, 1);
}

MExpression num(int n)
{
    return MExpression(n);
}

// a v + b u; with one variable u is the number 1.
MExpression linear(int a, const MExpression& v, int b, const MExpression& u)
{
    return num(a) * v + num(b) * u;
}

} // namespace

// The values of one question, made afresh by each.
struct MFactorGenerator::Working
{
    int p = 0, q = 0, r = 0, s = 0, K = 1;
    MExpression v{1}, u{1}, t{1};
    bool variableFactor = false;
    bool newLetter = false;
};

MFactorOptions::MFactorOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MFactorOptions>())
{
    values = kDialogDefaults;
    ui->setupUi(this);
    ui->numRange->setRange(0, 7);
    finishSetUp();
}

MFactorOptions::~MFactorOptions() = default;

MAfterRules MFactorOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(G::boundOfPosition(value(G::optSize))));
    allowCheckBox("IDC_CFVARIABLE", G::optVariableFactor, value(G::optCommonFactor) != 0);
    allowCheckBox("IDC_CFNEWVAR", G::optNewLetter, value(G::optVariableFactor) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFactorGenerator)

MFactorGenerator::MFactorGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFactorOptions>(), "Factor each completely.", "Factoring Quadratics",
                 m_nSpaceTrailing);
}

int MFactorGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 7 ? kBounds[position] : 10;
}

int MFactorGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optSize));
}

bool MFactorGenerator::drawLeadingCoefficients(int n, int q, int s, int& p, int& r) const
{
    switch (option(optComplexity)) {
    case 0:
        p = r = 1;
        return true;
    case 1:
        r = 1;
        for (int tries = 0; tries < maxRedraws; ++tries) {
            p = randomPrime(n);
            if (gcd(p, q) == 1)
                return true;
        }
        return false;
    default:
        for (int tries = 0; tries < 9; ++tries) {
            const int c = randomComposite(n);
            r = randomDivisor(c, false);
            p = c / r;
            if (gcd(p, q) == 1 && gcd(r, s) == 1)
                return true;
        }
        return false;
    }
}

bool MFactorGenerator::randomFactorization(int& p, int& q, int& r, int& s, int& K) const
{
    const int n = numberSizeBound();
    for (int attempt = 0; attempt < maxRedraws && !stopRequested(); ++attempt) {
        q = randomInt(-n, n, true);
        s = randomInt(-n, n, true);
        if (option(optBinomial) == 1 && chance(20))
            s = 0;
        if (!drawLeadingCoefficients(n, q, s, p, r))
            continue;
        if (p == r &&
            ((q == -s && option(optDifferenceOfSquares) == 0) || (q == s && option(optPerfectSquares) == 0)))
            continue;
        K = 1;
        if ((option(optCommonFactor) == 1 && chance(40)) || option(optCommonFactor) == 2)
            K = randomInt(2, n / 2 + 1);
        if (option(optNegative) == 1 && chance(30))
            K = -K;
        return true;
    }
    return false;
}

void MFactorGenerator::drawLetters(Working& w) const
{
    w.variableFactor = option(optVariableFactor) == 1 && chance(40);
    w.newLetter = option(optNewLetter) == 1 && w.variableFactor && chance(50);
    if (option(optTwoVariables) == 1)
        randomVariablePair(w.v, w.u);
    else
        w.v = randomVariable();
    if (!w.variableFactor)
        return;
    if (w.newLetter) {
        // The default pool holds letters besides any pair, so this ends.
        for (int tries = 0; tries < maxRedraws; ++tries) {
            w.t = randomVariableUniform();
            if (w.t != w.v && w.t != w.u)
                break;
        }
        if (w.t == w.v || w.t == w.u)
            w.t = w.v;
    } else if (!isNumberOne(w.u) && chance(50)) {
        w.t = w.u;
    } else {
        w.t = w.v;
    }
    if (chance(20))
        w.t *= w.t;
}

// The trinomial a v² + b v u + c u² with a = r p and c = s q and b drawn so
// that it has no rational root and its coefficients no common divisor. L
// replaces s for the wrong choices.
bool MFactorGenerator::buildUnfactorable(Working& w, int abc[3], MExpression& shown, MExpression& answer,
                                         bool& notFactorable) const
{
    const int a = w.r * w.p;
    const int c = w.s * w.q;
    const int L = std::max(std::abs(w.s), numberSizeBound());
    w.s = L;
    int b = w.q;
    bool found = false;
    for (int tries = 0; tries < maxRedraws && !found; ++tries) {
        if (tries > 0)
            b = randomInt(-2 * L, 2 * L, true);
        const int discriminant = b * b - 4 * a * c;
        found = discriminant != 0 && (discriminant < 0 || !isPerfectSquare(discriminant)) &&
                gcd(gcd(a, b), c) == 1;
    }
    if (!found)
        return false;
    if (w.K == -1)
        w.K = 1;
    const MExpression& v = w.v;
    const MExpression& u = w.u;
    const MExpression two(2);
    const MExpression uSquared = isNumberOne(u) ? MExpression(1) : (u ^ two);
    shown = w.t * num(a * w.K) * (v ^ two) + num(b * w.K) * w.t * v * u + w.t * num(c * w.K) * uSquared;
    apply(shown, MExpression::opSimplify);
    answer = (w.t * num(w.K)) * (num(a) * (v ^ two) + num(b) * v * u + num(c) * uSquared);
    apply(answer, MExpression::opFactor);
    notFactorable = w.K == 1 && isNumberOne(w.t);
    abc[0] = a;
    abc[1] = b;
    abc[2] = c;
    return true;
}

// Recipe c of the wrong choices (the table of typical slips); valid is false
// when a new factorisation could not be drawn.
MExpression MFactorGenerator::wrongChoice(const Working& w, int recipe, bool& valid) const
{
    const MExpression& v = w.v;
    const MExpression& u = w.u;
    const int p = w.p, q = w.q, r = w.r, s = w.s;
    const MExpression K = num(w.K);
    valid = true;
    switch (recipe) {
    case 0:
        return K * linear(p, v, -q, u) * linear(r, v, -s, u);
    case 1:
        return K * linear(p, v, -q, u) * linear(r, v, s, u);
    case 2:
        return K * linear(p, v, q, u) * linear(r, v, -s, u);
    case 3:
        return K * linear(r, v, q, u) * linear(p, v, -s, u);
    case 4:
        return linear(r, v, q, u) * linear(p, v, s, u);
    case 5:
        return num(w.K * r * p) * linear(1, v, q, u) * linear(1, v, -s, u);
    case 7:
    case 8:
    case 9:
    case 10: {
        const int d1 = randomDivisor(std::abs(r * p), false);
        const int d2 = randomDivisor(std::abs(s * q), false);
        return K * linear(d1, v, d2, u) * linear(r * p / d1, v, s * q / d2, u);
    }
    default: {
        int p2 = 0, q2 = 0, r2 = 0, s2 = 0, K2 = 1;
        valid = randomFactorization(p2, q2, r2, s2, K2);
        return num(K2) * linear(p2, v, q2, u) * linear(r2, v, s2, u);
    }
    }
}

bool MFactorGenerator::fillWrongChoices(MExpQuestion& question, const Working& w) const
{
    bool used[6] = {false, false, false, false, false, false};
    int index = 1;
    for (int attempt = 0; attempt < maxRedraws && index < 5; ++attempt) {
        if (stopRequested())
            return false;
        const int recipe = randomInt(0, 11);
        if (recipe < 6) {
            if (used[recipe])
                continue;
            used[recipe] = true;
        }
        if (recipe == 6) {
            if (question.setChoice(index, MMathObject(kNotFactorable), false))
                ++index;
            continue;
        }
        bool valid = true;
        MExpression wrong = wrongChoice(w, recipe, valid);
        if (!valid)
            continue;
        if ((w.newLetter && chance(85)) || (w.variableFactor && chance(60)))
            wrong *= w.t;
        apply(wrong, MExpression::opFactor);
        if (question.setChoice(index, MMathObject(wrong), false))
            ++index;
    }
    return index == 5;
}

MQuestion* MFactorGenerator::generateQuestion()
{
    Working w;
    if (!randomFactorization(w.p, w.q, w.r, w.s, w.K))
        return nullptr;
    drawLetters(w);
    const qint32 none[6] = {0, 0, 0, 0, 0, 0};
    auto question = startQuestion(kindCode, none, "Factor completely:  ");
    MExpression shown;
    MExpression answer;
    bool notFactorable = false;
    const bool unfactorable = option(optUnfactorable) == 1 && chance(8) && w.s != 0;
    if (unfactorable) {
        int abc[3] = {0, 0, 0};
        if (!buildUnfactorable(w, abc, shown, answer, notFactorable))
            return nullptr;
        question->setSignature(kindCode, abc[0], abc[1], abc[2], 0, w.K, w.t.hash());
    } else {
        answer = (w.t * num(w.K)) * linear(w.p, w.v, w.q, w.u) * linear(w.r, w.v, w.s, w.u);
        apply(answer, MExpression::opFactor);
        shown = answer;
        apply(shown, MExpression::opSimplify);
        question->setSignature(kindCode, w.p, w.q, w.r, w.s, w.K, w.t.hash());
    }
    directions = "Factor each completely.";
    if (option(optComplexity) >= 0 && option(optComplexity) <= 2)
        description = kTitles[option(optComplexity)];
    question->setQuestion(MMathList(MMathObject(shown)));
    if (notFactorable)
        question->setChoice(0, MMathObject(kNotFactorable), true);
    else
        question->setChoice(0, MMathObject(answer), true);
    if (!fillWrongChoices(*question, w))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
