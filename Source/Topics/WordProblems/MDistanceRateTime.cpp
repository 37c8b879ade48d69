#include "Topics/WordProblems/MDistanceRateTime.h"

#include <cmath>
#include <utility>

#include <QAbstractButton>

#include "Common/Document/MDocument.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "ui_MDistanceRateTimeOptions.h"

namespace {

using G = MDistanceRateTimeGenerator;

constexpr qint32 kSchema = 2;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"number format", 0, 0, 1},      {"what to find", 2, 0, 2},
    {"what is given", 2, 0, 2}, {"opposite direction", 1, 0, 1}, {"round trip", 1, 0, 1},
    {"catch-up", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_TIME", G::optFind},
    {MControl::radioGroup, "IDC_GIVEONE", G::optGiven},
    {MControl::checkBox, "IDC_OPPOSITE", G::optOpposite},
    {MControl::checkBox, "IDC_ROUNDTRIP", G::optRoundTrip},
    {MControl::checkBox, "IDC_CATCHUP", G::optCatchUp},
    {MControl::quantity, nullptr, -1},
};

const int kPresets[3][6] = {{0, 2, 0, 0, 1, 1}, {0, 2, 2, 1, 1, 1}, {1, 2, 1, 1, 1, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optNumberFormat)};

// New words and numbers before a question is given up; each mode finds
// numbers within a few tries, so only a stop request reaches it.
constexpr int kWordDraws = 1000;

// Refused wrong values in the key's form before a draw stands as it is: the
// values there are may all have been taken.
constexpr int kFormTries = 100;

// Compared with the nearest whole number, not the truncated one: a quotient
// such as 60 / 30 may come out a hair below 2.
bool isWhole(double x)
{
    return nearlyEqual(x, std::round(x), 4);
}

bool isTenths(double x)
{
    return nearlyEqual(x, roundToScale(x, 10), 4);
}

double tenthsBetween(double from, double to)
{
    return randomInt(roundToInt(10 * from), roundToInt(10 * to)) / 10.0;
}

void drawPerson(G::Person& p)
{
    randomPersonName(p.name, p.pronoun, p.possessive);
}

} // namespace

void MDistanceRateTimeOptions::updateGivenLabels()
{
    updateData(true);
    static const char* const kOne[3] = {"Give one time", "Give one speed", "Give one time/speed"};
    static const char* const kDifference[3] = {"Give the difference in time", "Give the difference in speeds",
                                               "Give the difference in time/speed"};
    const int find = value(G::optFind) >= 0 && value(G::optFind) <= 2 ? value(G::optFind) : 2;
    ui->IDC_GIVEONE->setText(QString::fromLatin1(kOne[find]));
    ui->IDC_DIFFERENCE->setText(QString::fromLatin1(kDifference[find]));
    if (value(G::optOpposite) == 0 && value(G::optRoundTrip) == 0 && value(G::optCatchUp) == 0) {
        setValue(G::optOpposite, 1);
        ui->IDC_OPPOSITE->setChecked(true);
    }
}

void MDistanceRateTimeOptions::applyRulesToControls()
{
    updateGivenLabels();
}

PLETHIC_TOPIC_RECORD(MDistanceRateTimeGenerator)

MDistanceRateTimeGenerator::MDistanceRateTimeGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDistanceRateTimeOptions>(), "", "Distance, Rate, Time Word Problems", 480);
}

// Topic part, after MGenerator's part:
//   int32 schema (2), then int32 question type, number format, what to find,
//   what is given, opposite, round trip, catch-up.
// Schema history: 1 stored the first four options; the scenarios were all on.
void MDistanceRateTimeGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema;
        for (qint32 v : options)
            ar << v;
        return;
    }
    loadTopicPart(ar);
    optionsToDialog();
}

void MDistanceRateTimeGenerator::loadTopicPart(CArchive& ar)
{
    // Schema 0, from releases before numbered schemas, has the layout of schema 1.
    const qint32 schema = ar.readSchema(kSchema, 0);
    const int count = schema >= kSchema ? optionCount : optOpposite;
    ar.checkAvailable(count, 4);
    std::vector<qint32> loaded(options.size(), 1);
    for (int i = 0; i < count; ++i)
        ar >> loaded[static_cast<size_t>(i)];
    const CString className = getRuntimeClass()->className();
    for (int i = 0; i < optionCount; ++i) {
        qint32& v = loaded[static_cast<size_t>(i)];
        if (v < kFields[i].minimum || v > kFields[i].maximum) {
            qWarning(
                "%s: stored option \"%s\" has the value %i, which the options dialog cannot give; using %i",
                className.constData(), kFields[i].name, v, kFields[i].defaultValue);
            v = kFields[i].defaultValue;
        }
    }
    if (repairOptions(loaded))
        qWarning("%s: stored options switch off every scenario; using opposite direction travel",
                 className.constData());
    options = loaded;
}

