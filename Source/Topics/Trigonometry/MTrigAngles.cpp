#include "Topics/Trigonometry/MTrigAngles.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QGroupBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MShape.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MTrigAnglesOptions.h"

namespace {

using G = MTrigAnglesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"units", 0, 0, 2},           {"given", 0, 0, 1},
    {"question kind", 1, 0, 3}, {"beyond one turn", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optGiven},
    {MControl::radioGroup, "IDC_QUADRANT", G::optQuestionKind},
    {MControl::checkBox, "IDC_BIG", G::optBeyondOneTurn},
    {MControl::quantity, nullptr, -1},
};

// units, given, questionKind, beyondOneTurn
const int kPresets[3][4] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {1, 1, 3, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const MTopicTexts kTexts[4] = {
    {"In which quadrant does this angle lie? ",
     "State the quadrant in which the terminal side of each angle lies.", "Angles & Quadrants"},
    {"Find the measure: ", "Find the measure of each angle.", "Finding Angle Measures"},
    {"Sketch: ", "Draw an angle with the given measure in standard position.", "Drawing Angles"},
    {"State the reference angle: ", "Find the reference angle.", "Finding Reference Angles"},
};

const char* const kNumerals[4] = {"I", "II", "III", "IV"};

bool isQuadrantal(double a)
{
    const double q = a / 90.0;
    return nearlyEqual(q, std::round(q), 400);
}

int kindIndex(int kind)
{
    return kind >= 0 && kind <= 3 ? kind : G::kindMeasure;
}

void recolourSide(MShape& figure, const char* name)
{
    if (auto* side = dynamic_cast<MShape*>(figure.findByName(name)))
        side->setColorRecursive(0x0505F0, MShape::noColour, true);
}

} // namespace

double otherQuadrantDistractor(double a)
{
    const double turns = std::trunc(std::fabs(a) / 360.0);
    const double r = referenceAngle(a);
    double v = a;
    for (int tries = 0; tries < 100 && nearlyEqual(v, a, 4); ++tries) {
        v = 90 * randomInt(0, 3) + r + 360 * turns;
        if (a < 0)
            v = -v;
    }
    return v;
}

MAfterRules MTrigAnglesOptions::applyDialogRules()
{
    const int kind = value(G::optQuestionKind);
    const bool free = kind == G::kindReference;
    if (!free) {
        const bool diagram = kind == G::kindMeasure;
        setValue(G::optGiven, diagram ? 0 : 1);
        ui->IDC_DIAGRAM->setChecked(diagram);
        ui->IDC_MEASUREMENT->setChecked(!diagram);
    }
    ui->IDC_DIAGRAM->setEnabled(free);
    ui->IDC_MEASUREMENT->setEnabled(free);
    ui->groupBox_Given->setEnabled(free);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MTrigAnglesGenerator)

MTrigAnglesGenerator::MTrigAnglesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MTrigAnglesOptions>(), kDirectionsNotSet, "Angles in Trigonometry",
                 m_nSpaceTrailing);
}

MTrigAnglesGenerator::~MTrigAnglesGenerator() = default;

void MTrigAnglesGenerator::addMeasureHintArc(MShape& figure) const
{
    addMeasureHintArcTo(figure, angle, inRadians != 0);
}

bool MTrigAnglesGenerator::drawCandidate(bool allowQuadrantal, bool coin, double& a) const
{
    const int kind = option(optQuestionKind);
    const int given = option(optGiven);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        a = randomInt(minAngle, maxAngle);
        if (inRadians) {
            const double step = chance(20) ? 45 : (chance(30) ? 30 : (chance(40) ? 15 : 10));
            a = roundToMultiple(a, step);
        } else if (kind == kindQuadrant) {
            if (chance(30))
                a = roundToMultiple(a, 10);
            else if (chance(50))
                a = roundToMultiple(a, 5);
        } else {
            a = roundToMultiple(a, chance(40) ? 10 : 5);
        }
        if (isQuadrantal(a) && !allowQuadrantal)
            continue;
        if (given == 0 && std::fabs(a) < 20)
            continue;
        if (inRadians && kind == kindReference && given == 0 && !coin) {
            const int ref = roundToInt(referenceAngle(a));
            if (ref == 10 || ref == 15 || ref == 20 || ref == 30 || ref == 45 || ref == 60)
                continue;
        }
        return true;
    }
    return false;
}

