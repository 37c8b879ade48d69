#pragma once

// Operations on functions: two rules and their sum, difference, product,
// quotient, composition or a linear combination, as a new rule or evaluated
// at a number or an expression, in combined notation (f + g)(x) or separate
// notation f(x) + g(x). Wrong choices swap the rules, negate the input, or
// use other rules or inputs.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MFunctionOperationsOptions;
}

class MFunctionOperationsOptions : public MClassicFormOptions<Ui::MFunctionOperationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFunctionOperationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFunctionOperationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNotation,
        optComplexity,
        optSelfCompose,
        optAdd,
        optSubtract,
        optMultiply,
        optDivide,
        optCompose,
        optCombination,
        optionCount
    };
    enum Operation { addition, subtraction, multiplication, division, composition, combination };
    enum Complexity { writeRule, atNumber, atExpression };
    enum { kindCode = 365 };

    MFunctionOperationsGenerator();

    MQuestion* generateQuestion() override;

    // With every operation off, Addition is set; true when something changed.
    static bool keepOneOperation(std::vector<qint32>& values);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool drawRules();
    bool drawInput();
    bool drawUsableResult(bool newRules, MMathList& result);
    MMathList computeResult();
    MMathList makeQuestionBody() const;
    MExpression requestedExpression() const;
    bool offer(MExpQuestion& question, int& next, const MMathList& result);
    void addSystematicWrongChoices(int& next, MExpQuestion& question);
    bool swapsGiveAnotherResult() const;

    int m_operation = addition;
    int m_factor1 = 1;
    int m_factor2 = 1;
    bool m_self = false;
    char m_letters[2] = {'f', 'g'};
    MExpression m_variable;
    MExpression m_inputVariable;
    MExpression m_input;
    MExpression m_rules[2];
    bool m_tooLarge = false;
    bool m_invalid = false;
    std::vector<MExpression> m_shown;
};
