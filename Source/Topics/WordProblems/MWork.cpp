#include "Topics/WordProblems/MWork.h"

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "ui_MWorkOptions.h"

namespace {

using G = MWorkGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 4, 0, 9},
    {"number format", 0, 0, 1},
    {"complexity", 0, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_COMBINED", G::optComplexity},
    {MControl::quantity, nullptr, -1},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberSize, 1}, {G::optNumberFormat, 0}, {G::optComplexity, 0}};
const MPresetValue kMedium[] = {{G::optNumberSize, 4}, {G::optNumberFormat, 1}, {G::optComplexity, 0}};
const MPresetValue kHard[] = {{G::optNumberSize, 5}, {G::optNumberFormat, 0}, {G::optComplexity, 2}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

struct WorkTask
{
    const char* verb;
    const char* task;
    const char* sameTask;
    const char* unit;
    int shortest;
    int longest;
};

// Row 17 (index 16) takes its object from the units preference.
constexpr int kHoleRow = 16;

const WorkTask kTasks[26] = {
    {"paint", "a fence", "the same fence", "hour", 1, 10},
    {"mow", "a lawn", "the same lawn", "minute", 25, 100},
    {"harvest", "a field", "the same field", "hour", 2, 20},
    {"weed", "a garden", "the same garden", "minute", 10, 60},
    {"wash", "a car", "the same car", "minute", 10, 50},
    {"sweep", "a porch", "the same porch", "minute", 1, 15},
    {"clean", "an attic", "the same attic", "hour", 1, 20},
    {"tar", "a roof", "the same roof", "hour", 1, 20},
    {"install", "a new deck", "the same deck", "hour", 10, 50},
    {"build", "a kit airplane", "the same kit airplane", "hour", 50, 200},
    {"revarnish", "a pipe organ", "the same pipe organ", "minute", 1, 120},
    {"wax", "a floor", "the same floor", "minute", 5, 60},
    {"oil", "the lanes in a bowling alley", "the same lanes", "hour", 1, 10},
    {"polish", "a set of silverware", "the same set", "minute", 30, 90},
    {"inflate", "fifty balloons", "the same fifty balloons", "minute", 25, 80},
    {"inflate", "twenty balloons", "the same twenty balloons", "minute", 12, 40},
    {"dig", "a 3 meter by 3 meter hole", "the same hole", "hour", 1, 10},
    {"clean", "the inside of a school bus", "the same bus", "minute", 30, 200},
    {"rake", "a yard", "the same yard", "minute", 20, 300},
    {"mop", "a warehouse", "the same warehouse", "hour", 4, 12},
    {"pick", "forty bushels of apples", "the same amount", "hour", 6, 15},
    {"shuck", "a bushel of oysters", "the same amount", "hour", 100, 600},
    {"shear", "a flock of sheep", "the same flock", "hour", 30, 100},
    {"shred", "a case of sensitive documents", "the same case", "minute", 30, 240},
    {"build", "a home", "the same home", "week", 10, 80},
    {"pour", "a large concrete driveway", "the same driveway", "hour", 2, 8},
};

// Draws of a new task and workers before a question is given up. Every size
// has tasks that fit, so the bound is only reached when a stop is requested.
constexpr int kTaskDraws = 100000;
constexpr int kTimeDraws = 2000;

CString objectPronoun(const CString& pronoun)
{
    return pronoun == "she" ? CString("her") : CString("him");
}

CString formatText(const char* format, const CString& a, const CString& b, const CString& c, const CString& d)
{
    CString text;
    text.format(format, a.constData(), b.constData(), c.constData(), d.constData());
    return text;
}

} // namespace

MAfterRules MWorkOptions::applyDialogRules()
{
    setRangeText(QString::number(MWorkGenerator::maxWorkerTimeOf(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MWorkGenerator)

MWorkGenerator::MWorkGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MWorkOptions>(),
                 "Solve each question.  Round your answer to the nearest hundredth.", "Work Problems", 480);
}

int MWorkGenerator::maxWorkerTimeOf(int position)
{
    static const int kLargest[10] = {8, 10, 12, 14, 16, 18, 20, 50, 100, 200};
    return position >= 0 && position <= 9 ? kLargest[position] : 13;
}

int MWorkGenerator::maxWorkerTime() const
{
    return maxWorkerTimeOf(option(optNumberSize));
}

MQuestion* MWorkGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildProblem(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    for (int i = 1; i <= 4; ++i) {
        int tries = 0;
        while (!question->setChoiceList(
            i, answerText(randomNear(answerValue, 0.01, 0.3, wrongMin, wrongMax, 0, wrongMin, 4)), false)) {
            if (++tries >= maxRedraws || stopRequested())
                return nullptr;
        }
    }
    finishQuestion(*question, false);
    return question.release();
}

bool MWorkGenerator::buildProblem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const double largest = maxWorkerTime();
    const double half = maxWorkerTime() / 2;
    wrongMin = 0.0;
    wrongMax = 9999999.0;
    bool found = false;
    for (int tries = 0; tries < kTaskDraws && !found && !stopRequested(); ++tries)
        found = workTask() && time1 >= half && time1 <= largest && time2 >= half && time2 <= largest;
    if (!found)
        return false;
    const int complexity = option(optComplexity);
    const bool combined = complexity == 0 || (complexity == 2 && chance(50));
    if (combined)
        buildCombinedProblem();
    else
        buildIndividualProblem();
    body.setText(wordProblemTypography(questionText), halfFigureWidth(), nullptr);
    answer = answerText(answerValue);
    signature[0] = complexity;
    signature[1] = roundToInt(time2 * time1);
    signature[2] = roundToInt(time2 + time1);
    signature[3] = roundToInt(combinedTime * 100.0);
    return true;
}

