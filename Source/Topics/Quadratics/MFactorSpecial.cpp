#include "Topics/Quadratics/MFactorSpecial.h"

#include <cstdlib>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MFactorSpecialOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MFactorSpecialGenerator;

// The different-letter option arrived with schema 2 and reads as 0 from
// older records.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1},
    {"common factor", 0, 0, 2},
    {"variable common factor", 0, 0, 1},
    {"two variables", 0, 0, 1},
    {"sums of squares", 0, 0, 1},
    {"variable last", 0, 0, 1},
    {"complexity", 2, 0, 2},
    {"factor degree", 0, 0, 2},
    {"coefficient not 1", 1, 0, 1},
    {"size", 0, 0, 7},
    {"different letter", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::checkBox, "IDC_CFVARIABLE", G::optVariableFactor},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_UNFACTORABLE", G::optSumsOfSquares},
    {MControl::checkBox, "IDC_VARLAST", G::optVariableLast},
    {MControl::radioGroup, "IDC_DIFFOFSQUARES", G::optComplexity},
    {MControl::radioGroup, "IDC_LINEAR", G::optFactorDegree},
    {MControl::checkBox, "IDC_COEFNOT1", G::optCoefficientNotOne},
    {MControl::slider, "numRange", G::optSize},
    {MControl::checkBox, "IDC_CFNEWVAR", G::optDifferentLetter},
};

// Options 2 to 11 of the three presets.
const qint32 kPresets[3][G::optionCount - 1] = {
    {0, 0, 0, 0, 0, 2, 0, 1, 0, 0},
    {1, 0, 0, 0, 1, 2, 0, 1, 2, 0},
    {2, 1, 0, 1, 1, 2, 0, 1, 4, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets, 2, 1};

const int kBounds[8] = {5, 7, 10, 12, 14, 16, 20, 50};

const char kNotFactorable[] = "Not factorable";

bool isNumberOne(const MExpression& e)
{
    return isConstantValue(e, 1);
}

MExpression num(int n)
{
    return MExpression(n);
}

// a X + b Y
MExpression binomial(int a, const MExpression& X, int b, const MExpression& Y)
{
    return num(a) * X + num(b) * Y;
}

// The letter raised to the factors' degree, or the number 1.
MExpression powerOf(const MExpression& letter, int degree)
{
    return isNumberOne(letter) ? MExpression(1) : (letter ^ MExpression(degree));
}

// An even number n becomes n²/2 (the slip of halving the square).
int halvedSquare(int n)
{
    return n % 2 == 0 ? n * n / 2 : n;
}

} // namespace

MAfterRules MFactorSpecialOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("(\xC2\xB1%1)").arg(G::boundOfPosition(value(G::optSize))));
    allowCheckBox("IDC_CFVARIABLE", G::optVariableFactor, value(G::optCommonFactor) != 0);
    allowCheckBox("IDC_CFNEWVAR", G::optDifferentLetter, value(G::optVariableFactor) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFactorSpecialGenerator)

MFactorSpecialGenerator::MFactorSpecialGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFactorSpecialOptions>(), "Factor each completely.",
                 "Factoring Special Cases", m_nSpaceTrailing);
}

int MFactorSpecialGenerator::boundOfPosition(int position)
{
    return position >= 0 && position <= 7 ? kBounds[position] : 10;
}

int MFactorSpecialGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optSize));
}

// A difference draw has q > 0 and s = -q, a square draw s = q; always r = p.
// Factors that would split further are refused. The exchange of the letters
// (the constant written first) stays in force for a redraw.
bool MFactorSpecialGenerator::drawFactors(Draw& d, int n, bool difference) const
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        d.q = difference ? randomInt(1, n) : randomInt(-n, n, true);
        d.p = 1;
        if (option(optCoefficientNotOne) == 1)
            d.p = randomInt(1, n);
        if (option(optVariableLast) == 1 && chance(15)) {
            std::swap(d.v, d.u);
            std::swap(d.p, d.q);
        }
        d.r = d.p;
        d.s = difference ? -d.q : d.q;
        const int degree = option(optFactorDegree);
        const bool squares = isPerfectSquare(std::abs(d.p)) && isPerfectSquare(std::abs(d.q));
        if (degree == 1 && squares && (difference || signOf(d.p) != signOf(d.q)))
            continue;
        if (degree == 2 && isPerfectPower(std::abs(d.p), 3) && isPerfectPower(std::abs(d.q), 3))
            continue;
        return true;
    }
    return false;
}

// A common factor without a number never holds a letter.
void MFactorSpecialGenerator::drawCommonFactor(Draw& d, int n) const
{
    d.cf = MExpression(1);
    d.K = 1;
    if (!(option(optCommonFactor) == 2 || (option(optCommonFactor) == 1 && chance(40))))
        return;
    d.K = randomInt(2, n);
    d.cf = MExpression(d.K);
    if (option(optVariableFactor) == 1 && chance(40)) {
        int letters = 0;
        do {
            if (chance(50))
                d.cf *= d.t;
            else if (chance(50))
                d.cf *= isNumberOne(d.u) ? d.v : d.u;
            else
                d.cf *= isNumberOne(d.v) ? d.u : d.v;
        } while (++letters < 8 && chance(30));
    }
    apply(d.cf, MExpression::opSimplify);
}

