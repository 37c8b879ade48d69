#include "Topics/Trigonometry/MDegreesMinutesSeconds.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MDegreesMinutesSecondsOptions.h"

namespace {

using G = MDegreesMinutesSecondsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"conversion", G::decimalToDms, G::decimalToDms, G::eitherWay},
    {"angles below one degree", 0, 0, 1, 1, 0, MFieldKind::byte},
    {"negative angles", 0, 0, 1, 1, 0, MFieldKind::byte},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DECIMAL", G::optConversion},
    {MControl::checkBox, "IDC_INCLUDENEG", G::optAllowNegative},
    {MControl::checkBox, "IDC_LESSONE", G::optBelowOneDegree},
};

// The options of the preset columns.
const int kPresetOptions[3] = {G::optConversion, G::optAllowNegative, G::optBelowOneDegree};
// conversion, allowNegative, belowOneDegree of Easy, Medium and Hard.
const int kPresets[3][3] = {{G::decimalToDms, 0, 0}, {G::eitherWay, 1, 0}, {G::dmsToDecimal, 1, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

struct MConversionTexts
{
    const char* directions;
    const char* title;
};

const MConversionTexts kTexts[3] = {
    {"Convert each decimal degree measure into degrees-minutes-seconds.",
     "Degrees to Degrees-Minutes-Seconds"},
    {"Convert each degrees-minutes-seconds into decimal degrees.", "Degrees-Minutes-Seconds to Degrees"},
    {"Convert each decimal degree measure into degrees-minutes-seconds and each degrees-minutes-seconds into "
     "decimal degrees.",
     "Converting Degrees and Degrees-Minutes-Seconds"},
};

// A fraction of a degree in steps of 9 seconds, never 0: 0.0025° to 0.9975°.
double ninthSecondsFraction()
{
    return 9.0 * randomInt(1, 399) / 3600.0;
}

} // namespace

PLETHIC_TOPIC_RECORD(MDegreesMinutesSecondsGenerator)

MDegreesMinutesSecondsGenerator::MDegreesMinutesSecondsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDegreesMinutesSecondsOptions>(), "", "", m_nSpaceTrailing);
}

MMathList MDegreesMinutesSecondsGenerator::decimalList(double angle)
{
    return angleValueList(angle, true, 12);
}

MMathList MDegreesMinutesSecondsGenerator::dmsList(double angle)
{
    const double whole = std::trunc(angle);
    const int seconds = std::abs(roundToInt((angle - whole) * 3600.0));
    MMathList list;
    if (angle > -1 && angle < 0)
        list.append(MMathObject("\xe2\x80\x93"));
    list.appendCopies(angleValueListInt(static_cast<int>(whole), true));
    list.append(MMathObject(" "));
    list.append(MMathObject(MExpression(seconds / 60)));
    list.append(MMathObject("' "));
    list.append(MMathObject(MExpression(seconds % 60)));
    list.append(MMathObject("\""));
    return list;
}

void MDegreesMinutesSecondsGenerator::makeAngleQuestion(MMathList& body, MMathList& answer,
                                                        qint32 signature[6])
{
    const int whole = option(optBelowOneDegree) == 1 && chance(15) ? 0 : randomInt(1, 359);
    angle = whole + ninthSecondsFraction();
    if (option(optAllowNegative) == 1 && chance(40))
        angle = -angle;
    const int conversion = option(optConversion);
    if (conversion == decimalToDms)
        toDecimal = 0;
    else if (conversion == eitherWay)
        toDecimal = chance(50) ? 0 : 1;
    else
        toDecimal = 1;
    body = toDecimal ? dmsList(angle) : decimalList(angle);
    answer = toDecimal ? decimalList(angle) : dmsList(angle);
    signature[0] = toDecimal;
    signature[1] = static_cast<qint32>(std::trunc(angle * 10000.0));
}

MQuestion* MDegreesMinutesSecondsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    makeAngleQuestion(body, answer, signature);

    const int conversion = option(optConversion);
    if (conversion >= decimalToDms && conversion <= eitherWay) {
        directions = kTexts[conversion].directions;
        description = kTexts[conversion].title;
    }
    auto question =
        startQuestion(kindCode, signature,
                      toDecimal ? "Convert to decimal degrees: " : "Convert to degrees-minutes-seconds: ");
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    // Wrong choices keep the whole degrees (and the sign) and change the
    // fraction.
    const auto wrong = [this] {
        const double whole = std::trunc(angle);
        const double value = angle >= 0 ? whole + ninthSecondsFraction() : whole - ninthSecondsFraction();
        return toDecimal ? decimalList(value) : dmsList(value);
    };
    if (!fillWrongChoices(*question, *this, maxRedraws, wrong))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
