// Ellipses, writing equations: the option table, presets and the dialog's
// rule (also on stored records), every clue combination in both answer forms
// judged by the answer oracle, the whole-number draws, the singular title
// and the signature.

#include <cmath>

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/ConicEquationOracleSupport.h"
#include "Topics/Conics/MEquationsEllipse.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEquationsEllipseGenerator, oracle::checkEllipseEquation);

namespace {

using G = MEquationsEllipseGenerator;
using Options = std::vector<qint32>;
using oracle::Verdict;

class EquationsEllipse : public ClassicTopicFixture<G>
{
protected:
    EquationsEllipse() : ClassicTopicFixture<G>("MEquationsEllipseGenerator") {}
};

double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0));
    return v;
}

TEST_F(EquationsEllipse, DefaultsPresetsAndTheClueList)
{
    EXPECT_EQ(set->options, (Options{0, 4, 0, 0, 0}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations of Ellipses"));
    const auto* combo = dialog->findChild<QComboBox*>("IDC_GIVENCOMBO");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), G::kindCount);
    EXPECT_EQ(combo->itemText(10), QString::fromUtf8("Center / Vertex / c\xC2\xB2"));
    EXPECT_EQ(combo->currentIndex(), 4);
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 1, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 4, 0, 0, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 21, 0, 0, 0}));
}

TEST_F(EquationsEllipse, AGivenEquationLocksTheOtherForm)
{
    EXPECT_EQ(afterChange({0, G::kindStandard, 0, 0, 0})[G::optAnswerForm], 1);
    EXPECT_FALSE(enabled("IDC_STANDARD"));
    EXPECT_EQ(afterChange({0, G::kindGeneral, 1, 0, 0})[G::optAnswerForm], 0);
    EXPECT_FALSE(enabled("IDC_CONICFORM"));
    EXPECT_EQ(afterChange({0, G::kindGraph, 1, 0, 0})[G::optAnswerForm], 1);
    EXPECT_TRUE(enabled("IDC_STANDARD"));
}

TEST(EquationsEllipseRecords, StoredRecordsGetTheDialogsRuleAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 24, 1, 1, 1}, {1, 24, 1, 1, 1}},
        {"general form given and asked", {0, 1, 1, 0, 0}, {0, 1, 0, 0, 0}},
        {"a clue outside the table", {0, 25, 0, 0, 0}, {0, 4, 0, 0, 0}},
        {"a negative clue", {0, -3, 0, 0, 0}, {0, 4, 0, 0, 0}},
        {"a form outside the table", {0, 9, 7, 0, 0}, {0, 9, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MEquationsEllipseGenerator", 1, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MEquationsEllipseGenerator", 2));
}

TEST_F(EquationsEllipse, EveryClueInBothFormsAgreesWithTheAnswer)
{
    for (int kind = 0; kind < G::kindCount; ++kind) {
        for (int form = 0; form < 2; ++form) {
            if ((kind == G::kindStandard && form == 0) || (kind == G::kindGeneral && form == 1))
                continue;
            for (int avoid = 0; avoid < 2; ++avoid) {
                use({1, kind, form, avoid, 0});
                for (int seed = 1; seed <= 8; ++seed) {
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << " form " << form << " seed " << seed);
                    auto q = make(seed + 100 * avoid);
                    ASSERT_TRUE(q);
                    expectJudgedByOracle(*q, oracle::checkEllipseEquation);
                }
            }
        }
    }
}

TEST_F(EquationsEllipse, WholeNumbersGiveTripleAxesWhereFociAreShown)
{
    use({0, G::kindEccentricityFoci, 0, 1, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        ASSERT_TRUE(make(seed));
        const double major = valueOf(set->currentEllipse.majorSemiAxis());
        EXPECT_TRUE(major == 5 || major == 13) << major;
        const double c = valueOf(set->currentEllipse.focalDistance());
        EXPECT_EQ(c, std::round(c));
    }
    use({0, G::kindOriginFocusIntercept, 0, 0, 0});
    for (int seed = 1; seed <= 10; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(text(q->body).rfind("Center at origin", 0), 0u) << text(q->body);
    }
}

TEST_F(EquationsEllipse, AGraphedEllipseFitsTheWindow)
{
    use({0, G::kindGraph, 0, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        ASSERT_TRUE(make(seed));
        const MEllipse& e = set->currentEllipse;
        EXPECT_LE(std::fabs(valueOf(e.center().x())) + valueOf(e.xSemiAxis()), 7);
        EXPECT_LE(std::fabs(valueOf(e.center().y())) + valueOf(e.ySemiAxis()), 7);
        EXPECT_EQ(valueOf(e.xSemiAxis()), std::round(valueOf(e.xSemiAxis())));
    }
}

TEST_F(EquationsEllipse, GeneralFormsKeepTheirCoefficientsSmall)
{
    use({0, G::kindAnyEquation, 1, 0, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        ASSERT_TRUE(make(seed));
        EXPECT_LE(set->currentEllipse.largestCoefficient(), 400);
    }
}

TEST_F(EquationsEllipse, TextsAndSignature)
{
    use({0, G::kindVerticesFoci, 0, 0, 0});
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description, CString("Ellipse: Finding Standard Form Given Vertices / Foci"));
    EXPECT_EQ(q->prompt, CString("Write the standard form equation of the ellipse described: "));
    EXPECT_EQ(set->directions,
              CString("Use the information provided to write the standard form equation of each ellipse."));
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    EXPECT_EQ(q->signatureParams[3], G::kindVerticesFoci);
    EXPECT_EQ(q->workSpaceHeight, 1300);
}

} // namespace
