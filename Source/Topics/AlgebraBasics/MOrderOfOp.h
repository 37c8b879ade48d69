#pragma once

// Order of operations: evaluate a numeric expression of two to seven
// operations, or an algebraic one for given values of its variables.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MOrderOfOpOptions;
}

class MOrderOfOpOptions : public MClassicFormOptions<Ui::MOrderOfOpOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MOrderOfOpGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MOrderOfOpGenerator)

public:
    // The option ints in field order.
    enum Option {
        optMultipleChoice,
        optNumberFormat,
        optMultiplication,
        optDivision,
        optAvoidNegatives,
        optUseAbsoluteValue,
        optComplexity,
        optOperations,
        optNumberSize,
        optUseParentheses,
        optionCount
    };
    enum { kindCode = 102 };

    MOrderOfOpGenerator();

    MQuestion* generateQuestion() override;

    // The range of the random numbers: the bound from the size slider, the low
    // end 1 when negatives are avoided, else the negative bound.
    void numberRange(int& low, int& bound) const;
    // A non-zero number of the number format from the low end to upper (the
    // bound when upper is 0); the invalid expression for an unknown format.
    MExpression randomOperand(int upper) const;
    void applyAnswerStyles(MExpression& expression) const;

    MExpression buildNumericExpression(int operations, int aim, bool noDivision, bool noAbsoluteValue) const;
    MExpression buildAlgebraicExpression(int operations, const MExpression variables[3],
                                         const MExpression values[3], bool noDivision,
                                         bool noAbsoluteValue) const;
    static bool evaluateWithValues(const MExpression& expression, const MExpression variables[3],
                                   const MExpression values[3], double& value);

private:
    MExpression numericWithAim(int left, int right, int aim) const;
    MExpression numericProduct(int left, int right, bool noDivision) const;
    MExpression numericQuotient(int left, int right) const;
    MExpression algebraicPart(int operations, int op, int left, int right, const MExpression variables[3],
                              const MExpression values[3], bool noDivision, bool& drawAgain) const;
    bool buildNumericQuestion(int places, MExpression& expression, MExpression& answer, double& value) const;
    bool buildAlgebraicQuestion(int places, MExpression variables[3], MExpression values[3],
                                MExpression& expression, MExpression& answer) const;
    bool addWrongChoices(MExpQuestion& question, const MExpression& answer) const;
};
