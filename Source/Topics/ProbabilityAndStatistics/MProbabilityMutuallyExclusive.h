#pragma once

// Mutually exclusive events: decide from three probabilities whether A and
// B are mutually exclusive, or find the missing probability of mutually
// exclusive events (P(A or B) = P(A) + P(B), P(A and B) = 0, P(A|B) = 0) or
// of events that are not (the general addition rule).

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/ProbabilityAndStatistics/MEventsTopic.h"

namespace Ui {
class MProbabilityMutuallyExclusiveOptions;
}

class MProbabilityMutuallyExclusiveOptions
    : public MClassicFormOptions<Ui::MProbabilityMutuallyExclusiveOptions, MEventsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MProbabilityMutuallyExclusiveGenerator : public MEventsGenerator
{
    PLETHIC_TOPIC_CLASS(MProbabilityMutuallyExclusiveGenerator)

public:
    enum Option {
        optAdditionRule = 4,
        optIntersectionRule,
        optConditionalRule,
        optAllowComplement,
        optionCount
    };
    enum { kindCode = 379 };

    MProbabilityMutuallyExclusiveGenerator();

    MQuestion* generateQuestion() override;
    // Returns the relation: 2 mutually exclusive, 3 not.
    int buildProblem(MMathList& body, MMathList& answer, qint32* signature) override;
    // "Mutually exclusive" or "Not mutually exclusive" for kind 0, the
    // value for kinds 1 and 2.
    MMathList answerList(int relation, const MExpression& value) const;

    // The case of the problem (1 to 11) by the kind and the rules.
    int drawCase() const;

protected:
    MMathList otherAnswer(int relation) const override;
};
