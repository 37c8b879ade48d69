// Arithmetic sequences: the option table and dialog rules, the two-choice
// state question, the "not arithmetic" draws, the indexes of given, next and
// named terms, the texts with their fall-backs and the working space.

#include <cmath>

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/SequencesAndSeries/MArithmeticSequences.h"
#include "Topics/SequencesAndSeries/SequenceTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleSequences.h"

PLETHIC_ANSWER_ORACLE(MArithmeticSequencesGenerator, oracle::checkArithmeticSequence);

namespace {

using G = MArithmeticSequencesGenerator;

class ArithmeticSequences : public TopicFixture<G>
{
protected:
    ArithmeticSequences() : TopicFixture<G>("MArithmeticSequencesGenerator") {}
    // The given form, then the eight parts from "state" to "recursive".
    void use(int given, std::vector<qint32> parts, int multipleChoice = 1, int integers = 1)
    {
        set->options = {multipleChoice, given, 0, 1, integers};
        set->options.insert(set->options.end(), parts.begin(), parts.end());
        set->optionsToDialog();
    }
};

TEST_F(ArithmeticSequences, DefaultsPresetsAndForm)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    EXPECT_TRUE(set->directions.isEmpty());
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Arithmetic Sequences"));
    auto* given = dialog->findChild<QComboBox*>("IDC_GIVEN");
    ASSERT_TRUE(given);
    ASSERT_EQ(given->count(), 7);
    EXPECT_EQ(given->itemText(4), QStringLiteral("Common difference and first term"));
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(ArithmeticSequences, DialogRulesFollowTheGivenForm)
{
    expectSequencePartRules(*set->classicDialog(), G::optState);
}

TEST_F(ArithmeticSequences, StoredStatePartWithAFormulaIsRepaired)
{
    use(1, {1, 0, 0, 0, 0, 0, 0, 0});
    expectRepairedOnLoad(*set, "MArithmeticSequencesGenerator", G::optState, {0, 1, 0, 0, 0, 0, 0, 0});
}

// The given form indexes the texts of seven forms: a stored form outside
// them loads as the default, with a log line.
TEST_F(ArithmeticSequences, StoredGivenFormOutOfRangeLoadsAsTheDefault)
{
    for (qint32 bad : {7, -1, 1000}) {
        use(bad, {0, 1, 0, 0, 1, 0, 0, 0});
        const QByteArray stored = storeSet(*set);
        WarningCatcher warnings;
        std::unique_ptr<MGenerator> loaded = loadSet("MArithmeticSequencesGenerator", stored);
        ASSERT_TRUE(loaded);
        auto& topic = dynamic_cast<G&>(*loaded);
        EXPECT_EQ(topic.options[G::optGiven], 0);
        EXPECT_TRUE(warnings.contains(QStringLiteral("given")));
        seedRandom(1);
        std::unique_ptr<MQuestion> q(topic.makeQuestion());
        EXPECT_TRUE(q);
    }
}

TEST_F(ArithmeticSequences, StatePartAloneIsYesOrNo)
{
    use(0, {1, 0, 0, 0, 0, 0, 0, 0});
    expectYesNoQuestions([this](int seed) { return make(seed); }, *set, false);
}

TEST_F(ArithmeticSequences, NotArithmeticDrawsNeverHaveACommonDifference)
{
    for (int integers : {0, 1}) {
        use(0, {1, 1, 0, 0, 1, 0, 0, 0}, 1, integers);
        const int notArithmetic =
            expectNotOfKindDraws([this](int seed) { return make(seed); }, false, "Not arithmetic");
        EXPECT_GT(notArithmetic, 10);
        EXPECT_LT(notArithmetic, 70);
    }
    // The first wrong choice of a sequence that is not arithmetic answers as
    // if it were, from its first two terms.
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        if (keyText(*q) != QStringLiteral("Not arithmetic"))
            continue;
        const std::vector<double> shown = readGivenTerms(*q).values;
        bool asIf = false;
        for (int c = 0; c < q->numChoices; ++c) {
            const MVerticalList* lines = onlyLines(q->choiceList(c));
            const MMathList* first = lines ? lines->lineAt(0) : nullptr;
            const MMathObject* item = first && first->count() == 2 ? first->itemAt(1) : nullptr;
            asIf = asIf || (item && item->kind() == MMathObject::kindEquation &&
                            sequenceValue(item->payload<MEquation>()->right()) == shown[1] - shown[0]);
        }
        EXPECT_TRUE(asIf) << seed;
    }
}

