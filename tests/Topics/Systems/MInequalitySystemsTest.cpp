// Systems of inequalities: defaults and presets, the crossing point of the
// boundaries, the share of parallel boundaries, the signature and the planes.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Systems/MInequalitySystems.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MInequalitySystemsGenerator, oracle::checkGraphedRelations);

namespace {

using G = MInequalitySystemsGenerator;

class InequalitySystems : public TopicFixture<G>
{
protected:
    InequalitySystems() : TopicFixture("MInequalitySystemsGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const MGeometryGraph* planeOf(const MShape* figure)
{
    return figure && figure->count() == 1 ? dynamic_cast<const MGeometryGraph*>(figure->elementAt(0))
                                          : nullptr;
}

double valueAt(const MExpression& e, double x, double y)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    substitute(bound, 'y', MExpression(MNumber(y, false)), false);
    double v = 0;
    evaluate(bound, &v, 0, 0.0);
    return v;
}

// p x + q y + r of each inequality of the body, from its values.
bool linesOf(const MExpQuestion& q, double first[3], double second[3])
{
    const MVerticalList* stack = q.body.itemAt(0)->payload<MVerticalList>();
    if (!stack || stack->lineCount() != 2)
        return false;
    double* out[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        const MInequality& r = *stack->lineAt(k)->itemAt(0)->payload<MInequality>();
        const MExpression f = r.left() - r.right();
        const double o = valueAt(f, 0, 0);
        out[k][0] = valueAt(f, 1, 0) - o;
        out[k][1] = valueAt(f, 0, 1) - o;
        out[k][2] = o;
    }
    return true;
}

TEST_F(InequalitySystems, DefaultsAndPresets)
{
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(set->description, CString("Graphing Systems of Inequalities"));
    EXPECT_EQ(set->m_nSpaceTrailing, 2272);
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 1, 0, 1, 1}));
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 1, 1, 0}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (std::vector<qint32>{1, 0, 1, 1, 1}));
}

// Without special cases the two boundaries always cross at a point with
// coordinates within ±3 (±8 for the wider range); with them about one system
// in ten has parallel boundaries.
TEST_F(InequalitySystems, BoundariesCrossInsideTheWindow)
{
    for (int range : {0, 1}) {
        dialog().setValue(G::optAnswerRange, range);
        for (int special : {0, 1}) {
            dialog().setValue(G::optIncludeSpecial, special);
            int parallel = 0;
            for (int seed = 0; seed < 300; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const qint32* s = q->signatureParams;
                const int sign = s[3];
                EXPECT_TRUE(sign == 40 || sign == 50 || sign == 60 || sign == 70);
                double first[3], second[3];
                ASSERT_TRUE(linesOf(*q, first, second));
                const double det = first[0] * second[1] - second[0] * first[1];
                if (std::fabs(det) < 1e-9) {
                    ++parallel;
                    continue;
                }
                const double x = (-first[2] * second[1] + second[2] * first[1]) / det;
                const double y = (-first[0] * second[2] + second[0] * first[2]) / det;
                const double bound = range ? 8 : 3;
                EXPECT_LE(std::fabs(x), bound + 1e-9) << seed;
                EXPECT_LE(std::fabs(y), bound + 1e-9) << seed;
                EXPECT_GE(std::min(std::fabs(x), std::fabs(y)), 1 - 1e-9) << "non-zero coordinates";
            }
            if (special)
                EXPECT_GT(parallel, 10);
            else
                EXPECT_EQ(parallel, 0);
        }
    }
    dialog().setValue(G::optAnswerRange, 9);
    EXPECT_EQ(set->halfWidth(), 5) << "a range the dialog cannot give counts as ±5";
}

TEST_F(InequalitySystems, PlanesFollowTheRange)
{
    for (int range : {0, 1}) {
        dialog().setValue(G::optAnswerRange, range);
        auto q = make(5);
        ASSERT_TRUE(q);
        const MGeometryGraph* work = planeOf(q->workShape);
        const MGeometryGraph* answer = planeOf(q->answerShape);
        ASSERT_TRUE(work && answer);
        EXPECT_EQ(work->xMax(), range ? 10 : 5);
        EXPECT_EQ(work->width(), range ? 3600 : 2880);
        EXPECT_NE(answer->findByName(CString("System of Inequalities")), nullptr);
        const MGeometryGraph* choice = nullptr;
        for (int k = 0; k < q->choiceList(0).count() && !choice; ++k)
            choice = dynamic_cast<const MGeometryGraph*>(q->choiceList(0).itemAt(k)->payload<MShape>());
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->width(), 1872);
        EXPECT_EQ(choice->yMin(), range ? -10 : -5);
    }
}

} // namespace
