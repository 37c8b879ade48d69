// Hyperbolas, writing equations: the option table, presets and the dialog's
// rule (also on stored records), every clue combination in both answer forms
// and every orientation judged by the answer oracle, the whole-number draws,
// the graph with its guides, the title of the graph clue and the signature.

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/ConicEquationOracleSupport.h"
#include "Topics/Conics/MEquationsHyperbola.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEquationsHyperbolaGenerator, oracle::checkHyperbolaEquation);

namespace {

using G = MEquationsHyperbolaGenerator;
using Options = std::vector<qint32>;

class EquationsHyperbola : public ClassicTopicFixture<G>
{
protected:
    EquationsHyperbola() : ClassicTopicFixture<G>("MEquationsHyperbolaGenerator") {}
};

double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(evaluate(e, &v, 0, 0.0));
    return v;
}

TEST_F(EquationsHyperbola, DefaultsPresetsAndTheClueList)
{
    EXPECT_EQ(set->options, (Options{0, 4, 2, 0, 0, 0}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations of Hyperbolas"));
    const auto* combo = dialog->findChild<QComboBox*>("IDC_GIVENCOMBO");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), G::kindCount);
    EXPECT_EQ(combo->itemText(15), QString("A graph"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 0, 2, 1, 1, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 3, 2, 0, 1, 0}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 9, 2, 0, 0, 0}));
}

TEST_F(EquationsHyperbola, AGivenEquationLocksTheOtherFormButNotTheOrientation)
{
    EXPECT_EQ(afterChange({0, G::kindStandard, 1, 0, 0, 0})[G::optAnswerForm], 1);
    EXPECT_FALSE(enabled("IDC_CONICFORM"));
    EXPECT_TRUE(enabled("IDC_UPDOWN"));
    EXPECT_EQ(afterChange({0, G::kindGeneral, 0, 1, 0, 0})[G::optAnswerForm], 0);
    afterChange({0, G::kindGraph, 0, 1, 0, 0});
    EXPECT_TRUE(enabled("IDC_STANDARD"));
}

TEST(EquationsHyperbolaRecords, StoredRecordsGetTheDialogsRuleAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 19, 1, 1, 1, 1}, {1, 19, 1, 1, 1, 1}},
        {"standard form given and asked", {0, 0, 2, 0, 0, 0}, {0, 0, 2, 1, 0, 0}},
        {"a clue outside the table", {0, 20, 2, 0, 0, 0}, {0, 4, 2, 0, 0, 0}},
        {"an orientation outside the table", {0, 5, 3, 0, 0, 0}, {0, 5, 2, 0, 0, 0}},
        {"a form outside the table", {0, 5, 0, -1, 0, 0}, {0, 5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MEquationsHyperbolaGenerator", 1, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MEquationsHyperbolaGenerator", 2));
}

TEST_F(EquationsHyperbola, EveryClueInBothFormsAgreesWithTheAnswer)
{
    for (int kind = 0; kind < G::kindCount; ++kind) {
        for (int form = 0; form < 2; ++form) {
            if ((kind == G::kindStandard && form == 0) || (kind == G::kindGeneral && form == 1))
                continue;
            for (int orientation = 0; orientation < 3; ++orientation) {
                use({1, kind, orientation, form, orientation == 2 ? 1 : 0, 0});
                for (int seed = 1; seed <= 5; ++seed) {
                    SCOPED_TRACE(testing::Message() << "kind " << kind << " form " << form << " orientation "
                                                    << orientation << " seed " << seed);
                    auto q = make(seed);
                    ASSERT_TRUE(q);
                    if (orientation < 2) {
                        EXPECT_EQ(set->currentHyperbola.opensLeftRight(), orientation == 1);
                    }
                    expectJudgedByOracle(*q, oracle::checkHyperbolaEquation);
                }
            }
        }
    }
}

TEST_F(EquationsHyperbola, WholeNumbersGiveTripleAxesWhereFociAreShown)
{
    use({0, G::kindEccentricityFoci, 2, 0, 1, 0});
    for (int seed = 1; seed <= 30; ++seed) {
        ASSERT_TRUE(make(seed));
        const double x2 = valueOf(set->currentHyperbola.xSemiAxisSquared());
        const double y2 = valueOf(set->currentHyperbola.ySemiAxisSquared());
        EXPECT_TRUE((x2 == 9 && y2 == 16) || (x2 == 25 && y2 == 144)) << x2 << " " << y2;
    }
}

TEST_F(EquationsHyperbola, TheGraphCarriesItsGuidesAndATitleOfItsOwn)
{
    use({0, G::kindGraph, 2, 0, 0, 0});
    for (int seed = 1; seed <= 2; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        ASSERT_EQ(q->body.count(), 1);
        const auto* plane = dynamic_cast<const MGeometryGraph*>(q->body.itemAt(0)->payload<MShape>());
        ASSERT_TRUE(plane);
        EXPECT_LE(valueOf(set->currentHyperbola.xSemiAxis()), 5);
        EXPECT_LE(valueOf(set->currentHyperbola.ySemiAxis()), 5);
        set->questionList.addTail(q.release());
    }
    EXPECT_EQ(set->description, CString("Hyperbolas: Finding Standard Form Given The graph"));
    EXPECT_TRUE(saveQuestionPage(*set, "hyperbola-graph-clues.png"));
}

TEST_F(EquationsHyperbola, TextsAndSignature)
{
    use({0, G::kindVerticesConjugateEnds, 2, 1, 0, 0});
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description,
              CString("Hyperbolas: Finding General Conic Form Given Vertices / Endpoints of Conjugate Axis"));
    EXPECT_EQ(q->prompt, CString("Write the general conic form equation of the hyperbola described: "));
    EXPECT_EQ(
        set->directions,
        CString("Use the information provided to write the general conic form equation of each hyperbola."));
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    EXPECT_EQ(q->signatureParams[3], G::kindVerticesConjugateEnds);
    EXPECT_EQ(q->workSpaceHeight, 1300);
    EXPECT_LE(set->currentHyperbola.largestCoefficient(), 400);
}

} // namespace
