#include "Topics/RationalExpressions/MAddRationalExp.h"

#include <algorithm>
#include <utility>

#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/RationalExpressions/MRationalFactors.h"
#include "ui_MAddRationalExpOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MAddRationalExpGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 3, 0, 10},
    {"operation", G::either, 0, 2},
    {"factoring with a leading coefficient greater than one", 0, 0, 1},
    {"include problems with expressions with no denominator", 1, 0, 1},
    {"expressions are already factored", 0, 0, 1},
    {"like or unlike denominators", 1, 0, 1},
    {"denominators", 1, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_ADDONLY", G::optOperation},
    {MControl::checkBox, "IDC_HARDFACTORING", G::optHardFactoring},
    {MControl::checkBox, "IDC_NODENOM", G::optNoDenominator},
    {MControl::checkBox, "IDC_ALREADYFACTORED", G::optAlreadyFactored},
    {MControl::radioGroup, "IDC_LIKE", G::optDenominators},
    {MControl::radioGroup, "IDC_MONOMIALS", G::optDenominatorFactors},
};

// Easy, Medium and Hard: options 1 to 7.
const qint32 kPresets[3][7] = {
    {3, 2, 0, 0, 1, 0, 0},
    {4, 2, 0, 1, 0, 1, 1},
    {4, 2, 1, 1, 0, 1, 2},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kChoiceTries = 1000;

bool isOne(const MExpression& e)
{
    return e == MExpression::constOne();
}

// A slip that cancels, or parts drawn again, may print otherwise than an
// earlier choice and still equal it.
bool equalsEarlierChoice(const MExpQuestion& question, int place, const MExpression& candidate)
{
    for (int i = 0; i < place; ++i) {
        const MExpression* earlier = question.choiceList(i).singleExpression();
        if (earlier && sameValueAtPositivePoints(*earlier, candidate))
            return true;
    }
    return false;
}

} // namespace

// Like denominators leave no room for a term without one.
MAfterRules MAddRationalExpOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(rationalSizeBound(value(G::optNumberSize))));
    allowCheckBox("IDC_NODENOM", G::optNoDenominator, value(G::optDenominators) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MAddRationalExpGenerator)

MAddRationalExpGenerator::MAddRationalExpGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MAddRationalExpOptions>(), "Simplify each expression.",
                 "Adding and Subtracting Rational Expressions", 800);
}

int MAddRationalExpGenerator::numberSizeBound() const
{
    return rationalSizeBound(option(optNumberSize));
}

// c1 x + c2 y with c2 a nonzero integer of [-B, B]; c1 is 1, or with
// nonMonic mostly a prime up to B and else an integer of 1 to B.
MExpression MAddRationalExpGenerator::linearBinomial(bool nonMonic, int& c1Report, int& c2Report) const
{
    const int b = numberSizeBound();
    MExpression c1;
    MExpression c2;
    const bool prime = nonMonic && chance(90);
    return randomLinearCombination(m_x, m_y, c1Report, c2Report, c1, c2, -b, b, kindRandomInteger, nonMonic,
                                   !nonMonic, prime);
}

MExpression MAddRationalExpGenerator::monomial(int& report) const
{
    const int b = numberSizeBound();
    MExpression coefficient;
    return randomMonomial(m_x, m_y, report, coefficient, -b, b, kindRandomInteger, true, false,
                          std::max(b / 3, 3));
}

MExpression MAddRationalExpGenerator::smallMonomial(int& report) const
{
    const int h = std::max(numberSizeBound() / 2, 2);
    MExpression coefficient;
    return randomMonomial(m_x, m_y, report, coefficient, -h, h, kindRandomInteger, true, false,
                          std::max(h / 3, 3) / 2);
}

