#include "Topics/Trigonometry/MDegreesAndRadians.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MDegreesAndRadiansOptions.h"

namespace {

using G = MDegreesAndRadiansGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"direction", 2, 0, 2},
    {"negative angles", 1, 0, 1},
    {"angles beyond one turn", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optDirection},
    {MControl::checkBox, "IDC_INCLUDENEG", G::optAllowNegative},
    {MControl::checkBox, "IDC_INCLUDEBIG", G::optAllowBeyondOneTurn},
    {MControl::quantity, nullptr, -1},
};

const int kPresets[3][3] = {{0, 0, 0}, {2, 1, 1}, {1, 1, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

MMathList degreeList(int degrees)
{
    return MMathList(MMathObject(integerDegreeText(degrees, true)));
}

MMathList radianList(int degrees)
{
    return MMathList(MMathObject(radiansExpressionFromDegrees(degrees)));
}

struct MDirectionTexts
{
    const char* directions;
    const char* title;
};

const MDirectionTexts kTexts[3] = {
    {"Convert each degree measure into radians.", "Converting Degrees to Radians"},
    {"Convert each radian measure into degrees.", "Converting Radians to Degrees"},
    {"Convert each degree measure into radians and each radian measure into degrees.",
     "Converting Between Degrees and Radians"},
};

} // namespace

PLETHIC_TOPIC_RECORD(MDegreesAndRadiansGenerator)

MDegreesAndRadiansGenerator::MDegreesAndRadiansGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDegreesAndRadiansOptions>(), kDirectionsNotSet,
                 "Converting Degrees and Radians", m_nSpaceTrailing);
}

int MDegreesAndRadiansGenerator::pickDegrees() const
{
    int b = 0;
    if (chance(35)) {
        const int k = randomInt(1, 3);
        b = k == 1 ? 30 : (k == 2 ? 45 : 60);
    } else {
        switch (randomInt(1, 4)) {
        case 1:
            b = 5 * randomInt(0, 18);
            break;
        case 2:
            b = 10 * randomInt(1, 9);
            break;
        case 3:
            b = 15 * randomInt(1, 5);
            break;
        default:
            b = 20 * randomInt(1, 4);
            break;
        }
    }
    int a = b;
    switch (randomInt(1, 4)) {
    case 2:
        a = 180 - b;
        break;
    case 3:
        a = b + 180;
        break;
    case 4:
        a = 360 - b;
        break;
    default:
        break;
    }
    if (option(optAllowBeyondOneTurn) == 1 && chance(30))
        a += chance(75) ? 360 : 720;
    if (option(optAllowNegative) == 1 && chance(40))
        a = -a;
    return a;
}

void MDegreesAndRadiansGenerator::buildConversion(MMathList& question, MMathList& answer, qint32 signature[6])
{
    degrees = pickDegrees();
    radiansExpression = radiansExpressionFromDegrees(degrees);
    const int direction = option(optDirection);
    givenInRadians = direction == 0 ? 0 : (direction == 1 ? 1 : (chance(50) ? 0 : 1));
    signature[0] = givenInRadians;
    signature[1] = degrees;
    const MMathList degreeForm = degreeList(degrees);
    const MMathList radianForm{MMathObject(radiansExpression)};
    question = givenInRadians ? radianForm : degreeForm;
    answer = givenInRadians ? degreeForm : radianForm;
}

MQuestion* MDegreesAndRadiansGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildConversion(body, answer, signature);

    const int direction = option(optDirection);
    const MDirectionTexts& texts = kTexts[direction >= 0 && direction <= 2 ? direction : 2];
    directions = texts.directions;
    description = texts.title;
    auto question =
        startQuestion(kindCode, signature, givenInRadians ? "Convert to degrees: " : "Convert to radians: ");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    const auto wrong = [this] {
        int w = 2 * degrees;
        if (!chance(20)) {
            w = static_cast<int>(randomNear(degrees, 5, 0.2, -980, 980, 0, -980, 4));
            if (chance(10))
                w *= 2;
        }
        return givenInRadians ? degreeList(w) : radianList(w);
    };
    if (!fillWrongChoices(*question, *this, maxRedraws, wrong))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
