// The binomial theorem: defaults, presets and the power lists, the powers
// the presets ask for, the lists that never cross, stored power indexes
// checked and repaired, a reloaded set generating with its stored options,
// the titles and spacing of each kind, and the signature of end terms.

#include <set>
#include <string>

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialPowers.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/Polynomials/MBinomialTheorem.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MBinomialTheoremGenerator, oracle::checkBinomialPower);

namespace {

using G = MBinomialTheoremGenerator;

class BinomialTheorem : public TopicFixture<G>
{
protected:
    BinomialTheorem() : TopicFixture<G>("MBinomialTheoremGenerator") {}
    // multipleChoice, coefficients, exponentsInside, difference, variables,
    // complexity, minDegree, maxDegree
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    QComboBox* box(const char* name) { return set->classicDialog()->findChild<QComboBox*>(name); }
};

// The power n of the (A + B)ⁿ that ends the body.
int shownPower(const MExpQuestion& q)
{
    const MExpression* p = q.body.itemAt(q.body.count() - 1)->expression();
    double n = 0;
    if (!p || !p->isKind(MExpression::kindPower) || !evaluate(*p->child(1), &n, 0, 0))
        return -1;
    return static_cast<int>(n);
}

void expectSound(const MExpQuestion& q)
{
    EXPECT_EQ(oracle::checkBinomialPower(q, q.correctChoice()), oracle::Verdict::answers)
        << q.body.plainText().constData() << " : " << q.choiceList(q.correctChoice()).plainText().constData();
}

TEST_F(BinomialTheorem, DefaultsPresetsListsAndStoredRecord)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(set->directions.isEmpty());
    EXPECT_TRUE(set->description.isEmpty());
    EXPECT_EQ(set->m_nSpaceTrailing, 480);
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("The Binomial Theorem"));
    for (const char* name : {"IDC_MINDEGREE", "IDC_MAXDEGREE"}) {
        QComboBox* b = box(name);
        ASSERT_TRUE(b);
        ASSERT_EQ(b->count(), 6);
        EXPECT_EQ(b->itemText(0), QString("2"));
        EXPECT_EQ(b->itemText(5), QString("7"));
    }
    EXPECT_EQ(box("IDC_MINDEGREE")->currentIndex(), 1);
    EXPECT_EQ(box("IDC_MAXDEGREE")->currentIndex(), 2);
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 0, 0, 2, 3}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1, 1, 2, 2, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 2, 1, 2, 2, 2, 3}));
    use({1, 2, 1, 0, 2, 0, 3, 4});
    EXPECT_EQ(storedTrailingInts(*set, 9), (std::vector<qint32>{1, 1, 2, 1, 0, 2, 0, 3, 4}));
}

// The presets ask for the powers 4 and 5 (Medium 4 alone); their questions
// stay sound there, with distinct choices.
TEST_F(BinomialTheorem, PresetsAskForPowersFourAndFive)
{
    auto* dialog = set->classicDialog();
    using Preset = void (MClassicOptions::*)();
    for (Preset preset : {&MClassicOptions::setEasyOptions, &MClassicOptions::setMediumOptions,
                          &MClassicOptions::setHardOptions}) {
        (dialog->*preset)();
        dialog->setValue(G::optMultipleChoice, 1);
        const int largest = preset == &MClassicOptions::setMediumOptions ? 4 : 5;
        std::set<int> powers;
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            powers.insert(shownPower(*q));
            expectSound(*q);
            for (int i = 1; i < q->numChoices; ++i)
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(q->choiceList(i).equals(q->choiceList(j))) << seed;
        }
        EXPECT_EQ(*powers.begin(), 4);
        EXPECT_EQ(*powers.rbegin(), largest);
    }
}

TEST_F(BinomialTheorem, PowerListsNeverCross)
{
    QComboBox* lowest = box("IDC_MINDEGREE");
    QComboBox* highest = box("IDC_MAXDEGREE");
    auto* dialog = set->classicDialog();
    lowest->setCurrentIndex(4);
    EXPECT_EQ(dialog->value(G::optMinDegree), 4);
    EXPECT_EQ(dialog->value(G::optMaxDegree), 4);
    EXPECT_EQ(highest->currentIndex(), 4);
    highest->setCurrentIndex(0);
    EXPECT_EQ(dialog->value(G::optMinDegree), 0);
    EXPECT_EQ(lowest->currentIndex(), 0);
    highest->setCurrentIndex(5);
    EXPECT_EQ(dialog->value(G::optMinDegree), 0);
    EXPECT_EQ(dialog->value(G::optMaxDegree), 5);
}