// One draw of the denominators of a structure (1 to 3) into ints 1 to 4.
void MAddRationalExpGenerator::drawStructure(int structure, int signature[6])
{
    int unused = 0;
    const bool hard = option(optHardFactoring) != 0;
    if (structure == 1 && chance(50)) {
        m_d1 = smallMonomial(signature[0]);
        m_d2 = smallMonomial(signature[1]) * linearBinomial(chance(40), signature[2], signature[3]);
    } else if (structure == 1) {
        m_d1 = monomial(signature[0]);
        m_d2 = linearBinomial(chance(40), signature[2], signature[3]);
    } else if (structure == 2) {
        m_d1 = linearBinomial(chance(25), signature[0], signature[1]);
        m_d2 = linearBinomial(chance(25), signature[2], signature[3]);
    } else {
        switch (randomInt(1, 4)) {
        case 1:
            m_d1 = smallMonomial(signature[0]) * linearBinomial(chance(15), unused, signature[1]);
            m_d2 = smallMonomial(signature[2]) * linearBinomial(chance(15), unused, signature[3]);
            break;
        case 2: {
            const MExpression first = linearBinomial(hard, signature[0], signature[1]);
            m_d1 = first * linearBinomial(hard && chance(15), unused, signature[2]);
            m_d2 = monomial(signature[3]);
            break;
        }
        case 3: {
            const MExpression m = smallMonomial(signature[0]);
            const MExpression first = linearBinomial(hard, unused, signature[1]);
            m_d1 = m * first * linearBinomial(hard && chance(15), unused, signature[2]);
            m_d2 = smallMonomial(signature[3]);
            break;
        }
        default: {
            m_d1 = linearBinomial(chance(15), unused, signature[0]);
            const MExpression m = monomial(signature[1]);
            m_d2 = m * linearBinomial(chance(15), signature[2], signature[3]);
            break;
        }
        }
    }
}

bool MAddRationalExpGenerator::drawDenominators(int signature[6])
{
    const bool unlike = option(optDenominators) != 0;
    bool drawn = false;
    for (int tries = 0; tries < maxRedraws && !drawn && !stopRequested(); ++tries) {
        m_d1 = MExpression::constOne();
        m_d2 = MExpression::constOne();
        if (option(optDenominatorFactors) == 0) {
            m_d1 = monomial(signature[0]);
            m_d2 = monomial(signature[1]);
            if (!containsVariable(m_d1, false) && !containsVariable(m_d2, false))
                continue;
        } else {
            m_structure = option(optDenominatorFactors) == 1 ? (chance(60) ? 1 : 2) : (chance(40) ? 2 : 3);
            drawStructure(m_structure, signature);
        }
        drawn = !(unlike && m_d1 == m_d2) && !isOne(m_d1) && !isOne(m_d2);
    }
    if (!drawn)
        return false;
    if (option(optNoDenominator) && chance(10)) {
        m_d1 = m_d1 * m_d2;
        m_d2 = MExpression::constOne();
    }
    if (chance(50))
        std::swap(m_d1, m_d2);
    if (!unlike) {
        m_d1 = m_d1 * m_d2;
        m_d2 = m_d1;
    }
    const int finalForm = option(optAlreadyFactored) ? MExpression::opFactor : MExpression::opSimplify;
    apply(m_d1, finalForm);
    apply(m_d2, finalForm);
    return true;
}

// A numerator over the other fraction's denominator of otherTerms terms: a
// monomial or a linear combination, drawn again while it equals avoid.
bool MAddRationalExpGenerator::drawNumerator(MExpression& numerator, const MExpression& avoid, int otherTerms,
                                             int& report) const
{
    const int b = numberSizeBound();
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const bool monomialNumerator = (option(optDenominators) == 1 || chance(20)) &&
                                       (otherTerms > 2 || (otherTerms > 1 && chance(90)) ||
                                        (option(optDenominatorFactors) == 0 && chance(85)) || chance(50));
        MExpression c1;
        MExpression c2;
        if (monomialNumerator) {
            numerator = randomMonomial(m_x, m_y, report, c1, -b, b, kindRandomInteger, true, false, 1);
        } else {
            int unused = 0;
            numerator = randomLinearCombination(m_x, m_y, unused, report, c1, c2, -b, b, kindRandomInteger,
                                                true, chance(75), false);
        }
        if (numerator != avoid)
            return true;
    }
    return false;
}

