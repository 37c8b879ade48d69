// Circles, writing equations: the option table, presets and the dialog's
// rules (also on stored records), every clue kind in both answer forms
// judged by the answer oracle, the translation and tangent-line texts, the
// bounded draw of a clue the options cannot have, and the signature.

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Graphs/MConicCircle.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleShownForm.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/ConicEquationOracleSupport.h"
#include "Topics/Conics/MConicEquationSupport.h"
#include "Topics/Conics/MEquationsCircle.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEquationsCircleGenerator, oracle::checkCircleEquation);

namespace {

using G = MEquationsCircleGenerator;
using Options = std::vector<qint32>;
using oracle::Verdict;

class EquationsCircle : public ClassicTopicFixture<G>
{
protected:
    EquationsCircle() : ClassicTopicFixture<G>("MEquationsCircleGenerator") {}
};

TEST_F(EquationsCircle, DefaultsPresetsAndTheClueList)
{
    EXPECT_EQ(set->options, (Options{0, 6, 0, 0, 0}));
    EXPECT_EQ(set->description, CString("DESCRIPTION NOT SET"));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations of Circles"));
    const auto* combo = dialog->findChild<QComboBox*>("IDC_GIVENCOMBO");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), G::kindCount);
    EXPECT_EQ(combo->itemText(11), QString("Quadrant of Center / Tangent lines"));
    EXPECT_EQ(combo->currentIndex(), 6);
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 9, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 13, 0, 0, 0}));
}

TEST_F(EquationsCircle, DialogRules)
{
    EXPECT_EQ(afterChange({0, G::kindStandard, 0, 0, 0})[G::optAnswerForm], 1);
    EXPECT_FALSE(enabled("IDC_STANDARD"));
    EXPECT_FALSE(enabled("IDC_CONICFORM"));
    EXPECT_EQ(afterChange({0, G::kindGeneral, 1, 0, 0})[G::optAnswerForm], 0);
    EXPECT_EQ(afterChange({0, G::kindQuadrantTangents, 1, 0, 1})[G::optCenterAtOrigin], 0);
    EXPECT_FALSE(enabled("IDC_CENTER"));
    afterChange({0, G::kindGraph, 1, 0, 1});
    EXPECT_TRUE(enabled("IDC_CENTER"));
    EXPECT_TRUE(enabled("IDC_STANDARD"));
}

TEST(EquationsCircleRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 12, 1, 1, 1}, {1, 12, 1, 1, 1}},
        // The tangent-lines clue with the centre at the origin never draws.
        {"tangent lines at the origin", {0, 11, 0, 0, 1}, {0, 11, 0, 0, 0}},
        {"standard form given and asked", {0, 0, 0, 0, 0}, {0, 0, 1, 0, 0}},
        {"a clue outside the table", {0, 15, 1, 0, 0}, {0, 6, 1, 0, 0}},
        {"a negative clue", {0, -1, 0, 0, 0}, {0, 6, 0, 0, 0}},
        {"a form outside the table", {0, 9, 2, 0, 0}, {0, 9, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MEquationsCircleGenerator", 1, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MEquationsCircleGenerator", 2));
}

TEST_F(EquationsCircle, EveryClueInBothFormsAgreesWithTheAnswer)
{
    for (int kind = 0; kind < G::kindCount; ++kind) {
        for (int form = 0; form < 2; ++form) {
            if ((kind == G::kindStandard && form == 0) || (kind == G::kindGeneral && form == 1))
                continue;
            for (int avoid = 0; avoid < 2; ++avoid) {
                use({1, kind, form, avoid, 0});
                for (int seed = 1; seed <= 12; ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << " form " << form << " seed " << seed);
                    auto q = make(seed + 100 * avoid);
                    ASSERT_TRUE(q);
                    expectJudgedByOracle(*q, oracle::checkCircleEquation);
                }
            }
        }
    }
}

