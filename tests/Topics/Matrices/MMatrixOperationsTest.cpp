// Matrix operations: the option record in its stored order, presets and the
// preset classes, the dialog rules, the repair of undefined scalar multiples,
// and the expressions and answers generated.

#include <string>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleMatrices.h"
#include "Topics/Matrices/MMatrixOperations.h"
#include "Topics/Matrices/MatrixTopicFixture.h"
#include "Topics/Quadratics/StoredTopicPart.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MMatrixOperationsGenerator, oracle::checkMatrixOperation);
PLETHIC_ANSWER_ORACLE(MMatrixMultGenerator, oracle::checkMatrixOperation);
PLETHIC_ANSWER_ORACLE(MMatrixAddGenerator, oracle::checkMatrixOperation);
PLETHIC_ANSWER_ORACLE(MMatrixScalarMultGenerator, oracle::checkMatrixOperation);

namespace {

using G = MMatrixOperationsGenerator;

class MatrixOperations : public MatrixTopicFixture<G>
{
protected:
    MatrixOperations() : MatrixTopicFixture<G>("MMatrixOperationsGenerator") {}
    void applyRules()
    {
        set->classicDialog()->updateData(false);
        set->classicDialog()->optionsChanged();
    }
};

TEST_F(MatrixOperations, DefaultsPresetsAndPresetClasses)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(set->directions, CString("Simplify."));
    EXPECT_EQ(set->description, CString("Matrix Operations"));
    auto* dialog = set->classicDialog();
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 0, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 1, 1, 0, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 1, 1, 2, 1}));
    struct Preset
    {
        const char* name;
        std::vector<qint32> options;
    };
    for (const Preset& p : {Preset{"MMatrixMultGenerator", {0, 0, 0, 0, 1, 1, 0, 1}},
                            Preset{"MMatrixAddGenerator", {0, 1, 0, 0, 0, 1, 0, 1}},
                            Preset{"MMatrixScalarMultGenerator", {0, 0, 0, 1, 0, 0, 0, 1}}}) {
        auto preset = createTopicAs<G>(p.name);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->options, p.options) << p.name;
        EXPECT_EQ(preset->defaultOptions(), p.options) << p.name;
    }
}

TEST_F(MatrixOperations, StoredFormAndRepair)
{
    use({1, 0, 2, 1, 1, 1, 2, 4});
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 0, 2, 1, 1, 1, 2, 4}));
    EXPECT_FALSE(loadSet("MMatrixOperationsGenerator", withTopicPart(*set, 8, {2, 1, 0, 2, 1, 1, 1, 2, 4})));
    auto onlyScalar =
        loadSet("MMatrixOperationsGenerator", withTopicPart(*set, 8, {1, 1, 0, 0, 1, 0, 1, 2, 9}));
    ASSERT_TRUE(onlyScalar);
    auto* frame = dynamic_cast<MClassicFrame*>(onlyScalar.get());
    EXPECT_EQ(frame->options, (std::vector<qint32>{1, 0, 0, 1, 0, 0, 2, 1}));
    // The working copy can still carry the combination: it is never undefined.
    use({1, 0, 0, 1, 0, 1, 2, 1});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_FALSE(set->resultUndefined);
    }
}

TEST_F(MatrixOperations, DialogRules)
{
    auto* dialog = set->classicDialog();
    use({0, 0, 0, 0, 0, 1, 0, 1});
    applyRules();
    EXPECT_EQ(dialog->value(G::optAddSub), 1);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_ADDORSUB")->isChecked());
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("IDC_SPECIALCASES")->isEnabled());
    use({0, 0, 0, 1, 0, 1, 0, 1});
    applyRules();
    EXPECT_EQ(dialog->value(G::optUndefined), 0);
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("IDC_SPECIALCASES")->isEnabled());
}

// Every key passes the oracle; results keep the entry bounds and numbers
// within 80; the texts follow the operations.
TEST_F(MatrixOperations, ExpressionsAndAnswers)
{
    struct Case
    {
        std::vector<qint32> options;
        const char* title;
    };
    for (const Case& c : {Case{{1, 0, 0, 0, 1, 1, 0, 0}, "Matrix Multiplication"},
                          Case{{1, 1, 1, 1, 1, 1, 2, 4}, "Matrix Operations (All) w/ Algebraic Matrices"},
                          Case{{1, 1, 2, 0, 0, 1, 1, 2}, "Matrix Addition and Subtraction"},
                          Case{{1, 0, 0, 1, 0, 0, 2, 1}, "Scalar Multiplication with Matrices"}}) {
        use(c.options);
        int fewest = 0;
        int most = 0;
        G::entryBounds(c.options[G::optSize], fewest, most);
        int undefined = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::checkMatrixOperation(*q, q->correctChoice()), oracle::Verdict::answers) << seed;
            EXPECT_EQ(q->workSpaceHeight, 1300);
            undefined += set->resultUndefined ? 1 : 0;
            if (!set->resultUndefined) {
                const int entries = set->result.rowCount() * set->result.columnCount();
                EXPECT_GE(entries, fewest);
                EXPECT_LE(entries, most);
            }
        }
        if (c.options[G::optUndefined] == 1)
            EXPECT_GT(undefined, 0);
        else
            EXPECT_EQ(undefined, 0);
        EXPECT_EQ(set->description, CString(c.title));
    }
    EXPECT_EQ(set->directions, CString("Simplify.  Write \"undefined\" for expressions that are undefined."));
    EXPECT_EQ(G::onlyScalar({0, 0, 0, 1, 0, 0, 0, 0}), true);
}

TEST_F(MatrixOperations, SizesOutsideTheTableReadAsItsEnds)
{
    int fewest = 0;
    int most = 0;
    G::entryBounds(9, fewest, most);
    EXPECT_EQ(fewest, 5);
    EXPECT_EQ(most, 12);
    G::entryBounds(-2, fewest, most);
    EXPECT_EQ(fewest, 2);
    EXPECT_EQ(most, 4);
    set->classicDialog()->values[G::optSize] = 8;
    EXPECT_TRUE(make(3));
}

TEST_F(MatrixOperations, AStopGivesUp)
{
    expectStopGivesUp();
}

} // namespace
