// The pieces the series topics share: the near-miss loop of a value gives up
// after its bound instead of spinning, and the wrong-choice filling starts at
// the place asked and gives the question up when a place is never taken; a
// choice equal to one already there in value (not only as written) is
// refused.

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/SequencesAndSeries/MSeriesSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MTrigChoices.h"

namespace {

TEST(SeriesSupport, NearMissesStopAtTheirBound)
{
    MExpression value(7);
    int calls = 0;
    EXPECT_FALSE(changeUntilDifferent(value, 50, [&calls](MExpression&) { ++calls; }));
    EXPECT_EQ(calls, 50);
    EXPECT_TRUE(value == MExpression(7));

    // An invalid result is never kept.
    EXPECT_FALSE(changeUntilDifferent(value, 10, [](MExpression& v) { v = v / MExpression(0); }));
    EXPECT_TRUE(value == MExpression(7));

    EXPECT_TRUE(changeUntilDifferent(value, 10, [](MExpression& v) { v = v + MExpression(1); }));
    EXPECT_TRUE(value == MExpression(8));
}

TEST(SeriesSupport, WrongChoicesFromAPlaceGiveUpWhenNeverTaken)
{
    std::unique_ptr<MGenerator> set = createTopic("MGeneralSeriesGenerator");
    ASSERT_TRUE(set);
    MExpQuestion question;
    question.setChoiceList(0, MMathList(MMathObject(MExpression(1))), true);
    question.setChoiceList(1, MMathList(MMathObject(MExpression(2))), false);
    int next = 3;
    EXPECT_TRUE(fillWrongChoices(
        question, *set, 10, [&next]() { return MMathList(MMathObject(MExpression(next++))); }, 2));
    EXPECT_EQ(question.choiceList(1).plainText(), CString("[ 2 ]"));
    EXPECT_EQ(question.choiceList(4).plainText(), CString("[ 5 ]"));

    int draws = 0;
    EXPECT_FALSE(fillWrongChoices(question, *set, 10, [&draws]() {
        ++draws;
        return MMathList(MMathObject(MExpression(1)));
    }));
    EXPECT_EQ(draws, 10);
    set.reset();
    flushDeferredDeletes();
}

TEST(SeriesSupport, ChoicesEqualInValueAreRefused)
{
    auto number = [](const char* text) { return MMathList(MMathObject(MExpression(text))); };
    auto formula = [](const char* right) {
        return MMathList(MMathObject(MEquation(MExpression("a"), MExpression(right))));
    };
    struct Case
    {
        MMathList held;
        MMathList candidate;
        bool equal;
    };
    const Case cases[] = {
        {number("0.32"), number("8/25"), true},
        // Apart only beyond nine digits: the same number to the student.
        {number("59048/19683"), number("59045/19682"), true},
        {number("3"), number("4"), false},
        {formula("0.5*4^(n-1)"), formula("(1/2)*4^(n-1)"), true},
        {formula("2*4^(n-1)"), formula("2*5^(n-1)"), false},
        {MMathList(MMathObject("No sum")), MMathList(MMathObject("No sum")), true},
        {MMathList(MMathObject("No sum")), number("0"), false},
    };
    for (const Case& c : cases) {
        MExpQuestion q;
        q.setChoiceList(0, c.held, true);
        EXPECT_EQ(equalsAChoiceInValue(q, 1, c.candidate), c.equal) << c.candidate.plainText().constData();
        int place = 1;
        offerDistinctChoice(q, place, c.candidate);
        EXPECT_EQ(place, c.equal ? 1 : 2) << c.candidate.plainText().constData();
    }
}

} // namespace
