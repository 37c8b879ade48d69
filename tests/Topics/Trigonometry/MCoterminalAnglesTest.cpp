// Coterminal angles: the whole-turn edge cases, the two-choice kind, the
// retexted kind button and exact radian forms.

#include <cmath>

#include <QAbstractButton>

#include <gtest/gtest.h>

#include "Common/Geometry/MAngleGeometry.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/Trigonometry/MCoterminalAngles.h"
#include "Topics/Trigonometry/TrigTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MCoterminalAnglesGenerator, oracle::checkCoterminal);

namespace {

using G = MCoterminalAnglesGenerator;

class CoterminalAngles : public TopicFixture<G>
{
protected:
    CoterminalAngles() : TopicFixture<G>("MCoterminalAnglesGenerator") {}
    void use(int units, int kind, int multipleChoice = 1)
    {
        set->options = {multipleChoice, units, kind};
        set->optionsToDialog();
    }
};

TEST(CoterminalAnglesRules, WholeTurnEdgeCasesAsDocumented)
{
    struct Case
    {
        int a, p, n;
    };
    // A whole turn's positive answer is a turn on, never 0 or the angle itself.
    for (const Case& c :
         {Case{0, 360, -360}, Case{360, 720, -360}, Case{-360, 360, -720}, Case{720, 360, -360},
          Case{45, 405, -315}, Case{-30, 330, -390}, Case{750, 30, -330}}) {
        EXPECT_EQ(G::positiveCoterminal(c.a), c.p) << c.a;
        EXPECT_EQ(G::negativeCoterminal(c.a), c.n) << c.a;
    }
    // B = -360 - A is coterminal with A only at 0, 180 and 360.
    for (int a = 0; a <= 360; a += 5) {
        EXPECT_EQ(G::areCoterminal(a, -360 - a), a == 0 || a == 180 || a == 360) << a;
    }
}

TEST_F(CoterminalAngles, DefaultsPresetsAndRetextedButton)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 0, 2}));
    EXPECT_EQ(set->description, CString("Coterminal Angles"));
    auto* dialog = set->classicDialog();
    dialog->setValue(0, 1);
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 1, 2}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 1}));
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0}));
    auto* button = dialog->findChild<QAbstractButton*>("IDC_ONEANGLE");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QString::fromUtf8("Find a coterminal angle from 0\xC2\xB0 to 360\xC2\xB0"));
    dialog->findChild<QAbstractButton*>("IDC_RADIANS")->click();
    EXPECT_EQ(button->text(), QString::fromUtf8("Find a coterminal angle between 0 and 2\xC2\xB7pi"));
    dialog->findChild<QAbstractButton*>("IDC_DEGREES")->click();
    EXPECT_EQ(button->text(), QString::fromUtf8("Find a coterminal angle between 0\xC2\xB0 and 360\xC2\xB0"));
}

TEST_F(CoterminalAngles, TwoAngleKindShowsYesAndNoOnly)
{
    use(0, 0);
    for (int seed = 1; seed <= 60; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoicesShown, 2);
        const int a = q->signatureParams[1];
        const int b = q->signatureParams[2];
        const bool same = std::fmod(std::fmod(a - b, 360.0) + 360.0, 360.0) == 0.0;
        EXPECT_EQ(itemText(*q->choiceList(q->correctChoice()).itemAt(0)), same ? "Yes" : "No");
        QStringList texts{itemText(*q->choiceList(0).itemAt(0)), itemText(*q->choiceList(1).itemAt(0))};
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"No", "Yes"}));
    }
}

TEST_F(CoterminalAngles, AnswersAreCoterminalInBothUnits)
{
    for (int units : {0, 1}) {
        for (int kind : {1, 2}) {
            use(units, kind);
            for (int seed = 1; seed <= 60; ++seed) {
                auto q = make(seed);
                ASSERT_TRUE(q);
                const int a = q->signatureParams[1];
                const MMathList& answer = q->choiceList(q->correctChoice());
                const double scale = units == 0 ? 1.0 : 180.0 / M_PI;
                const double p = evaluateItem(*answer.itemAt(0)) * scale;
                EXPECT_NEAR(std::remainder(p - a, 360.0), 0.0, 1e-6) << a;
                if (kind == 1) {
                    EXPECT_GT(p, 0.0);
                    EXPECT_LT(p, 360.0);
                    EXPECT_EQ(q->prompt,
                              CString(units == 0
                                          ? "Find a coterminal angle between 0\xC2\xB0 to 360\xC2\xB0: "
                                          : "Find a coterminal angle between 0 and [2PI]: "));
                } else {
                    const double n = evaluateItem(*answer.itemAt(units == 0 ? 3 : 2)) * scale;
                    EXPECT_NEAR(std::remainder(n - a, 360.0), 0.0, 1e-6) << a;
                    EXPECT_GT(p, 0.0);
                    EXPECT_LT(n, 0.0);
                }
                if (units == 1) {
                    EXPECT_TRUE(a % 2 == 0 || a % 5 == 0) << a;
                    expectNoDecimalText(*q);
                }
            }
        }
    }
}

// Whole turns are rare draws: the seeds that give 360 or -360, in both units.
TEST_F(CoterminalAngles, WholeTurnsGetAPositiveAnswerAndFourOtherWrongPairs)
{
    for (int units : {0, 1}) {
        use(units, 2);
        const double scale = units == 0 ? 1.0 : 180.0 / M_PI;
        int found = 0;
        for (int seed = 1; seed <= 4000 && found < 6; ++seed) {
            auto q = make(seed);
            ASSERT_TRUE(q);
            const int a = q->signatureParams[1];
            if (a != 360 && a != -360)
                continue;
            ++found;
            QStringList shown;
            for (int i = 0; i < q->numChoices; ++i) {
                const MMathList& choice = q->choiceList(i);
                const double p = evaluateItem(*choice.itemAt(0)) * scale;
                const double n = evaluateItem(*choice.itemAt(units == 0 ? 3 : 2)) * scale;
                const bool right = p > 0.0 && n < 0.0 && std::fabs(std::remainder(p - a, 360.0)) < 1e-6 &&
                                   std::fabs(std::remainder(n - a, 360.0)) < 1e-6;
                EXPECT_EQ(right, i == q->correctChoice()) << a << " choice " << i << " " << p << " " << n;
                shown << listText(choice);
            }
            shown.removeDuplicates();
            EXPECT_EQ(shown.size(), q->numChoices) << a;
        }
        EXPECT_GT(found, 0) << units;
    }
}

} // namespace
