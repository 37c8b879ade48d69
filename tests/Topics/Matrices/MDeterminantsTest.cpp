// Determinants: the option record, presets and size label, the older schema,
// and the matrices and determinants of generated questions.

#include <cmath>

#include <QLabel>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MDeterminants.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDeterminantsGenerator, oracle::checkDeterminant);

namespace {

using G = MDeterminantsGenerator;

class Determinants : public MatrixTopicFixture<G>
{
protected:
    Determinants() : MatrixTopicFixture<G>("MDeterminantsGenerator") {}
    QString rangeText()
    {
        auto* dialog = set->classicDialog();
        dialog->updateData(false);
        dialog->optionsChanged();
        return dialog->findChild<QLabel*>("rangeLabel")->text();
    }
};

TEST_F(Determinants, DefaultsPresetsSizeTableAndLabel)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 0, 0}));
    EXPECT_EQ(set->directions, CString("Find the determinant of each matrix."));
    EXPECT_EQ(set->description, CString("Determinants"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setValue(G::optIndicate, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 5, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 4, 1, 1}));
    const int bounds[] = {3, 4, 5, 6, 7, 8, 10, 12, 20, 50};
    for (int position = 0; position < 10; ++position)
        EXPECT_EQ(G::largestEntry(position), bounds[position]);
    EXPECT_EQ(G::largestEntry(10), 13);
    use({0, 9, 0, 0});
    EXPECT_EQ(rangeText(), QString::fromUtf8("\u00b150"));
    use({0, 0, 0, 0});
    EXPECT_EQ(rangeText(), QString::fromUtf8("\u00b13"));
}

TEST_F(Determinants, StoresSchemaTwoAndReadsSchemaOne)
{
    use({1, 7, 1, 1});
    EXPECT_EQ(storedTrailingInts(*set, 5), (std::vector<qint32>{2, 1, 7, 1, 1}));
    auto older = loadSet("MDeterminantsGenerator", withTopicPart(*set, 4, {1, 1, 7, 1}));
    ASSERT_TRUE(older);
    EXPECT_EQ(dynamic_cast<MClassicFrame*>(older.get())->options, (std::vector<qint32>{1, 7, 1, 0}));
    EXPECT_FALSE(loadSet("MDeterminantsGenerator", withTopicPart(*set, 4, {3, 1, 7, 1, 1})));
    set->setQuestionType(10);
    EXPECT_EQ(set->options[G::optMultipleChoice], 1);
    set->setQuestionType(9);
    EXPECT_EQ(set->options[G::optMultipleChoice], 0);
}

// Entries stay within the bound, the shape and bars follow the options, the
// key is the determinant and the texts follow the indicate option.
TEST_F(Determinants, MatricesKeysAndTexts)
{
    struct Case
    {
        int size, complexity, indicate;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{9, 1, 1}, Case{4, 1, 0}}) {
        use({1, c.size, c.complexity, c.indicate});
        const int n = c.complexity == 1 ? 3 : 2;
        const int m = G::largestEntry(c.size);
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            MMatrix shown;
            ASSERT_TRUE(getMatrix(*q->body.itemAt(0)->payload<MExpression>(), &shown));
            EXPECT_EQ(shown.rowCount(), n);
            EXPECT_EQ(shown.determinantFlag, c.indicate == 0 ? 1 : 0);
            oracle::RealMatrix a;
            ASSERT_TRUE(oracle::realEntries(shown, a));
            for (const auto& row : a)
                for (double v : row)
                    EXPECT_LE(std::fabs(v), m);
            double key = 0;
            ASSERT_TRUE(
                evaluate(*q->choiceList(q->correctChoice()).itemAt(0)->payload<MExpression>(), &key, 0, 0));
            EXPECT_NEAR(key, oracle::eliminationDeterminant(a), 1e-6);
            EXPECT_EQ(q->signatureParams[0], n);
            EXPECT_EQ(q->prompt, CString(c.indicate == 0 ? "Evaluate: " : "Find the determinant of: "));
        }
        EXPECT_EQ(set->description, CString(n == 3 ? "Determinants of 3\u00d73 Matrices"
                                                   : "Determinants of 2\u00d72 Matrices"));
        EXPECT_EQ(set->directions, CString(c.indicate == 0 ? "Evaluate each determinant."
                                                           : "Evaluate the determinant of each matrix."));
    }
}

TEST_F(Determinants, AStopGivesUp)
{
    expectStopGivesUp();
}

} // namespace
