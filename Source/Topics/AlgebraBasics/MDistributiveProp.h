#pragma once

// Simplifying algebraic expressions: add like terms and use the distributive
// property on a linear (or, with a distributed variable, quadratic) expression.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MDistributivePropOptions;
}

class MDistributivePropOptions : public MClassicFormOptions<Ui::MDistributivePropOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MDistributivePropGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDistributivePropGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optComplexity,
        optDistributeVariable,
        optTermOnLeft,
        optNegativeMultiplier,
        optionCount
    };
    enum { kindCode = 123 };

    MDistributivePropGenerator();

    MQuestion* generateQuestion() override;

    // The size-of-numbers table shared by many topics: the position of the
    // slider kept as the second option int of the generator's dialog, as the
    // largest magnitude of the random numbers (13 for any other position or a
    // dialog without such an int).
    static int numberSizeBound(const MGenerator* generator);
    static int boundOfPosition(int position);

    MExpression buildExpression(const MExpression& variable, int signature[6]) const;

private:
    bool addWrongChoices(MExpQuestion& question, const MExpression& variable,
                         const MExpression& answer) const;
};
