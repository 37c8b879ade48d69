// Graphing logarithmic functions: the option record, presets and the
// domain-and-range preset, the dialog's rules, the drawn parts of the
// function, and the texts, planes and working space of the questions.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MGraphLogs.h"
#include "Topics/TopicTestSupport.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Topics/AnswerOracleRegistry.h"
#include "Topics/AnswerOracleExponentialGraphs.h"

PLETHIC_ANSWER_ORACLE(MGraphLogsGenerator, oracle::checkLogarithmGraph);
PLETHIC_ANSWER_ORACLE(MLogsDomainRangeGenerator, oracle::checkLogarithmGraph);

namespace {

using G = MGraphLogsGenerator;

double valueOf(const MExpression& e)
{
    double v = std::nan("");
    evaluate(e, &v, 0, 0.0);
    return v;
}

class GraphLogs : public ClassicTopicFixture<G>
{
protected:
    GraphLogs() : ClassicTopicFixture<G>("MGraphLogsGenerator") {}
};

TEST_F(GraphLogs, OptionRecordPresetsAndDomainRangePreset)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 3, 0, 1, 0, 1, 2}));
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Graphs of Logarithmic Functions"));
    dialog->values = {1, 2, 1, 0, 1, 1, 1};
    dialog->setEasyOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 0, 0, 1, 0, 0, 0}));
    dialog->setMediumOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 0, 1, 2}));
    dialog->setHardOptions();
    EXPECT_EQ(dialog->values, (std::vector<qint32>{1, 3, 0, 1, 1, 1, 2}));

    std::unique_ptr<MGenerator> preset = createTopic("MLogsDomainRangeGenerator");
    ASSERT_TRUE(preset);
    EXPECT_EQ(storedTrailingInts(*preset, 8), (std::vector<qint32>{1, 0, 3, 0, 0, 1, 1, 1}));
    EXPECT_EQ(preset->getRuntimeClass()->baseClassName(), CString("MGraphLogsGenerator"));
    std::unique_ptr<MExpQuestion> q = questionFromSeed(*preset, 3);
    ASSERT_TRUE(q);
    EXPECT_EQ(preset->description, CString("Domain and Range of Log Functions"));
    EXPECT_EQ(q->workShape, nullptr);
    EXPECT_EQ(q->workSpaceHeight, 1400);
    preset.reset();
    flushDeferredDeletes();
}

TEST_F(GraphLogs, DialogRules)
{
    const Options domainRange = afterChange({0, 3, 0, 1, 0, 1, 1});
    EXPECT_EQ(domainRange[G::optBlankGraph], 0);
    EXPECT_FALSE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_TRUE(enabled("IDC_FRACTIONALBASES"));
    const Options commonBase = afterChange({0, 0, 0, 1, 0, 1, 2});
    EXPECT_EQ(commonBase[G::optFractionalBases], 0);
    EXPECT_FALSE(enabled("IDC_FRACTIONALBASES"));
    EXPECT_FALSE(set->classicDialog()->findChild<QCheckBox*>("IDC_FRACTIONALBASES")->isChecked());
    EXPECT_TRUE(enabled("IDC_PROVIDEGRAPH"));
    EXPECT_EQ(commonBase[G::optBlankGraph], 1);
}

