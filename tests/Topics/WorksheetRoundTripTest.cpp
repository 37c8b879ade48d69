// Every topic's worksheet reopens as it was saved: a set for each question type
// under the defaults and each preset, saved, opened in a fresh worksheet and
// saved again, prints the same questions, choices and answers on as many
// pages and stores the same bytes. Topics that draw graphs and figures are
// compared as pictures too.

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/WorksheetRoundTrip.h"
#include "Topics/ExponentsAndLogarithms/MExponentialEquations.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsHard.h"
#include "Topics/ExponentsAndLogarithms/MLogEquationsSimple.h"
#include "Topics/MClassicTopic.h"
#include "Topics/Polynomials/MGraphPolyFunctions.h"
#include "Topics/Trigonometry/MSimpleTrigEquations.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/TopicTestSupport.h"
#include "Topics/WorksheetTestSupport.h"

namespace {

// Few questions a set keep the run short; every preset and type still gets
// its own set.
constexpr int kQuestionsPerSet = 4;

// Graphs, conics, 3-D plots and figures, whose pages are compared as pictures.
const std::set<std::string> kComparedAsPictures = {
    "MGraphPolyFunctionsGenerator",
    "MGraphTrigGenerator",
    "MEquationsHyperbolaGenerator",
    "MPointsIn3DGenerator",
    "MLawOfSinesGenerator",
    "MTransformationRotationGenerator",
    "MGraphLinearInequalityGenerator",
};

class WorksheetRoundTrip : public ::testing::TestWithParam<const char*>
{
protected:
    void TearDown() override { flushDeferredDeletes(); }
};

TEST_P(WorksheetRoundTrip, ReopensAndSavesAgainAsSaved)
{
    MDocument doc;
    doc.reset();
    unsigned int seed = 500;
    for (int preset = 0; preset < 4; ++preset) {
        for (int type : {MGenerator::freeResponseType, MGenerator::multipleChoiceType}) {
            std::unique_ptr<MGenerator> set = createTopic(GetParam());
            ASSERT_TRUE(set);
            choosePreset(*set, preset);
            set->setQuestionType(type);
            ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), kQuestionsPerSet, seed))
                << "preset " << preset << " type " << type;
            seed += kQuestionsPerSet;
        }
    }
    doc.renumber();
    MDocument reopened;
    expectReopensAsSaved(doc, reopened, kComparedAsPictures.count(GetParam()) != 0);
}

// A topic that shows rounded values with their places (2.010, -3.8760, 1.0),
// under a preset and options that make it show them.
struct PlacesCase
{
    const char* className;
    int preset;
    std::vector<std::pair<int, qint32>> options;
};

const PlacesCase kPlacesCases[] = {
    {"MEvaluateLogsGenerator", 1, {}},
    {"MLogsChangeOfBaseGenerator", 1, {}},
    {"MExponentialEquationsGenerator",
     0,
     {{MExponentialEquationsGenerator::optPrecision, MExponentialEquationsGenerator::rounded}}},
    {"MLogEquationsSimpleGenerator",
     0,
     {{MLogEquationsSimpleGenerator::optPrecision, MLogEquationsSimpleGenerator::rounded},
      {MLogEquationsSimpleGenerator::optIntegersOnly, 0},
      {MLogEquationsSimpleGenerator::optComplexity, MLogEquationsSimpleGenerator::multiStep}}},
    {"MLogEquationsHardGenerator",
     0,
     {{MLogEquationsHardGenerator::optPrecision, MLogEquationsHardGenerator::rounded},
      {MLogEquationsHardGenerator::optIntegersOnly, 0},
      {MLogEquationsHardGenerator::optLinear, 1},
      {MLogEquationsHardGenerator::optRational, 1},
      {MLogEquationsHardGenerator::optQuadratic, 1}}},
    {"MSimpleTrigEquationsGenerator", 0, {{MSimpleTrigEquationsGenerator::optAccuracy, 1}}},
    {"MGraphPolyFunctionsGenerator",
     0,
     {{MGraphPolyFunctionsGenerator::optApproxZeros, 1},
      {MGraphPolyFunctionsGenerator::optApproxExtrema, 1}}},
    {"MPolynomialExtremesGenerator", 0, {}},
    {"MApproxPolyZerosGenerator", 3, {}},
};

// A number written with a trailing zero after its point, which only a value
// shown to fixed places has.
bool showsPlaces(const std::string& text)
{
    static const std::regex trailingZero("[0-9]\\.[0-9]*0([^0-9]|$)");
    return std::regex_search(text, trailingZero);
}

TEST(WorksheetRoundTripPlaces, RoundedValuesKeepTheirPlaces)
{
    for (const PlacesCase& c : kPlacesCases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<MGenerator> set = createTopic(c.className);
        ASSERT_TRUE(set);
        choosePreset(*set, c.preset);
        auto* classic = dynamic_cast<MClassicFrame*>(set.get());
        ASSERT_NE(classic, nullptr);
        for (const auto& [index, value] : c.options)
            classic->options[static_cast<size_t>(index)] = value;
        set->optionsToDialog();
        set->setQuestionType(MGenerator::multipleChoiceType);
        MDocument doc;
        doc.reset();
        ASSERT_TRUE(addSetWithQuestions(doc, std::move(set), 40, 900));
        doc.renumber();
        // The pages show a value with a trailing zero, which the reopened
        // worksheet must show too.
        const PrintedWorksheet printed = printedWorksheet(doc);
        ASSERT_TRUE(std::any_of(printed.pages.begin(), printed.pages.end(), showsPlaces) ||
                    std::any_of(printed.questions.begin(), printed.questions.end(), showsPlaces))
            << "the worksheet shows no value with its places";
        MDocument reopened;
        expectReopensAsSaved(doc, reopened, false);
        flushDeferredDeletes();
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, WorksheetRoundTrip, ::testing::ValuesIn(topicClassNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
