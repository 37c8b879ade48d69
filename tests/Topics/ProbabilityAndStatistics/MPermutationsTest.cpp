// Permutations: the listings against brute-force enumeration, the counts of
// seeded questions against independent counts, the size slider that follows
// the kind, and the guards for stored sizes the dialog cannot give.

#include <algorithm>
#include <functional>
#include <set>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "LatexCollector.h"
#include "Topics/ProbabilityAndStatistics/MCountingLists.h"
#include "Topics/ProbabilityAndStatistics/MPermutationWords.h"
#include "Topics/ProbabilityAndStatistics/MPermutations.h"
#include "Topics/ProbabilityAndStatistics/CountingTestSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MPermutationsGenerator, oracle::checkPermutationCounting);

namespace {

using G = MPermutationsGenerator;

MVerticalList letters(int n)
{
    MVerticalList items;
    for (int i = 0; i < n; ++i)
        items.addLine(MMathList(MMathObject(std::string(1, char('A' + i)).c_str())));
    return items;
}

std::vector<std::string> linesOf(const MVerticalList& lines)
{
    std::vector<std::string> out;
    for (int i = 0; i < lines.lineCount(); ++i)
        out.push_back(plain(*lines.lineAt(i)));
    return out;
}

// Every ordered pick of r distinct letters (or increasing, for selections).
std::vector<std::string> expected(int n, int r, bool ordered)
{
    std::vector<std::string> out;
    std::string pick;
    std::function<void(int)> walk = [&](int from) {
        if (static_cast<int>(pick.size()) == r) {
            out.push_back(pick);
            return;
        }
        for (int i = ordered ? 0 : from; i < n; ++i) {
            const char c = char('A' + i);
            if (pick.find(c) != std::string::npos)
                continue;
            pick += c;
            walk(i + 1);
            pick.pop_back();
        }
    };
    walk(0);
    return out;
}

TEST(CountingLists, EveryArrangementAndSelectionOnceInLexicographicOrder)
{
    for (int n = 1; n <= 6; ++n) {
        for (int r = 1; r <= n; ++r) {
            SCOPED_TRACE(testing::Message() << "n " << n << ", r " << r);
            EXPECT_EQ(linesOf(permutationLines(letters(n), r)), expected(n, r, true));
            EXPECT_EQ(linesOf(combinationLines(letters(n), r)), expected(n, r, false));
        }
    }
}

TEST(CountingLists, ColumnsAsLaidOut)
{
    // (4, 2): four columns of three arrangements, each beginning with its item;
    // the selections in columns of three lines.
    const auto perms = columnsOf(listPermutationsInColumns(letters(6), 4, 2));
    ASSERT_EQ(perms.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(perms[k].size(), 3u);
        for (const std::string& line : perms[k])
            EXPECT_EQ(line[0], char('A' + k));
    }
    const auto combs = columnsOf(listCombinationsInColumns(letters(6), 4, 2));
    ASSERT_EQ(combs.size(), 2u);
    EXPECT_EQ(combs[0].size(), 3u);
    // (5, 2): selections in columns of four, four and two lines.
    const auto five = columnsOf(listCombinationsInColumns(letters(6), 5, 2));
    ASSERT_EQ(five.size(), 3u);
    EXPECT_EQ(five[2].size(), 2u);
    // Four spaces stand between the columns.
    const MMathList listing = listPermutationsInColumns(letters(6), 3, 2);
    EXPECT_EQ(listing.count(), 5);
    EXPECT_EQ(plain(MMathList(*listing.itemAt(1))), "    ");
}

TEST(PermutationWords, ArrangementsMatchAnOrderByOrderCount)
{
    for (const char* word : {"CAT", "BANANA", "MISSISSIPPI", "LEVEL", "PEP", "BOOKKEEPER", "ABCDEFGH"}) {
        EXPECT_EQ(letterArrangements(CString(word), true), bruteForceArrangements(word)) << word;
    }
    // Forgetting the factorials: BANANA gives 720 / (3 x 2).
    EXPECT_EQ(letterArrangements(CString("BANANA"), false), 120);
    EXPECT_EQ(letterArrangements(CString("AMBIDEXTROUS"), true), 479001600);
}

TEST(PermutationWords, RowsHoldTheirLengthAndKindAndFallBackOutside)
{
    for (int length = 3; length <= 12; ++length) {
        for (bool repeat : {false, true}) {
            for (int draw = 0; draw < 40; ++draw) {
                const CString word = pickPermutationWord(length, repeat);
                EXPECT_EQ(word.getLength(), length);
                const std::string text = word.constData();
                std::set<char> distinct(text.begin(), text.end());
                EXPECT_EQ(distinct.size() < text.size(), repeat) << text;
            }
        }
    }
    EXPECT_EQ(pickPermutationWord(19, false), CString("SOFTWARE"));
    EXPECT_EQ(pickPermutationWord(2, true), CString("SPAGHETTI"));
}

class Permutations : public TopicFixture<G>
{
protected:
    Permutations() : TopicFixture<G>("MPermutationsGenerator") {}
    // multipleChoice, size, complexity, and expressions, letters repeat.
    void use(std::vector<qint32> values)
    {
        set->options = values;
        set->optionsToDialog();
    }
};

TEST_F(Permutations, OptionTableRangesAndPresets)
{
    const MOptionTable& table = set->optionTable();
    const int ranges[G::optionCount][3] = {{0, 0, 1}, {4, 0, 9}, {1, 0, 2}, {0, 0, 1}, {1, 0, 2}};
    for (int i = 0; i < G::optionCount; ++i) {
        EXPECT_EQ(table.fields[i].defaultValue, ranges[i][0]) << i;
        EXPECT_EQ(table.fields[i].minimum, ranges[i][1]) << i;
        EXPECT_EQ(table.fields[i].maximum, ranges[i][2]) << i;
    }
    auto* dialog = set->classicDialog();
    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_TRUE(slider);
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0}));
    EXPECT_EQ(slider->maximum(), 3);
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 6, 1, 1, 1}));
    EXPECT_EQ(slider->maximum(), 9);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 9, 2, 1, 2}));
}

