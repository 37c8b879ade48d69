#include "Topics/Trigonometry/MInverseTrig.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MInverseTrigOptions.h"

namespace {

using G = MInverseTrigGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},  {"sides shown", G::ratioSides, 0, 1},
    {"sine", 1, 0, 1},           {"cosine", 1, 0, 1},
    {"tangent", 1, 0, 1},        {"simple orientation", 0, 0, 1},
    {"given triangle", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ALL", G::optSidesShown},
    {MControl::checkBox, "IDC_SINE", G::optUseSine},
    {MControl::checkBox, "IDC_COSINE", G::optUseCosine},
    {MControl::checkBox, "IDC_TANGENT", G::optUseTangent},
    {MControl::checkBox, "IDC_SIMPLE", G::optSimpleOrientation},
    {MControl::radioGroup, "IDC_ANGLE", G::optGivenTriangle},
};

// Options 1 to 6 of Easy, Medium and Hard.
const int kPresets[3][6] = {{0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

double sinDegrees(double x)
{
    return std::sin(degreesToRadians(x));
}

double cosDegrees(double x)
{
    return std::cos(degreesToRadians(x));
}

double tanDegrees(double x)
{
    return std::tan(degreesToRadians(x));
}

double atanDegrees(double x)
{
    return radiansToDegrees(std::atan(x));
}

double asinDegrees(double x)
{
    return radiansToDegrees(std::asin(x));
}

double acosDegrees(double x)
{
    return radiansToDegrees(std::acos(x));
}

CString formatted(const char* format, double value)
{
    CString text;
    text.format(format, value);
    return text;
}

CString degreeText(int degrees)
{
    CString text;
    text.format("%i\xc2\xb0", degrees);
    return text;
}

MLabel plainLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), 0x44, CString());
}

} // namespace

MAfterRules MInverseTrigOptions::applyDialogRules()
{
    if (value(G::optUseSine) == 0 && value(G::optUseCosine) == 0 && value(G::optUseTangent) == 0)
        setValue(G::optUseSine, 1);
    const bool triangle = value(G::optGivenTriangle) == 1;
    for (const char* name : {"IDC_ALL", "IDC_FEW", "IDC_SIMPLE"})
        setControlEnabled(name, triangle);
    const bool allThree = triangle && value(G::optSidesShown) == G::allSides;
    if (allThree)
        for (int f = G::optUseSine; f <= G::optUseTangent; ++f)
            setValue(f, 1);
    setControlEnabled("groupBox_Ratios_to_use", !allThree);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MInverseTrigGenerator)

MInverseTrigGenerator::MInverseTrigGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MInverseTrigOptions>(), kDirectionsNotSet, "Using Inverse Trig Functions",
                 m_nSpaceTrailing);
}

bool MInverseTrigGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optUseSine] != 0 || values[optUseCosine] != 0 || values[optUseTangent] != 0)
        return false;
    values[optUseSine] = 1;
    return true;
}

void MInverseTrigGenerator::ratioQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    angle = functionIndex == 2 ? randomInt(0, 89) : randomInt(0, 90);
    const double exact =
        functionIndex == 0 ? sinDegrees(angle) : (functionIndex == 1 ? cosDegrees(angle) : tanDegrees(angle));
    ratioValue = roundToScale(exact, 10000);
    static const char* const names[3] = {"sin", "cos", "tan"};
    const char letter = randomLetterUniform("ABCXYZUVW");
    CString given;
    given.format("%s %c = %.4f", names[functionIndex], letter, ratioValue);
    body = MMathList(MMathObject(given));
    answer = MMathList(MMathObject(degreeText(angle)));
    signature[0] = angle;
    signature[1] = functionIndex;
}

// The three sides of the triangle: a scaled triple when every side is shown,
// otherwise two whole sides of the ratio asked and the third as it comes.
bool MInverseTrigGenerator::drawSides()
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (option(optSidesShown) == allSides) {
            int a = 0, b = 0, c = 0;
            randomScaledPythagoreanTriple(a, b, c, 99);
            opposite = b;
            adjacent = a;
            hypotenuse = c;
            angle = roundToInt(atanDegrees(opposite / adjacent));
            if (angle < 14 || angle > 77)
                continue;
            if (chance(50))
                std::swap(opposite, adjacent);
            return true;
        }
        if (functionIndex != 2) {
            hypotenuse = randomInt(5, 60);
            angle = randomInt(14, 77);
            const double leg = roundToInt(sinDegrees(angle) * hypotenuse);
            if (hypotenuse > leg)
                angle = roundToInt(asinDegrees(leg / hypotenuse));
            if (!(leg < hypotenuse) || angle < 14 || angle > 77)
                continue;
            const double other = std::sqrt(hypotenuse * hypotenuse - leg * leg);
            opposite = functionIndex == 0 ? leg : other;
            adjacent = functionIndex == 0 ? other : leg;
            return true;
        }
        adjacent = randomInt(2, 50);
        angle = randomInt(14, 77);
        opposite = roundToInt(tanDegrees(angle) * adjacent);
        angle = roundToInt(atanDegrees(opposite / adjacent));
        if (angle < 14 || angle > 77)
            continue;
        hypotenuse = std::sqrt(opposite * opposite + adjacent * adjacent);
        return true;
    }
    return false;
}