// The dialog always keeps one scenario on; stored options get the same rule.
bool MDistanceRateTimeGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optOpposite] != 0 || values[optRoundTrip] != 0 || values[optCatchUp] != 0)
        return false;
    values[optOpposite] = 1;
    return true;
}

MQuestion* MDistanceRateTimeGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!buildProblemWithRoom(body, answer, signature))
        return nullptr;
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    // A wrong value off the key's places (a tenth beside whole hours) moves
    // onto them, strictly between the story's bounds; once the ones there
    // are have been refused the draw stands as it is.
    const double step = drawStep();
    const int places = placesShown(answerValue, 1);
    const double half = places == 0 ? 0.5 : 0.05;
    for (int i = 1; i <= 4; ++i) {
        for (int tries = 0;; ++tries) {
            double wrong = randomNear(answerValue, step, 0.75, wrongMin, wrongMax, 1, wrongMin, 4);
            if (tries < kFormTries && placesShown(wrong, 1) != places)
                wrong = inKeyForm(wrong, answerValue, places, wrongMin + half, wrongMax - half);
            if (question->setChoiceList(i, answerText(wrong), false))
                break;
            if (tries + 1 >= maxRedraws || stopRequested())
                return nullptr;
        }
    }
    finishQuestion(*question, false);
    return question.release();
}

double MDistanceRateTimeGenerator::drawStep() const
{
    return option(optNumberFormat) == 0 ? 1.0 : 0.1;
}

// A whole answer among wrong values drawn in tenths needs whole values beside
// it: a story whose bounds hold too few (a whole hour below 1.5 hours) would
// leave the key alone in its form, and is drawn again.
bool MDistanceRateTimeGenerator::buildProblemWithRoom(MMathList& body, MMathList& answer, qint32 signature[6])
{
    for (int draws = 0;; ++draws) {
        body = MMathList();
        if (!buildProblem(body, answer, signature))
            return false;
        const int places = placesShown(answerValue, 1);
        const double half = places == 0 ? 0.5 : 0.05;
        if (drawStep() >= 2 * half || draws >= kWordDraws ||
            roomInKeyForm(answerValue, places, wrongMin + half, wrongMax - half, 4))
            return true;
    }
}

bool MDistanceRateTimeGenerator::buildProblem(MMathList& body, MMathList& answer, qint32 signature[6])
{
    questionText = CString();
    wrongMax = 999999999.0;
    speed1 = speed2 = time1 = time2 = distance1 = distance2 = answerValue = wrongMin = 0.0;
    drawPerson(personA);
    do {
        drawPerson(personB);
        drawPerson(personC);
    } while (namesClash(personA.name, personB.name) || namesClash(personA.name, personC.name) ||
             namesClash(personB.name, personC.name));
    const bool metric = randomUnitSystem() == 1;
    distanceUnit = metric ? "km" : "mi.";
    speedUnit = metric ? "km/h" : "mph";
    findSpeed = option(optFind) == 1 || (option(optFind) == 2 && !chance(50));
    giveDifference = option(optGiven) == 1 || (option(optGiven) == 2 && !chance(50));
    // A working copy with every scenario off (set outside the dialog) draws as
    // the dialog would have left it: opposite direction travel on.
    const bool allOff = option(optOpposite) == 0 && option(optRoundTrip) == 0 && option(optCatchUp) == 0;
    do {
        scenario = randomInt(0, 2);
    } while (!(allOff && scenario == opposite) && option(optOpposite + scenario) == 0);
    bool found = false;
    for (int tries = 0; tries < kWordDraws && !found && !stopRequested(); ++tries)
        found = travelWords();
    if (!found)
        return false;
    if (scenario == opposite)
        buildOppositeProblem();
    else if (scenario == roundTrip)
        buildRoundTripProblem();
    else
        buildCatchUpProblem();
    body.setText(wordProblemTypography(questionText), halfFigureWidth(), nullptr);
    answer = answerText(answerValue);
    signature[0] = 100 * (findSpeed ? 1 : 0) + 10 * (giveDifference ? 1 : 0) + scenario;
    signature[1] = roundToInt(time1 * 1000) + roundToInt(speed1 * 100000);
    signature[2] = roundToInt(time2 * 1000) + roundToInt(speed2 * 100000);
    return true;
}

