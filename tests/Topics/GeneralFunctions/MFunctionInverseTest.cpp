// Inverses of functions: the option record and presets, the dialog's rules,
// yes/no questions with two choices, and the planes of a graphing question:
// a blank work plane and a red overlay holding only the two curves and the
// label.

#include <string>

#include <QDir>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleFunctions.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/GeneralFunctions/MFunctionInverse.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MFunctionInverseGenerator, oracle::checkInverseFunction);
PLETHIC_ANSWER_ORACLE_ALIKE(MFunctionInverseGenerator, oracle::sameCurves);

namespace {

using G = MFunctionInverseGenerator;

class FunctionInverse : public ClassicTopicFixture<G>
{
protected:
    FunctionInverse() : ClassicTopicFixture("MFunctionInverseGenerator") {}
    MClassicOptions& dialog() { return *set->classicDialog(); }
};

const MGeometryGraph* planeOf(const MShape* figure)
{
    return figure && figure->count() == 1 ? dynamic_cast<const MGeometryGraph*>(figure->elementAt(0))
                                          : nullptr;
}

TEST_F(FunctionInverse, DefaultsPresetsAndRules)
{
    EXPECT_EQ(storedTrailingInts(*set, 8), (std::vector<qint32>{1, 0, 1, 1, 1, 1, 1, 0}));
    EXPECT_STREQ(G::classRecord().baseClassName().constData(), "MGenerator");
    dialog().setValue(G::optMultipleChoice, 1);
    dialog().setValue(G::optProvideGraph, 0);
    dialog().setEasyOptions();
    EXPECT_EQ(dialog().values, (Options{1, 0, 1, 0, 0, 0, 1}));
    dialog().setMediumOptions();
    EXPECT_EQ(dialog().values, (Options{1, 1, 1, 1, 1, 0, 0}));
    dialog().setHardOptions();
    EXPECT_EQ(dialog().values, (Options{1, 2, 1, 1, 1, 0, 0}));
    EXPECT_EQ(afterChange({0, 1, 0, 0, 0, 1, 0}), (Options{0, 1, 1, 0, 0, 1, 0}));
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    afterChange({0, 2, 1, 0, 0, 1, 0});
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
}

// The Easy preset: yes/no questions in x with the two choices "Yes" and "No",
// the answer "Yes" about half of the time.
TEST_F(FunctionInverse, YesNoQuestionsHaveTwoChoices)
{
    dialog().setEasyOptions();
    set->dialogToOptions();
    set->setQuestionType(MGenerator::multipleChoiceType);
    int yes = 0;
    for (int seed = 0; seed < 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->numChoices, 2);
        EXPECT_EQ(q->numChoicesShown, 2);
        yes += text(q->choiceList(q->correctChoice())) == "Yes";
        EXPECT_EQ(q->workSpaceHeight, 200);
    }
    EXPECT_GT(yes, 30);
    EXPECT_LT(yes, 75);
    EXPECT_STREQ(set->description.constData(), "Checking if Functions Are Inverses");
}

TEST_F(FunctionInverse, GraphQuestionsCarryAWorkPlaneAndARedOverlay)
{
    use({0, 2, 1, 1, 1, 1, 0});
    for (int seed = 0; seed < 20; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const MGeometryGraph* work = planeOf(q->workShape);
        const MGeometryGraph* answer = planeOf(q->answerShape);
        ASSERT_TRUE(work && answer) << seed;
        EXPECT_EQ(work->width(), 2880);
        EXPECT_EQ(work->xMin(), -6);
        ASSERT_EQ(answer->count(), 3) << "two curves and the label";
        EXPECT_NE(dynamic_cast<const MLabel*>(answer->elementAt(2)), nullptr);
        for (const MGeometryElement* leaf : answer->leaves())
            EXPECT_EQ(leaf->style().color(), 0x0000FF);
        EXPECT_EQ(q->workSpaceHeight, 1300);
    }
    use({0, 2, 1, 1, 1, 0, 0});
    auto plain = make(2);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->workShape);
    EXPECT_EQ(set->description, CString("Finding Function Inverses With Graphing"));
}

} // namespace

namespace {

// Powers and radicals never show a factor 1 or a term 0, and each found
// inverse page is drawn for a look.
TEST_F(FunctionInverse, PowerRulesShowNoUnitFactorOrZeroTerm)
{
    use({0, 1, 0, 1, 0, 0, 1});
    for (int seed = 0; seed < 40; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        const std::string body = text(q->body);
        EXPECT_EQ(body.find("(1 *"), std::string::npos) << body;
        EXPECT_EQ(body.find("+ 0"), std::string::npos) << body;
        EXPECT_EQ(body.find("- 0"), std::string::npos) << body;
        if (seed < 8)
            set->addQuestionIfUnique(q.release());
    }
    EXPECT_TRUE(saveQuestionPage(*set, QStringLiteral("topic-inverse-powers.png")));
}

} // namespace

namespace {

// A rational inverse adds its constant with its sign: it never subtracts a
// negative number (which prints as "- -1").
TEST_F(FunctionInverse, RationalInversesNeverSubtractANegativeNumber)
{
    use({0, 1, 0, 0, 1, 0, 0});
    for (int seed = 0; seed < 80; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q);
        for (int i = 0; i < q->numChoices; ++i) {
            const std::string choice = text(q->choiceList(i));
            EXPECT_EQ(choice.find("(-1 * -"), std::string::npos) << choice;
        }
    }
}

// A graph choice never draws the curves of another, the key's pair with its
// colours swapped above all.
TEST_F(FunctionInverse, GraphChoicesDrawCurvesOfTheirOwn)
{
    use({1, 2, 1, 1, 1, 0, 0});
    for (unsigned seed = 1; seed <= 400; ++seed) {
        auto q = make(seed);
        ASSERT_TRUE(q) << seed;
        for (int i = 0; i < q->numChoices; ++i)
            for (int j = i + 1; j < q->numChoices; ++j)
                EXPECT_FALSE(oracle::sameCurves(*q, i, j)) << "seed " << seed << " choices " << i << " " << j;
    }
}

} // namespace
