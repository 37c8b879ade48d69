#pragma once

// Multiplying polynomials: a monomial, binomial or trinomial times a binomial
// or trinomial, in one or two variables, multiplied out with like terms
// combined. Wrong choices drop the middle terms, flip a sign of one factor, or
// are another product.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MMultiplyPolyOptions;
}

class MMultiplyPolyOptions : public MClassicFormOptions<Ui::MMultiplyPolyOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultiplyPolyGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultiplyPolyGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optTwoVariables,
        optDifferenceOfSquares,
        optPerfectSquares,
        optFirstFactorKind,
        optSecondFactorKind,
        optLeadingCoefficientPositive,
        optionCount
    };
    enum FirstKind { firstMonomial, firstBinomial, firstTrinomial };
    enum SecondKind { secondBinomial, secondTrinomial };
    enum { kindCode = 108 };

    MMultiplyPolyGenerator();

    MQuestion* generateQuestion() override;

    // Draws the two factors into the coefficient members and s, and returns
    // their product as drawn (a square when the two are equal and the option
    // asks for it); an invalid expression when a bound of the conjugate rule
    // is reached.
    MExpression buildProduct();

    MExpression v1;
    MExpression v2;
    // First factor K, J, I; second factor H, G, F (as the recipes name them).
    MExpression k, j, i, h, g, f;
    qint32 s[6] = {0, 0, 0, 0, 0, 0};

private:
    MExpression drawFirstFactor(int bound, int kind, bool positive);
    MExpression drawSecondFactor(int bound, int kind, bool positive);
    // Recipes 1 to 3 of the wrong answers for a like pair of factors.
    MExpression recipe(int number) const;
};
