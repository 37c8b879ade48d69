#pragma once

// Rational exponent equations: a linear expression raised to a rational
// power (or under an n-th root), possibly with a coefficient and an added
// number outside, is to be solved in one to five steps. The answer is the
// solution set (two solutions for an even numerator); wrong choices change
// one of the two kept solutions.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MSolutionSet;

namespace Ui {
class MRationalExponentEquationsOptions;
}

class MRationalExponentEquationsOptions : public MClassicFormOptions<Ui::MRationalExponentEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MRationalExponentEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalExponentEquationsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optStepsComplexity,
        optAlwaysRationalExponents,
        optAvoidSquareRoots,
        optAvoidMultipleSolutions,
        optionCount
    };
    enum { kindCode = 363, anySteps = 3, choiceSpacing = 400, largestMagnitude = 125 };

    MRationalExponentEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The equation, its solution set and four signature ints; false when a
    // draw gave up.
    bool makeEquation(MMathList& body, MMathList& answer, qint32 ints[4]);
    MMathList wrongAnswerList();

    // Working state; secondSolution stays from an earlier question when the
    // current answer has one solution.
    MExpression firstVariable = MExpression(1);
    MExpression shownBase = MExpression(0);
    MExpression exponentNumerator = MExpression(1);
    MExpression exponentDenominator = MExpression(2);
    MExpression powerValue = MExpression(0);
    MExpression rootBase = MExpression(0);
    MExpression linearRadicand = MExpression(0);
    MExpression outerCoefficient = MExpression(1);
    MExpression outerAddend = MExpression(0);
    MExpression firstSolution = MExpression(0);
    MExpression secondSolution = MExpression(0);
    MExpression signatureOnly = MExpression(0);
    int stepsBeforePower = 0;
    int stepsAfterPower = 0;

private:
    bool drawPower();
    MMathList equationList() const;
    MMathList answerList();
};
