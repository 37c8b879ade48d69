// Discrete growth and decay word problems: the option record, presets and the
// dialog's graph rule; the answers recomputed from the story's numbers under
// every combination of the options; the wrong rates of the rounded-only rate
// questions; and the planes of the graph options.

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "CpuTimer.h"
#include "Topics/AnswerOracleGrowthDecay.h"
#include "Topics/ClassicTopicFixture.h"
#include "Topics/ExponentsAndLogarithms/MExpGrowthDecayDiscrete.h"
#include "Topics/ExponentsAndLogarithms/GrowthDecayTestSupport.h"
#include "Topics/AnswerOracleRegistry.h"

PLETHIC_ANSWER_ORACLE(MExpGrowthDecayDiscreteZtGenerator, oracle::checkDiscreteGrowthStory);

namespace {

using G = MExpGrowthDecayDiscreteZtGenerator;

class GrowthDecayDiscrete : public GrowthDecayFixture<G>
{
protected:
    GrowthDecayDiscrete() : GrowthDecayFixture<G>("MExpGrowthDecayDiscreteZtGenerator") {}
};

TEST_F(GrowthDecayDiscrete, OptionRecordPresetsAndDialog)
{
    EXPECT_EQ(set->options, (std::vector<qint32>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(set->description.isEmpty());
    MClassicOptions* dialog = set->classicDialog();
    EXPECT_EQ(dialog->windowTitle(), QString("Discrete Exponential Growth and Decay"));
    EXPECT_EQ(dialog->size(), QSize(1043, 675));
    const std::vector<qint32> start = {1, 0, 1, 1, 2, 1, 2, 1, 1};
    const std::pair<void (MClassicOptions::*)(), std::vector<qint32>> presets[] = {
        {&MClassicOptions::setEasyOptions, {1, 0, 1, 1, 2, 0, 0, 0, 0}},
        {&MClassicOptions::setMediumOptions, {1, 0, 1, 1, 2, 2, 0, 0, 1}},
        {&MClassicOptions::setHardOptions, {1, 0, 1, 1, 2, 2, 1, 0, 2}},
    };
    for (const auto& [preset, values] : presets) {
        dialog->values = start;
        (dialog->*preset)();
        EXPECT_EQ(dialog->values, values);
    }
    const std::pair<const char*, const char*> texts[] = {
        {"answersGroupBox", "Answers"},
        {"radioButtonAnswerApproximate", "Rounded"},
        {"radioButtonAnswerBoth", "Exact and rounded"},
        {"graphGroupBox", "Graph"},
        {"checkBoxGraph", "Provide a blank graph"},
        {"checkBoxFunction", "Provide the graph"},
        {"radioButtonGraphDiscrete", "Discrete points"},
        {"radioButtonGraphContinuous", "Continuous function"},
        {"radioButtonGraphBoth", "Both"},
        {"givenGroupBox", "Given"},
        {"radioButtonRQtoQ", "Given rate and quantity, find quantity at greater t value"},
        {"radioButtonRQtoT", "Given rate and quantity, find t value for another quantity to be reached"},
        {"radioButtonQQToR", "Given quantities at two t values, find rate"},
        {"typeGroupBox", "Type"},
        {"radioButtonProblemDecay", "Decay"},
        {"changeInTGroupBox", "Change in t"},
        {"radioButtonDelta_T_11_20", "11-20"},
        {"ratesGroupBox", "Rates"},
        {"radioButtonRatesTenths", "Tenths"},
    };
    expectControlTexts(*dialog, texts, sizeof(texts) / sizeof(texts[0]));
}

// Without a blank graph there is no graph to provide and no kind to choose.
TEST_F(GrowthDecayDiscrete, BlankGraphRuleClearsAndDisablesTheGraphControls)
{
    const Options off = afterChange({0, 1, 0, 1, 2, 0, 0, 0, 0});
    EXPECT_EQ(off[G::optProvideGraph], 0);
    for (const char* name : {"checkBoxFunction", "radioButtonGraphDiscrete", "radioButtonGraphContinuous",
                             "radioButtonGraphBoth"})
        EXPECT_FALSE(enabled(name)) << name;
    const Options on = afterChange({0, 1, 1, 1, 2, 0, 0, 0, 0});
    EXPECT_EQ(on[G::optProvideGraph], 1);
    EXPECT_EQ(on[G::optGraphKind], 2);
    for (const char* name : {"checkBoxFunction", "radioButtonGraphDiscrete", "radioButtonGraphContinuous",
                             "radioButtonGraphBoth"})
        EXPECT_TRUE(enabled(name)) << name;
}

// Every combination of answers, type, given, rates and change in t: the key
// answers the story as the oracle reads it, no other choice does, and the
// shown choices differ.
TEST_F(GrowthDecayDiscrete, AnswersRecomputedUnderEveryCombination)
{
    int judged = 0;
    for (int answers = 0; answers < 2; ++answers) {
        for (int type = 0; type < 2; ++type) {
            for (int given = 0; given < 3; ++given) {
                for (int rates = 0; rates < 2; ++rates) {
                    for (int change = 0; change < 2; ++change) {
                        use({1, answers, 0, 0, 0, type, change, rates, given});
                        for (int seed = 1; seed <= 6; ++seed) {
                            std::unique_ptr<MExpQuestion> q =
                                make(1000 * given + 100 * answers + 10 * type + seed);
                            ASSERT_TRUE(q);
                            const int key = q->correctChoice();
                            std::set<std::string> shown;
                            for (int i = 0; i < 5; ++i) {
                                shown.insert(text(q->choiceList(i)));
                                const oracle::Verdict v = oracle::checkDiscreteGrowthStory(*q, i);
                                EXPECT_EQ(v, i == key ? oracle::Verdict::answers : oracle::Verdict::fails)
                                    << text(q->body) << " -> " << text(q->choiceList(i));
                            }
                            EXPECT_EQ(shown.size(), 5u) << text(q->body);
                            ++judged;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(judged, 2 * 2 * 3 * 2 * 2 * 6);
}

// A rate question with rounded answers only: each wrong rate is at least one
// step away from the answer and positive (a plain while loop would never step
// away from the positive answer and refuse it for ever).
TEST_F(GrowthDecayDiscrete, RoundedWrongRatesStepAwayFromTheAnswer)
{
    for (int rates = 0; rates < 2; ++rates) {
        use({1, 0, 0, 0, 0, 2, 2, rates, 2});
        for (int seed = 1; seed <= 20; ++seed) {
            std::unique_ptr<MExpQuestion> q = make(seed);
            ASSERT_TRUE(q) << seed;
            oracle::ShownValue key;
            ASSERT_TRUE(oracle::readShownValue(q->choiceList(q->correctChoice()), key));
            for (int i = 0; i < 5; ++i) {
                oracle::ShownValue v;
                ASSERT_TRUE(oracle::readShownValue(q->choiceList(i), v));
                EXPECT_FALSE(v.hasExact);
                EXPECT_GT(v.rounded, 0);
                EXPECT_EQ(v.decimals, rates);
                if (i != q->correctChoice()) {
                    EXPECT_NE(v.rounded, key.rounded);
                }
            }
        }
    }
}

// A step down from a small decay rate that left no positive rate went on as a
// walk until it came back above 0, at times for a hundred thousand steps: with
// these seeds, the longest walks of four thousand questions, one question took
// up to a second. The wrong rates now take one step.
TEST_F(GrowthDecayDiscrete, WrongRatesOfSmallDecaysTakeOneStep)
{
    use({1, 0, 0, 0, 0, 1, 0, 0, 2});
    for (int seed : {973, 2874, 3480}) {
        const CpuTimer timer;
        ASSERT_TRUE(make(seed)) << seed;
        EXPECT_LT(timer.elapsedMs(), 50.0 * kCpuTimeBuildFactor) << seed;
    }
}

// The periods answer counts as the story does: an ordinal for floors and
// dominoes, the year for emissions, else the number and the plural word; the
// rounded-only wrong choices lie between half and one and a half times t.
TEST_F(GrowthDecayDiscrete, PeriodsAnswersCountAsTheStoryDoes)
{
    std::set<int> codes;
    for (int answers = 0; answers < 2; ++answers) {
        use({0, answers, 0, 0, 0, 2, 0, 0, 1});
        for (int seed = 1; seed <= 80; ++seed) {
            std::unique_ptr<MExpQuestion> q = make(seed);
            ASSERT_TRUE(q);
            const int code = q->signatureParams[0];
            codes.insert(code);
            const std::string key = text(q->choiceList(q->correctChoice()));
            std::string pattern = "[0-9]+ (months|years|passes|bounces)$";
            if (code == 4 || code == 103)
                pattern = "[0-9]+(st|nd|rd|th) floor$";
            else if (code == 5)
                pattern = "[0-9]+(st|nd|rd|th) domino$";
            else if (code == 105)
                pattern = "20[2-4][0-9]$";
            EXPECT_TRUE(std::regex_search(key, std::regex(pattern))) << code << " " << key;
            EXPECT_EQ(answers == 1, key.find(" ≈ ") != std::string::npos) << key;
            // Strict LaTeX text holds no almost-equal sign: it is written as math.
            const std::string latex = q->choiceList(q->correctChoice()).mathText(0).constData();
            EXPECT_EQ(latex.find("≈"), std::string::npos) << latex;
            EXPECT_EQ(answers == 1, latex.find("\\approx") != std::string::npos) << latex;
            if (answers == 0) {
                oracle::DiscreteStoryNumbers story;
                ASSERT_TRUE(oracle::readDiscreteStory(text(q->body), story));
                const double t = std::log(story.later / story.initial) / std::log(1 + story.rate);
                for (int i = 0; i < 5; ++i) {
                    oracle::ShownValue v;
                    ASSERT_TRUE(oracle::readShownValue(q->choiceList(i), v));
                    const double periods = code == 105 ? v.rounded - 2022 : v.rounded;
                    EXPECT_GE(periods, std::floor(0.5 * std::round(t)));
                    EXPECT_LE(periods, std::ceil(1.5 * std::round(t)));
                }
            }
        }
    }
    EXPECT_EQ(codes.size(), 12u);
}

TEST_F(GrowthDecayDiscrete, DirectionsTitlePromptSignatureAndSpacing)
{
    struct Row
    {
        int multipleChoice, blank, provide, rates, given;
        const char* directions;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, "Solve each discrete exponential growth/decay problem."},
        {1, 0, 0, 0, 2,
         "Solve each discrete exponential growth/decay problem.  Round your answer to the nearest percent."},
        {0, 0, 0, 1, 2,
         "Solve each discrete exponential growth/decay problem.  Round your answer to the nearest tenth "
         "percent."},
        {0, 1, 0, 0, 1,
         "Solve each discrete exponential growth/decay problem.  You may use the provided graph to plot "
         "points or sketch the exponential function."},
        {1, 1, 1, 1, 2,
         "Solve each discrete exponential growth/decay problem.  Round your answer to the nearest tenth "
         "percent."},
    };
    for (const Row& r : rows) {
        use({r.multipleChoice, 1, r.blank, r.provide, 0, 2, 0, r.rates, r.given});
        std::unique_ptr<MExpQuestion> q = make(7);
        ASSERT_TRUE(q);
        EXPECT_EQ(set->directions, CString(r.directions));
        EXPECT_EQ(set->description, CString("Discrete Exponential Growth and Decay"));
        std::string prompt = r.directions;
        prompt = prompt.substr(0, prompt.size() - 1) + ": ";
        EXPECT_EQ(std::string(q->prompt.constData()), prompt);
        EXPECT_EQ(q->questionKindCode, 382);
        const int code = q->signatureParams[0];
        EXPECT_TRUE((code >= 1 && code <= 6) || (code >= 101 && code <= 106)) << code;
        EXPECT_EQ(q->signatureParams[4], 0);
        EXPECT_EQ(q->signatureParams[5], 0);
        MMathList answer = q->choiceList(q->correctChoice());
        const int answerHeight = answer.measure(nullptr).height();
        const int space = r.multipleChoice ? 400 : answerHeight + 1000;
        EXPECT_EQ(set->m_nSpaceTrailing, space);
        EXPECT_EQ(q->workSpaceHeight, space);
    }
}

// The planes of the graph options: a blank plane with the red plot as the
// answer, or the plane with the plot drawn; points at x = 0 to t on
// A(1 + r)^x, the window 0..ceil(1.2 t) by 0..ceil(1.2 max(A, L)).
TEST_F(GrowthDecayDiscrete, PlanesOfTheGraphOptions)
{
    for (int provide = 0; provide < 2; ++provide) {
        for (int kind = 0; kind < 3; ++kind) {
            for (int type = 0; type < 2; ++type) {
                use({0, 1, 1, provide, kind, type, 2, 0, 0});
                std::unique_ptr<MExpQuestion> q = make(40 + 3 * kind + type);
                ASSERT_TRUE(q);
                SCOPED_TRACE(testing::Message()
                             << "provide " << provide << " kind " << kind << " " << text(q->body));
                oracle::DiscreteStoryNumbers story;
                ASSERT_TRUE(oracle::readDiscreteStory(text(q->body), story));
                const double A = story.initial;
                const double t = story.periods;
                const double L = A * std::pow(1 + story.rate, t);
                EXPECT_EQ(q->alwaysShowWorkShape, 1);
                EXPECT_EQ(q->stillShowAnswerWithWorkShape, 1);
                const MGeometryGraph* work = planeIn(q->workShape);
                ASSERT_NE(work, nullptr);
                EXPECT_EQ(work->xMin(), 0);
                EXPECT_EQ(work->xMax(), static_cast<int>(std::ceil(1.2 * t)));
                EXPECT_EQ(work->yMin(), 0);
                EXPECT_NEAR(work->yMax(), std::ceil(1.2 * std::max(A, L)), 1.0);
                EXPECT_DOUBLE_EQ(work->width(), 2880);
                EXPECT_DOUBLE_EQ(work->height(), 2880);
                EXPECT_EQ(work->xAxisName().isEmpty(), false);
                const MGeometryGraph* plot = provide ? work : planeIn(q->answerShape);
                ASSERT_NE(plot, nullptr);
                EXPECT_EQ(q->answerShape == nullptr, provide == 1);
                const qint32 colour = provide ? 0x00AA0000 : 0x000505F0;
                int points = 0;
                for (int k = 0; k < plot->count(); ++k) {
                    const auto* p = dynamic_cast<const MPointElement*>(plot->elementAt(k));
                    if (!p)
                        continue;
                    MPoint at = p->point();
                    plot->pointToGraphUnits(at);
                    EXPECT_NEAR(at.x, points, 1e-6);
                    EXPECT_NEAR(at.y, A * std::pow(1 + story.rate, at.x), 1e-6 * A);
                    EXPECT_EQ(p->style().color(), colour);
                    ++points;
                }
                EXPECT_EQ(points, kind == 1 ? 0 : static_cast<int>(t) + 1);
                std::vector<MPoint> curve;
                ASSERT_TRUE(
                    oracle::curvePoints(MMathList(MMathObject(*static_cast<const MShape*>(plot))), curve));
                EXPECT_EQ(curve.empty(), kind == 0);
                for (const MPoint& c : curve)
                    EXPECT_NEAR(c.y, A * std::pow(1 + story.rate, c.x), 2e-3 * A);
            }
        }
    }
}

} // namespace