TEST_F(BinomialTheorem, StoredPowerIndexesAreCheckedAndRepaired)
{
    struct Case
    {
        qint32 lowest, highest, loadedLowest, loadedHighest;
    };
    // Out of the lists: the default index; the lowest above the highest: the
    // highest follows it, so the power stays the one the lowest names.
    for (const Case& c : {Case{4, 1, 4, 4}, Case{9, 2, 1, 2}, Case{0, -3, 0, 2}, Case{5, 5, 5, 5}}) {
        use({0, 1, 0, 1, 1, 2, c.lowest, c.highest});
        WarningCatcher warnings;
        std::unique_ptr<MGenerator> loaded = loadSet("MBinomialTheoremGenerator", storeSet(*set));
        ASSERT_TRUE(loaded);
        auto* frame = dynamic_cast<MClassicFrame*>(loaded.get());
        EXPECT_EQ(frame->options[G::optMinDegree], c.loadedLowest) << c.lowest << " " << c.highest;
        EXPECT_EQ(frame->options[G::optMaxDegree], c.loadedHighest) << c.lowest << " " << c.highest;
        EXPECT_EQ(frame->classicDialog()->values, frame->options);
        EXPECT_EQ(warnings.lines().isEmpty(), c.lowest <= c.highest && c.highest <= 5);
    }
}

TEST_F(BinomialTheorem, WorkingCopyOutsideTheListsStaysWithinThePowers)
{
    struct Case
    {
        qint32 lowest, highest, smallest, largest;
    };
    auto* dialog = set->classicDialog();
    for (qint32 complexity : {0, 1, 2}) {
        for (const Case& c : {Case{40, -7, 7, 7}, Case{-5, 1, 2, 3}, Case{5, 5, 7, 7}, Case{3, 0, 5, 5}}) {
            dialog->setValue(G::optComplexity, complexity);
            dialog->setValue(G::optCoefficients, 2);
            dialog->setValue(G::optMinDegree, c.lowest);
            dialog->setValue(G::optMaxDegree, c.highest);
            for (int seed = 1; seed <= 15; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                EXPECT_GE(shownPower(*q), c.smallest);
                EXPECT_LE(shownPower(*q), c.largest);
                expectSound(*q);
            }
        }
    }
}

TEST_F(BinomialTheorem, ReloadedSetGeneratesWithItsStoredOptions)
{
    use({1, 0, 0, 0, 2, 2, 5, 5});
    std::unique_ptr<MGenerator> loaded = loadSet("MBinomialTheoremGenerator", storeSet(*set));
    ASSERT_TRUE(loaded);
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = questionFromSeed(*loaded, static_cast<unsigned int>(seed));
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString("Expand: "));
        EXPECT_EQ(q->questionType, MGenerator::multipleChoiceType);
        EXPECT_EQ(shownPower(*q), 7);
        expectSound(*q);
    }
}

TEST_F(BinomialTheorem, EachKindWritesItsTitleAndMultipleChoiceItsSpacing)
{
    struct Case
    {
        qint32 complexity;
        const char* prompt;
        const char* directions;
        const char* title;
    };
    const Case cases[] = {
        {0, "", "Find each coefficient described.", "Binomial Theorem: Finding Coefficients"},
        {1, "Find the term named: ", "Find each term described.", "Binomial Theorem: Finding Terms"},
        {2, "Expand: ", "Expand completely.", "Binomial Theorem: Expanding Completely"},
    };
    for (const Case& c : cases) {
        use({0, 1, 1, 1, 1, c.complexity, 0, 5});
        auto q = make(3);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->prompt, CString(c.prompt));
        EXPECT_EQ(set->directions, CString(c.directions));
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(set->m_nSpaceTrailing, 480);
        EXPECT_EQ(q->workSpaceHeight, 480);
    }
    use({1, 1, 1, 1, 1, 1, 0, 5});
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->m_nSpaceTrailing, 400);
    EXPECT_EQ(q->workSpaceHeight, 400);
}

TEST_F(BinomialTheorem, EndTermsLeaveTheUnusedTermOutOfTheSignature)
{
    use({1, 1, 1, 1, 1, 1, 0, 0});
    bool sawEnd = false;
    for (int seed = 1; seed <= 120; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->questionKindCode, 370);
        expectSound(*q);
        const MExpression* k = q->body.itemAt(0)->expression();
        ASSERT_TRUE(k);
        double number = 0;
        ASSERT_TRUE(evaluate(*k, &number, 0, 0));
        const qint32* s = q->signatureParams;
        EXPECT_LE(s[0], s[1]);
        EXPECT_EQ(s[2], 1);
        if (number == 1 || number == 3) {
            sawEnd = true;
            EXPECT_TRUE(s[0] == 0 || s[1] == 0);
        }
    }
    EXPECT_TRUE(sawEnd);
}

} // namespace
