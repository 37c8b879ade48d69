// Angles and angle measure: the dialog's rule on "Given", the four kinds'
// answers, the sketch shapes, the hint arc and exact radians.

#include <cmath>

#include <QAbstractButton>
#include <QGroupBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MTrigAngles.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MTrigAnglesGenerator, oracle::checkAngleInPlane);
PLETHIC_ANSWER_ORACLE(MQuadrantGenerator, oracle::checkAngleInPlane);
PLETHIC_ANSWER_ORACLE(MReferenceAngleGenerator, oracle::checkAngleInPlane);
PLETHIC_ANSWER_ORACLE(MSketchAngleGenerator, oracle::checkAngleInPlane);

namespace {

using G = MTrigAnglesGenerator;

class TrigAngles : public TopicFixture<G>
{
protected:
    TrigAngles() : TopicFixture<G>("MTrigAnglesGenerator") {}
    // multipleChoice, units, given, questionKind, beyondOneTurn
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
    // A copy of the body's figure; null when the body is not one figure.
    static std::unique_ptr<MShape> bodyFigure(const MExpQuestion& q)
    {
        const MMathList body = q.questionBody();
        const MShape* shape = body.count() == 1 ? body.itemAt(0)->payload<MShape>() : nullptr;
        return shape ? std::make_unique<MShape>(*shape) : nullptr;
    }
};

TEST_F(TrigAngles, DefaultsAndPresetsWithTheGivenRule)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 0, 1, 1}));
    EXPECT_EQ(set->directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set->description, CString("Angles in Trigonometry"));
    auto* dialog = set->classicDialog();
    auto* group = dialog->findChild<QGroupBox*>("groupBox_Given");
    auto* text = dialog->findChild<QAbstractButton*>("IDC_MEASUREMENT");
    auto* diagram = dialog->findChild<QAbstractButton*>("IDC_DIAGRAM");
    ASSERT_TRUE(group && text && diagram);
    dialog->show();
    dialog->findChild<QAbstractButton*>("easy")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 1, 0, 0}));
    EXPECT_TRUE(text->isChecked());
    EXPECT_FALSE(group->isEnabled());
    dialog->findChild<QAbstractButton*>("medium")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 0, 0, 1, 1}));
    EXPECT_TRUE(diagram->isChecked());
    EXPECT_FALSE(group->isEnabled());
    dialog->findChild<QAbstractButton*>("hard")->click();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{0, 1, 1, 3, 1}));
    EXPECT_TRUE(text->isChecked());
    EXPECT_TRUE(group->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QString("Angles"));
}

TEST_F(TrigAngles, QuadrantAnswersFollowTheNormalisedAngle)
{
    use({1, 0, 1, 0, 1});
    const char* numerals[] = {"I", "II", "III", "IV"};
    for (int seed = 1; seed <= 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const double a = q->signatureParams[1] / 10.0;
        EXPECT_NE(std::fmod(a, 90.0), 0.0) << a;
        const double n = normalizeAngle(a);
        const int quadrant = n < 90 ? 0 : (n < 180 ? 1 : (n < 270 ? 2 : 3));
        EXPECT_EQ(itemText(*q->choiceList(q->correctChoice()).itemAt(0)), numerals[quadrant]) << a;
        EXPECT_LE(q->numChoicesShown, 4);
    }
    EXPECT_EQ(quadrantOfAngle(-45), 4);
    EXPECT_EQ(quadrantOfAngle(400), 1);
}

