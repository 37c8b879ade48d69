#pragma once

// Factoring by grouping: a polynomial of (as a rule) four terms, made by
// multiplying out a common factor and two binomials, to be factored
// completely. Wrong choices drop the common factor, flip a sign, pair the
// terms wrongly or repeat a term of the first group.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MFactorByGroupingOptions;
}

class MFactorByGroupingOptions : public MClassicFormOptions<Ui::MFactorByGroupingOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFactorByGroupingGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFactorByGroupingGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optCommonFactor,
        optCommonFactorCanBeVariable,
        optNumberOfVariables,
        optComplexity,
        optNoNegativeSecondGroup,
        optCommonFactorNewVariable,
        optionCount
    };
    enum Complexity { oneVariable, givenOrderGroups, reorderFirst };
    enum { kindCode = 111 };

    MFactorByGroupingGenerator();

    MQuestion* generateQuestion() override;

    // The variable parts X1 to X4, the common factor and the binomials'
    // terms of the current question.
    MExpression x1, x2, x3, x4;
    MExpression commonFactor;
    MExpression p1, p2, q1, q2;
    qint32 s[6] = {0, 0, 0, 0, 0, 0};

private:
    bool chooseVariableParts();
    bool chooseFactors();
    // The wrong answer of the recipe, not yet factored.
    MExpression recipe(int number) const;
};
