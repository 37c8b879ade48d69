// Geometric sequences: the option table, the shared dialog rules, the state
// questions, the "not geometric" draws, the indexes of the given and named
// terms, the size bound of the answer's terms and the texts.

#include <cmath>

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/SequencesAndSeries/MGeometricSequences.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSequences.h"

PLETHIC_ANSWER_ORACLE(MGeometricSequencesGenerator, oracle::checkGeometricSequence);

namespace {

using G = MGeometricSequencesGenerator;

class GeometricSequences : public TopicFixture<G>
{
protected:
    GeometricSequences() : TopicFixture<G>("MGeometricSequencesGenerator") {}
    void use(int given, std::vector<qint32> parts, int multipleChoice = 1, int integers = 1)
    {
        set->options = {multipleChoice, given, 0, integers};
        set->options.insert(set->options.end(), parts.begin(), parts.end());
        set->optionsToDialog();
    }
};

TEST_F(GeometricSequences, DefaultsPresetsAndForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Geometric Sequences"));
    auto* given = dialog->findChild<QComboBox*>("IDC_GIVEN");
    ASSERT_TRUE(given);
    EXPECT_EQ(given->itemText(6), QStringLiteral("Common ratio and random term"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    expectSequencePartRules(*dialog, G::optState);
}

TEST_F(GeometricSequences, StoredStatePartWithTwoTermsIsRepaired)
{
    use(3, {1, 0, 0, 0, 0, 0, 0, 0});
    expectRepairedOnLoad(*set, "MGeometricSequencesGenerator", G::optState, {0, 1, 0, 0, 0, 0, 0, 0});
}

TEST_F(GeometricSequences, StateQuestionsAndNotGeometricDraws)
{
    use(0, {1, 0, 0, 0, 0, 0, 0, 0});
    expectYesNoQuestions([this](int seed) { return make(seed); }, *set, true);
    for (int integers : {0, 1}) {
        use(0, {1, 1, 0, 1, 0, 0, 1, 0}, 1, integers);
        const int notGeometric =
            expectNotOfKindDraws([this](int seed) { return make(seed); }, true, "Not geometric");
        EXPECT_GT(notGeometric, 10);
        EXPECT_LT(notGeometric, 70);
    }
}

TEST_F(GeometricSequences, GivenAndNamedIndexesAndTheSizeBound)
{
    use(3, {0, 1, 0, 0, 1, 1, 0, 0}, 1, 0);
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const GivenTerms given = readGivenTerms(*q);
        EXPECT_TRUE(given.index >= 1 && given.index <= 6 && given.second >= 1 && given.second <= 6);
        EXPECT_EQ(std::abs(given.index - given.second) % 2, 1);
        EXPECT_TRUE(given.asked >= 9 && given.asked <= 12);
        EXPECT_GE(std::abs(given.asked - given.index), 2);
        EXPECT_GE(std::abs(given.asked - given.second), 2);
        // |a1| |r|^(k - 1) as the two given terms fix them, for the highest
        // index the answer shows (the 12th at most).
        const double ratio =
            std::pow(std::fabs(given.values[1] / given.values[0]), 1.0 / (given.second - given.index));
        const double first = std::fabs(given.values[0]) / std::pow(ratio, given.index - 1);
        const int highest = std::max(8, given.asked);
        EXPECT_LE(first * std::pow(ratio, highest - 1), 1000000 * 1.0000001) << seed;
    }
}

TEST_F(GeometricSequences, TextsOfTheGeometricForms)
{
    use(5, {0, 0, 1, 1, 0, 0, 0, 0});
    auto q = make(2);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->directions,
              CString("Given the second term and the common ratio of a geometric sequence find the "
                      "first five terms and the three terms in the sequence after the last one "
                      "given."));
    EXPECT_EQ(set->description, CString("Geometric Seq.: Given the 2nd Term & Common Ratio"));
    EXPECT_EQ(q->prompt,
              CString("Find the first five terms and the three terms in the sequence after the last "
                      "one given:"));
    // The geometric topic shares the arithmetic topic's kind code.
    EXPECT_EQ(q->questionKindCode, 354);
    const std::vector<double> next = answerTermsOnLine(*q, "Next 3 terms: ");
    const GivenTerms given = readGivenTerms(*q);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(given.index, 2);
    EXPECT_NEAR(next[0], given.values[0] * given.common, 1e-9);
    EXPECT_NEAR(next[2], given.values[0] * std::pow(given.common, 3), 1e-9);
}

TEST_F(GeometricSequences, DrawsEveryGivenForm)
{
    EXPECT_TRUE(drawSequencePage(*set,
                                 {{0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0, 0},
                                  {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
                                  {0, 2, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0},
                                  {1, 3, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0},
                                  {0, 4, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
                                  {1, 6, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1}},
                                 "sequences-geometric"));
}

} // namespace
