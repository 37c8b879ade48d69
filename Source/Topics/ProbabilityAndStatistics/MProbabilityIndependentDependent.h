#pragma once

// Independent and dependent events: decide from three probabilities whether
// A and B are independent, or find the missing probability of independent
// or of dependent events by the multiplication, conditional, complement and
// union rules.

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/ProbabilityAndStatistics/MEventsTopic.h"

namespace Ui {
class MProbabilityIndependentDependentOptions;
}

class MProbabilityIndependentDependentOptions
    : public MClassicFormOptions<Ui::MProbabilityIndependentDependentOptions, MEventsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MProbabilityIndependentDependentGenerator : public MEventsGenerator
{
    PLETHIC_TOPIC_CLASS(MProbabilityIndependentDependentGenerator)

public:
    enum Option {
        optMultiplicationRule = 4,
        optConditionalRule,
        optAllowComplement,
        optAllowUnion,
        optionCount
    };
    enum { kindCode = 377 };

    MProbabilityIndependentDependentGenerator();

    MQuestion* generateQuestion() override;
    // Returns 1 for dependent events, 0 for independent ones.
    int buildProblem(MMathList& body, MMathList& answer, qint32* signature) override;
    // "Independent" or "Dependent" for kind 0, the value for kinds 1 and 2.
    MMathList answerList(int dependent, const MExpression& value) const;

    // The case of the problem (1 to 15) by the kind and the rules.
    int drawCase() const;

protected:
    MMathList otherAnswer(int relation) const override;
};