bool MTrigAnglesGenerator::pickAngle()
{
    const int kind = option(optQuestionKind);
    const bool allowQuadrantal = (kind == kindMeasure || kind == kindSketch) && chance(20);
    const bool coin = chance(50);
    const bool beyond = option(optBeyondOneTurn) == 1;
    maxAngle = beyond ? (kind == kindMeasure ? 1080 : 720) : 360;
    minAngle = -maxAngle;
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        double a = 0.0;
        if (!drawCandidate(allowQuadrantal, coin, a))
            return false;
        if (nearlyEqual(a, 0.0, 4))
            continue;
        if (kind == kindReference && a >= -90 && a <= 90)
            continue;
        angle = a;
        angleExpression = inRadians ? radiansExpressionFromDegrees(a) : MExpression(roundToInt(a));
        return true;
    }
    return false;
}

MMathList MTrigAnglesGenerator::buildQuestionBody()
{
    const int kind = option(optQuestionKind);
    const bool figure = kind == kindMeasure || (kind == kindReference && option(optGiven) == 0);
    if (!figure) {
        if (kind == kindSketch) {
            workGraph = makeStandardPositionAngle(0, 10, 1, 0, 0, 1);
            workGraph->deleteByName("Initial Side Group");
            workGraph->deleteByName("Terminal Side Group");
            answerSketch = makeStandardPositionAngle(0, angle, 0, 1, 0, 1);
            recolourSide(*answerSketch, "Initial Side Group");
            recolourSide(*answerSketch, "Terminal Side Group");
        }
        return angleExpressionList(angleExpression, inRadians == 0);
    }
    auto drawing =
        makeStandardPositionAngle(0, angle, 1, 1, kind == kindReference ? 1 : 0, inRadians ? 0 : 1);
    if (kind == kindMeasure)
        addMeasureHintArc(*drawing);
    return MMathList(MMathObject(std::move(drawing)));
}

MMathList MTrigAnglesGenerator::answerForAngle(double b) const
{
    switch (option(optQuestionKind)) {
    case kindQuadrant:
        return MMathList(MMathObject(kNumerals[quadrantOfAngle(b) - 1]));
    case kindSketch: {
        auto sketch = makeStandardPositionAngle(0, b, 1, 1, 0, 1);
        sketch->scale(0.48);
        return MMathList(MMathObject(std::move(sketch)));
    }
    case kindReference: {
        const double r = referenceAngle(b);
        return inRadians ? angleExpressionList(radiansExpressionFromDegrees(r), false)
                         : angleValueList(r, true, 12);
    }
    default:
        return angleExpressionList(inRadians ? radiansExpressionFromDegrees(b) : MExpression(roundToInt(b)),
                                   inRadians == 0);
    }
}

MMathList MTrigAnglesGenerator::wrongAnswer() const
{
    const int kind = option(optQuestionKind);
    for (int tries = 0; tries < maxRedraws; ++tries) {
        double w = 0.0;
        if (kind == kindMeasure) {
            bool inside = false;
            for (int draws = 0; draws < maxRedraws && !inside; ++draws) {
                if (chance(33))
                    w = otherQuadrantDistractor(angle);
                else if (chance(50))
                    w = angle + 5 * randomInt(-4, 4, true);
                else if (chance(33))
                    w = angle + 90 * randomInt(-4, 4, true);
                else if (chance(50))
                    w = 360 - angle;
                else if (chance(80))
                    w = angle + 5 * randomInt(-36, 36, true);
                else
                    w = -angle;
                inside = w >= minAngle && w <= maxAngle;
            }
            if (!inside)
                return MMathList();
        } else if (kind == kindSketch) {
            if (chance(50))
                w = otherQuadrantDistractor(angle);
            else if (chance(50))
                w = -otherQuadrantDistractor(angle);
            else
                w = -angle;
        } else {
            w = chance(80) ? 5 * randomInt(1, 17) : 90 - referenceAngle(angle);
        }
        if (w != 0.0)
            return answerForAngle(w);
    }
    return MMathList();
}

MQuestion* MTrigAnglesGenerator::generateQuestion()
{
    workGraph.reset();
    answerSketch.reset();
    const int units = option(optUnits);
    inRadians = units == 0 ? 0 : (units == 2 ? (chance(50) ? 0 : 1) : 1);
    if (!pickAngle())
        return nullptr;
    const MMathList body = buildQuestionBody();
    const MMathList answer = answerForAngle(angle);

    const int kind = kindIndex(option(optQuestionKind));
    const qint32 signature[6] = {inRadians, roundToInt(10 * angle), 0, 0, 0, 0};
    const MTopicTexts& texts = kTexts[kind];
    auto question = startQuestion(kindCode, signature, texts);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (kind == kindSketch) {
        question->setWorkShape(workGraph.release());
        question->setAnswerShape(answerSketch.release());
    }
    if (kind == kindQuadrant) {
        offerTextChoices(*question, {"I", "II", "III", "IV"});
        question->setNumChoices(4);
        question->setNumChoicesShown(std::min(preferenceNumChoices(), 4));
    } else if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongAnswer(); })) {
        return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