TEST_F(Permutations, SliderFollowsTheKindAndRulesEnableTheirBoxes)
{
    auto* dialog = set->classicDialog();
    auto* slider = dialog->findChild<QSlider*>("numRange");
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    EXPECT_EQ(label->text(), QString::fromUtf8("(\xC2\xB1"
                                               "5)"));
    dialog->show();
    slider->setValue(9);
    dialog->findChild<QAbstractButton*>("listAll")->click();
    // 9 of 0..9 becomes 3 of 0..3.
    EXPECT_EQ(slider->maximum(), 3);
    EXPECT_EQ(dialog->value(G::optSize), 3);
    EXPECT_EQ(label->text(), QString("30+"));
    EXPECT_FALSE(dialog->findChild<QWidget*>("repetition")->isEnabled());
    EXPECT_FALSE(dialog->findChild<QWidget*>("andExpressions")->isEnabled());
    dialog->findChild<QAbstractButton*>("calculate")->click();
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(dialog->value(G::optSize), 9);
    EXPECT_EQ(label->text(), QString("20"));
    EXPECT_TRUE(dialog->findChild<QWidget*>("andExpressions")->isEnabled());
    dialog->findChild<QAbstractButton*>("arrangements")->click();
    EXPECT_TRUE(dialog->findChild<QWidget*>("repetition")->isEnabled());
    EXPECT_EQ(label->text(), QString("12"));
    dialog->hide();
}

TEST_F(Permutations, ListingQuestionsHoldEveryArrangementOnce)
{
    for (int size = 0; size <= 3; ++size) {
        use({1, size, 0, 0, 1});
        for (int seed = 1; seed <= 25; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int n = q->signatureParams[2] / 1000;
            const int r = q->signatureParams[2] % 1000;
            const auto columns = columnsOf(q->choiceList(q->correctChoice()));
            ASSERT_EQ(static_cast<int>(columns.size()), n);
            std::multiset<std::string> seen;
            for (const auto& column : columns)
                seen.insert(column.begin(), column.end());
            EXPECT_EQ(static_cast<int>(seen.size()), nPr(n, r));
            EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size());
            const bool taken = plain(q->body).find(", taken ") != std::string::npos;
            EXPECT_EQ(taken, r < n);
            EXPECT_TRUE(q->numChoices == 2 || q->numChoices == 3);
            EXPECT_EQ(set->m_nSpaceTrailing, 400);
        }
    }
}

TEST_F(Permutations, TwoItemsTakenTwoAtATimeHaveTwoChoices)
{
    use({1, 0, 0, 0, 1});
    int found = 0;
    for (int seed = 1; seed <= 80 && found < 3; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        if (q->signatureParams[2] != 2002)
            continue;
        ++found;
        EXPECT_EQ(q->numChoices, 2);
        EXPECT_EQ(q->numChoicesShown, 2);
    }
    EXPECT_GT(found, 0);
}