bool MInverseTrigGenerator::triangleQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    if (!drawSides())
        return false;
    // Vertex 1 holds the unknown angle and vertex 2 the right angle; side 1
    // is the adjacent leg, side 2 the opposite one, side 3 the hypotenuse.
    auto figure = std::make_unique<MTriangle>(hypotenuse * 100, adjacent * 100, opposite * 100, 0, CString());
    figure->scaleToWidth(1800);
    figure->shrinkToFit(1000000, 1400, 1800);
    figure->addRightAngleMark(2, 1.0);
    figure->addAngleArc(1, 1, 1.0);
    figure->addAngleLabel(1, plainLabel("?"), 0, 40, 65, false);
    const auto label = [&figure](int side, double length) {
        figure->addSideLabel(side, plainLabel(formatted("%g", length)), 0.0, 40, false);
    };
    const bool all = option(optSidesShown) == allSides;
    if (all || functionIndex != 0)
        label(1, adjacent);
    if (all || functionIndex != 1)
        label(2, opposite);
    if (all || functionIndex != 2)
        label(3, hypotenuse);
    if (option(optSimpleOrientation) == 1) {
        figure->makeSideHorizontal(1);
        figure->flipHorizontally();
    } else {
        figure->makeSideHorizontal(randomInt(1, 3));
        if (chance(50))
            figure->flipHorizontally();
        if (chance(50))
            figure->flipVertically();
    }
    angle = roundToInt(asinDegrees(opposite / hypotenuse));
    answer = MMathList(MMathObject(degreeText(angle)));
    body = MMathList(MMathObject(std::unique_ptr<MShape>(figure.release())));
    signature[0] = roundToInt(adjacent * 100);
    signature[1] = roundToInt(opposite * 100);
    signature[2] = roundToInt(hypotenuse * 100);
    signature[3] = all ? 0 : functionIndex;
    return true;
}

double MInverseTrigGenerator::wrongRatioAngle() const
{
    const auto ownFunction = [this](double x) {
        return functionIndex == 0 ? sinDegrees(x) : (functionIndex == 1 ? cosDegrees(x) : tanDegrees(x));
    };
    if (chance(20) && (functionIndex == 2 || ratioValue < 1))
        return roundToScale(ownFunction(ratioValue), 100);
    if (chance(18) && ratioValue < 1) {
        if (chance(33))
            return roundToScale(sinDegrees(ratioValue), 100);
        return roundToScale(chance(50) ? cosDegrees(ratioValue) : tanDegrees(ratioValue), 100);
    }
    if (chance(10))
        return roundToScale(degreesToRadians(angle), 100);
    return randomNear(angle, 1, 0.8, 0, 90, false, 0, 4);
}

double MInverseTrigGenerator::wrongTriangleAngle() const
{
    if (chance(10))
        return randomNear(angle, 1, 0.8, 0, 90, false, 0, 4);
    const double shorter = std::min(opposite, adjacent);
    const double longer = std::max(opposite, adjacent);
    const double o = opposite, a = adjacent, h = hypotenuse;
    if (option(optSidesShown) == ratioSides) {
        switch (functionIndex) {
        case 0:
            return chance(33) ? atanDegrees(o / h) : (chance(50) ? atanDegrees(h / o) : acosDegrees(o / h));
        case 1:
            return chance(33) ? atanDegrees(a / h) : (chance(50) ? atanDegrees(h / a) : asinDegrees(a / h));
        default:
            return chance(33) ? atanDegrees(a / o)
                              : (chance(50) ? acosDegrees(shorter / longer) : asinDegrees(shorter / longer));
        }
    }
    switch (randomInt(1, 9)) {
    case 1:
        return atanDegrees(o / h);
    case 2:
        return atanDegrees(h / o);
    case 3:
        return acosDegrees(o / h);
    case 4:
        return atanDegrees(a / h);
    case 5:
        return atanDegrees(h / a);
    case 6:
        return asinDegrees(a / h);
    case 7:
        return atanDegrees(a / o);
    case 8:
        return acosDegrees(shorter / longer);
    default:
        return asinDegrees(shorter / longer);
    }
}

MMathList MInverseTrigGenerator::wrongChoiceList() const
{
    if (option(optGivenTriangle) == 0)
        return MMathList(MMathObject(formatted("%g\xc2\xb0", wrongRatioAngle())));
    return MMathList(MMathObject(formatted("%g\xc2\xb0", roundToInt(wrongTriangleAngle()))));
}

MQuestion* MInverseTrigGenerator::generateQuestion()
{
    functionIndex = randomEnabledOf3(option(optUseSine), option(optUseCosine), option(optUseTangent));
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    const bool triangle = option(optGivenTriangle) == 1;
    if (!triangle)
        ratioQuestion(body, answer, signature);
    else if (!triangleQuestion(body, answer, signature))
        return nullptr;
    auto question = startQuestion(kindCode, signature,
                                  triangle ? "Find the measure of the unknown angle to the nearest degree: "
                                           : "Find the angle measure to the nearest degree: ");
    directions = triangle ? "Find the measure of the indicated angle to the nearest degree."
                          : "Find each angle measure to the nearest degree.";
    description = triangle ? "Using Trig to Find Angles in Triangles" : "Using Inverse Trig Functions";
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoiceList(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
