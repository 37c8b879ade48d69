#include "Topics/Trigonometry/MCoterminalAngles.h"

#include <cmath>

#include <QRadioButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MCoterminalAnglesOptions.h"

namespace {

using G = MCoterminalAnglesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"units", 0, 0, 1},
    {"question kind", 2, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_STATE", G::optQuestionKind},
    {MControl::quantity, nullptr, -1},
};

// The options of the preset columns.
const int kPresetOptions[2] = {G::optUnits, G::optQuestionKind};
const int kPresets[3][2] = {{0, 0}, {0, 1}, {1, 2}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const MTopicTexts kTwoAngles = {"Are these angles coterminal? ", "State if the given angles are coterminal.",
                                "Are Two Angles Coterminal"};
const MTopicTexts kOneAngleDegrees = {"Find a coterminal angle between 0\xC2\xB0 to 360\xC2\xB0: ",
                                      "Find a coterminal angle between 0\xC2\xB0 and 360\xC2\xB0.",
                                      "Finding One Coterminal Angle"};
const MTopicTexts kOneAngleRadians = {"Find a coterminal angle between 0 and [2PI]: ",
                                      "Find a coterminal angle between 0 and [2PI] for each given angle.",
                                      "Finding One Coterminal Angle"};
const MTopicTexts kPositiveNegative = {
    "Find a positive and a negative angle coterminal to: ",
    "Find a positive and a negative coterminal angle for each given angle.",
    "Finding a Positive and Negative Coterminal Angle"};

int normalizedWhole(int degrees)
{
    return static_cast<int>(normalizeAngle(degrees));
}

// An angle coterminal to p by a random whole number of turns (one or two).
int shiftedByTurns(int p)
{
    const int k = randomInt(1, 6);
    if (k <= 2)
        return p + 360;
    if (k == 3)
        return p + 720;
    if (k == 4)
        return p - 720;
    return p - 360;
}

} // namespace

MAfterRules MCoterminalAnglesOptions::applyDialogRules()
{
    // These two texts are set as they stand, untranslated.
    ui->IDC_ONEANGLE->setText(
        value(G::optUnits) == 0
            ? QString::fromUtf8("Find a coterminal angle between 0\xC2\xB0 and 360\xC2\xB0")
            : QString::fromUtf8("Find a coterminal angle between 0 and 2\xC2\xB7pi"));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MCoterminalAnglesGenerator)

MCoterminalAnglesGenerator::MCoterminalAnglesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MCoterminalAnglesOptions>(), kDirectionsNotSet, "Coterminal Angles",
                 m_nSpaceTrailing);
}

MMathList MCoterminalAnglesGenerator::written(int degrees) const
{
    MMathList list;
    if (inDegrees()) {
        list.append(MMathObject(MExpression(degrees)));
        list.append(MMathObject("\xC2\xB0"));
    } else {
        list.append(MMathObject(radiansExpressionFromDegrees(degrees)));
    }
    return list;
}

MMathList MCoterminalAnglesGenerator::pair(int positive, int negative) const
{
    MMathList list = written(positive);
    list.append(MMathObject(" and "));
    const MMathList second = written(negative);
    for (int i = 0; i < second.count(); ++i)
        list.append(*second.itemAt(i));
    return list;
}

// The angle itself is no answer, nor is 0, which is not positive: a whole
// turn of 360 or -360 gets the next turn up.
int MCoterminalAnglesGenerator::positiveCoterminal(int a)
{
    int p = normalizedWhole(a);
    while (p <= 0 || p == a)
        p += 360;
    return p;
}

int MCoterminalAnglesGenerator::negativeCoterminal(int a)
{
    const int n = normalizedWhole(a) - 360;
    return n == a ? n - 360 : n;
}

bool MCoterminalAnglesGenerator::areCoterminal(int a, int b)
{
    return normalizedWhole(a) == normalizedWhole(b);
}

int MCoterminalAnglesGenerator::drawAngleBase(int from) const
{
    if (chance(40))
        return 15 * randomInt(from, 23);
    if (chance(60))
        return 5 * randomInt(from, 71);
    if (inDegrees() && !chance(90))
        return randomInt(from, 359);
    return 2 * randomInt(from, 179);
}

void MCoterminalAnglesGenerator::drawAngles()
{
    const int kind = option(optQuestionKind);
    if (kind == kindPositiveNegative) {
        angle = drawAngleBase(0);
        if (chance(25))
            angle += 360;
        if (chance(40))
            angle = -angle;
        firstAnswer = positiveCoterminal(angle);
        secondAnswer = negativeCoterminal(angle);
    } else if (kind == kindOneAngle) {
        firstAnswer = drawAngleBase(1);
        angle = shiftedByTurns(firstAnswer);
    } else {
        angle = 5 * randomInt(0, 72);
        if (chance(50)) {
            secondAngle = shiftedByTurns(angle);
        } else {
            const int k = randomInt(1, 3);
            if (k == 1)
                secondAngle = angle + 100 * randomInt(-3, 3, true);
            else if (k == 2)
                secondAngle = angle + 540 * randomInt(-1, 1, true);
            else
                secondAngle = -360 - angle;
        }
    }
    const bool degrees = inDegrees();
    auto write = [degrees](int value) {
        return degrees ? MExpression(value) : radiansExpressionFromDegrees(value);
    };
    angleExpression = write(angle);
    secondAngleExpression = write(secondAngle);
    firstAnswerExpression = write(firstAnswer);
    secondAnswerExpression = write(secondAnswer);
}

void MCoterminalAnglesGenerator::buildQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    angle = secondAngle = firstAnswer = secondAnswer = 0;
    drawAngles();
    const int kind = option(optQuestionKind);
    signature[0] = kind;
    signature[1] = angle;
    signature[2] = secondAngle;
    body = written(angle);
    if (kind == kindTwoAngles) {
        body.append(MMathObject(",  "));
        const MMathList second = written(secondAngle);
        for (int i = 0; i < second.count(); ++i)
            body.append(*second.itemAt(i));
        answer = MMathList(MMathObject(areCoterminal(angle, secondAngle) ? "Yes" : "No"));
    } else if (kind == kindOneAngle) {
        answer = written(firstAnswer);
    } else {
        answer = pair(firstAnswer, secondAnswer);
    }
}

MMathList MCoterminalAnglesGenerator::wrongAnswer() const
{
    if (option(optQuestionKind) == kindOneAngle) {
        const int step = chance(40) ? 90 * randomInt(1, 3) : 10 * randomInt(1, 35);
        return written((firstAnswer + step) % 360);
    }
    int p = 0;
    int n = 0;
    for (int tries = 0; tries < maxRedraws && (p == 0 || n == 0); ++tries) {
        p = (firstAnswer + 90 * randomInt(0, 3)) % 360;
        n = (secondAnswer - 90 * randomInt(0, 3)) % 360;
        if (firstAnswer > 360)
            p += 360;
        if (secondAnswer < -360)
            n -= 360;
    }
    return pair(p, n);
}

MQuestion* MCoterminalAnglesGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildQuestion(body, answer, signature);
    const int kind = option(optQuestionKind);
    const MTopicTexts& texts =
        kind == kindTwoAngles ? kTwoAngles
                              : (kind == kindOneAngle ? (inDegrees() ? kOneAngleDegrees : kOneAngleRadians)
                                                      : kPositiveNegative);
    auto question = startQuestion(kindCode, signature, texts);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    if (kind == kindTwoAngles) {
        offerTextChoices(*question, {"Yes", "No"});
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    } else if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongAnswer(); })) {
        return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
