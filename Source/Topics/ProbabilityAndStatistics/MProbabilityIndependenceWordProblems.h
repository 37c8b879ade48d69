#pragma once

// Independent and dependent events in word problems: a short story of two or
// more successive random selections (coins, dice, spinners, marbles, fruit,
// students, socks). The student decides whether the events are independent or
// dependent, finds the probability of the compound event, or both. Wrong
// choices are the answers of other freshly drawn stories.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MProbabilityIndependenceWordProblemsOptions;
}

class MProbabilityIndependenceWordProblemsOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option { eventType, numSimpleEvents, complexity, count };

    explicit MProbabilityIndependenceWordProblemsOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependenceWordProblemsOptions() override;

private:
    std::unique_ptr<Ui::MProbabilityIndependenceWordProblemsOptions> ui;
};

// One drawn story: its number within its group, the filled text, the exact
// probability of its compound event (not yet simplified) and the two counts
// that go into the question signature (0 where the story has none).
struct MIndependenceScenario
{
    int number = 0;
    CString text;
    MExpression probability;
    int count1 = 0;
    int count2 = 0;
};

class MProbabilityIndependenceWordProblemsGenerator
    : public MModernTopic<MProbabilityIndependenceWordProblemsOptions>
{
    PLETHIC_TOPIC_CLASS(MProbabilityIndependenceWordProblemsGenerator)

public:
    using Opt = MProbabilityIndependenceWordProblemsOptions;
    enum { kindCode = 378 };
    enum Complexity { determine, findProbability, both };
    // The sizes of the four story groups.
    enum { twoIndependent = 19, twoDependent = 16, manyIndependent = 17, manyDependent = 14 };

    MProbabilityIndependenceWordProblemsGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    // A story of the group that the two flags select, drawn on the calling
    // thread's random state.
    static MIndependenceScenario drawIndependenceScenario(bool dependent, bool moreThanTwo);
};
