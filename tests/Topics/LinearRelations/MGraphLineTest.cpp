// Line graphing questions: intercept bodies, the shapes of "Provide a graph"
// and the signature that tells lines apart.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Topics/LinearRelations/MGraphLine.h"
#include "Topics/TopicTestSupport.h"

namespace {

using G = MGraphLineGenerator;

class GraphLine : public TopicFixture<G>
{
protected:
    GraphLine() : TopicFixture("MGraphLineGenerator") {}
};

TEST_F(GraphLine, InterceptsAreNonZeroAndSmall)
{
    set->classicDialog()->setEasyOptions();
    for (int seed = 0; seed < 50; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 1) << seed;
        for (int i : {1, 2}) {
            const int v = q->signatureParams[i];
            EXPECT_NE(v, 0);
            EXPECT_EQ(v % 1000, 0);
            EXPECT_LE(std::abs(v), 5000);
        }
        EXPECT_NE(q->body.plainText().find("-intercept = "), -1);
    }
}

TEST_F(GraphLine, ProvideGraphGivesWorkAndAnswerShapes)
{
    auto q = make(3);
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->workShape);
    ASSERT_TRUE(q->answerShape);

    set->classicDialog()->setValue(G::optProvideGraph, 0);
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 2272);
}

TEST_F(GraphLine, EquationsCarryTheNormalisedCoefficients)
{
    for (int complexity : {1, 2, 3}) {
        set->classicDialog()->setValue(G::optComplexity, complexity);
        set->classicDialog()->setValue(G::optQuestionType, 1);
        for (int seed = 0; seed < 20; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->signatureParams[0], 2);
            EXPECT_GE(q->signatureParams[1], 0);
            EXPECT_FALSE(q->signatureParams[1] == 0 && q->signatureParams[2] == 0);
        }
    }
}

} // namespace
