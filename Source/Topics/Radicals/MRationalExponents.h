#pragma once

// Rational exponents: a power with a rational exponent is rewritten as a
// radical, a power of a radical is rewritten with a rational exponent, or a
// power of a perfect power is evaluated. The three preset classes are the
// same topic with another form or defaults, as the catalogue offers them.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MRationalExponentsOptions;
}

class MRationalExponentsOptions : public MClassicFormOptions<Ui::MRationalExponentsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MRationalExponentsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalExponentsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optQuestionForm,
        optUseVariables,
        optIncludeNegativeExponents,
        optIncludeDecimalExponents,
        optionCount
    };
    enum QuestionForm { radicalFormAsked, exponentialFormAsked, evaluateAsked };
    enum { kindCode = 361 };

    MRationalExponentsGenerator();

    MQuestion* generateQuestion() override;

    // Working members of the question being built; the wrong choices leave
    // them holding the last choice drawn.
    MExpression variable = MExpression(0);
    MExpression base = MExpression(0);
    MExpression exponent = MExpression(0);
    MExpression value = MExpression(0);
    MExpression exponentialForm = MExpression(0);
    MExpression radicalForm = MExpression(0);
    int decimalExponentThisQuestion = 0;

private:
    void drawParameters();
    MMathList answerList() const;
    void setTexts(MExpQuestion& question);
};

class MRationalExponentsRewriteGenerator : public MRationalExponentsGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalExponentsRewriteGenerator)

public:
    MRationalExponentsRewriteGenerator();
    ~MRationalExponentsRewriteGenerator() override;
};

class MRewriteRationalExponentsInRadicalFormGenerator : public MRationalExponentsGenerator
{
    PLETHIC_TOPIC_CLASS(MRewriteRationalExponentsInRadicalFormGenerator)

public:
    MRewriteRationalExponentsInRadicalFormGenerator();
    ~MRewriteRationalExponentsInRadicalFormGenerator() override;
};

class MRationalExponentsEvaluateGenerator : public MRationalExponentsGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalExponentsEvaluateGenerator)

public:
    MRationalExponentsEvaluateGenerator();
    ~MRationalExponentsEvaluateGenerator() override;
};
