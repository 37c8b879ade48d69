#include "Topics/ProbabilityAndStatistics/MProbabilityIndependenceWordProblems.h"

#include "Common/Document/MDocument.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "ui_MProbabilityIndependenceWordProblemsOptions.h"
#include "Common/Expression/MExpressionApply.h"

namespace {

using O = MProbabilityIndependenceWordProblemsOptions;
using G = MProbabilityIndependenceWordProblemsGenerator;

// A stored complexity outside its range would leave every answer empty, so
// that no wrong choice could ever differ from the key; the two other kinds
// get their true range too, so that loading replaces any value the dialog
// cannot give.
const MModernField kFields[O::count] = {
    {"eventType", false, 2, 0, 2, MControl::radioGroup, "eventIndependent"},
    {"numSimpleEvents", false, 0, 0, 2, MControl::radioGroup, "twoSimpleEvents"},
    {"complexity", false, 0, 0, 2, MControl::radioGroup, "determineIndependent"},
};

// Every option of Easy, Medium and Hard.
const qint32 kPresets[3][O::count] = {{2, 0, G::determine}, {2, 0, G::both}, {2, 1, G::both}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresets, 0)};

// The verdict and the probability; the question set keeps 800 units of
// working space below each question.
constexpr int kWorkingSpace = 800;

// 0 gives false, 2 an even draw, any other value true.
bool choose(int option)
{
    if (option == 0)
        return false;
    if (option == 2)
        return !chance(50);
    return true;
}

} // namespace

MProbabilityIndependenceWordProblemsOptions::MProbabilityIndependenceWordProblemsOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MProbabilityIndependenceWordProblemsOptions>())
{
    ui->setupUi(this);
    finishSetUp();
}

MProbabilityIndependenceWordProblemsOptions::~MProbabilityIndependenceWordProblemsOptions() = default;

PLETHIC_TOPIC_RECORD(MProbabilityIndependenceWordProblemsGenerator)

MProbabilityIndependenceWordProblemsGenerator::MProbabilityIndependenceWordProblemsGenerator()
    : MModernTopic(kTable, newTopicDialog<MProbabilityIndependenceWordProblemsOptions>(), kindCode, 1)
{
    // No texts at creation: the first question writes the directions and title.
    m_nSpaceTrailing = kWorkingSpace;
}

void MProbabilityIndependenceWordProblemsGenerator::setDirectionsAndTitle()
{
    switch (option(Opt::complexity)) {
    case determine:
        directions = "Determine whether the scenario involves independent or dependent events.";
        description = "Determining Independence, Word Problems";
        break;
    case findProbability:
        directions = "Find the probability.";
        description = "Probability and Independence, Word Problems";
        break;
    case both:
        directions =
            "Determine whether the scenario involves independent or dependent events.  Then find the "
            "probability.";
        description = "Probability and Independence, Word Problems";
        break;
    default:
        break;
    }
}

void MProbabilityIndependenceWordProblemsGenerator::buildQuestion(bool forWrongChoice)
{
    // A wrong choice is the answer of a story of either dependence.
    const bool dependent = forWrongChoice ? !chance(50) : choose(option(Opt::eventType));
    const int events = option(Opt::numSimpleEvents);
    const bool moreThanTwo = choose(events);
    const MIndependenceScenario s = drawIndependenceScenario(dependent, moreThanTwo);
    MExpression probability = s.probability;
    apply(probability, MExpression::opSimplify);
    // A wrong-choice build lends only its answer: its story is never shown, so
    // it is not wrapped (shaping the text is most of the cost of a build).
    if (!forWrongChoice)
        body.setText(s.text, halfFigureWidth(), nullptr);
    const int complexity = option(Opt::complexity);
    numberOfChoices = complexity == determine ? 2 : 5;
    if (complexity == determine || complexity == both)
        answer.append(MMathObject(dependent ? "Dependent" : "Independent"));
    if (complexity == both)
        answer.append(MMathObject(";   "));
    if (complexity == findProbability || complexity == both)
        answer.appendCopies(valueOrApproximation(probability, 1000, false));
    signature[0] = dependent ? 1 : 0;
    signature[1] = s.number;
    signature[2] = events;
    if (complexity != determine) {
        signature[3] = s.count1;
        signature[4] = s.count2;
    }
}
