// Combinations: listings of selections against brute force, evaluated counts
// against factorials, the band that never admits r = 1 or r = n, and the
// candidate P(n, r) times k that must not leave the int32 range.

#include <set>

#include <QDir>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Topics/ProbabilityAndStatistics/CountingTestSupport.h"
#include "Topics/ProbabilityAndStatistics/MCombinations.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MCombinationsGenerator, oracle::checkCombinationCounting);

namespace {

using G = MCombinationsGenerator;

int64_t chooseCount(int n, int r)
{
    int64_t value = 1;
    for (int k = 1; k <= r; ++k)
        value = value * (n - r + k) / k;
    return value;
}

class Combinations : public TopicFixture<G>
{
protected:
    Combinations() : TopicFixture<G>("MCombinationsGenerator") {}
    // multipleChoice, size, complexity, and expressions.
    void use(std::vector<qint32> values)
    {
        set->options = values;
        set->optionsToDialog();
    }
};

TEST_F(Combinations, OptionTableRangesAndPresets)
{
    const MOptionTable& table = set->optionTable();
    const int ranges[G::optionCount][3] = {{0, 0, 1}, {4, 0, 9}, {1, 0, 1}, {0, 0, 1}};
    for (int i = 0; i < G::optionCount; ++i) {
        EXPECT_EQ(table.fields[i].defaultValue, ranges[i][0]) << i;
        EXPECT_EQ(table.fields[i].minimum, ranges[i][1]) << i;
        EXPECT_EQ(table.fields[i].maximum, ranges[i][2]) << i;
    }
    auto* dialog = set->classicDialog();
    auto* slider = dialog->findChild<QSlider*>("numRange");
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 0, 0}));
    EXPECT_EQ(slider->maximum(), 3);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 6, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 9, 1, 1}));
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(G::rangeText(1, 9), QString("25"));
    EXPECT_EQ(G::rangeText(0, 2), QString("20 - 29"));
}

TEST_F(Combinations, ListingQuestionsHoldEverySelectionOnce)
{
    for (int size = 0; size <= 3; ++size) {
        use({0, size, 0, 0});
        for (int seed = 1; seed <= 25; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int n = q->signatureParams[2] / 1000;
            const int r = q->signatureParams[2] % 1000;
            std::set<std::set<char>> selections;
            int lines = 0;
            for (const auto& column : columnsOf(q->choiceList(q->correctChoice()))) {
                EXPECT_LE(static_cast<int>(column.size()), n - 1 > 1 ? n - 1 : 1);
                for (const std::string& line : column) {
                    ++lines;
                    selections.insert(std::set<char>(line.begin(), line.end()));
                }
            }
            EXPECT_EQ(lines, chooseCount(n, r));
            EXPECT_EQ(static_cast<int>(selections.size()), lines);
            EXPECT_NE(plain(q->body).find(", taken "), std::string::npos);
            EXPECT_EQ(q->numChoices == 2, n == 2) << n;
            EXPECT_EQ(set->m_nSpaceTrailing, 2000);
        }
    }
}

TEST_F(Combinations, EvaluatedCountsAgreeAndAvoidOneAndAll)
{
    for (int size : {0, 4, 7, 9}) {
        use({1, size, 1, 1});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int n = q->signatureParams[0];
            const int r = q->signatureParams[1];
            EXPECT_TRUE(r > 1 && r < n) << n << " " << r;
            double shown = 0;
            ASSERT_TRUE(evaluate(*q->body.itemAt(0)->expression(), &shown, 0, 0.0));
            EXPECT_EQ(statedCount(q->choiceList(q->correctChoice())), static_cast<int64_t>(shown));
            const std::string alone = "[ comb(" + std::to_string(n) + ", " + std::to_string(r) + ") ]";
            if (plain(q->body) == alone) {
                EXPECT_EQ(static_cast<int64_t>(shown), chooseCount(n, r));
            }
        }
    }
}

TEST_F(Combinations, WrongChoicesStayInsideTheInt32Range)
{
    use({1, 9, 1, 1});
    for (int seed = 1; seed <= 300; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            const int64_t value = statedCount(q->choiceList(i));
            EXPECT_GE(value, 0) << plain(q->choiceList(i));
            EXPECT_LE(value, 2147483647);
        }
    }
}

TEST_F(Combinations, AListingPageForALook)
{
    use({1, 2, 0, 0});
    for (int seed = 1; seed <= 6; ++seed)
        set->questionList.addTail(make(60 + seed).release());
    expectRedOnlyWithTheAnswers(*set, 6, QStringLiteral("combinations-listing.png"));
}

} // namespace
