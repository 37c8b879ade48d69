#include "Topics/Polynomials/MFactorQuadraticForm.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/ComplexNumbers/MComplexOperations.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "Topics/Polynomials/MPolynomialSplitting.h"
#include "ui_MFactorQuadraticFormOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using G = MFactorQuadraticFormGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 3, 0, 9},
    {"common factor", 1, 0, 2},
    {"leading coefficient kind", 0, 0, 2},
    {"common factor can be a variable", 0, 0, 1},
    {"common factor new variable", 0, 0, 1},
    {"two variables", 0, 0, 1},
    {"can be a binomial", 0, 0, 1},
    {"leading coefficient can be negative", 0, 0, 1},
    {"include unfactorable", 0, 0, 1},
    {"avoid further factoring", 0, 0, 1},
    {"higher degrees", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_CFNEVER", G::optCommonFactor},
    {MControl::checkBox, "IDC_CFVARIABLE", G::optCommonFactorCanBeVariable},
    {MControl::checkBox, "IDC_CFNEWVAR", G::optCommonFactorNewVariable},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::checkBox, "IDC_BINOMIAL", G::optCanBeBinomial},
    {MControl::checkBox, "IDC_LEADNEGATIVE", G::optLeadingCoefficientCanBeNegative},
    {MControl::checkBox, "IDC_UNFACTORABLE", G::optIncludeUnfactorable},
    {MControl::checkBox, "IDC_FACTORFURTHER", G::optAvoidFurtherFactoring},
    {MControl::checkBox, "IDC_HIGHERDEGREES", G::optHigherDegrees},
    {MControl::radioGroup, "IDC_COEF1", G::optLeadingCoefficientKind},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1},
                              {G::optCommonFactor, 0},
                              {G::optLeadingCoefficientKind, G::leadingOne},
                              {G::optCommonFactorCanBeVariable, 0},
                              {G::optCommonFactorNewVariable, 0},
                              {G::optTwoVariables, 0},
                              {G::optCanBeBinomial, 1},
                              {G::optLeadingCoefficientCanBeNegative, 0},
                              {G::optIncludeUnfactorable, 0},
                              {G::optAvoidFurtherFactoring, 1},
                              {G::optHigherDegrees, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 3},
                                {G::optCommonFactor, 1},
                                {G::optLeadingCoefficientKind, G::leadingPrime},
                                {G::optCommonFactorCanBeVariable, 1},
                                {G::optCommonFactorNewVariable, 0},
                                {G::optTwoVariables, 0},
                                {G::optCanBeBinomial, 0},
                                {G::optLeadingCoefficientCanBeNegative, 0},
                                {G::optIncludeUnfactorable, 1},
                                {G::optAvoidFurtherFactoring, 0},
                                {G::optHigherDegrees, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 3},
                              {G::optCommonFactor, 1},
                              {G::optLeadingCoefficientKind, G::leadingOne},
                              {G::optCommonFactorCanBeVariable, 1},
                              {G::optCommonFactorNewVariable, 1},
                              {G::optTwoVariables, 0},
                              {G::optCanBeBinomial, 0},
                              {G::optLeadingCoefficientCanBeNegative, 1},
                              {G::optIncludeUnfactorable, 1},
                              {G::optAvoidFurtherFactoring, 0},
                              {G::optHigherDegrees, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char* const kNotFactorable = "Not factorable";

} // namespace

MAfterRules MFactorQuadraticFormOptions::applyDialogRules()
{
    setRangeText(QString::number(MComplexOperationsGenerator::numberSizeBound(value(G::optNumberSize))));
    applyCommonFactorRules(*this, G::optCommonFactor, G::optCommonFactorCanBeVariable,
                           G::optCommonFactorNewVariable);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFactorQuadraticFormGenerator)

MFactorQuadraticFormGenerator::MFactorQuadraticFormGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFactorQuadraticFormOptions>(), "Factor each completely.",
                 "Factoring Quadratic Form", 480);
}

int MFactorQuadraticFormGenerator::bound() const
{
    return MComplexOperationsGenerator::numberSizeBound(option(optNumberSize));
}

