#include "Topics/ProbabilityAndStatistics/MProbabilitySampleSpaceWordProblems.h"

#include <cmath>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MMathObject.h"
#include "ui_MProbabilitySampleSpaceWordProblemsOptions.h"

namespace {

using O = MProbabilitySampleSpaceWordProblemsOptions;
using G = MProbabilitySampleSpaceWordProblemsGenerator;

// A stored value outside these ranges would leave the answer and every wrong
// choice empty, so the choices could never be filled; loading replaces it.
const MModernField kFields[O::count] = {
    {"stages", false, 0, 0, 2, MControl::radioGroup, "oneStage"},
    {"complexity", false, 0, 0, 1, MControl::radioGroup, "complexityRepresentSampleSpace"},
};

// Every option of Easy, Medium and Hard.
const qint32 kPresets[3][O::count] = {
    {G::oneStage, G::represent}, {G::twoStages, G::represent}, {G::manyStages, G::countOutcomes}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresets, 0)};

// A sample space of two stages takes up to three lines; the set keeps 1200
// units of working space below each question.
constexpr int kWorkingSpace = 1200;

// The choice places the topic fills itself (the first is replaced by the key).
constexpr int kPlaces = 5;

// Candidates tried for all places of one question before it starts over; the
// tables fill the places long before.
constexpr int kMaxCandidates = 400;

} // namespace

MProbabilitySampleSpaceWordProblemsOptions::MProbabilitySampleSpaceWordProblemsOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MProbabilitySampleSpaceWordProblemsOptions>())
{
    ui->setupUi(this);
    finishSetUp();
}

MProbabilitySampleSpaceWordProblemsOptions::~MProbabilitySampleSpaceWordProblemsOptions() = default;

MAfterRules MProbabilitySampleSpaceWordProblemsOptions::applyDialogRules()
{
    const bool many = value(stages) == G::manyStages;
    if (many && value(complexity) == G::represent)
        ui->complexityFindNumberOfOutcomesInSampleSpace->setChecked(true);
    ui->complexityRepresentSampleSpace->setEnabled(!many);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MProbabilitySampleSpaceWordProblemsGenerator)

MProbabilitySampleSpaceWordProblemsGenerator::MProbabilitySampleSpaceWordProblemsGenerator()
    : MModernTopic(kTable, newTopicDialog<MProbabilitySampleSpaceWordProblemsOptions>(), kindCode, 2)
{
    // No texts at creation: the first question writes the directions and title.
    m_nSpaceTrailing = kWorkingSpace;
}

int MProbabilitySampleSpaceWordProblemsGenerator::effectiveComplexity(int stages, int complexity)
{
    return stages == manyStages ? countOutcomes : complexity;
}

bool MProbabilitySampleSpaceWordProblemsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (optionValueAt(values, Opt::stages) != manyStages ||
        optionValueAt(values, Opt::complexity) == countOutcomes)
        return false;
    setOptionValueAt(values, Opt::complexity, countOutcomes);
    return true;
}

void MProbabilitySampleSpaceWordProblemsGenerator::setDirectionsAndTitle()
{
    switch (effectiveComplexity(option(Opt::stages), option(Opt::complexity))) {
    case represent:
        directions = "Represent the sample space using set notation.";
        description = "Representing Sample Spaces";
        break;
    case countOutcomes:
        directions = "Find the number of possible outcomes in the sample space.";
        description = "Fundamental Counting Principle";
        break;
    default:
        break;
    }
}

MMathList MProbabilitySampleSpaceWordProblemsGenerator::makeWrongAnswer()
{
    // Never asked for: the topic fills its choices itself.
    return MMathList(MMathObject("Temporary"));
}

void MProbabilitySampleSpaceWordProblemsGenerator::buildQuestion(bool)
{
    const int stages = option(Opt::stages);
    const int complexity = effectiveComplexity(stages, option(Opt::complexity));
    const MSampleSpaceScenario s = drawScenario(stages);
    if (complexity == represent) {
        answer.appendCopies(s.sampleSpace);
        offerSampleSpaces(stages, s.scenario);
    } else {
        answer.append(MMathObject(MExpression(s.outcomeCount)));
        offerCounts(stages, s.outcomeCount);
    }
    body.setText(s.text, halfFigureWidth(), nullptr);
    signature[0] = s.scenario;
    signature[1] = s.firstParameter;
    signature[2] = s.secondParameter;
}

// Places 0 to 4 take the scenario's wrong sample spaces in turn. A candidate
// equal to the key stays only until the next one overwrites it, so the place
// ends holding something else; the key later replaces place 0.
void MProbabilitySampleSpaceWordProblemsGenerator::offerSampleSpaces(int stages, int scenario)
{
    int k = 0;
    for (int place = 0; place < kPlaces; ++place) {
        for (;;) {
            if (k >= kMaxCandidates || !current) {
                restartRequested = true;
                return;
            }
            MMathList candidate;
            makeWrongSampleSpace(k++, stages, scenario, candidate);
            if (!candidate.isEmpty() && current->setChoiceList(place, candidate, false) &&
                !candidate.equals(answer))
                break;
        }
    }
}

// Counts near the true one: with a 40 % chance each is moved by up to 5, or
// for many stages by up to half the count (at least 10), never below 0.
void MProbabilitySampleSpaceWordProblemsGenerator::offerCounts(int stages, int count)
{
    int tries = 0;
    for (int place = 0; place < kPlaces; ++place) {
        for (;;) {
            if (++tries > kMaxCandidates || !current) {
                restartRequested = true;
                return;
            }
            MExpression moved(count);
            if (stages == manyStages)
                perturbByPercent(moved, 50, 10, 40, true);
            else
                perturbNumbers(moved, 5, 40, true, false);
            double value = count;
            evaluate(moved, &value, 0, 0.0);
            // The engine leaves a general number; the choice shows the integer.
            const int wrong = static_cast<int>(std::lround(value));
            if (current->setChoice(place, MMathObject(MExpression(wrong)), false) && wrong != count)
                break;
        }
    }
}