bool MDistanceRateTimeGenerator::drawTravelNumbers(double speedFrom, double speedTo, double timeFrom,
                                                   double timeTo)
{
    if (scenario == opposite)
        return drawOppositeNumbers(speedFrom, speedTo, timeFrom, timeTo, chance(40));
    return drawEqualDistanceNumbers(speedFrom, speedTo, timeFrom, timeTo);
}

// The integer rounding of speeds: multiples of 5 or 10 on wide ranges, else
// whole numbers; b, when given, follows the same draws.
void MDistanceRateTimeGenerator::roundSpeeds(double speedFrom, double speedTo, double& a, double* b) const
{
    double step = 1.0;
    if (chance(60) && speedTo - speedFrom > 20)
        step = 5.0;
    else if (chance(60) && speedTo - speedFrom > 40)
        step = 10.0;
    a = roundToMultiple(a, step);
    if (b)
        *b = roundToMultiple(*b, step);
}

void MDistanceRateTimeGenerator::exchangeTravelers()
{
    std::swap(speed1, speed2);
    std::swap(time1, time2);
    std::swap(distance1, distance2);
}

bool MDistanceRateTimeGenerator::drawEqualDistanceNumbers(double speedFrom, double speedTo, double timeFrom,
                                                          double timeTo)
{
    const bool integers = option(optNumberFormat) == 0;
    bool accepted = false;
    for (int attempt = 0; attempt < maxTries && !accepted; ++attempt) {
        speed1 = tenthsBetween(speedFrom, speedTo);
        time1 = tenthsBetween(timeFrom, timeTo);
        time2 = tenthsBetween(timeFrom, timeTo);
        if (integers) {
            roundSpeeds(speedFrom, speedTo, speed1, nullptr);
            time1 = roundToInt(time1);
            time2 = roundToInt(time2);
        }
        distance1 = distance2 = speed1 * time1;
        speed2 = distance2 / time2;
        if (!(distance1 > 0) || (!integers && !isTenths(distance1)) || nearlyEqual(time1, time2, 4))
            continue;
        if ((integers && !isWhole(speed2)) || (!integers && !isTenths(speed2)))
            continue;
        if (speed2 < speedFrom || speed2 > speedTo || isWhole(speed2 / speed1) || isWhole(speed1 / speed2))
            continue;
        accepted = true;
    }
    if (speed1 > speed2)
        exchangeTravelers();
    return accepted;
}

bool MDistanceRateTimeGenerator::drawOppositeNumbers(double speedFrom, double speedTo, double timeFrom,
                                                     double timeTo, bool sameTime)
{
    const bool integers = option(optNumberFormat) == 0;
    bool accepted = false;
    for (int attempt = 0; attempt < maxTries && !accepted; ++attempt) {
        speed1 = tenthsBetween(speedFrom, speedTo);
        speed2 = tenthsBetween(speedFrom, speedTo);
        time1 = tenthsBetween(timeFrom, timeTo);
        time2 = tenthsBetween(timeFrom, timeTo);
        if (sameTime)
            time2 = time1;
        if (integers) {
            roundSpeeds(speedFrom, speedTo, speed1, &speed2);
            time1 = roundToInt(time1);
            time2 = roundToInt(time2);
        }
        distance1 = speed1 * time1;
        distance2 = speed2 * time2;
        if (!(distance1 > 0) || !(distance2 > 0))
            continue;
        if (!integers && (!isTenths(distance1) || !isTenths(distance2)))
            continue;
        if (!sameTime && nearlyEqual(time1, time2, 4))
            continue;
        accepted = true;
    }
    if (speed1 > speed2)
        exchangeTravelers();
    return accepted;
}

MMathList MDistanceRateTimeGenerator::answerText(double value) const
{
    CString text;
    if (findSpeed)
        text.format("%g %s", value, speedUnit.constData());
    else if (nearlyEqual(value, 1.0, 4))
        text = "1 hour";
    else
        text.format("%g hours", value);
    return MMathList(MMathObject(wordProblemTypography(text)));
}
