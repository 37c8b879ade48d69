// Matrix inverses: the option record and presets, the two-choice question
// whether an inverse exists, and the inverse written plainly or with the
// determinant factored out.

#include <cmath>
#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MMatrixInverse.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMatrixInverseGenerator, oracle::checkInverse);

namespace {

using G = MMatrixInverseGenerator;

class MatrixInverse : public MatrixTopicFixture<G>
{
protected:
    MatrixInverse() : MatrixTopicFixture<G>("MMatrixInverseGenerator") {}
};

TEST_F(MatrixInverse, DefaultsPresetsAndStoredForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 1, 1, 0}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Matrix Inverses"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setValue(G::optFactored, 0);
    dialog->setValue(G::optSmall, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 0, 1}));
    use({1, 1, 0, 0, 1});
    EXPECT_EQ(storedTrailingInts(*set, 6), (std::vector<qint32>{1, 1, 1, 0, 0, 1}));
    EXPECT_FALSE(loadSet("MMatrixInverseGenerator", withTopicPart(*set, 5, {2, 1, 1, 0, 0, 1})));
}

TEST_F(MatrixInverse, WhetherAnInverseExistsHasTwoChoices)
{
    use({1, 0, 0, 1, 0});
    int singular = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 2);
        EXPECT_EQ(q->workSpaceHeight, 200);
        EXPECT_EQ(oracle::checkInverse(*q, q->correctChoice()), oracle::Verdict::answers);
        EXPECT_EQ(oracle::checkInverse(*q, 1 - q->correctChoice()), oracle::Verdict::fails);
        singular += set->invertible ? 0 : 1;
    }
    EXPECT_GT(singular, 10);
    EXPECT_EQ(set->directions, CString("For each matrix state if an inverse exists."));
    EXPECT_EQ(set->description, CString("Determining if Matrix Inverses Exist for 2\u00d72 Matrices"));
}

// Factored: the scalar is 1/det and the matrix det times the inverse holds
// integers; small determinants stay within ±10; 3 x 3 gets more room.
TEST_F(MatrixInverse, InversesInBothForms)
{
    for (int factored : {0, 1}) {
        use({1, 1, 1, factored, 1});
        for (int seed = 1; seed <= 30; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->workSpaceHeight, 1200);
            double det = 0;
            ASSERT_TRUE(evaluate(set->determinant, &det, 0, 0));
            EXPECT_LE(std::fabs(det), 10);
            EXPECT_EQ(oracle::checkInverse(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
            if (!set->invertible || factored == 0)
                continue;
            const MExpression& key = *q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>();
            ASSERT_TRUE(key.isKind(MExpression::kindProduct));
            double scalar = 0;
            ASSERT_TRUE(evaluate(*key.child(0), &scalar, 0, 0));
            EXPECT_NEAR(scalar, 1 / det, 1e-12);
            MMatrix scaled;
            ASSERT_TRUE(getMatrix(*key.child(1), &scaled));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    EXPECT_TRUE(isIntegerConstant(*scaled.cell(r, c)));
        }
    }
    EXPECT_EQ(set->directions, CString("Find the inverse of each matrix."));
    EXPECT_EQ(set->description, CString("Finding Matrix Inverses for 3\u00d73 Matrices"));
    use({1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 4; ++seed) {
        seedRandom(static_cast<unsigned int>(seed));
        MQuestion* q = set->makeQuestion();
        ASSERT_TRUE(q);
        EXPECT_EQ(q->workSpaceHeight, 950);
        set->questionList.addTail(q);
    }
    EXPECT_TRUE(saveQuestionPage(*set, "matrix-inverse-factored.png"));
}

TEST_F(MatrixInverse, AStopGivesUp)
{
    expectStopGivesUp();
}

} // namespace
