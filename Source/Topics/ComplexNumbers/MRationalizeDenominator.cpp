#include "Topics/ComplexNumbers/MRationalizeDenominator.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Radicals/MRadicalQuotients.h"
#include "ui_MRationalizeDenominatorOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MRationalizeDenominatorGenerator;

const MOptionField kFields[G::optionCount] = {
    {"multipleChoice", 0, 0, 1},  {"numberSize", 3, 0, 9},      {"numeratorKind", 2, 0, 2},
    {"denominatorKind", 1, 0, 2}, {"denominatorType", 0, 0, 2}, {"standardComplexForm", 0, 0, 1},
    {"useVariables", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_NUMMON", G::optNumeratorKind},
    {MControl::radioGroup, "IDC_DENOMMON", G::optDenominatorKind},
    {MControl::radioGroup, "IDC_COMPLEX", G::optDenominatorType},
    {MControl::checkBox, "IDC_COMPLEXSUM", G::optStandardComplexForm},
    {MControl::checkBox, "IDC_VARIABLES", G::optUseVariables},
};

// Size, numerator kind, denominator kind, type, a + bi form and variables of
// the three presets; Hard keeps Easy's slider.
const qint32 kPresets[3][6] = {{2, 0, 0, 0, 0, 0}, {3, 0, 2, 1, 0, 0}, {2, 2, 0, 2, 0, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[10] = {4, 6, 8, 10, 12, 14, 16, 20, 50, 100};

const char* const kTitles[3] = {"Rationalizing Denominators Containing Complex Numbers",
                                "Rationalizing Denominators Containing Square Roots",
                                "Rationalizing Denominators Containing Roots Above Two"};

const char* const kDenominatorButtons[] = {"IDC_DENOMMON", "IDC_DENOMBI", "IDC_DENOMEITHER",
                                           "groupBox_Denominator_is_a"};

// 0 monomial, 1 binomial, 2 either with even chances.
bool isBinomial(int kind)
{
    if (kind == G::eitherKind)
        return !chance(50);
    return kind == G::binomial;
}

// Every factor of the radicand occurs 1 to n - 1 times, so the radicand is
// never a perfect n-th power.
MExpression multiplyByPower(const MExpression& radicand, const MExpression& factor, int n)
{
    const int k = std::max(1, randomInt(0, n - 1));
    return radicand * (factor ^ MExpression(k));
}

MExpression nthRoot(int n, const MExpression& radicand)
{
    MExpression root;
    makeRoot(root, MExpression(n), radicand);
    return root;
}

// A wrong answer of another build may still print like an earlier choice or,
// once its letters have values, equal one (the answer left unreduced, a
// slip that cancels).
bool clashesWithEarlierChoice(const MExpQuestion& question, int index, const MExpression& candidate)
{
    const CString text = MMathList(MMathObject(candidate)).mathText(0);
    for (int i = 0; i < index; ++i) {
        const MMathList& earlier = question.choiceList(i);
        if (earlier.mathText(0) == text)
            return true;
        const MExpression* e = earlier.singleExpression();
        if (e && sameValueAtPositivePoints(*e, candidate))
            return true;
    }
    return false;
}

} // namespace

MRationalizeDenominatorOptions::MRationalizeDenominatorOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MRationalizeDenominatorOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 9);
    finishSetUp();
}

MRationalizeDenominatorOptions::~MRationalizeDenominatorOptions() = default;

MAfterRules MRationalizeDenominatorOptions::applyDialogRules()
{
    const int type = value(G::optDenominatorType);
    setRangeText(QString::number(G::numberSizeBound(value(G::optNumberSize), type)));
    const bool higher = type == G::higherRootDenominator;
    if (higher) {
        setValue(G::optDenominatorKind, G::monomial);
        ui->IDC_DENOMMON->setChecked(true);
    }
    for (const char* name : kDenominatorButtons)
        setControlEnabled(name, !higher);
    const bool complexType = type == G::complexDenominator;
    allowCheckBox("IDC_VARIABLES", G::optUseVariables, !complexType);
    setControlEnabled("IDC_COMPLEXSUM", complexType);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MRationalizeDenominatorGenerator)

MRationalizeDenominatorGenerator::MRationalizeDenominatorGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MRationalizeDenominatorOptions>(), "Simplify.", "Rationalizing Denominators",
                 m_nSpaceTrailing);
}

int MRationalizeDenominatorGenerator::numberSizeBound(int position, int denominatorType)
{
    if (position < 0 || position > 9)
        return 13;
    if (denominatorType == higherRootDenominator && position > 7)
        return 20;
    return kBounds[position];
}