TEST_F(EquationsCircle, AnyEquationShowsTheOtherFormOnlyAtTimes)
{
    use({0, G::kindAnyEquation, 0, 0, 0});
    int scrambled = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        ASSERT_TRUE(make(seed));
        EXPECT_TRUE(set->kindShown == G::kindAnyEquation || set->kindShown == G::kindGeneral);
        scrambled += set->kindShown == G::kindAnyEquation;
    }
    EXPECT_GT(scrambled, 45);
    EXPECT_LT(scrambled, 75);
}

TEST(EquationsCircleTexts, TranslationLineLeavesOutAZeroDirection)
{
    EXPECT_EQ(translationText(4, 0), CString("Translated 4 right"));
    EXPECT_EQ(translationText(0, -5), CString("Translated 5 down"));
    EXPECT_EQ(translationText(-3, 2), CString("Translated 3 left, 2 up"));
    for (int seed = 0; seed < 200; ++seed) {
        int dx = 0, dy = 0;
        drawTranslation(dx, dy);
        EXPECT_FALSE(dx == 0 && dy == 0);
    }
}

TEST_F(EquationsCircle, TangentLinesAreJoinedByTheirCount)
{
    use({0, G::kindQuadrantTangents, 0, 0, 0});
    int twoLines = 0;
    int threeLines = 0;
    for (int seed = 1; seed <= 60; ++seed) {
        ASSERT_TRUE(make(seed));
        const std::string clue = text(set->tangentClue);
        ASSERT_EQ(clue.rfind("Tangent to ", 0), 0u) << clue;
        double h = 1, k = 1;
        ASSERT_TRUE(evaluate(set->currentCircle.center().x(), &h, 0, 0.0));
        ASSERT_TRUE(evaluate(set->currentCircle.center().y(), &k, 0, 0.0));
        const bool onAxis = h == 0 || k == 0;
        if (onAxis) {
            ++twoLines;
            EXPECT_NE(clue.find(" and "), std::string::npos) << clue;
            EXPECT_EQ(clue.find(", "), std::string::npos) << clue;
        } else {
            ++threeLines;
            EXPECT_NE(clue.find(", and "), std::string::npos) << clue;
        }
    }
    EXPECT_GT(twoLines, 0);
    EXPECT_GT(threeLines, 0);
}

TEST_F(EquationsCircle, ATangentClueAtTheOriginGivesUpInsteadOfHanging)
{
    // The working copy can hold what the dialog would not give.
    set->classicDialog()->values = {1, G::kindQuadrantTangents, 0, 0, 1};
    EXPECT_FALSE(make(3));
    set->classicDialog()->values = {1, 40, 7, 0, 0};
    EXPECT_TRUE(make(3));
}

TEST_F(EquationsCircle, SignatureKeepsTheClueKindAndTranslation)
{
    use({0, G::kindTranslatedStandard, 1, 0, 0});
    auto q = make(5);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    EXPECT_EQ(q->signatureParams[3], G::kindTranslatedStandard);
    EXPECT_EQ(q->signatureParams[4], 100 * set->shiftX + set->shiftY);
    EXPECT_EQ(q->workSpaceHeight, 1300);
    EXPECT_EQ(set->description,
              CString("Circles: Finding General Conic Form Given Translation / Standard Form Equation"));
    EXPECT_EQ(q->prompt, CString("Write the general conic form equation of the circle described: "));
    EXPECT_EQ(
        set->directions,
        CString("Use the information provided to write the general conic form equation of each circle."));
}

} // namespace

// A centre whose coordinate is a sum is written term by term: (x - 2√42 - 2)²,
// never "x + -2√42 - 2", which would give such a wrong choice away.
TEST(EquationsCircleTexts, ACentreThatIsASumIsWrittenTermByTerm)
{
    const MConicCircle circle(MOrderedPair(MExpression("2sqrt(42) + 2"), MExpression("-5/2")),
                              MExpression(81));
    ASSERT_TRUE(circle.isValid());
    const std::string latex = MMathObject(circle.standardForm()).mathText(0).constData();
    EXPECT_EQ(oracle::shownFormFault(latex), "") << latex;
}
