// Angle measures by the inverse functions: the dialog's rules and their
// repair on load, the range of ratio and triangle answers (the triangle's
// legs may change places after the angle is checked, so answers run from 13°
// to 77°), the ratio signature and the texts of each kind.

#include <set>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Topics/StoredRecordSupport.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MInverseTrig.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MInverseTrigGenerator, oracle::checkInverseTrigAngle);

namespace {

using G = MInverseTrigGenerator;

class InverseTrig : public TopicFixture<G>
{
protected:
    InverseTrig() : TopicFixture<G>("MInverseTrigGenerator") {}
    // multipleChoice, sidesShown, sine, cosine, tangent, simple, givenTriangle
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(InverseTrig, DialogRulesFollowTheKindAndTheSidesShown)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(set->description, CString("Using Inverse Trig Functions"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Using Inverse Trig Functions"));
    const auto button = [dialog](const char* name) { return dialog->findChild<QAbstractButton*>(name); };
    dialog->updateData(false);
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"})
        button(name)->setChecked(false);
    dialog->optionsChanged();
    EXPECT_TRUE(button("IDC_SINE")->isChecked());
    EXPECT_TRUE(dialog->findChild<QWidget*>("groupBox_Ratios_to_use")->isEnabled());

    button("IDC_ALL")->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(dialog->findChild<QWidget*>("groupBox_Ratios_to_use")->isEnabled());
    for (const char* name : {"IDC_SINE", "IDC_COSINE", "IDC_TANGENT"})
        EXPECT_TRUE(button(name)->isChecked()) << name;

    button("IDC_ANGLE")->setChecked(true);
    dialog->optionsChanged();
    for (const char* name : {"IDC_ALL", "IDC_FEW", "IDC_SIMPLE"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(dialog->findChild<QWidget*>("groupBox_Ratios_to_use")->isEnabled());

    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 1, 1, 1, 1, 1}));
}

TEST(InverseTrigRecords, NoFunctionLoadsAsSine)
{
    std::vector<qint32> options, dialog;
    ASSERT_TRUE(loadStoredRecord("MInverseTrigGenerator", 1, {0, 1, 0, 0, 0, 0, 1}, options, dialog));
    EXPECT_EQ(options, (std::vector<qint32>{0, 1, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(refusesAsFutureVersion("MInverseTrigGenerator", 2));
}

TEST_F(InverseTrig, RatioAnswersRunOverTheWholeQuarterTurn)
{
    for (int function = 0; function < 3; ++function) {
        use({0, 1, function == 0, function == 1, function == 2, 0, 0});
        std::set<int> angles;
        for (unsigned seed = 1; seed <= 600; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->signatureParams[0], set->angle);
            EXPECT_EQ(q->signatureParams[1], function);
            angles.insert(set->angle);
        }
        EXPECT_EQ(*angles.begin(), 0);
        EXPECT_EQ(*angles.rbegin(), function == 2 ? 89 : 90);
    }
    EXPECT_EQ(set->directions, CString("Find each angle measure to the nearest degree."));
}

TEST_F(InverseTrig, TriangleAnswersRunFrom13To77)
{
    for (int sides : {0, 1}) {
        use({0, sides, 1, 1, 1, 0, 1});
        int lowest = 90, highest = 0;
        for (unsigned seed = 1; seed <= 800; ++seed) {
            auto q = questionFromSeed(*set, seed);
            ASSERT_TRUE(q);
            lowest = std::min(lowest, set->angle);
            highest = std::max(highest, set->angle);
            EXPECT_EQ(q->prompt, CString("Find the measure of the unknown angle to the nearest degree: "));
        }
        EXPECT_GE(lowest, 13);
        EXPECT_LE(highest, 77);
        if (sides == 0) {
            EXPECT_EQ(lowest, 13);
        }
    }
    EXPECT_EQ(set->description, CString("Using Trig to Find Angles in Triangles"));
}

} // namespace
