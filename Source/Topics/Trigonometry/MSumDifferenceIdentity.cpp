#include "Topics/Trigonometry/MSumDifferenceIdentity.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MSumDifferenceIdentityOptions.h"

namespace {

using G = MSumDifferenceIdentityGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"units", 0, 0, 2},  {"identity", G::eitherIdentity, 0, 2},
    {"sine", 1, 0, 1},          {"cosine", 1, 0, 1}, {"tangent", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_SUM", G::optIdentity},
    {MControl::checkBox, "IDC_SINE2", G::optUseSine},
    {MControl::checkBox, "IDC_COSINE2", G::optUseCosine},
    {MControl::checkBox, "IDC_TANGENT2", G::optUseTangent},
};

// units, identity, sine, cosine, tangent of Easy, Medium and Hard.
const int kPresets[3][5] = {{0, 0, 1, 1, 0}, {2, 2, 1, 1, 1}, {1, 1, 0, 0, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optUnits)};

struct MIdentityTexts
{
    const char* prompt;
    const char* directions;
    const char* title;
};

const MIdentityTexts kTexts[3] = {
    {"Evaluate using the angle sum identity: ", "Use the angle sum identity to find the exact value of each.",
     "Angle Sum Identity ("},
    {"Evaluate using the angle difference identity: ",
     "Use the angle difference identity to find the exact value of each.", "Angle Difference Identity ("},
    {"Evaluate using the angle sum or difference identity: ",
     "Use the angle sum or difference identity to find the exact value of each.",
     "Angle Sum/Difference Identity ("},
};

} // namespace

MAfterRules MSumDifferenceIdentityOptions::applyDialogRules()
{
    if (value(G::optUseSine) == 0 && value(G::optUseCosine) == 0 && value(G::optUseTangent) == 0) {
        setValue(G::optUseSine, 1);
        updateData(false);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MSumDifferenceIdentityGenerator)

MSumDifferenceIdentityGenerator::MSumDifferenceIdentityGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MSumDifferenceIdentityOptions>(), "", "", m_nSpaceTrailing);
}

bool MSumDifferenceIdentityGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optUseSine] != 0 || values[optUseCosine] != 0 || values[optUseTangent] != 0)
        return false;
    values[optUseSine] = 1;
    return true;
}

void MSumDifferenceIdentityGenerator::pickAngles()
{
    do {
        firstAngle = roundToInt(randomSpecialAngle(true));
        secondAngle = roundToInt(randomSpecialAngle(true));
    } while (isSpecialReferenceAngle(angle()));
}

// In degrees the sign is the angle's own symbol, so that a negative angle
// reads cos(-15°) inside its brackets and a positive one sin 75°.
MMathList MSumDifferenceIdentityGenerator::questionBody() const
{
    const MExpression argument = unitCode == radiansCode
                                     ? degreesExpressionToRadians(MExpression(angle()))
                                     : MExpression(formatText("%iDEGREES", angle()).constData());
    MExpression function;
    makeTrig(function, functionIndex, argument);
    return MMathList(MMathObject{function});
}

MMathList MSumDifferenceIdentityGenerator::exactValueList(int first, int second, int function, int sign)
{
    MExpression value;
    exactTrigValue15(function, first + sign * second, &value);
    return MMathList(MMathObject(value));
}

void MSumDifferenceIdentityGenerator::setTexts(MExpQuestion& question)
{
    const int identity = option(optIdentity);
    if (identity < sumIdentity || identity > eitherIdentity)
        return;
    static const char* const names[3] = {"Sine", "Cosine", "Tangent"};
    CString list;
    for (int f = 0; f < 3; ++f) {
        if (option(optUseSine + f) == 0)
            continue;
        if (!list.isEmpty())
            list += ", ";
        list += names[f];
    }
    question.setPrompt(kTexts[identity].prompt);
    directions = kTexts[identity].directions;
    description = CString(kTexts[identity].title) + list + ")";
}

int MSumDifferenceIdentityGenerator::addFixedWrongChoices(MExpQuestion& question) const
{
    static const int sineCosineAngles[4] = {15, 75, 195, 255};
    static const int tangentAngles[4] = {15, 75, 105, 165};
    const bool tangent = functionIndex == 2;
    const int* angles = tangent ? tangentAngles : sineCosineAngles;
    int next = 1;
    const auto offer = [&](const MMathList& candidate) {
        if (next <= 4 && question.setChoiceList(next, candidate, false))
            ++next;
    };
    for (int k = 0; k < 4; ++k)
        if (angles[k] != angle())
            offer(exactValueList(angles[k], 0, functionIndex, 1));
    const int other = tangent ? randomInt(0, 1) : 2;
    offer(exactValueList(firstAngle, secondAngle, other, sign));
    return next;
}

void MSumDifferenceIdentityGenerator::changeParameters()
{
    bool changed = false;
    while (!changed) {
        if (chance(50)) {
            pickAngles();
            changed = true;
        }
        if (chance(50)) {
            functionIndex = randomInt(0, 2);
            changed = true;
        }
        if (chance(50)) {
            do
                sign = randomInt(-1, 1);
            while (sign == 0);
            changed = true;
        }
    }
}

MQuestion* MSumDifferenceIdentityGenerator::generateQuestion()
{
    functionIndex = randomEnabledOf3(option(optUseSine), option(optUseCosine), option(optUseTangent));
    const int identity = option(optIdentity);
    sign = identity == sumIdentity ? 1 : (identity == eitherIdentity && chance(50) ? 1 : -1);
    const int units = option(optUnits);
    unitCode = units == 0 ? degreesCode : (units == 2 && chance(50) ? degreesCode : radiansCode);
    pickAngles();
    const MMathList body = questionBody();
    const MMathList answer = exactValueList(firstAngle, secondAngle, functionIndex, sign);
    const qint32 signature[6] = {angle(), static_cast<qint32>(1000 * sign + unitCode), functionIndex, 0, 0,
                                 0};

    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    // The fixed candidates leave one place or none; the rest come from
    // changed parameters, within the frame's bound.
    int tries = 0;
    for (int i = addFixedWrongChoices(*question); i <= 4; ++i) {
        do {
            if (++tries > maxRedraws || stopRequested())
                return nullptr;
            changeParameters();
        } while (
            !question->setChoiceList(i, exactValueList(firstAngle, secondAngle, functionIndex, sign), false));
    }
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