TEST_F(ArithmeticSequences, NextThreeTermsFollowTheLastGivenTerm)
{
    struct Case
    {
        int given;
        int firstIndex;
    };
    for (const Case& c : {Case{0, 5}, Case{4, 2}, Case{5, 3}, Case{6, 0}}) {
        use(c.given, {0, 0, 0, 1, 0, 1, 0, 0});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const GivenTerms given = readGivenTerms(*q);
            const int first = c.firstIndex == 0 ? given.index + 1 : c.firstIndex;
            if (c.given == 6) {
                EXPECT_TRUE(given.index >= 9 && given.index <= 40) << given.index;
            } else if (c.given != 0) {
                EXPECT_EQ(given.index, c.firstIndex - 1);
            }
            const double d = c.given == 0 ? given.values[1] - given.values[0] : given.common;
            const double a1 = c.given == 0 ? given.values[0] : given.values[0] - (given.index - 1) * d;
            const std::vector<double> next = answerTermsOnLine(*q, "Next 3 terms: ");
            ASSERT_EQ(next.size(), 3u);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(next[k], a1 + (first + k - 1) * d, 1e-9);
            EXPECT_GE(std::abs(given.asked - given.index), 3);
            EXPECT_TRUE(given.asked >= 20 && given.asked <= 40) << given.asked;
        }
    }
}

TEST_F(ArithmeticSequences, TwoGivenTermsAndTheNamedTermAreApart)
{
    use(3, {0, 1, 0, 0, 0, 1, 0, 0});
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const GivenTerms given = readGivenTerms(*q);
        EXPECT_TRUE(given.index >= 10 && given.index <= 20) << given.index;
        EXPECT_TRUE(given.second >= 30 && given.second <= 40) << given.second;
        EXPECT_GE(std::abs(given.asked - given.index), 3);
        EXPECT_GE(std::abs(given.asked - given.second), 3);
    }
}

TEST_F(ArithmeticSequences, TextsAndTheirFallBacks)
{
    struct Case
    {
        int given;
        std::vector<qint32> parts;
        const char* directions;
        const char* description;
        const char* prompt;
    };
    const Case cases[] = {
        {3,
         {0, 0, 0, 0, 1, 0, 0, 0},
         "Given two terms in an arithmetic sequence find the 52nd term.",
         "Arithmetic Seq.: Given Two Terms; Find the 52nd term",
         "Find the 52nd term:"},
        {1,
         {0, 0, 0, 0, 1, 0, 0, 0},
         "Given the explicit formula for an arithmetic sequence find the 52nd term.",
         "Arithmetic Seq.: Find the 52nd term",
         "Find the 52nd term:"},
        {1,
         {0, 1, 1, 0, 1, 0, 0, 1},
         "Given the explicit formula for an arithmetic sequence find the common difference, the first five "
         "terms, the 52nd term, and the recursive formula.",
         "Arithmetic Seq.: Given the Explicit Formula",
         "Find the common difference, the first five terms, the 52nd term, and the recursive formula:"},
        {0,
         {1, 1, 0, 1, 0, 0, 0, 0},
         "Determine if the sequence is arithmetic.  If it is, find the common difference and the three terms "
         "in the sequence after the last one given.",
         "Arithmetic Seq.: Given the First Four Terms",
         "Find the common difference and the three terms in the sequence after the last one given:"},
    };
    for (const Case& c : cases) {
        use(c.given, c.parts);
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.description));
        EXPECT_EQ(q->prompt, CString(c.prompt));
    }
}

TEST_F(ArithmeticSequences, WorkingSpaceCountsTheRecursiveFormulaTwice)
{
    use(0, {0, 1, 0, 0, 0, 0, 0, 1}, 0);
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->workSpaceHeight, 1500);
    EXPECT_EQ(set->m_nSpaceTrailing, 1500);
    use(0, {0, 1, 0, 0, 0, 0, 0, 1}, 1);
    q = make(4);
    EXPECT_EQ(q->workSpaceHeight, 400);
    EXPECT_EQ(set->m_nSpaceTrailing, 400);
}

TEST_F(ArithmeticSequences, LabelsOnlyWithTwoOrMoreParts)
{
    use(1, {0, 1, 0, 0, 0, 0, 0, 0});
    auto q = make(8);
    ASSERT_TRUE(q);
    EXPECT_EQ(answerLineTexts(*q).at(0).left(4), QStringLiteral("[ d "));
    use(1, {0, 1, 1, 0, 0, 0, 0, 0});
    q = make(8);
    const QStringList lines = answerLineTexts(*q);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Common Difference: "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("First Five Terms: "))) << lines[1].toStdString();
}

TEST_F(ArithmeticSequences, DrawsEveryGivenForm)
{
    EXPECT_TRUE(drawSequencePage(*set,
                                 {{0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0},
                                  {1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1},
                                  {0, 2, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0},
                                  {1, 3, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0, 0},
                                  {0, 4, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0},
                                  {1, 6, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1}},
                                 "sequences-arithmetic"));
}

} // namespace
