// Graphing linear inequalities: defaults and presets, the two forms of the
// body (the sign turned where B is negative), dashed strict boundaries and the
// planes of the question and its key.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/LinearRelations/MGraphLinearInequality.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MGraphLinearInequalityGenerator, oracle::checkGraphedRelations);

namespace {

using G = MGraphLinearInequalityGenerator;

class GraphLinearInequality : public TopicFixture<G>
{
protected:
    GraphLinearInequality() : TopicFixture("MGraphLinearInequalityGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const MGeometryGraph* planeOf(const MShape* figure)
{
    return figure && figure->count() == 1 ? dynamic_cast<const MGeometryGraph*>(figure->elementAt(0))
                                          : nullptr;
}

TEST_F(GraphLinearInequality, DefaultsAndPresets)
{
    EXPECT_EQ(storedTrailingInts(*set, 4), (std::vector<qint32>{1, 0, 1, 1}));
    EXPECT_EQ(set->m_nSpaceTrailing, 2272);
    EXPECT_EQ(set->directions, CString("Sketch the graph of each linear inequality."));
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 1}));
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 1, 1}));
    dialog().setValue(G::optForm, 0);
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 1, 1}));
}

// With B negative the slope-intercept body turns the sign of A x + B y (sign) C.
TEST_F(GraphLinearInequality, SlopeInterceptBodyTurnsTheSignWhereBIsNegative)
{
    int negative = 0;
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const qint32* s = q->signatureParams;
        const MInequality& body = *q->body.itemAt(0)->payload<MInequality>();
        if (s[1] < 0) {
            ++negative;
            EXPECT_EQ(body.sign(), flippedInequalitySign(s[3])) << seed;
        } else {
            EXPECT_EQ(body.sign(), s[3]) << seed;
        }
        EXPECT_GE(s[0], 0) << "A is never negative";
    }
    EXPECT_GT(negative, 0);
    EXPECT_EQ(set->description, CString("Graphing Linear Inequalities Using Slope-Intercept Form"));
    dialog().setValue(G::optForm, G::standardForm);
    ASSERT_TRUE(make(1));
    EXPECT_EQ(set->description, CString("Graphing Linear Inequalities Using Standard Form"));
}

// The key's boundary is dashed exactly for < and >; the work plane spans -6
// to 6 at two inches and the key overlay holds no axes of its own.
TEST_F(GraphLinearInequality, StrictBoundariesAreDashed)
{
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int sign = q->signatureParams[3];
        const MGeometryGraph* work = planeOf(q->workShape);
        const MGeometryGraph* answer = planeOf(q->answerShape);
        ASSERT_TRUE(work && answer);
        EXPECT_EQ(work->xMin(), -6);
        EXPECT_EQ(work->width(), 2880);
        ASSERT_NE(answer->findByName(CString("Inequality")), nullptr);
        int lines = 0;
        for (const MGeometryElement* leaf : answer->leaves()) {
            if (const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf)) {
                ++lines;
                EXPECT_EQ(line->style().dashKind() == 7, sign == 40 || sign == 50) << seed;
                EXPECT_EQ(line->style().color(), 0x0000FF);
            }
        }
        EXPECT_GT(lines, 0);
    }
    dialog().setValue(G::optProvideGraph, 0);
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(plain->workSpaceHeight, 2272);
}

} // namespace
