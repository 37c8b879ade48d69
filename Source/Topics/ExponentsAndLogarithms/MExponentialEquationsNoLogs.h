#pragma once

// Exponential equations not requiring logarithms: both sides are powers of
// one common base (8^(x + 1) = 4), maybe products or quotients of two
// powers, so that the exponents can be set equal. Special cases have all real
// numbers or no number as their solutions.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MExponentialEquationsNoLogsOptions;
}

class MExponentialEquationsNoLogsOptions : public MClassicFormOptions<Ui::MExponentialEquationsNoLogsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MExponentialEquationsNoLogsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MExponentialEquationsNoLogsGenerator)

public:
    enum Option { optMultipleChoice, optChangingBases, optCombining, optNegative, optSpecial, optionCount };
    enum Wish { never, sometimes, always };
    enum { kindCode = 351 };

    MExponentialEquationsNoLogsGenerator();

    MQuestion* generateQuestion() override;

    // The common base of the last equation.
    int commonBase() const { return m_base; }
    // Whether the last equation holds two powers of the base of different
    // magnitudes.
    bool differingPowers() const { return m_differing; }

private:
    int drawExponent(bool zeroAllowed);
    MExpression buildPowerSide(bool number, MExpression& exponent);
    MExpression buildCombinedSide(MExpression& exponent);
    bool buildEquation();
    void setTexts(MExpQuestion& question);
    bool addChoices(MExpQuestion& question) const;

    int m_base = 2;
    MExpression m_left;
    MExpression m_right;
    MExpression m_leftExponent;
    MExpression m_rightExponent;
    MExpression m_variable;
    MSolutionSet m_answer;
    bool m_wishChange = false;
    bool m_wishCombine = false;
    int m_exponentCount = 0;
    int m_firstMagnitude = -99;
    bool m_differing = false;
};