bool MFactorSpecialGenerator::randomSpecialFactorization(Draw& d) const
{
    const int n = numberSizeBound();
    d.v = d.u = d.t = MExpression(1);
    if (option(optTwoVariables) == 1)
        randomVariablePair(d.v, d.u);
    else
        d.v = randomVariable();
    if (option(optDifferentLetter) == 1) {
        for (int tries = 0; tries < maxRedraws; ++tries) {
            d.t = randomVariableUniform();
            if (d.t != d.v && d.t != d.u)
                break;
        }
        if (d.t == d.v || d.t == d.u)
            d.t = MExpression(1);
    }
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const int complexity = option(optComplexity);
        const bool difference = complexity == 0 || (complexity == 2 && chance(50));
        if (!drawFactors(d, n, difference))
            return false;
        if (gcd(d.p, d.q) != 1)
            continue;
        drawCommonFactor(d, n);
        return true;
    }
    return false;
}

// A sum of squares p² X² + q² Y² needs a difference draw. With quadratic
// factors it splits over the integers when 2 p q is a square (as x⁴ + 4 =
// (x² + 2x + 2)(x² - 2x + 2)); such draws are refused, since the question
// would call a factorable sum "Not factorable".
bool MFactorSpecialGenerator::drawSumQuestion(Draw& d) const
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (!randomSpecialFactorization(d))
            return false;
        const bool splits = option(optFactorDegree) == 1 && isPerfectSquare(std::abs(2 * d.p * d.q));
        if (d.q != d.s && !splits)
            return true;
    }
    return false;
}

MExpression MFactorSpecialGenerator::wrongChoice(const Draw& d, const MExpression& X, const MExpression& Y,
                                                 bool sum, int recipe, bool& valid) const
{
    const int p = d.p, q = d.q, r = d.r, s = d.s;
    const MExpression& CF = d.cf;
    valid = true;
    if (recipe == 0) {
        MExpression w = CF * binomial(-p, X, q, Y) * binomial(r, X, s, Y);
        if (chance(50))
            w *= CF;
        return w;
    }
    if (recipe <= 3) {
        MExpression w = CF * binomial(p, X, -q, Y) * binomial(r, X, s, Y);
        if (chance(60))
            w *= CF;
        return w;
    }
    if (recipe <= 5)
        return binomial(p, X, -q, Y) * binomial(r, X, s, Y);
    if (recipe <= 7 && sum)
        return CF * binomial(p, X, q, Y) * binomial(r, X, s, Y);
    if (recipe <= 8)
        return CF * binomial(p * p, X, q * q, Y) * binomial(r * r, X, s * s, Y);
    if (recipe == 9)
        return CF * binomial(p, X, q * q, Y) * binomial(r, X, s * s, Y);
    if (recipe == 10 && q == -s && (p % 2 == 0 || q % 2 == 0))
        return binomial(halvedSquare(p), X, halvedSquare(q), Y) *
               binomial(halvedSquare(r), X, halvedSquare(s), Y);
    // A new factorisation; its letters and common factor are not used.
    Draw other;
    valid = randomSpecialFactorization(other);
    return CF * binomial(other.p, X, other.q, Y) * binomial(other.r, X, other.s, Y);
}

bool MFactorSpecialGenerator::fillWrongChoices(MExpQuestion& question, const Draw& d, const MExpression& X,
                                               const MExpression& Y, bool sum) const
{
    int index = 1;
    for (int attempt = 0; attempt < maxRedraws && index < 5; ++attempt) {
        if (stopRequested())
            return false;
        int recipe = randomInt(0, 16);
        if (recipe == 6) {
            if (question.setChoice(index, MMathObject(kNotFactorable), false))
                ++index;
            if (index == 5)
                break;
            recipe = 7;
        }
        bool valid = true;
        MExpression wrong = wrongChoice(d, X, Y, sum, recipe, valid);
        if (!valid)
            continue;
        apply(wrong, MExpression::opFactor);
        if (question.setChoice(index, MMathObject(wrong), false))
            ++index;
    }
    return index == 5;
}

MQuestion* MFactorSpecialGenerator::generateQuestion()
{
    Draw d;
    const int complexity = option(optComplexity);
    const bool sum = (complexity == 0 || complexity == 2) && option(optSumsOfSquares) == 1 && chance(7);
    if (!(sum ? drawSumQuestion(d) : randomSpecialFactorization(d)))
        return nullptr;
    const int degree = option(optFactorDegree) + 1;
    const MExpression X = powerOf(d.v, degree);
    const MExpression Y = powerOf(d.u, degree);
    MExpression factored = sum ? d.cf * (num(d.p * d.p) * X * X + num(d.q * d.q) * Y * Y)
                               : d.cf * binomial(d.p, X, d.q, Y) * binomial(d.r, X, d.s, Y);
    apply(factored, MExpression::opFactor);
    MExpression shown(factored);
    apply(shown, MExpression::opSimplify);
    const qint32 signature[6] = {d.p, d.q, d.r, d.s, d.K, sum ? 1 : 0};
    auto question = startQuestion(kindCode, signature, "Factor: ");
    CString title = complexity == 0 ? "Factoring a Difference of Two Squares"
                                    : (complexity == 1 ? "Factoring Perfect Square Binomials"
                                                       : "Factoring Special Cases");
    if (option(optCommonFactor) == 1)
        title += " with a Common Factor Sometimes";
    else if (option(optCommonFactor) == 2)
        title += " with a Common Factor";
    description = title;
    question->setQuestion(MMathList(MMathObject(shown)));
    if (sum && !factored.isKind(MExpression::kindProduct))
        question->setChoice(0, MMathObject(kNotFactorable), true);
    else
        question->setChoice(0, MMathObject(factored), true);
    if (!fillWrongChoices(*question, d, X, Y, sum))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
