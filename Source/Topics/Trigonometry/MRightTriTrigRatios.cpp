#include "Topics/Trigonometry/MRightTriTrigRatios.h"

#include <cmath>

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MTriangle.h"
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
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MRightTriTrigRatiosOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MRightTriTrigRatiosGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"sine", 1, 0, 1},       {"cosine", 1, 0, 1},    {"tangent", 1, 0, 1},
    {"cosecant", 1, 0, 1},      {"secant", 1, 0, 1},     {"cotangent", 1, 0, 1}, {"units", 0, 0, 2},
    {"given sides", 0, 0, 1},   {"complexity", 1, 0, 3},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_SINE", G::optUseSine},
    {MControl::checkBox, "IDC_COSINE", G::optUseCosine},
    {MControl::checkBox, "IDC_TANGENT", G::optUseTangent},
    {MControl::checkBox, "IDC_COSECANT", G::optUseCosecant},
    {MControl::checkBox, "IDC_SECANT", G::optUseSecant},
    {MControl::checkBox, "IDC_COTANGENT", G::optUseCotangent},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_TWO", G::optGivenSides},
    {MControl::radioGroup, "IDC_MEASURE", G::optComplexity},
    {MControl::quantity, nullptr, -1},
};

// The options of the preset columns.
const int kPresetOptions[8] = {G::optUseSine,   G::optUseCosine,    G::optUseTangent, G::optUseCosecant,
                               G::optUseSecant, G::optUseCotangent, G::optGivenSides, G::optComplexity};