// The dialog gives cube and fourth roots only a monomial denominator and
// complex denominators no variables.
bool MRationalizeDenominatorGenerator::repairOptions(std::vector<qint32>& values) const
{
    bool changed = false;
    if (values[optDenominatorType] == higherRootDenominator && values[optDenominatorKind] != monomial) {
        values[optDenominatorKind] = monomial;
        changed = true;
    }
    if (values[optDenominatorType] == complexDenominator && values[optUseVariables] != 0) {
        values[optUseVariables] = 0;
        changed = true;
    }
    return changed;
}

bool MRationalizeDenominatorGenerator::drawSquareRootQuotient(int B, qint32 signature[6])
{
    const int E = std::max(B / 3, 4);
    const int useVariables = option(optUseVariables);
    const MExpression& one = MExpression::constOne();
    MExpression& p = m_numerator;
    MExpression& q = m_denominator;
    if (!m_numeratorBinomial && !m_denominatorBinomial)
        return radicalQuotientMonomialOverMonomial(p, q, signature, B, E, 1, 50, m_s, m_t, one, 2);
    if (m_numeratorBinomial && !m_denominatorBinomial)
        return radicalQuotientBinomialOverMonomial(p, q, signature, B, E, 50, useVariables, 1, m_s, m_t, one,
                                                   2);
    if (!m_numeratorBinomial)
        return radicalQuotientMonomialOverBinomial(p, q, signature, B, E, 50, useVariables, m_s, m_t, one);
    return radicalQuotientBinomialOverBinomial(p, q, signature, B, E, 50, useVariables, m_s, m_t, one);
}

bool MRationalizeDenominatorGenerator::drawQuotient(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int type = option(optDenominatorType);
    const int B = numberSizeBound(option(optNumberSize), type);
    m_numeratorBinomial = isBinomial(option(optNumeratorKind));
    m_denominatorBinomial = isBinomial(option(optDenominatorKind));
    m_s = MExpression::constOne();
    m_t = MExpression::constOne();
    if (option(optUseVariables) != 0) {
        const bool monomials = !m_numeratorBinomial && !m_denominatorBinomial;
        if (chance(monomials ? 30 : 5))
            randomVariablePair(m_s, m_t);
        else
            m_s = randomVariable();
    }
    bool drawn = false;
    if (type == squareRootDenominator)
        drawn = drawSquareRootQuotient(B, signature);
    else
        drawn = drawDenominator(B) && drawNumerator(B);
    if (!drawn)
        return false;
    const MExpression quotient = m_numerator / m_denominator;
    const MExpression result = simplifiedQuotient(m_numerator, m_denominator);
    if (!quotient.isValid() || !result.isValid())
        return false;
    body = MMathList(MMathObject(quotient));
    answer = MMathList(MMathObject(result));
    signature[0] = m_numerator.hash();
    signature[1] = m_denominator.hash();
    signature[2] = result.hash();
    return true;
}

bool MRationalizeDenominatorGenerator::drawDenominator(int B)
{
    if (option(optDenominatorType) == complexDenominator) {
        m_denominator = randomComplexInteger(B, m_denominatorBinomial, true, MExpression::opDivideOut);
        return true;
    }
    m_rootIndex = chance(65) ? 3 : 4;
    const int m = std::max(B / 2, 4);
    const int p1 = randomPrime(m);
    int p2 = randomPrime(m);
    for (int tries = 0; p2 == p1; ++tries) {
        if (tries >= maxRedraws)
            return false;
        p2 = randomPrime(m);
    }
    m_f1 = MExpression(p1);
    m_f2 = MExpression(p2);
    m_f3 = MExpression::constOne();
    if (option(optUseVariables) != 0) {
        m_f3 = m_f2;
        m_f2 = m_f1;
        m_f1 = m_s;
    }
    MExpression radicand = multiplyByPower(MExpression(1), m_f1, m_rootIndex);
    if (chance(50)) {
        radicand = multiplyByPower(radicand, m_f2, m_rootIndex);
        if (chance(33))
            radicand = multiplyByPower(radicand, m_f3, m_rootIndex);
    }
    apply(radicand, MExpression::opSimplify);
    m_denominator = nthRoot(m_rootIndex, radicand);
    return true;
}

bool MRationalizeDenominatorGenerator::drawNumerator(int B)
{
    if (option(optDenominatorType) == higherRootDenominator)
        return drawHigherRootNumerator(B);
    if (m_numeratorBinomial)
        m_numerator = randomComplexInteger(B, true, true, MExpression::opDivideOut);
    else if (!m_denominatorBinomial)
        m_numerator = MExpression(randomInt(-B, B, true));
    else if (chance(40))
        m_numerator = MExpression(randomInt(1, B));
    else
        m_numerator = randomComplexNumber(1, B, kindRandomInteger, false, true, MExpression::opDivideOut);
    return true;
}