void MFactorQuadraticFormGenerator::chooseCommonFactor()
{
    commonFactor = MExpression(option(optLeadingCoefficientCanBeNegative) != 0 && chance(30) ? -1 : 1);
    const int use = option(optCommonFactor);
    if (use == 0 || (use == 1 && !chance(50)))
        return;
    const bool variable = option(optCommonFactorCanBeVariable) != 0;
    if (!variable || !chance(54))
        commonFactor = MExpression(randomInt(2, bound() / 2 + 1));
    if (variable)
        multiplyByVariableFactors(commonFactor, x, y, g, option(optCommonFactorNewVariable) != 0, maxRedraws);
    apply(commonFactor, MExpression::opSimplify);
}

bool MFactorQuadraticFormGenerator::chooseFactorableIntegers()
{
    const int n = std::max(bound(), 5);
    const int kind = option(optLeadingCoefficientKind);
    const bool avoid = option(optAvoidFurtherFactoring) != 0;
    for (int attempt = 0; attempt < maxRedraws && !stopRequested(); ++attempt) {
        b = randomInt(-n, n, true);
        d = randomInt(-n, n, true);
        if (option(optCanBeBinomial) != 0 && chance(15)) {
            if (chance(50))
                b = 0;
            else
                d = 0;
        }
        if (kind == leadingOne) {
            a = c = 1;
        } else if (kind == leadingPrime) {
            c = 1;
            a = randomPrime(n);
            for (int k = 0; k < maxRedraws && gcd(a, b) != 1; ++k)
                a = randomPrime(n);
        } else {
            const int m = std::max(n / 2, 2);
            a = randomInt(2, m);
            c = randomInt(2, m);
        }
        if (gcd(a, b) != 1 || gcd(c, d) != 1)
            continue;
        if (avoid && degree != 6 && ((b < 0 && isPerfectSquare(-b)) || (d < 0 && isPerfectSquare(-d))))
            continue;
        if (avoid && degree == 6 && (isPerfectPower(std::abs(b), 3) || isPerfectPower(std::abs(d), 3)))
            continue;
        if (option(optTwoVariables) != 0 && (binomialSplits(a, b) || binomialSplits(c, d)))
            continue;
        return true;
    }
    return false;
}

// The engine factors a binomial in X′ completely in one letter but not in two
// (x⁴ + 4y⁴ = (x² + 2xy + 2y²)(x² − 2xy + 2y²) stays whole), so with two
// letters a binomial factor that splits again is drawn again.
bool MFactorQuadraticFormGenerator::binomialSplits(int p, int q) const
{
    if (p == 0 || q == 0)
        return false;
    std::vector<int> coefficients(static_cast<size_t>(degree / 2 + 1), 0);
    coefficients[0] = q;
    coefficients.back() = p;
    return splitsOverIntegers(coefficients);
}

// A trinomial with no real zero in X′; one that still factors in x, such as
// x⁴ + 4 = (x² + 2x + 2)(x² − 2x + 2), is drawn again, so that "Not
// factorable" is only ever the truth.
bool MFactorQuadraticFormGenerator::chooseUnfactorableIntegers()
{
    const int limit = std::max(bound(), 5);
    const int kind = option(optLeadingCoefficientKind);
    for (int attempt = 0; attempt < maxRedraws && !stopRequested(); ++attempt) {
        randomIrreducibleTrinomial(a, b, c, limit, kind == leadingOne ? 100 : 0,
                                   kind == leadingPrime ? 100 : 0, 0, 0, true);
        // A number common to all three would factor out: 6x⁸ + 8 is 2(3x⁸ + 4).
        if (std::gcd(std::gcd(a, b), c) != 1)
            continue;
        std::vector<int> coefficients(static_cast<size_t>(degree + 1), 0);
        coefficients[0] = c;
        coefficients[static_cast<size_t>(degree / 2)] = b;
        coefficients[static_cast<size_t>(degree)] = a;
        if (!splitsOverIntegers(coefficients))
            return true;
    }
    return false;
}

MExpression MFactorQuadraticFormGenerator::quadraticFormProduct(int p, int q, int r, int s,
                                                                bool withFactor) const
{
    MExpression product;
    if (unfactorable) {
        product =
            MExpression(p) * xPart * xPart + MExpression(q) * xPart * yPart + MExpression(r) * yPart * yPart;
        apply(product, MExpression::opSimplify);
    } else {
        MExpression first = MExpression(p) * xPart + MExpression(q) * yPart;
        MExpression second = MExpression(r) * xPart + MExpression(s) * yPart;
        apply(first, MExpression::opSimplify);
        apply(second, MExpression::opSimplify);
        product = first * second;
    }
    return withFactor && commonFactor != MExpression(1) ? commonFactor * product : product;
}