// The six ratio flags, then the given sides and the complexity; the units are
// left as they are.
const int kPresets[3][8] = {
    {1, 1, 1, 0, 0, 0, 1, 1},
    {1, 1, 1, 1, 1, 1, 0, 1},
    {1, 1, 1, 1, 1, 1, 0, 3},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const MTopicTexts kTexts[4] = {
    {"Evaluate. Round to four decimals places: ",
     "Find the value of each.  Round your answers to the nearest ten-thousandth.",
     "Right Triangle Trig - Finding Ratios Given Angle Measures"},
    {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Diagrams"},
    {"Find the ratio indicated.  In triangle ABC, angle C is a right angle: ",
     "In each triangle ABC, angle C is a right angle.  Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Triangle Measurements"},
    {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
     "Right Triangle Trig - Finding Ratios Given Other Ratios"},
};

const char* const kRatioBoxes[6] = {"IDC_SINE",     "IDC_COSINE", "IDC_TANGENT",
                                    "IDC_COSECANT", "IDC_SECANT", "IDC_COTANGENT"};

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

MExpression squareRoot(const MExpression& radicand)
{
    MExpression root;
    return makeRoot(root, MExpression(2), radicand);
}

MMathObject roundedValue(double v)
{
    return MMathObject(formatText("%.4f", roundToScale(v, 10000) + 0.0));
}

MMathList sideEquation(const char* letter, const MExpression& side)
{
    return MMathList(MMathObject(MEquation(MExpression(letter), side)));
}

MMathObject figureLabelItem(const MExpression& e)
{
    MMathObject item(e);
    item.setFontSize(-160);
    return item;
}

} // namespace

void MRightTriTrigRatiosOptions::applyOptionRules()
{
    const int complexity = value(G::optComplexity);
    const bool units = complexity == G::givenMeasure;
    for (const char* name : {"groupBox_Units", "IDC_DEGREES", "IDC_RADIANS", "IDC_EITHER"})
        setControlEnabled(name, units);
    const bool given = complexity == G::givenDiagram || complexity == G::givenMeasurements;
    for (const char* name : {"groupBox_Given", "IDC_TWO", "IDC_THREE"})
        setControlEnabled(name, given);
    const std::vector<qint32> before = values;
    if (!G::applyRatioRule(values))
        return;
    for (int i = 0; i < 6; ++i) {
        const size_t option = static_cast<size_t>(G::optUseSine + i);
        if (values[option] != before[option])
            findChild<QAbstractButton*>(kRatioBoxes[i])->setChecked(values[option] != 0);
    }
}

MAfterRules MRightTriTrigRatiosOptions::applyDialogRules()
{
    applyOptionRules();
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MRightTriTrigRatiosGenerator)

MRightTriTrigRatiosGenerator::MRightTriTrigRatiosGenerator()
    : MClassicGenerator(kTable), angle(0), answerRatio(0), a(0), b(0), c(0)
{
    attachDialog(newTopicDialog<MRightTriTrigRatiosOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

bool MRightTriTrigRatiosGenerator::applyRatioRule(std::vector<qint32>& values)
{
    int count = 0;
    for (int f = optUseSine; f <= optUseCotangent; ++f)
        count += values[static_cast<size_t>(f)] != 0 ? 1 : 0;
    bool changed = false;
    if (count == 0) {
        values[optUseSine] = 1;
        count = 1;
        changed = true;
    }
    if (count >= 2 || values[optComplexity] != givenRatio)
        return changed;
    values[values[optUseSine] == 0 ? optUseSine : optUseCosine] = 1;
    return true;
}

bool MRightTriTrigRatiosGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applyRatioRule(values);
}

std::vector<int> MRightTriTrigRatiosGenerator::enabledRatios() const
{
    std::vector<qint32> values = currentOptions();
    applyRatioRule(values);
    std::vector<int> ratios;
    for (int f = 0; f < 6; ++f)
        if (values[static_cast<size_t>(optUseSine + f)] != 0)
            ratios.push_back(f);
    return ratios;
}

bool MRightTriTrigRatiosGenerator::randomizeTriangle()
{
    const bool radical = chance(40);
    const bool legsFirst = chance(50);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        int p = randomInt(2, 25);
        double q = 0.0;
        if (legsFirst) {
            const int leg = randomInt(2, 25);
            q = leg;
            a = MExpression(p);
            b = MExpression(leg);
            c = squareRoot(MExpression(p * p + leg * leg));
        } else {
            int h = randomInt(2, 25);
            q = std::sqrt(static_cast<double>(h * h - p * p));
            for (int draws = 0; draws < maxRedraws && (h <= p || q < 2); ++draws) {
                p = randomInt(2, 25);
                h = randomInt(2, 25);
                q = h > p ? std::sqrt(static_cast<double>(h * h - p * p)) : 0.0;
            }
            if (h <= p || q < 2)
                return false;
            a = MExpression(p);
            c = MExpression(h);
            b = squareRoot(MExpression(h * h - p * p));
            if (chance(50))
                std::swap(a, b);
        }
        bool anyRoot = false;
        bool tooLarge = false;
        for (MExpression* side : {&a, &b, &c}) {
            apply(*side, MExpression::opSimplify);
            anyRoot = anyRoot || containsRoot(*side);
            tooLarge = tooLarge || largestNumberExceeds(*side, 25);
        }
        const double acute = radiansToDegrees(std::atan(p / q));
        const bool badDiagram = option(optComplexity) == givenDiagram && (acute < 15 || acute > 75);
        if (!badDiagram && !tooLarge && radical == anyRoot)
            return true;
    }
    return false;
}

std::unique_ptr<MTriangle> MRightTriTrigRatiosGenerator::makeTriangleFigure() const
{
    auto triangle = std::make_unique<MTriangle>(valueOf(b), valueOf(c), valueOf(a), 0, CString());
    triangle->scaleToWidth(1800);
    triangle->shrinkToFit(1000000, 1400, 1800);
    triangle->addRightAngleMark(3, 1.0, 255);
    triangle->addAngleLabel(MLabel(figureLabelItem(thetaExpression()), MPoint(0, 0), 0x44, CString()), 1, 0.0,
                            60, false);
    const struct
    {
        int side;
        const MExpression& length;
        int hiddenCode;
    } sides[3] = {{1, c, 3}, {2, a, 2}, {3, b, 1}};
    for (const auto& s : sides)
        if (hiddenSide != s.hiddenCode)
            triangle->addSideLabel(s.side, MLabel(figureLabelItem(s.length), MPoint(0, 0), 0x44, CString()),
                                   0.0, 40, false);
    triangle->makeSideHorizontal(randomInt(1, 3));
    if (chance(50))
        triangle->flipVertically();
    if (chance(50))
        triangle->flipHorizontally();
    return triangle;
}

MMathList MRightTriTrigRatiosGenerator::makeBody() const
{
    MMathList body;
    const CString name = trigFunctionName(askedRatio);
    switch (option(optComplexity)) {
    case givenMeasure: {
        body.append(MMathObject(name + " "));
        const MMathList measure = angleExpressionList(angle, inRadians == 0);
        for (int i = 0; i < measure.count(); ++i)
            body.append(*measure.itemAt(i));
        break;
    }
    case givenDiagram:
        body.append(MMathObject(name + " "));
        body.append(MMathObject(thetaExpression()));
        body.append(MMathObject(std::unique_ptr<MShape>(makeTriangleFigure().release())));
        break;
    case givenMeasurements: {
        body.append(MMathObject("Find "));
        body.append(MMathObject(name + " "));
        body.append(MMathObject(MExpression("A")));
        body.append(MMathObject(" if "));
        const MMathList ea = sideEquation("a", a);
        const MMathList eb = sideEquation("b", b);
        const MMathList ec = sideEquation("c", c);
        MMathList sides;
        if (hiddenSide == 0)
            sides = randomOrderOfThree(ea, eb, ec, 0, true);
        else if (hiddenSide == 1)
            sides = randomOrderOfTwo(ea, ec, 0, true);
        else if (hiddenSide == 2)
            sides = randomOrderOfTwo(eb, ec, 0, true);
        else
            sides = randomOrderOfTwo(ea, eb, 0, true);
        for (int i = 0; i < sides.count(); ++i)
            body.append(*sides.itemAt(i));
        break;
    }
    case givenRatio:
        body.append(MMathObject(CString("Find ") + name + " "));
        body.append(MMathObject(thetaExpression()));
        body.append(MMathObject(" if "));
        body.append(MMathObject(trigFunctionName(secondRatio) + " "));
        body.append(MMathObject(MEquation(thetaExpression(), trigRatio(secondRatio, a, b, c))));
        break;
    default:
        break;
    }
    return body;
}

MMathList MRightTriTrigRatiosGenerator::makeAnswer() const
{
    if (option(optComplexity) != givenMeasure)
        return MMathList(MMathObject(answerRatio));
    double v = 0.0;
    if (!trigValueOfExpression(askedRatio, &v, angle, inRadians == 0) || !std::isfinite(v))
        return MMathList(MMathObject("Undefined"));
    return MMathList(roundedValue(v));
}

MMathList MRightTriTrigRatiosGenerator::makeWrongChoice()
{
    double v = 0.0;
    if (option(optComplexity) == givenMeasure) {
        const bool sameAngle = chance(90);
        const int degrees = sameAngle ? 0 : randomInt(1, 89);
        for (int tries = 0; tries < maxRedraws; ++tries) {
            const int code = randomInt(0, 5);
            const bool defined = sameAngle ? trigValueOfExpression(code, &v, angle, inRadians == 0)
                                           : trigValueNumeric(code, &v, degrees, true);
            if (defined && std::isfinite(v))
                return MMathList(roundedValue(v));
        }
        return MMathList();
    }
    if (chance(80))
        return MMathList(MMathObject(trigRatio(randomInt(0, 5), a, b, c)));
    const MExpression sa = a, sb = b, sc = c;
    MMathList choice;
    if (randomizeTriangle())
        choice = MMathList(MMathObject(trigRatio(randomInt(0, 5), a, b, c)));
    a = sa;
    b = sb;
    c = sc;
    return choice;
}

bool MRightTriTrigRatiosGenerator::randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int complexity = option(optComplexity);
    if (complexity == givenMeasure) {
        const int units = option(optUnits);
        inRadians = units == 0 ? 0 : (units == 1 ? 1 : (chance(50) ? 0 : 1));
        const int degrees =
            chance(40) ? randomInt(2, 88) : (chance(50) ? 5 * randomInt(1, 17) : 10 * randomInt(1, 8));
        angle = inRadians == 1 ? radiansExpressionFromDegrees(degrees) : MExpression(degrees);
        signature[4] = inRadians;
        signature[5] = degrees * 10;
    }
    std::vector<int> ratios = enabledRatios();
    shuffleInts(ratios.data(), static_cast<int>(ratios.size()));
    askedRatio = ratios.front();
    secondRatio = ratios.size() > 1 ? ratios[1] : ratios.front();
    if (!randomizeTriangle())
        return false;
    hiddenSide = option(optGivenSides) == 1 ? 0 : randomInt(1, 3);
    answerRatio = trigRatio(askedRatio, a, b, c);
    body = makeBody();
    answer = makeAnswer();
    signature[0] = askedRatio;
    if (complexity == givenDiagram || complexity == givenMeasurements) {
        signature[1] = hiddenSide;
        const MExpression* shown[4][3] = {
            {&a, &b, &c}, {&a, &c, nullptr}, {&b, &c, nullptr}, {&a, &b, nullptr}};
        for (int i = 0; i < 3 && shown[hiddenSide][i]; ++i)
            signature[2 + i] = shown[hiddenSide][i]->hash();
    } else if (complexity == givenRatio) {
        signature[1] = secondRatio;
        signature[2] = answerRatio.hash();
    }
    return true;
}

MQuestion* MRightTriTrigRatiosGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!randomizeQuestion(body, answer, signature))
        return nullptr;
    const int complexity = option(optComplexity);
    const char* prompt = "";
    if (complexity >= givenMeasure && complexity <= givenRatio) {
        const MTopicTexts& texts = kTexts[complexity];
        directions = texts.directions;
        description = texts.title;
        prompt = texts.prompt;
    }
    auto question = startQuestion(kindCode, signature, prompt);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return makeWrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
