// Arc length and sector area: values against the formulas, units, rounding,
// the figure's parts and the signature without the complexity.

#include <cmath>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MArcSector.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MArcSectorGenerator, oracle::checkArcSector);
PLETHIC_ANSWER_ORACLE(MSectorAreaGenerator, oracle::checkArcSector);

namespace {

using G = MArcSectorGenerator;

class ArcSector : public TopicFixture<G>
{
protected:
    ArcSector() : TopicFixture<G>("MArcSectorGenerator") {}
    // multipleChoice, units, provide, answerForm, complexity
    void use(std::vector<qint32> values)
    {
        set->options = std::move(values);
        set->optionsToDialog();
    }
};

TEST_F(ArcSector, DefaultsAndPresetsLeaveTheQuestionType)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 0, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 0, 1}));
    EXPECT_EQ(dialog->windowTitle(), QString("Arc Length and Sector Area"));
}

TEST_F(ArcSector, AnswersAgreeWithTheFormulasInEveryForm)
{
    for (int complexity : {0, 1}) {
        for (int form : {0, 1}) {
            for (int provide : {0, 1}) {
                use({1, 1, provide, form, complexity});
                for (int seed = 1; seed <= 40; ++seed) {
                    auto q = make(seed);
                    ASSERT_TRUE(q);
                    const int r = q->signatureParams[0];
                    const int a = q->signatureParams[1];
                    EXPECT_GE(r, 2);
                    EXPECT_LE(r, 20);
                    EXPECT_EQ(a % 15, 0);
                    EXPECT_NE(a, 180);
                    EXPECT_GE(a, 30);
                    EXPECT_LE(a, 315);
                    EXPECT_EQ(q->signatureParams[5], 0);
                    const double expected = complexity == 0 ? M_PI * r * a / 180 : M_PI * r * r * a / 360;
                    const MMathList& answer = q->choiceList(q->correctChoice());
                    ASSERT_EQ(answer.count(), 2);
                    const QString unit = itemText(*answer.itemAt(1));
                    EXPECT_EQ(unit.endsWith(QString::fromUtf8("\xC2\xB2")), complexity == 1)
                        << unit.toStdString();
                    for (int i = 0; i < 5; ++i)
                        if (q->choiceList(i).count() == 2) {
                            EXPECT_EQ(itemText(*q->choiceList(i).itemAt(1)), unit);
                        }
                    if (form == 1) {
                        const QString text = itemText(*answer.itemAt(0));
                        EXPECT_TRUE(text.contains(QRegularExpression("^-?[0-9]+\\.[0-9]$")))
                            << text.toStdString();
                        EXPECT_NEAR(text.toDouble(), expected, 0.051);
                    } else {
                        EXPECT_NEAR(evaluateItem(*answer.itemAt(0)), expected, 1e-9);
                    }
                    const MMathList body = q->questionBody();
                    EXPECT_EQ(body.itemAt(0)->kind() == MMathObject::kindShape, provide == 0);
                    if (provide == 1) {
                        EXPECT_FALSE(listText(body).contains(QRegularExpression("[0-9]\\.[0-9]")));
                        EXPECT_FALSE(listText(body).contains(QString::fromUtf8("\xC2\xB0")));
                    }
                }
            }
        }
    }
}

TEST_F(ArcSector, SignatureLeavesTheComplexityOut)
{
    use({0, 0, 1, 0, 0});
    auto arc = make(77);
    use({0, 0, 1, 0, 1});
    auto sector = make(77);
    ASSERT_TRUE(arc && sector);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(arc->signatureParams[i], sector->signatureParams[i]);
    }
    EXPECT_EQ(set->description, CString("Finding Sector Area"));
}

TEST_F(ArcSector, DrawsArcAndSectorPages)
{
    EXPECT_TRUE(drawTrigPage(*set, {1, 0, 0, 0, 0}, 3, "arc-sector-arcs"));
    auto sectors = createTopicAs<G>("MArcSectorGenerator");
    EXPECT_TRUE(drawTrigPage(*sectors, {0, 1, 0, 1, 1}, 3, "arc-sector-sectors"));
}

} // namespace