// Each row: base and coefficient options and the bases they may give.
TEST_F(GraphLogs, FunctionPartsKeepToTheOptions)
{
    struct Row
    {
        int base, coefficient, fractional;
        bool tenAllowed, eAllowed, wholeAllowed, fractionAllowed;
    };
    const Row rows[] = {{0, 0, 0, true, false, false, false},
                        {1, 1, 0, false, true, false, false},
                        {2, 0, 0, true, true, false, false},
                        {3, 0, 0, true, true, true, false},
                        {3, 1, 1, true, true, true, true}};
    for (const Row& r : rows) {
        use({0, r.base, 0, 1, r.coefficient, r.fractional, 0});
        std::set<std::string> seen;
        seedRandom(11);
        for (int n = 0; n < 400; ++n) {
            const MLogFunctionParts p = set->chooseFunctionParts();
            const double b = valueOf(p.b);
            const double a = valueOf(p.a);
            const double c = valueOf(p.c);
            const double k = valueOf(p.k);
            const char* kind = b == 10                     ? "ten"
                               : std::fabs(b - M_E) < 1e-9 ? "e"
                               : b < 1                     ? "fraction"
                                                           : "whole";
            seen.insert(kind);
            EXPECT_TRUE((kind == std::string("ten") && r.tenAllowed) ||
                        (kind == std::string("e") && r.eAllowed) ||
                        (kind == std::string("whole") && r.wholeAllowed && b >= 2 && b <= 6) ||
                        (kind == std::string("fraction") && r.fractionAllowed && 1 / b >= 2 && 1 / b <= 5))
                << r.base << " " << b;
            if (r.coefficient == 0)
                EXPECT_EQ(a, 1);
            else
                EXPECT_TRUE(a >= 2 && a <= 4);
            EXPECT_NE(c, 0);
            EXPECT_GE(c / a, -6);
            EXPECT_LE(c / a, 3);
            EXPECT_TRUE(k >= -5 && k <= 5 && k == std::round(k));
        }
        if (r.fractionAllowed) {
            EXPECT_TRUE(seen.count("fraction"));
        }
        if (r.base == 2) {
            EXPECT_TRUE(seen.count("ten") && seen.count("e"));
        }
    }
}

// The swapped lines of a wrong answer state the boundary as the range.
TEST_F(GraphLogs, DomainAndRangeLines)
{
    use({0, 3, 0, 0, 1, 1, 1});
    MLogFunctionParts p;
    p.a = MExpression(2);
    p.c = MExpression(-3);
    EXPECT_EQ(text(set->makeDomainRangeText(p, false)), text(set->makeDomainRangeText(p, false)));
    const std::string plain = text(set->makeDomainRangeText(p, false));
    const std::string swapped = text(set->makeDomainRangeText(p, true));
    EXPECT_LT(plain.find("Domain: "), plain.find("x"));
    EXPECT_LT(plain.find("Range: "), plain.find("All reals"));
    EXPECT_LT(swapped.find("Domain: "), swapped.find("All reals"));
    EXPECT_LT(swapped.find("Range: "), swapped.find("x"));
    EXPECT_NE(plain.find("3 / 2"), std::string::npos) << plain;
    p.a = MExpression(-2);
    EXPECT_NE(text(set->makeDomainRangeText(p, false)).find("<"), std::string::npos);
    use({0, 3, 0, 0, 1, 1, 0});
    EXPECT_EQ(text(set->makeDomainRangeText(p, false)), "");
}

TEST_F(GraphLogs, QuestionTextsPlanesAndSpace)
{
    struct Row
    {
        int base, blank, complexity;
        const char* prompt;
        const char* directions;
        const char* title;
        bool planes, graphChoices;
        int space;
    };
    const Row rows[] = {
        {0, 1, 0, "Graph: ", "Sketch the graph of each function.", "Graphing Common Log Functions", true,
         true, 480},
        {1, 0, 0, "Graph: ", "Sketch the graph of each function.", "Graphing Natural Log Functions", false,
         true, 2400},
        {2, 1, 1, "State the domain and range: ", "Identify the domain and range of each.",
         "Domain and Range of Common and Natural Log Functions", false, false, 1400},
        {3, 1, 2, "Graph & state the domain and range: ",
         "Identify the domain and range of each.  Then sketch the graph.",
         "Graphing, Domain, Range of Log Functions", true, true, 480},
    };
    for (const Row& r : rows) {
        for (int type = 0; type <= 1; ++type) {
            use({type, r.base, 1, r.blank, 1, r.base == 3 ? 1 : 0, r.complexity});
            std::unique_ptr<MExpQuestion> q = questionFromSeed(*set, 5 + type);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->questionKindCode, 346);
            EXPECT_EQ(q->signatureParams[5], 0);
            EXPECT_EQ(q->prompt, CString(r.prompt));
            EXPECT_EQ(set->directions, CString(r.directions));
            EXPECT_EQ(set->description, CString(r.title));
            EXPECT_EQ(q->workShape != nullptr, r.planes);
            EXPECT_EQ(q->answerShape != nullptr, r.planes);
            EXPECT_EQ(q->workSpaceHeight, r.space);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(q->choiceList(i).itemAt(0)->kind() == MMathObject::kindShape, r.graphChoices) << i;
        }
    }
}

} // namespace