std::unique_ptr<MMathList> MFactorQuadraticFormGenerator::answerList(const MExpression& product) const
{
    if (unfactorable && commonFactor == MExpression(1))
        return std::make_unique<MMathList>(MMathObject(kNotFactorable));
    MExpression answer(product);
    apply(answer, MExpression::opFactor);
    return std::make_unique<MMathList>(MMathObject(answer));
}

bool MFactorQuadraticFormGenerator::buildBodyAndAnswer(MExpression& body, std::unique_ptr<MMathList>& answer,
                                                       qint32 signature[6])
{
    a = b = c = d = 0;
    unfactorable = option(optIncludeUnfactorable) != 0 && chance(8);
    randomVariablePair(x, y);
    if (option(optTwoVariables) == 0)
        y = MExpression(1);
    if (!drawOtherLetter(x, y, maxRedraws, g))
        return false;
    degree = 4;
    if (option(optHigherDegrees) != 0)
        degree = chance(65) ? 6 : 8;
    xPart = x;
    yPart = y;
    for (int k = 1; k < degree / 2; ++k) {
        xPart = xPart * x;
        yPart = yPart * y;
    }
    apply(xPart, MExpression::opSimplify);
    apply(yPart, MExpression::opSimplify);
    chooseCommonFactor();
    if (!(unfactorable ? chooseUnfactorableIntegers() : chooseFactorableIntegers()))
        return false;
    const MExpression product = quadraticFormProduct(a, b, c, d, true);
    body = product;
    apply(body, MExpression::opSimplify);
    answer = answerList(product);
    const bool swap = a < c;
    signature[0] = swap ? c : a;
    signature[1] = swap ? d : b;
    signature[2] = swap ? a : c;
    signature[3] = swap ? b : d;
    signature[4] = commonFactor.hash();
    signature[5] = 10 * degree + 1 + (unfactorable ? 1 : 0);
    return true;
}

MExpression MFactorQuadraticFormGenerator::randomWrongAnswer() const
{
    const int outer = a * c;
    int p = randomDivisor(std::abs(outer), false);
    int q = p != 0 ? outer / p : 0;
    int r = 0;
    int s = 0;
    if (chance(90)) {
        const int inner = b * d;
        r = randomDivisor(std::abs(inner), false);
        s = r != 0 ? inner / r : 0;
        if (chance(33)) {
            if (chance(50))
                r = -r;
            if (chance(50))
                s = -s;
        }
    } else {
        r = randomInt(-bound(), bound(), true);
        s = b * c + a * d - r;
    }
    MExpression e = quadraticFormProduct(p, r, q, s, chance(80));
    apply(e, MExpression::opFactor);
    return e;
}

MQuestion* MFactorQuadraticFormGenerator::generateQuestion()
{
    static const char* const kTitles[] = {"Factoring Quadratic Form (a = 1)",
                                          "Factoring Quadratic Form (a is Prime)",
                                          "Factoring Quadratic Form (a is Composite)"};
    MExpression body;
    std::unique_ptr<MMathList> answer;
    qint32 s[6] = {0, 0, 0, 0, 0, 0};
    if (!buildBodyAndAnswer(body, answer, s))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, "Factor completely:  ");
    directions = "Factor each completely.";
    const int kind = option(optLeadingCoefficientKind);
    description = kTitles[kind >= 0 && kind <= 2 ? kind : 0];
    question->setQuestion(MMathList(MMathObject(body)));
    question->setChoiceList(0, *answer, true);
    // A trinomial that does not factor, answered with only its sign taken
    // out: "Not factorable" would answer it as well.
    const bool onlySignTakenOut = unfactorable && commonFactor == MExpression(-1);
    if (unfactorable) {
        // A false factorization for the wrong choices: a·c keeps the leading
        // coefficient and b·d the constant.
        const int gc = randomDivisor(std::abs(c), false);
        d = c / gc;
        b = gc;
        const int m = randomDivisor(std::abs(a), false);
        c = m;
        a = a / m;
        unfactorable = false;
    }
    int next = 1;
    if (!onlySignTakenOut && chance(10) && question->setChoice(1, MMathObject(kNotFactorable), false))
        next = 2;
    if (!fillWrongChoicesWithin(*question, *this, next, maxRedraws,
                                [this] { return MMathList(MMathObject(randomWrongAnswer())); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
