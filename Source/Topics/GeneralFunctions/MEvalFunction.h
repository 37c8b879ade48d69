#pragma once

// Evaluating functions: a rule in function notation, f(x) = 3x - 2, and its
// value at a number or at an expression, f(4) or f(x + 3). The wrong choices
// are values of the same rule at other inputs.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MEvalFunctionOptions;
}

class MEvalFunctionOptions : public MClassicFormOptions<Ui::MEvalFunctionOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MEvalFunctionGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MEvalFunctionGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberFormat,
        optEvaluateAt,
        optLinear,
        optHigher,
        optAbsolute,
        optExponential,
        optionCount
    };
    enum NumberFormat { integers, fractions, decimals };
    enum { kindCode = 364, maxChoiceDraws = 500, maxQuestionRestarts = 20 };

    MEvalFunctionGenerator();

    MQuestion* generateQuestion() override;

    // With every family off, Linear is set (the dialog's rule); true when
    // something changed.
    static bool keepOneFamily(std::vector<qint32>& values);

    // The rule's value at the input, decimals rounded to hundredths when the
    // number format asks for them.
    MMathList evaluateAtInput() const;
    static bool valueInRange(const MExpression& value);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList makeQuestionBody() const;
    void drawInput();
    bool placeWrongChoices(MExpQuestion& question);
    MQuestion* attemptQuestion();

    int m_family = 0;
    char m_letter = 'f';
    MExpression m_variable;
    MExpression m_inputVariable;
    MExpression m_rule;
    MExpression m_input;
};