bool MRationalizeDenominatorGenerator::drawHigherRootNumerator(int B)
{
    if (!m_numeratorBinomial) {
        if (chance(60)) {
            m_numerator = chance(60) ? m_f1 : m_f2;
            if (chance(30))
                m_numerator = m_numerator * (chance(50) ? m_f1 : m_f2);
            apply(m_numerator, MExpression::opSimplify);
        } else {
            m_numerator = MExpression(randomInt(1, B));
        }
        return true;
    }
    const MExpression one(1);
    MExpression radicand = one;
    for (int tries = 0; radicand == one; ++tries) {
        if (tries >= maxRedraws)
            return false;
        if (chance(80))
            radicand = chance(65) ? m_f1 : m_f1 * m_f1;
        if (chance(22))
            radicand = radicand * (chance(80) ? m_f2 : m_f2 * m_f2);
        apply(radicand, MExpression::opSimplify);
    }
    const MExpression k(randomInt(-B, B, true));
    const MExpression root = nthRoot(m_rootIndex, radicand);
    m_numerator = chance(50) ? k + root : k - root;
    return true;
}

MExpression MRationalizeDenominatorGenerator::simplifiedQuotient(const MExpression& p,
                                                                 const MExpression& q) const
{
    MExpression result = p / q;
    apply(result, MExpression::opSimplify);
    if (option(optUseVariables) != 0) {
        // The variables are positive, so their absolute values are the
        // variables themselves.
        removeAbsoluteValues(result);
        apply(result, MExpression::opSimplify);
    }
    if (option(optStandardComplexForm) != 0 && containsImaginary(result)) {
        apply(result, MExpression::opDivideOut);
        pullNumericDenominators(result, 0);
        orderRealBeforeImaginary(result);
    }
    return result;
}

bool MRationalizeDenominatorGenerator::isWrongAnswerKind(const MExpression& e) const
{
    if (!e.isValid())
        return false;
    if (option(optDenominatorType) == complexDenominator)
        return containsImaginary(e);
    return e.containsKind(MExpression::kindRoot);
}

// A number changed on the way: in the quotient before simplifying, or in the
// simplified answer.
bool MRationalizeDenominatorGenerator::wrongAnswer(const MExpression& answer, MExpression& out) const
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (chance(80)) {
            MExpression p(m_numerator);
            MExpression q(m_denominator);
            for (int step = 0; step < maxRedraws && p == m_numerator && q == m_denominator; ++step) {
                perturbNumbers(p, 3, 20, false, false);
                perturbNumbers(q, 3, 20, false, false);
            }
            out = simplifiedQuotient(p, q);
        } else {
            MExpression changed(answer);
            perturbNumbers(changed, 10, 40, false, false);
            out = simplifiedQuotient(changed, MExpression(1));
        }
        if (isWrongAnswerKind(out))
            return true;
    }
    return false;
}

MQuestion* MRationalizeDenominatorGenerator::generateQuestion()
{
    MMathList body;
    MMathList answerList;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!drawQuotient(body, answerList, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    directions =
        option(optUseVariables) != 0 ? "Simplify.  Assume that all variables are positive." : "Simplify.";
    const int type = option(optDenominatorType);
    if (type >= 0 && type <= 2)
        description = kTitles[type];
    const MExpression answer = *answerList.itemAt(0)->payload<MExpression>();
    question->setQuestion(body);
    question->setChoiceList(0, answerList, true);
    int index = 1;
    for (int attempt = 1; index < 5; ++attempt) {
        if (attempt > maxRedraws || stopRequested())
            return nullptr;
        MExpression wrong;
        if (!wrongAnswer(answer, wrong))
            return nullptr;
        if (!clashesWithEarlierChoice(*question, index, wrong) &&
            question->setChoiceList(index, MMathList(MMathObject(wrong)), false))
            ++index;
    }
    finishQuestion(*question, false);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MComplexDivideGenerator)

MComplexDivideGenerator::MComplexDivideGenerator()
{
    applyPreset({{optNumberSize, 3},
                 {optNumeratorKind, 2},
                 {optDenominatorKind, 0},
                 {optDenominatorType, 0},
                 {optStandardComplexForm, 0},
                 {optUseVariables, 0}});
}

MComplexDivideGenerator::~MComplexDivideGenerator() = default;