bool MWorkGenerator::workTask()
{
    randomPersonName(name1, pronoun1, possessive1);
    randomPersonNameApartFrom(name1, name2, pronoun2, possessive2);
    objective1 = objectPronoun(pronoun1);
    objective2 = objectPronoun(pronoun2);
    const int row = randomInt(1, 26) - 1;
    const WorkTask& entry = kTasks[row];
    verb = entry.verb;
    task = entry.task;
    if (row == kHoleRow && randomUnitSystem() == 2)
        task = "a 10 ft by 10 ft hole";
    sameTask = entry.sameTask;
    unit = entry.unit;
    return drawWorkerTimes(entry.shortest, entry.longest);
}

bool MWorkGenerator::drawWorkerTimes(double shortest, double longest)
{
    const double step = option(optNumberFormat) == 1 && !chance(20) ? 0.1 : 1.0;
    for (int draw = 0; draw < kTimeDraws; ++draw) {
        time1 = randomInt(roundToInt(shortest / step), roundToInt(longest / step)) * step;
        time2 = randomInt(roundToInt(shortest / step), roundToInt(longest / step)) * step;
        if (nearlyEqual(step, 1.0, 4)) {
            if (chance(40) && longest - shortest > 20) {
                time1 = roundToMultiple(time1, 5);
                time2 = roundToMultiple(time2, 5);
            } else if (chance(30) && longest - shortest > 40) {
                time1 = roundToMultiple(time1, 10);
                time2 = roundToMultiple(time2, 10);
            }
        }
        combinedTime = roundToMultiple(time1 * time2 / (time1 + time2), 0.01);
        if (!nearlyEqual(time1, time2, 4) && time1 >= shortest && time1 <= longest && time2 >= shortest &&
            time2 <= longest)
            return true;
    }
    return false;
}

void MWorkGenerator::buildCombinedProblem()
{
    const bool spell = time1 <= 10 && time2 <= 10;
    const CString q1 = quantityText(time1, unit, spell);
    const CString q2 = quantityText(time2, unit, spell);
    if (chance(50)) {
        questionText = formatText("%s can %s %s in %s.  ", name1, verb, task, q1);
        if (chance(40))
            questionText = CString("Working alone, ") + questionText;
    } else if (chance(60)) {
        questionText = formatText("It takes %s %s to %s %s.  ", name1, q1, verb, task);
    } else {
        questionText = formatText("Working alone, it takes %s %s to %s %s.  ", name1, q1, verb, task);
    }
    questionText += formatText("%s can %s %s in %s.  ", name2, verb, sameTask, q2);
    if (chance(33))
        questionText += "How long would it take them if they worked together?";
    else if (chance(50))
        questionText += "Find how long it would take them if they worked together.";
    else
        questionText += "If they worked together how long would it take them?";
    answerValue = combinedTime;
    wrongMax = time1 < time2 ? time1 : time2;
}

void MWorkGenerator::buildIndividualProblem()
{
    const bool spell = time1 <= 10 && time2 <= 10;
    time1 = roundToMultiple(combinedTime * time2 / (time2 - combinedTime), 0.01);
    const CString together = quantityText(combinedTime, unit, spell);
    const CString alone = quantityText(time2, unit, spell);
    if (chance(50)) {
        CString text;
        text.format("Working together, %s and %s can %s %s in %s.  ", name1.constData(), name2.constData(),
                    verb.constData(), task.constData(), together.constData());
        questionText = text;
        questionText +=
            formatText("Had %s done it alone it would have taken %s %s.  ", pronoun2, name2, alone, "");
    } else {
        questionText = formatText("%s can %s %s in %s.  ", name2, verb, task, alone);
        if (chance(50))
            questionText = CString("Working alone, ") + questionText;
        questionText += formatText("One day %s friend %s helped %s and it only took %s.  ", possessive2,
                                   name1, objective2, together);
    }
    CString ask;
    if (chance(50))
        ask.format("How long would it take %s to do it alone?", name1.constData());
    else
        ask.format("Find how long it would take %s to do it alone.", name1.constData());
    questionText += ask;
    answerValue = time1;
    wrongMin = combinedTime;
}

MMathList MWorkGenerator::answerText(double value) const
{
    CString text;
    // The directions ask for the nearest hundredth: every choice shows both
    // places, a whole number of hours too.
    text.format("%.2f %ss", value, unit.constData());
    return MMathList(MMathObject(wordProblemTypography(text)));
}
