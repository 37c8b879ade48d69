#pragma once

// Mutually exclusive events in word problems: one random draw from an everyday
// situation (a die, a spinner, a bag of marbles, a litter of kittens) with a
// compound event "this or that". The student decides whether the two events
// can happen together, finds P(A or B), or both. Wrong choices are the answers
// of other freshly drawn scenarios.

#include <array>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MProbabilityMutuallyExclusiveWordProblemsOptions;
}

class MProbabilityMutuallyExclusiveWordProblemsOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option { eventType, complexity, count };

    explicit MProbabilityMutuallyExclusiveWordProblemsOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveWordProblemsOptions() override;

private:
    std::unique_ptr<Ui::MProbabilityMutuallyExclusiveWordProblemsOptions> ui;
};

// One drawn situation: its text ending in the compound event, the exact
// P(A or B) (not yet simplified), its code and the numbers of its signature.
struct MMutuallyExclusiveScenario
{
    CString text;
    MExpression probability;
    int code = 0;
    std::array<int, 4> counts{};
};

class MProbabilityMutuallyExclusiveWordProblemsGenerator
    : public MModernTopic<MProbabilityMutuallyExclusiveWordProblemsOptions>
{
    PLETHIC_TOPIC_CLASS(MProbabilityMutuallyExclusiveWordProblemsGenerator)

public:
    using Opt = MProbabilityMutuallyExclusiveWordProblemsOptions;
    enum { kindCode = 380 };
    enum Complexity { determine, findProbability, both };

    MProbabilityMutuallyExclusiveWordProblemsGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    // The scenario draw; overlapping asks for two events that share an outcome.
    static MMutuallyExclusiveScenario drawScenario(bool overlapping);
};
