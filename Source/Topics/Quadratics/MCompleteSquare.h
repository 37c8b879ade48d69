#pragma once

// Completing the square: x² + b x followed by c or a blank, asking for b²/4
// and, as an option, for the perfect square (x + b/2)² it makes.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MCompleteSquareOptions;
}

class MCompleteSquareOptions : public MClassicFormOptions<Ui::MCompleteSquareOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MCompleteSquareGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MCompleteSquareGenerator)

public:
    enum Option { optMultipleChoice, optFractionMode, optRewriteAsSquare, optionCount };
    enum { kindCode = 117 };

    MCompleteSquareGenerator();

    MQuestion* generateQuestion() override;

    // Draws b (a new variable first with newVariable) and returns the body;
    // bReport is b times 1000.
    MExpression drawExpression(MExpression& b, int& bReport, bool newVariable);
    // The answer for b, or with correct off one wrong answer.
    MMathList answerList(MExpression b, bool correct);

    // The variable of the current question; never stored.
    MExpression variable;
};
