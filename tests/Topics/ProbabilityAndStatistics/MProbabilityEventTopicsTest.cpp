// The two topics on events: presets and the rule boxes of their dialogs, the
// two-word determine questions, five distinct choices otherwise, complements
// only when allowed, and a stored kind the dialog cannot give that must give
// up instead of looping.

#include <string>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/MRandom.h"
#include "Topics/ProbabilityAndStatistics/CountingTestSupport.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityIndependentDependent.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusive.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MProbabilityIndependentDependentGenerator, oracle::checkIndependentEvents);
PLETHIC_ANSWER_ORACLE(MProbabilityMutuallyExclusiveGenerator, oracle::checkExclusiveEvents);

namespace {

using I = MProbabilityIndependentDependentGenerator;
using M = MProbabilityMutuallyExclusiveGenerator;

bool checked(QWidget* dialog, const char* name)
{
    auto* box = dialog->findChild<QAbstractButton*>(name);
    return box && box->isChecked();
}

bool enabled(QWidget* dialog, const char* name)
{
    auto* box = dialog->findChild<QAbstractButton*>(name);
    return box && box->isEnabled();
}

template <class T> class EventTopic : public TopicFixture<T>
{
protected:
    explicit EventTopic(const char* name) : TopicFixture<T>(name) {}
    void use(std::vector<qint32> values)
    {
        this->set->options = values;
        this->set->optionsToDialog();
    }
    // Every question of the options: the kind-0 ones have the two words, the
    // others five distinct values; no complement unless allowed.
    void expectSoundQuestions(int kind, bool complements, const char* first, const char* second)
    {
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = this->make(seed);
            ASSERT_TRUE(q);
            const std::string body = plain(q->body);
            if (!complements) {
                EXPECT_EQ(body.find("not "), std::string::npos) << body;
            }
            if (kind == 0) {
                EXPECT_EQ(q->numChoices, 2);
                EXPECT_EQ(q->numChoicesShown, 2);
                const std::string a = plain(q->choiceList(0));
                const std::string b = plain(q->choiceList(1));
                EXPECT_TRUE((a == first && b == second) || (a == second && b == first)) << a << " / " << b;
                continue;
            }
            EXPECT_EQ(q->numChoices, 5);
            EXPECT_NE(body.find('?'), std::string::npos);
            for (int i = 0; i < 5; ++i) {
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(q->choiceList(i).equals(q->choiceList(j)));
            }
        }
    }
};

class IndependentEvents : public EventTopic<I>
{
protected:
    IndependentEvents() : EventTopic<I>("MProbabilityIndependentDependentGenerator") {}
};

class ExclusiveEvents : public EventTopic<M>
{
protected:
    ExclusiveEvents() : EventTopic<M>("MProbabilityMutuallyExclusiveGenerator") {}
};

TEST_F(IndependentEvents, TableSpacingPresetsAndRuleBoxes)
{
    const MOptionTable& table = set->optionTable();
    ASSERT_EQ(table.count, 8);
    for (int i = 0; i < table.count; ++i) {
        EXPECT_EQ(table.fields[i].minimum, 0);
        EXPECT_EQ(table.fields[i].maximum, i == I::optProblemKind ? 2 : 1);
    }
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    auto* dialog = set->classicDialog();
    dialog->show();
    dialog->findChild<QAbstractButton*>("hard")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 2, 0, 0, 1, 1}));
    EXPECT_FALSE(enabled(dialog, "checkBoxMultiplication"));
    EXPECT_FALSE(checked(dialog, "checkBoxMultiplication"));
    dialog->findChild<QAbstractButton*>("easy")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(enabled(dialog, "checkBoxConditional"));
    EXPECT_TRUE(checked(dialog, "checkBoxMultiplication"));
    // The number format's two buttons have no group of their own.
    dialog->findChild<QAbstractButton*>("radioButtonFormatDecimals")->click();
    EXPECT_EQ(dialog->value(I::optUseDecimals), 1);
    dialog->hide();
}

TEST_F(IndependentEvents, QuestionsOfEachKind)
{
    use({1, 0, 0, 0, 1, 1, 0, 0});
    expectSoundQuestions(0, false, "Independent", "Dependent");
    use({1, 0, 1, 1, 1, 1, 0, 1});
    expectSoundQuestions(1, false, "", "");
    use({1, 1, 0, 2, 0, 0, 1, 1});
    expectSoundQuestions(2, true, "", "");
    auto q = make(5);
    ASSERT_TRUE(q);
    EXPECT_TRUE(isDecimalConstant(*q->choiceList(0).itemAt(0)->expression()));
}

TEST_F(ExclusiveEvents, PresetsAndRuleBoxes)
{
    const MOptionTable& table = set->optionTable();
    ASSERT_EQ(table.count, 8);
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(set->m_nSpaceTrailing, 800);
    auto* dialog = set->classicDialog();
    dialog->show();
    dialog->findChild<QAbstractButton*>("hard")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 2, 0, 0, 0, 1}));
    for (const char* name : {"checkBoxAdd", "checkBoxAnd", "checkBoxConditional"})
        EXPECT_FALSE(enabled(dialog, name)) << name;
    dialog->findChild<QAbstractButton*>("medium")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(checked(dialog, "checkBoxAdd"));
    dialog->hide();
}

TEST_F(ExclusiveEvents, QuestionsOfEachKindAndZeroAnswersWithNonZeroChoices)
{
    use({1, 0, 1, 0, 1, 1, 1, 1});
    expectSoundQuestions(0, true, "Mutually exclusive", "Not mutually exclusive");
    use({1, 0, 0, 1, 1, 1, 1, 0});
    expectSoundQuestions(1, false, "", "");
    use({1, 0, 0, 2, 0, 0, 0, 1});
    expectSoundQuestions(2, true, "", "");
    // Asking P(A and B) or P(A|B) of exclusive events: the answer is 0 and no
    // wrong choice is.
    use({1, 0, 0, 1, 0, 1, 1, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < 5; ++i) {
            double v = -1;
            ASSERT_TRUE(evaluate(*q->choiceList(i).itemAt(0)->expression(), &v, 0, 0.0));
            EXPECT_EQ(v == 0.0, i == q->correctChoice()) << i;
        }
    }
}

TEST_F(IndependentEvents, AStoredKindOutsideTheDialogGivesUpInsteadOfLooping)
{
    set->classicDialog()->values = {1, 0, 0, 5, 1, 0, 0, 0};
    seedRandom(2);
    std::unique_ptr<MQuestion> q(set->generateQuestion());
    EXPECT_FALSE(q);
}

TEST_F(ExclusiveEvents, AStoredKindOutsideTheDialogGivesUpInsteadOfLooping)
{
    set->classicDialog()->values = {1, 0, 0, -1, 1, 0, 0, 0};
    seedRandom(2);
    std::unique_ptr<MQuestion> q(set->generateQuestion());
    EXPECT_FALSE(q);
}

} // namespace