TEST_F(Permutations, EvaluatedCountsAgreeWithFactorials)
{
    for (int size : {0, 4, 9}) {
        use({1, size, 1, 1, 1});
        for (int seed = 1; seed <= 40; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int n = q->signatureParams[0];
            const int r = q->signatureParams[1];
            int64_t p = 1;
            for (int k = n - r + 1; k <= n; ++k)
                p *= k;
            double shown = 0;
            ASSERT_TRUE(evaluate(*q->body.itemAt(0)->expression(), &shown, 0, 0.0));
            EXPECT_EQ(statedCount(q->choiceList(q->correctChoice())), static_cast<int64_t>(shown));
            const std::string alone = "[ perm(" + std::to_string(n) + ", " + std::to_string(r) + ") ]";
            if (plain(q->body) == alone) {
                EXPECT_EQ(static_cast<int64_t>(shown), p);
            }
            EXPECT_EQ(q->signatureParams[3], static_cast<int>(shown));
        }
    }
}

TEST_F(Permutations, WordCountsAgreeAndWrongChoicesStayInRange)
{
    // Twelve letters without a repeat: 12! times a factor leaves the int32
    // range, and no wrong choice may come out negative or garbled.
    for (int repeat : {0, 2}) {
        use({1, 9, 2, 0, repeat});
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const std::string word = plain(q->body);
            const int64_t count = letterArrangements(CString(word.c_str()), true);
            if (word.size() <= 9) {
                EXPECT_EQ(count, bruteForceArrangements(word));
            }
            EXPECT_EQ(statedCount(q->choiceList(q->correctChoice())), count);
            for (int i = 0; i < q->numChoices; ++i) {
                const int64_t value = statedCount(q->choiceList(i));
                EXPECT_GE(value, 0) << plain(q->choiceList(i));
                EXPECT_LE(value, 2147483647);
            }
        }
    }
}

TEST_F(Permutations, StoredSizesTheDialogCannotGiveNeverCrashOrHang)
{
    // A word size of -2 or less used to divide by zero; an evaluating size
    // above 9 empties the band. The working copy is not range-checked.
    auto* dialog = set->classicDialog();
    dialog->values = {1, -5, 2, 0, 1};
    for (int seed = 1; seed <= 10; ++seed) {
        seedRandom(seed);
        std::unique_ptr<MQuestion> q(set->generateQuestion());
        ASSERT_TRUE(q);
    }
    dialog->values = {1, 30, 1, 0, 1};
    seedRandom(3);
    std::unique_ptr<MQuestion> none(set->generateQuestion());
    EXPECT_FALSE(none);
}

TEST_F(Permutations, AllSixSymbolsDrawOnTheirPage)
{
    use({0, 3, 0, 0, 1});
    for (int seed = 1; seed <= 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        if (q->signatureParams[1] != 3)
            continue;
        EXPECT_NE(plain(q->body).find("\xE2\x98\x85"), std::string::npos);
        // In LaTeX each symbol is a math symbol or a character code.
        const std::string latex = q->body.mathText(0).constData();
        collectLatex(q->body.mathText(0));
        collectLatex(q->choiceList(q->correctChoice()).mathText(0));
        EXPECT_EQ(latex.find("\xE2"), std::string::npos) << latex;
        EXPECT_NE(latex.find("\\bigstar"), std::string::npos) << latex;
        set->questionList.addTail(q.release());
        break;
    }
    ASSERT_EQ(set->questionCount(), 1);
    set->setAnswersRevealed(true);
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("permutations-symbols.png")));
}

TEST_F(Permutations, PagesOfEachKindForALook)
{
    for (int complexity = 0; complexity <= 2; ++complexity) {
        use({1, complexity == 0 ? 2 : 6, complexity, 1, 1});
        for (int seed = 1; seed <= 5; ++seed)
            set->questionList.addTail(make(40 + seed + 10 * complexity).release());
        expectRedOnlyWithTheAnswers(*set, 5, QStringLiteral("permutations-kind-%1.png").arg(complexity));
        CObList taken;
        set->takeQuestions(taken);
        for (ListPosition p = taken.getHeadPosition(); p;)
            delete taken.getNext(p);
    }
}

} // namespace
