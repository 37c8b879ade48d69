// Parabolas, writing equations: the option table, presets and the dialog's
// rules (also on stored records), every kind of given information in every
// answer form judged by the answer oracle, the notation, the draws that
// "Any Equation" and "Vertex / Intercept" make, and the signature.

#include <QComboBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleConicEquations.h"
#include "Topics/AnswerOracleSeries.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/Conics/ConicEquationOracleSupport.h"
#include "Topics/Conics/MConicEquationSupport.h"
#include "Topics/Conics/MEquationsParabola.h"
#include "Topics/StoredRecordSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MEquationsParabolaGenerator, oracle::checkParabolaEquation);

namespace {

using G = MEquationsParabolaGenerator;
using Options = std::vector<qint32>;
using oracle::Verdict;

class EquationsParabola : public ClassicTopicFixture<G>
{
protected:
    EquationsParabola() : ClassicTopicFixture<G>("MEquationsParabolaGenerator") {}
};

TEST_F(EquationsParabola, DefaultsPresetsAndTheGivenList)
{
    EXPECT_EQ(set->options, (Options{0, 8, 0, 0, 1}));
    auto* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Equations of Parabolas"));
    const auto* combo = dialog->findChild<QComboBox*>("IDC_GIVENCOMBO");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), G::givenCount);
    EXPECT_EQ(combo->itemText(16), QString("Vertex / Axis of symmetry / Length of latus rectum / Sign of a"));
    dialog->setValue(G::optMultipleChoice, 1);
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (Options{1, 6, 0, 0, 1}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (Options{1, 9, 2, 0, 1}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (Options{1, 13, 2, 0, 1}));
}

TEST_F(EquationsParabola, DialogRules)
{
    struct Case
    {
        Options before;
        int form;
        int notation;
    };
    // The given form moves the answer: 0 to 1, 1 to 0, 2 to 1, 3 to 2, 4 to 3.
    const std::vector<Case> cases = {
        {{0, 0, 0, 1, 0}, 1, 1}, {{0, 1, 0, 1, 1}, 0, 1}, {{0, 2, 0, 1, 2}, 1, 1},
        {{0, 3, 0, 1, 3}, 2, 0}, {{0, 4, 0, 1, 4}, 3, 0}, {{0, 8, 0, 1, 4}, 4, 0},
    };
    for (const Case& c : cases) {
        const Options after = afterChange(c.before);
        EXPECT_EQ(after[G::optAnswerForm], c.form) << c.before[1];
        EXPECT_EQ(after[G::optNotation], c.notation) << c.before[1];
    }
    afterChange({0, 2, 0, 0, 1});
    EXPECT_FALSE(enabled("IDC_INTERCEPTFORM"));
    EXPECT_TRUE(enabled("IDC_VERTEXFORM"));
    EXPECT_TRUE(enabled("groupBox_Notation"));
    afterChange({0, 4, 0, 0, 1});
    EXPECT_FALSE(enabled("groupBox_Notation"));
    EXPECT_FALSE(enabled("IDC_NOTATIONFX"));
}

TEST(EquationsParabolaRecords, StoredRecordsGetTheDialogsRulesAndRanges)
{
    struct Case
    {
        const char* what;
        Options stored;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"as stored", {1, 13, 2, 1, 2}, {1, 13, 2, 1, 2}},
        {"the same form given and asked", {0, 1, 0, 0, 1}, {0, 1, 0, 0, 0}},
        {"notation with the general form", {0, 8, 0, 1, 4}, {0, 8, 0, 0, 4}},
        {"given information outside the table", {0, 17, 0, 0, 0}, {0, 8, 0, 0, 0}},
        {"a negative orientation", {0, 9, -1, 0, 1}, {0, 9, 0, 0, 1}},
        {"a form outside the table", {0, 9, 0, 0, 5}, {0, 9, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectStoredRecordLoads("MEquationsParabolaGenerator", 1, c.stored, c.expected);
    }
    EXPECT_TRUE(refusesAsFutureVersion("MEquationsParabolaGenerator", 2));
}

TEST_F(EquationsParabola, EveryGivenInEveryFormAgreesWithTheAnswer)
{
    for (int given = 0; given < G::givenCount; ++given) {
        for (int form = 0; form < G::formCount; ++form) {
            if (given == form)
                continue;
            const int notation = form <= G::formIntercept && given != 3 && given != 4 ? given % 2 : 0;
            use({1, given, 2, notation, form});
            for (int seed = 1; seed <= 8; ++seed) {
                SCOPED_TRACE(testing::Message() << "given " << given << " form " << form << " seed " << seed);
                auto q = make(seed);
                ASSERT_TRUE(q);
                expectJudgedByOracle(*q, oracle::checkParabolaEquation);
            }
        }
    }
}

// f(x) = ... for a parabola that opens up or down, f(y) = ... otherwise.
bool inFunctionNotation(const MMathList& list, bool vertical)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindEquation)
        return false;
    const MEquation& equation = *list.itemAt(0)->payload<MEquation>();
    return equation.left().kind == MExpression::kindEvaluationBar &&
           variableLettersText(equation.right(), true) == CString(vertical ? "x" : "y");
}

