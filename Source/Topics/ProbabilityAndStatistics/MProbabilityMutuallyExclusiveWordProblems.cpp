#include "Topics/ProbabilityAndStatistics/MProbabilityMutuallyExclusiveWordProblems.h"

#include "Common/Document/MDocument.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "ui_MProbabilityMutuallyExclusiveWordProblemsOptions.h"

namespace {

using O = MProbabilityMutuallyExclusiveWordProblemsOptions;
using G = MProbabilityMutuallyExclusiveWordProblemsGenerator;

// A stored value outside these ranges would leave every answer empty, so that
// no wrong choice could ever differ from the key; loading replaces it.
const MModernField kFields[O::count] = {
    {"eventType", false, 2, 0, 2, MControl::radioGroup, "eventIndependent"},
    {"complexity", false, 0, 0, 2, MControl::radioGroup, "determineIndependent"},
};

// Every option of Easy, Medium and Hard.
const qint32 kPresets[3][O::count] = {{2, G::determine}, {2, G::findProbability}, {2, G::both}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresets, 0)};

// The verdict and the probability; the question set keeps 800 units of
// working space below each question.
constexpr int kWorkingSpace = 800;

} // namespace

MProbabilityMutuallyExclusiveWordProblemsOptions::MProbabilityMutuallyExclusiveWordProblemsOptions(
    QWidget* parent)
    : MModernOptions(kTable, parent),
      ui(std::make_unique<Ui::MProbabilityMutuallyExclusiveWordProblemsOptions>())
{
    ui->setupUi(this);
    finishSetUp();
}

MProbabilityMutuallyExclusiveWordProblemsOptions::~MProbabilityMutuallyExclusiveWordProblemsOptions() =
    default;

PLETHIC_TOPIC_RECORD(MProbabilityMutuallyExclusiveWordProblemsGenerator)

MProbabilityMutuallyExclusiveWordProblemsGenerator::MProbabilityMutuallyExclusiveWordProblemsGenerator()
    : MModernTopic(kTable, newTopicDialog<MProbabilityMutuallyExclusiveWordProblemsOptions>(), kindCode, 1)
{
    // No texts at creation: the first question writes the directions and title.
    m_nSpaceTrailing = kWorkingSpace;
}

void MProbabilityMutuallyExclusiveWordProblemsGenerator::setDirectionsAndTitle()
{
    switch (option(Opt::complexity)) {
    case determine:
        directions = "Determine if the scenario involves mutually exclusive events.";
        description = "Determining Mutual Exclusivity, Word Problems";
        break;
    case findProbability:
        directions = "Find the probability.";
        description = "Probability and Mutual Exclusivity, Word Problems";
        break;
    case both:
        directions =
            "Determine if the scenario involves mutually exclusive events.  Then find the probability.";
        description = "Probability and Mutual Exclusivity, Word Problems";
        break;
    default:
        break;
    }
}

void MProbabilityMutuallyExclusiveWordProblemsGenerator::buildQuestion(bool forWrongChoice)
{
    bool overlapping = true;
    if (forWrongChoice) {
        overlapping = !chance(50);
    } else {
        const int type = option(Opt::eventType);
        if (type == 0)
            overlapping = false;
        else if (type == 2)
            overlapping = !chance(50);
    }
    const MMutuallyExclusiveScenario s = drawScenario(overlapping);
    const MExpression probability = simplified(s.probability);
    // A wrong-choice build lends only its answer: its story is never shown, so
    // it is not wrapped (shaping the text is most of the cost of a build).
    if (!forWrongChoice)
        body.setText(s.text, halfFigureWidth(), nullptr);
    const int complexity = option(Opt::complexity);
    numberOfChoices = complexity == determine ? 2 : 5;
    if (complexity == determine || complexity == both)
        answer.append(MMathObject(overlapping ? "Not mutually exclusive" : "Mutually exclusive"));
    if (complexity == both)
        answer.append(MMathObject(";   "));
    if (complexity == findProbability || complexity == both)
        answer.appendCopies(valueOrApproximation(probability, 1000, false));
    signature[0] = overlapping ? 1 : 0;
    signature[1] = s.code;
    if (complexity != determine) {
        for (int i = 0; i < 4; ++i)
            signature[2 + i] = s.counts[i];
    }
}