bool MAddRationalExpGenerator::buildBodyAndAnswer(MExpression& body, MExpression& answer, int signature[6],
                                                  bool newVariables)
{
    if (newVariables) {
        if (option(optDenominatorFactors) == 0) {
            randomVariablePair(m_x, m_y);
        } else {
            m_x = randomVariable();
            m_y = MExpression::constOne();
        }
    }
    if (!drawDenominators(signature) || !drawNumerator(m_n1, m_d1, termCount(m_d2), signature[4]) ||
        !drawNumerator(m_n2, m_d2, termCount(m_d1), signature[5]))
        return false;
    const MExpression first = isOne(m_d1) ? m_n1 : m_n1 / m_d1;
    const MExpression second = isOne(m_d2) ? m_n2 : m_n2 / m_d2;
    const int operation = option(optOperation);
    const bool add = operation == addition || (operation == either && chance(50));
    m_operationCode = add ? additionCode : subtractionCode;
    body = add ? first + second : first - second;
    answer = simplified(body);
    if (option(optDenominators) == 1)
        factorDenominator(answer);
    return true;
}

// A combination of the working parts that a student might make by mistake;
// the changes to the parts carry over to the next candidates.
MExpression MAddRationalExpGenerator::wrongCandidate()
{
    if (chance(10)) {
        MExpression body;
        MExpression answer;
        int scratch[6] = {0, 0, 0, 0, 0, 0};
        buildBodyAndAnswer(body, answer, scratch, false);
    }
    if (chance(15)) {
        std::swap(m_n2, m_d2);
    }
    if (chance(60)) {
        if (chance(33))
            m_n1 = m_n1 + MExpression::constOne();
        else if (chance(50))
            m_n2 = m_n2 - m_x;
        else
            m_n1 = m_n1 + m_x;
    }
    const bool add = m_operationCode == additionCode;
    MExpression candidate;
    switch (randomInt(0, 4)) {
    case 0:
        candidate = add ? (m_n1 + m_n2) / (m_d1 + m_d2) : (m_n1 - m_n2) / (m_d1 - m_d2);
        break;
    case 1:
        candidate = (m_n1 * m_n2) / (m_d1 * m_d2);
        break;
    default:
        candidate = add ? m_n1 / m_d1 + m_n2 / m_d2 : m_n1 / m_d1 - m_n2 / m_d2;
        break;
    }
    apply(candidate, MExpression::opSimplify);
    if (option(optDenominators) == 1)
        factorDenominator(candidate);
    return candidate;
}

bool MAddRationalExpGenerator::acceptableCandidate(const MExpression& candidate) const
{
    if (!candidate.isValid())
        return false;
    MExpression numerator;
    MExpression denominator;
    splitFraction(candidate, numerator, denominator);
    if (option(optDenominatorFactors) == 0 && termCount(numerator) <= 3 && termCount(denominator) <= 3)
        return true;
    return degree(numerator) <= 3 && degree(denominator) <= 2;
}

bool MAddRationalExpGenerator::addWrongChoices(MExpQuestion& question, MDistinctChoices& choices)
{
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            const MMathList candidate{MMathObject(wrongCandidate())};
            const MExpression& wrong = *candidate.singleExpression();
            placed = acceptableCandidate(wrong) && !equalsEarlierChoice(question, place, wrong) &&
                     choices.admit(place, candidate) && question.replaceChoice(place, candidate, false);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MAddRationalExpGenerator::generateQuestion()
{
    MExpression body;
    MExpression answer;
    int reports[6] = {0, 0, 0, 0, 0, 0};
    if (!buildBodyAndAnswer(body, answer, reports, true) || !answer.isValid())
        return nullptr;
    const qint32 signature[6] = {reports[0], reports[1], reports[2], reports[3], reports[4], reports[5]};
    auto question = startQuestion(kindCode, signature, "");
    question->setQuestion(MMathList(MMathObject(body)));
    const MMathList answerList{MMathObject(answer)};
    MDistinctChoices choices;
    choices.admit(0, answerList);
    question->replaceChoice(0, answerList, true);
    if (!addWrongChoices(*question, choices))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}
