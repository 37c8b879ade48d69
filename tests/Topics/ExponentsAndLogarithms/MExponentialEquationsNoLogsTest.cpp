#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MExponentialEquationsNoLogs.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleExponentialEquations.h"

PLETHIC_ANSWER_ORACLE(MExponentialEquationsNoLogsGenerator, oracle::checkCommonBaseEquation);

namespace {

using G = MExponentialEquationsNoLogsGenerator;

class ExponentialEquationsNoLogs : public ClassicTopicFixture<G>
{
protected:
    ExponentialEquationsNoLogs() : ClassicTopicFixture("MExponentialEquationsNoLogsGenerator") {}
};

bool isSpecial(const MSolutionSet& s)
{
    return s.isAllReals() || (s.state() == MSolutionSet::stateList && s.isEmpty());
}

const MSolutionSet& setOf(const MExpQuestion& q, int i)
{
    return *q.choiceList(i).itemAt(0)->payload<MSolutionSet>();
}

TEST_F(ExponentialEquationsNoLogs, IdentityDefaultsPresetsAndForm)
{
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Exponential Equations Not Requiring Logarithms"));
    EXPECT_TRUE(dialog->findChild<QLayout*>("horizontalLayout_2"));
    EXPECT_EQ(dialog->findChild<QGroupBox*>("groupBox_Requires_changing_bases___")->title(),
              QStringLiteral("Requires changing bases..."));
    EXPECT_EQ(dialog->findChild<QGroupBox*>("groupBox_Require_combining_exponents___")->title(),
              QStringLiteral("Require combining exponents..."));
    for (const char* name :
         {"IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS", "IDC_NEVER2", "IDC_SOMETIMES2", "IDC_ALWAYS2"})
        EXPECT_TRUE(dialog->findChild<QRadioButton*>(name)) << name;
    EXPECT_EQ(dialog->findChild<QCheckBox*>("IDC_SPECIAL")->text(), QStringLiteral("Include special cases"));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 2, 2, 1, 1}));
}

// The title follows the options, not the question drawn.
TEST_F(ExponentialEquationsNoLogs, TitlesPromptAndSpacing)
{
    struct Case
    {
        int change;
        int combine;
        const char* title;
    };
    const Case cases[] = {
        {0, 0, "Exponential Equations Not Requiring Logs"},
        {1, 0, "Exponential Equations Not Requiring Logs, Base Change"},
        {0, 2, "Exponential Equations Not Requiring Logs, Combine Exponents"},
        {2, 1, "Exponential Equations Not Requiring Logs, Base Change, Combine Exponents"},
    };
    for (const Case& c : cases) {
        use({1, c.change, c.combine, 1, 0});
        auto q = make(c.change * 3 + c.combine);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->description, CString(c.title));
        EXPECT_EQ(set->directions, CString("Solve each equation."));
        EXPECT_EQ(q->prompt, CString("Solve: "));
        EXPECT_EQ(q->questionKindCode, 351);
        EXPECT_EQ(q->workSpaceHeight, 400);
    }
}

// Always changing bases: two powers of the base of different magnitudes in
// every equation, also for the bases 8 and 9 without negative exponents.
TEST_F(ExponentialEquationsNoLogs, AlwaysChangingBasesHasDifferingPowers)
{
    use({0, 2, 0, 0, 0});
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_TRUE(set->differingPowers()) << q->body.plainText().constData();
        EXPECT_NE(set->commonBase(), 8);
        EXPECT_NE(set->commonBase(), 9);
    }
}

// Easy questions are never special, and their choices are single values;
// with special cases about one answer in ten is all reals or no number.
TEST_F(ExponentialEquationsNoLogs, SpecialCases)
{
    use({1, 0, 0, 0, 0});
    for (int seed = 0; seed < 30; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i)
            EXPECT_FALSE(isSpecial(setOf(*q, i))) << seed;
    }
    use({1, 1, 1, 1, 1});
    int special = 0;
    int offered = 0;
    for (int seed = 0; seed < 200; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        special += isSpecial(setOf(*q, q->correctChoice())) ? 1 : 0;
        for (int i = 0; i < q->numChoices; ++i)
            offered += i != q->correctChoice() && isSpecial(setOf(*q, i)) ? 1 : 0;
    }
    EXPECT_GT(special, 5);
    EXPECT_LT(special, 45);
    EXPECT_GT(offered, 20);
}

} // namespace
