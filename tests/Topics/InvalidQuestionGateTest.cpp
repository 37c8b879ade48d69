// No question leaves the generator with an invalid expression, wherever in the
// question it sits: the draw is logged and drawn again, and a topic that draws
// nothing sound within the bound gives no question.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/TestTopic.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/TopicTestSupport.h"

namespace {

enum class Place { body, key, wrongChoice, specialAnswer, workShape, graph };

MMathObject invalidItem()
{
    return MMathObject(MExpression(MExpression::kindSum, new MExpression(2),
                                   new MExpression(MExpression::kindInvalid, nullptr, nullptr)));
}

void spoil(MExpQuestion& q, Place place)
{
    switch (place) {
    case Place::body:
        q.body.append(invalidItem());
        break;
    case Place::key:
        q.choices[q.correctChoice()].append(invalidItem());
        break;
    case Place::wrongChoice:
        q.choices[(q.correctChoice() + 1) % q.numChoices].append(invalidItem());
        break;
    case Place::specialAnswer:
        q.specialAnswer.append(invalidItem());
        break;
    case Place::workShape: {
        auto* shape = new MShape();
        shape->addElement(new MLabel(invalidItem(), MPoint(0, 0), 0, CString()));
        q.setWorkShape(shape);
        break;
    }
    case Place::graph: {
        auto* graph = new MGraph();
        graph->addFunction(MGraphFunction(*invalidItem().expression(), 0, 1, 0, 0));
        q.setGraph(graph);
        break;
    }
    }
}

// The test topic, whose first draws hold an invalid expression at one place.
class FlawedTopic : public TestTopic
{
public:
    MQuestion* generateQuestion() override
    {
        auto* q = static_cast<MExpQuestion*>(TestTopic::generateQuestion());
        if (q && ++draws <= flawedDraws)
            spoil(*q, place);
        return q;
    }

    Place place = Place::body;
    int flawedDraws = 1;
    int draws = 0;
};

class InvalidQuestionGate : public ::testing::TestWithParam<Place>
{
protected:
    void SetUp() override
    {
        seedRandom(31);
        topic.place = GetParam();
        topic.dialog()->freeResponseIndex = 1;
    }

    FlawedTopic topic;
};

TEST_P(InvalidQuestionGate, DrawsAgainAndLogsTheRefusedDraw)
{
    topic.flawedDraws = 2;
    WarningCatcher warnings;
    std::unique_ptr<MQuestion> made(topic.makeQuestion());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->containsNodeKind(MExpression::kindInvalid));
    EXPECT_EQ(topic.draws, 3);
    int logged = 0;
    for (const QString& line : warnings.lines())
        logged +=
            line.contains(QStringLiteral("TestTopic")) && line.contains(QStringLiteral("invalid")) ? 1 : 0;
    EXPECT_EQ(logged, 2);
}

TEST_P(InvalidQuestionGate, GivesNoQuestionWhenEveryDrawIsInvalid)
{
    topic.flawedDraws = 1000;
    WarningCatcher warnings;
    EXPECT_EQ(std::unique_ptr<MQuestion>(topic.makeQuestion()), nullptr);
    EXPECT_GT(topic.draws, 1);
    EXPECT_LE(topic.draws, 10);
    // Nor through a regeneration, which keeps the question it had.
    topic.flawedDraws = 0;
    topic.addQuestionIfUnique(topic.makeQuestion());
    ASSERT_EQ(topic.questionCount(), 1);
    MQuestion* old = topic.questionAt(0);
    topic.flawedDraws = 1000;
    EXPECT_EQ(topic.regenerateQuestion(old), old);
    EXPECT_FALSE(topic.questionAt(0)->containsNodeKind(MExpression::kindInvalid));
}

std::string placeName(const ::testing::TestParamInfo<Place>& info)
{
    const char* names[] = {"Body", "Key", "WrongChoice", "SpecialAnswer", "WorkShape", "Graph"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Places, InvalidQuestionGate,
                         ::testing::Values(Place::body, Place::key, Place::wrongChoice, Place::specialAnswer,
                                           Place::workShape, Place::graph),
                         placeName);

} // namespace