TEST_F(TrigAngles, MeasureFiguresCarryTheHintArcAndExactAnswers)
{
    for (int units : {0, 1}) {
        use({1, units, 0, 1, 1});
        int hints = 0;
        for (int seed = 1; seed <= 60; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const double a = q->signatureParams[1] / 10.0;
            EXPECT_LE(std::fabs(a), 1080);
            EXPECT_GE(std::fabs(a), 20);
            const auto figure = bodyFigure(*q);
            ASSERT_TRUE(figure);
            EXPECT_NE(figure->findByName("Graph"), nullptr);
            EXPECT_NE(figure->findByName("Angle Arc"), nullptr);
            const bool axis = std::fmod(a, 90.0) == 0.0;
            EXPECT_EQ(figure->findByName("Extra Arc") != nullptr, !axis) << a;
            hints += axis ? 0 : 1;
            const MMathList& answer = q->choiceList(q->correctChoice());
            const double value = evaluateItem(*answer.itemAt(0));
            EXPECT_NEAR(value, units == 1 ? a * M_PI / 180 : a, 1e-9) << a;
            if (units == 1)
                expectNoDecimalText(*q);
        }
        EXPECT_GT(hints, 30);
    }
}

TEST_F(TrigAngles, SketchQuestionsCarryThePlaneAndTheAnswerSketch)
{
    use({1, 2, 1, 2, 1});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MShape* work = q->workShape;
        const MShape* sketch = q->answerShape;
        ASSERT_TRUE(work && sketch);
        ASSERT_EQ(work->count(), 1);
        EXPECT_EQ(work->elementAt(0)->name(), CString("Graph"));
        EXPECT_EQ(sketch->findByName("Graph"), nullptr);
        EXPECT_EQ(sketch->findByName("Terminal Side")->style().color(), 0x0505F0);
        EXPECT_EQ(sketch->findByName("Initial Side Group")->style().color(), 0x0505F0);
        EXPECT_EQ(sketch->findByName("Angle Arc")->style().color(), 0x0000FF);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(q->choiceList(i).itemAt(0)->kind(), MMathObject::kindShape);
        }
    }
}

TEST_F(TrigAngles, SketchQuestionsStoreAndReopen)
{
    use({1, 2, 1, 2, 1});
    for (int seed = 1; seed <= 8; ++seed) {
        std::unique_ptr<MExpQuestion> q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_TRUE(set->addQuestionIfUnique(q.release()));
    }
    const QByteArray stored = storeSet(*set);
    std::unique_ptr<MGenerator> loaded = loadSet("MTrigAnglesGenerator", stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(storeSet(*loaded).toHex(), stored.toHex());
}

TEST_F(TrigAngles, ReferenceAnglesNeverComeFromTheFirstHalfTurn)
{
    for (int units : {0, 1}) {
        for (int given : {0, 1}) {
            use({1, units, given, 3, 1});
            for (int seed = 1; seed <= 50; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const double a = q->signatureParams[1] / 10.0;
                EXPECT_GT(std::fabs(a), 90) << a;
                const double r = referenceAngle(a);
                const double value = evaluateItem(*q->choiceList(q->correctChoice()).itemAt(0));
                EXPECT_NEAR(value, units == 1 ? r * M_PI / 180 : r, 1e-9) << a;
                if (given == 0) {
                    const auto figure = bodyFigure(*q);
                    ASSERT_TRUE(figure);
                    EXPECT_NE(figure->findByName("Angle Label"), nullptr);
                }
                if (units == 1)
                    expectNoDecimalText(*q);
            }
        }
    }
}

TEST_F(TrigAngles, DrawsMeasureAndSketchPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 2, 0, 1, 1}, 4, "trig-angles-measure"));
    auto sketches = createTopicAs<G>("MTrigAnglesGenerator");
    EXPECT_TRUE(drawTrigPage(*sketches, {0, 2, 1, 2, 1}, 3, "trig-angles-sketch"));
}

TEST(TrigAnglesDistractor, KeepsTurnsAndReferenceAngleButNeverTheAngle)
{
    seedRandom(9);
    for (double a : {30.0, 150.0, -200.0, 480.0, -700.0}) {
        for (int i = 0; i < 20; ++i) {
            const double v = otherQuadrantDistractor(a);
            EXPECT_NE(v, a);
            EXPECT_EQ(std::trunc(std::fabs(v) / 360), std::trunc(std::fabs(a) / 360)) << a;
            EXPECT_EQ(v < 0, a < 0);
        }
    }
}

} // namespace