TEST_F(EquationsParabola, FunctionNotationFollowsTheOpening)
{
    use({0, G::givenStandard, 2, 1, G::formVertex});
    for (int seed = 1; seed <= 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const bool vertical = set->currentParabola.opensVertically();
        EXPECT_TRUE(inFunctionNotation(q->choiceList(q->correctChoice()), vertical));
        EXPECT_TRUE(inFunctionNotation(q->body, vertical));
    }
    use({0, G::givenStandard, 2, 0, G::formVertex});
    auto plain = make(3);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(inFunctionNotation(plain->body, set->currentParabola.opensVertically()));
}

TEST_F(EquationsParabola, AnyEquationNeverShowsTheFormAsked)
{
    for (int form = 0; form < G::formCount; ++form) {
        use({0, G::givenAnyEquation, 2, 0, form});
        for (int seed = 1; seed <= 30; ++seed) {
            ASSERT_TRUE(make(seed));
            EXPECT_NE(set->givenShown, form);
            EXPECT_LE(set->givenShown, G::givenAnyEquation);
        }
    }
}

TEST_F(EquationsParabola, TheGivenInterceptNeverIsTheVertex)
{
    use({0, G::givenVertexIntercept, 2, 0, G::formVertex});
    for (int seed = 1; seed <= 40; ++seed) {
        ASSERT_TRUE(make(seed));
        const MOrderedPair v = set->currentParabola.vertex();
        double across = 0;
        ASSERT_TRUE(evaluate((set->currentParabola.opensVertically() ? v.x() : v.y()), &across, 0, 0.0));
        EXPECT_NE(across, 0);
    }
}

TEST_F(EquationsParabola, TextsAndSignature)
{
    use({0, G::givenVertexFocus, 0, 0, G::formVertex});
    auto q = make(4);
    ASSERT_TRUE(q);
    EXPECT_EQ(set->description, CString("Parabolas: Finding Vertex Form Given Vertex / Focus"));
    EXPECT_EQ(q->prompt, CString("Write the vertex form equation of the parabola described: "));
    EXPECT_EQ(set->directions,
              CString("Use the information provided to write the vertex form equation of each parabola."));
    EXPECT_EQ(q->questionKindCode, G::kindCode);
    EXPECT_EQ(q->signatureParams[3], G::givenVertexFocus);
    EXPECT_EQ(q->workSpaceHeight, 700);
}

} // namespace

namespace {

// A negation that cancels out or a number moved into a denominator
// ((1/-2)x² beside -x²/2) can give one equation twice among the wrong
// choices: none shows in the presets.
TEST_F(EquationsParabola, NoTwoChoicesAreOneEquation)
{
    for (int preset = 0; preset < 4; ++preset) {
        choosePreset(*set, preset);
        for (int seed = 0; seed < 300; ++seed) {
            auto q = make(51000 + seed);
            ASSERT_TRUE(q);
            EXPECT_EQ(oracle::equalChoicePairs(*q), 0) << "preset " << preset << " seed " << 51000 + seed;
        }
    }
}

TEST(ConicEquationSupport, AChangeThatCancelsOutIsKnownForTheAnswer)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"(-1/3)*(-x^2)", "(1/3)x^2", true},
        {"x^2+y^2-4x", "-4x+y^2+x^2", true},
        {"x^2+1", "x^2", false},
        {"(x-2)^2", "(x+2)^2", false},
        // Every term negated, or the whole side doubled: the same equation = 0.
        {"-x^2-y^2+36", "x^2+y^2-36", true},
        {"2x^2+2y^2-72", "x^2+y^2-36", true},
        {"-x^2-y^2+35", "x^2+y^2-36", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameEquationInXY(MExpression(c.first), MExpression(c.second)), c.same) << c.first;
}

} // namespace
