#pragma once

// Factoring a sum or difference of cubes, F(f³ + g³) = F(f + g)(f² − fg + g²)
// with f = A·X′ and g = B·Y′, possibly of degree six and with a common factor.
// Wrong choices are the cube of the binomial, the difference-of-squares form,
// the formula with its signs swapped and a table of typical slips.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MFactorCubesOptions;
}

class MFactorCubesOptions : public MClassicFormOptions<Ui::MFactorCubesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFactorCubesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFactorCubesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optCommonFactor,
        optSumOrDifference,
        optCommonFactorCanBeVariable,
        optCommonFactorNewVariable,
        optTwoVariables,
        optDegreeSix,
        optLeadingCoefficientOne,
        optionCount
    };
    enum SumOrDifference { sumOfCubes, differenceOfCubes, eitherKind };
    enum { kindCode = 336 };

    MFactorCubesGenerator();

    MQuestion* generateQuestion() override;

    // The bound N of a "Size of numbers" slider position.
    static int boundOfPosition(int position);

    // The current question: the integers, the common factor, the letters and
    // the variable parts.
    int a = 0;
    int b = 0;
    MExpression commonFactor;
    MExpression x;
    MExpression y;
    MExpression g;
    MExpression xPart;
    MExpression yPart;

private:
    bool chooseVariables();
    void chooseCommonFactor();
    // Body (multiplied out) and answer (factored); false when a bounded
    // redraw gave up.
    bool buildBodyAndAnswer(MExpression& body, MExpression& answer);
    MExpression cubesFactorisation() const;
    bool factorsFurther() const;
    int addPatternWrongAnswers(MExpQuestion& question) const;
    MExpression randomWrongAnswer() const;
    MExpression withFactor(const MExpression& e) const;
};
