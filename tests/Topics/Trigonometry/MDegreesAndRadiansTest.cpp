// Radians and degrees: stored options, presets, exact radian forms and the
// angles each preset draws.

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MDegreesAndRadians.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MDegreesAndRadiansGenerator, oracle::checkAngleConversion);

namespace {

using G = MDegreesAndRadiansGenerator;

class DegreesAndRadians : public TopicFixture<G>
{
protected:
    DegreesAndRadians() : TopicFixture<G>("MDegreesAndRadiansGenerator") {}
};

TEST_F(DegreesAndRadians, DefaultsAndPresets)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 2, 1, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Converting Degrees and Radians"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 2, 1, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 1, 1}));
    EXPECT_EQ(dialog->windowTitle(), QString("Converting Degrees and Radians"));
}

TEST_F(DegreesAndRadians, AnswersAreExactAndAgreeWithTheAngle)
{
    set->options = {1, 2, 1, 1};
    set->optionsToDialog();
    bool sawRadians = false, sawDegrees = false;
    for (int seed = 1; seed <= 150; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const int degrees = q->signatureParams[1];
        EXPECT_LE(std::abs(degrees), 1080);
        const bool givenRadians = q->signatureParams[0] == 1;
        (givenRadians ? sawRadians : sawDegrees) = true;
        const MMathList& answer = q->choiceList(q->correctChoice());
        if (givenRadians) {
            EXPECT_EQ(itemText(*answer.itemAt(0)), QString("%1\u00b0").arg(degrees));
        } else {
            const double value = evaluateItem(*answer.itemAt(0));
            EXPECT_NEAR(value, degrees * M_PI / 180.0, 1e-9);
        }
        expectNoDecimalText(*q);
    }
    EXPECT_TRUE(sawRadians && sawDegrees);
}

TEST_F(DegreesAndRadians, EasyStaysWithinOneTurnAndHardAsksDegrees)
{
    set->classicDialog()->setEasyOptions();
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->signatureParams[0], 0);
        EXPECT_GE(q->signatureParams[1], 0);
        EXPECT_LE(q->signatureParams[1], 360);
        EXPECT_EQ(q->prompt, CString("Convert to radians: "));
    }
    set->classicDialog()->setHardOptions();
    auto q = make(3);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, CString("Convert to degrees: "));
    EXPECT_EQ(set->directions, CString("Convert each radian measure into degrees."));
}

TEST(DegreesAndRadiansForms, ZeroAndNegativeAngles)
{
    EXPECT_NEAR(evaluateItem(MMathObject(radiansExpressionFromDegrees(0))), 0.0, 1e-12);
    EXPECT_NEAR(evaluateItem(MMathObject(radiansExpressionFromDegrees(-150))), -5 * M_PI / 6, 1e-12);
}

} // namespace
