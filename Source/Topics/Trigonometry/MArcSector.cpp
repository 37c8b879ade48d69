#include "Topics/Trigonometry/MArcSector.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MArcSectorOptions.h"

namespace {

using G = MArcSectorGenerator;

// The stored default of the units is radians although the form's first
// button is "Degrees"; kept as it is.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"units", 1, 0, 1},      {"provide", 0, 0, 1},
    {"answer form", 0, 0, 1},   {"complexity", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optProvide},
    {MControl::radioGroup, "IDC_NOROUND", G::optAnswerForm},
    {MControl::radioGroup, "IDC_ARC", G::optComplexity},
    {MControl::quantity, nullptr, -1},
};

// units, provide, answerForm, complexity
const int kPresets[3][4] = {{1, 0, 1, 0}, {1, 0, 0, 1}, {0, 0, 0, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

struct MFormTexts
{
    const char* title;
    const char* prompt;
    const char* directions;
};

const MFormTexts kTexts[2][2] = {
    {{"Finding Arc Length", "Find the arc length: ", "Find the length of each arc."},
     {"Finding Arc Length", "Find the arc length to the nearest tenth: ",
      "Find the length of each arc.  Round your answers to the nearest tenth."}},
    {{"Finding Sector Area", "Find the sector area: ", "Find the area of each sector."},
     {"Finding Sector Area", "Find the sector area to the nearest tenth: ",
      "Find the area of each sector.  Round your answers to the nearest tenth."}},
};

MPoint onCircle(double degrees, double r)
{
    return MPoint(r * std::cos(degreesToRadians(degrees)), r * std::sin(degreesToRadians(degrees)));
}

} // namespace

PLETHIC_TOPIC_RECORD(MArcSectorGenerator)

MArcSectorGenerator::MArcSectorGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MArcSectorOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MMathList MArcSectorGenerator::makeAnswer(int r, int a, bool arcFormula, bool linearUnit) const
{
    MExpression value = arcFormula ? MExpression("PI / 180") * MExpression(r * a)
                                   : MExpression("PI / 360") * MExpression(r * r * a);
    apply(value, MExpression::opSimplify);
    MMathList list;
    if (option(optAnswerForm) == 1) {
        double v = 0.0;
        evaluate(value, &v, 0, 0.0);
        list.append(MMathObject(formatText("%.1f", roundToScale(v, 10))));
    } else {
        list.append(MMathObject(value));
    }
    CString unit = unitText;
    if (!linearUnit)
        unit += "\xC2\xB2";
    list.append(MMathObject(CString(" ") + unit));
    return list;
}

MMathList MArcSectorGenerator::makeBody() const
{
    const bool degrees = option(optUnits) == 0;
    const bool sector = option(optComplexity) == 1;
    if (option(optProvide) == 1) {
        MMathList line;
        line.append(MMathObject(MEquation(MExpression("r"), MExpression(radius))));
        line.append(MMathObject(CString(" ") + unitText + ", "));
        line.append(MMathObject(MEquation(thetaExpression(), degrees ? MExpression(angle)
                                                                     : radiansExpressionFromDegrees(angle))));
        if (degrees)
            line.append(MMathObject("\xC2\xB0"));
        return line;
    }

    const double start = 90.0 * (randomInt(0, 3) - randomInt(0, 3));
    const double end = start + angle;
    MShape figure{CString()};
    const MPoint tip = onCircle(end, 800);
    auto* second = figure.addElement(new MSimpleLineSegment(MPoint(0, 0), tip));
    auto* first = figure.addElement(new MLineSegment(MPoint(0, 0), onCircle(start, 800), CString()));
    const MLabel radiusLabel(formatText("%i %s", radius, unitText.constData()), MPoint(0, 0), 0x44,
                             CString());
    first->addLabel(radiusLabel, angle > 300, 0.5, 0, 40, CString(), false);

    auto* rest = figure.addElement(new MSpiral(start, end - 360, 800, 800, CString()));
    rest->setColorRecursive(0x969696);

    auto* mark = figure.addElement(new MSpiral(start, end, 200, 200, CString()));
    mark->addEndArrow(1.0);
    MMathList measure = angleListFromInt(angle, true, degrees);
    measure.setFontSize(-160);
    const int pieces = mark->segmentCount();
    mark->addLabel((pieces + 1) / 2 - 1, 0.5, MLabel(measure, MPoint(0, 0), 0x44, CString()), 60, 60,
                   CString());

    auto* arc = figure.addElement(new MSpiral(start, end, 800, 800, CString()));
    arc->style().setWidth(sector ? 20 : 25);
    arc->applyStyleToChildren();
    if (sector) {
        second->style().setWidth(20);
        first->style().setWidth(20);
        first->applyStyleToChildren();
    }
    return MMathList(MMathObject(figure));
}

bool MArcSectorGenerator::randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    radius = randomInt(1, 10) + randomInt(1, 10);
    angle = 180;
    for (int tries = 0; tries < maxRedraws && angle == 180; ++tries) {
        if (chance(33))
            angle = 45 * randomInt(1, 7);
        else if (chance(50))
            angle = 30 * randomInt(2, 10);
        else
            angle = 15 * randomInt(2, 21);
    }
    if (angle == 180)
        return false;
    unitText = randomLengthUnit();
    body = makeBody();
    const bool arcLength = option(optComplexity) == 0;
    answer = makeAnswer(radius, angle, arcLength, arcLength);
    // The complexity is not part of the signature.
    const qint32 ints[6] = {radius, angle, option(optUnits), option(optProvide), option(optAnswerForm), 0};
    for (int i = 0; i < 6; ++i)
        signature[i] = ints[i];
    return true;
}

MMathList MArcSectorGenerator::wrongChoice() const
{
    int r = radius;
    int a = angle;
    if (chance(50)) {
        r = randomInt(2, 20);
        a = 15 * randomInt(1, 23);
    }
    if (chance(15))
        a *= 360;
    else if (chance(20))
        a = 360;
    return makeAnswer(r, a, chance(50), option(optComplexity) == 0);
}

MQuestion* MArcSectorGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!randomizeQuestion(body, answer, signature))
        return nullptr;
    const MFormTexts& texts = kTexts[option(optComplexity) == 1 ? 1 : 0][option(optAnswerForm) == 1 ? 1 : 0];
    directions = texts.directions;
    description = texts.title;
    auto question = startQuestion(kindCode, signature, texts.prompt);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
