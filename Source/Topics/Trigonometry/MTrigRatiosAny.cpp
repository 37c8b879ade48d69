#include "Topics/Trigonometry/MTrigRatiosAny.h"

#include <cmath>

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MTrigRatiosAnyOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MTrigRatiosAnyGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"sine", 1, 0, 1},
    {"cosine", 1, 0, 1},
    {"tangent", 1, 0, 1},
    {"cosecant", 1, 0, 1},
    {"secant", 1, 0, 1},
    {"cotangent", 1, 0, 1},
    {"units", 0, 0, 2},
    {"given", 0, 0, 1},
    {"complexity", 0, 0, 2},
    {"less than one turn", 0, 0, 1},
    {"only positive", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::checkBox, "IDC_SINE", G::optUseSine},
    {MControl::checkBox, "IDC_COSINE", G::optUseCosine},
    {MControl::checkBox, "IDC_TANGENT", G::optUseTangent},
    {MControl::checkBox, "IDC_COSECANT", G::optUseCosecant},
    {MControl::checkBox, "IDC_SECANT", G::optUseSecant},
    {MControl::checkBox, "IDC_COTANGENT", G::optUseCotangent},
    {MControl::radioGroup, "IDC_DEGREES", G::optAngleUnits},
    {MControl::radioGroup, "IDC_DIAGRAM2", G::optGiven},
    {MControl::radioGroup, "IDC_EXACT2", G::optComplexity},
    {MControl::checkBox, "IDC_POSITIVE", G::optOnlyPositive},
    {MControl::checkBox, "IDC_SMALL", G::optLessThanOneTurn},
    {MControl::quantity, nullptr, -1},
};

// Options 1 to 11 of each preset.
const int kPresets[3][11] = {
    {1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 0},
    {1, 1, 1, 1, 1, 1, 2, 1, 0, 1, 0},
    {1, 1, 1, 1, 1, 1, 2, 0, 2, 0, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const MTopicTexts kTexts[3] = {
    {"Find the exact value: ", "Find the exact value of each trigonometric function.",
     "Trig Ratios of Any Angle - Finding Exact Values"},
    {"Round to four decimal places: ",
     "Use a calculator to find each.  Round your answers to the nearest ten-thousandth.",
     "Trig Ratios of Any Angle - Finding Approx Values"},
    {"Find the ratio: ",
     "Use the given point on the terminal side of angle [theta] to find the value of the trigonometric "
     "function indicated.",
     "Trig Ratios of Any Angle - Given a Point"},
};

MExpression squareRoot(const MExpression& radicand)
{
    MExpression root;
    return makeSquareRoot(root, radicand);
}

double valueOf(const MExpression& e)
{
    double v = 0.0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

// The exact value of an undefined function reaches the topic as the quotient
// 1/0, which the expression engine keeps as a valid tree; such a value (or
// any that has no finite value) is answered "Undefined".
bool definedValue(const MExpression& value)
{
    double v = 0.0;
    return value.isValid() && evaluate(value, &v, 0, 0.0) && std::isfinite(v);
}

int complexityIndex(int complexity)
{
    return complexity >= 0 && complexity <= 2 ? complexity : 0;
}

} // namespace

MAfterRules MTrigRatiosAnyOptions::applyDialogRules()
{
    bool any = false;
    for (int f = G::optUseSine; f <= G::optUseCotangent; ++f)
        any = any || value(f) != 0;
    if (!any) {
        setValue(G::optUseSine, 1);
        ui->IDC_SINE->setChecked(true);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MTrigRatiosAnyGenerator)

MTrigRatiosAnyGenerator::MTrigRatiosAnyGenerator() : MClassicGenerator(kTable), x(0), y(0)
{
    attachDialog(newTopicDialog<MTrigRatiosAnyOptions>(), kDirectionsNotSet, "Trig Ratios of Any Angle",
                 m_nSpaceTrailing);
}

bool MTrigRatiosAnyGenerator::repairOptions(std::vector<qint32>& values) const
{
    for (int f = optUseSine; f <= optUseCotangent; ++f)
        if (values[static_cast<size_t>(f)] != 0)
            return false;
    values[optUseSine] = 1;
    return true;
}

std::vector<int> MTrigRatiosAnyGenerator::enabledFunctions() const
{
    std::vector<int> functions;
    for (int f = 0; f < 6; ++f)
        if (option(optUseSine + f) != 0)
            functions.push_back(f);
    if (functions.empty())
        functions.push_back(0);
    return functions;
}

bool MTrigRatiosAnyGenerator::pickPoint(qint32 signature[4])
{
    MExpression r;
    bool found = false;
    for (int tries = 0; tries < maxRedraws && !found; ++tries) {
        if (chance(60)) {
            x = MExpression(randomInt(2, 20));
            y = MExpression(randomInt(2, 20));
        } else {
            int a = 0;
            int b = 0;
            // b² − a² (the number under the root) stays at most 20.
            for (int draws = 0; draws < maxRedraws && (b <= a || b * b - a * a > 20); ++draws) {
                a = randomInt(2, 20);
                b = randomInt(2, 20);
            }
            if (b <= a || b * b - a * a > 20)
                return false;
            x = MExpression(a);
            y = squareRoot(MExpression(b * b - a * a));
            if (chance(50))
                std::swap(x, y);
        }
        if (chance(50))
            x = MExpression(-1) * x;
        if (chance(50))
            y = MExpression(-1) * y;
        r = squareRoot(x * x + y * y);
        apply(r, MExpression::opSimplify);
        found = ratioIndex == 2 || ratioIndex == 5 || !largestNumberExceeds(r, 20);
    }
    if (!found)
        return false;
    apply(x, MExpression::opSimplify);
    apply(y, MExpression::opSimplify);
    const double dx = valueOf(x);
    const double dy = valueOf(y);
    angle = radiansToDegrees(std::atan(dy / dx));
    if (dx > 0 && dy < 0)
        angle += 360;
    if (dx < 0)
        angle += 180;
    if (option(optOnlyPositive) == 0)
        angle -= 360;
    signature[0] = 1;
    signature[1] = roundToInt(100 * dx);
    signature[2] = roundToInt(100 * dy);
    signature[3] = 0;
    return true;
}

bool MTrigRatiosAnyGenerator::pickAngle(qint32 signature[4])
{
    const int complexity = option(optComplexity);
    if (complexity == givenPoint)
        return pickPoint(signature);
    const bool diagram = option(optGiven) == 0;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (complexity == roundedValue)
            angle =
                chance(40) ? randomInt(10, 350) : (chance(50) ? 5 * randomInt(2, 70) : 10 * randomInt(1, 35));
        else
            angle = randomSpecialAngle(false);
        if (option(optLessThanOneTurn) == 0)
            angle += 360 * randomInt(0, 2);
        if (option(optOnlyPositive) == 0 && chance(50))
            angle = -angle;
        signature[0] = complexity == roundedValue ? 2 : 3;
        signature[1] = roundToInt(angle);
        signature[2] = 0;
        signature[3] = 0;
        // A figure never shows an angle within 10 degrees of the x-axis.
        if (!diagram || referenceAngle(angle) >= 10)
            return true;
    }
    return false;
}

MMathList MTrigRatiosAnyGenerator::makeDiagramBody()
{
    MMathList body;
    body.append(MMathObject(trigFunctionName(ratioIndex) + " "));
    body.append(MMathObject(thetaExpression()));
    if (option(optComplexity) != givenPoint) {
        body.append(MMathObject(makeStandardPositionAngle(0, angle, 1, 1, 1, 1 - inRadians)));
        return body;
    }
    auto figure = makeStandardPositionAngle(0, angle, 1, 1, 0, 1);
    const MVector unit(angle);
    const MPoint p(800 * unit.x, 800 * unit.y);
    auto* dot = figure->addElement(new MPointElement(p, CString()));
    dot->style().setColor(0xFF0000, 255);
    MMathObject pair{MOrderedPair(x, y)};
    pair.setFontSize(160);
    const MLabel label(pair, MPoint(0, 0), 0x44, CString());
    const double n = normalizeAngle(angle);
    const double diagonal = 90.0 * roundToInt((n - 45.0) / 90.0) + 45.0;
    const bool turnLeft = diagonal > n || nearlyEqual(unit.direction(), 135.0, 4);
    const MVector side = unit.rotated(turnLeft ? 90 : -90);
    // Placed by its extent ('-') so that the pair stands clear of the terminal
    // side; centred on the point it would sit on the line.
    figure->addLabelAt(label, p, MPoint(side.x, side.y), 0, '-', CString());
    redraw = figure->labelsOverlap(0, 0) ? 1 : 0;
    body.append(MMathObject(std::move(figure)));
    return body;
}

MMathList MTrigRatiosAnyGenerator::makeBody()
{
    if (option(optGiven) == 0)
        return makeDiagramBody();
    if (option(optComplexity) != givenPoint) {
        // The function of the angle itself, so that a negative angle stands
        // in its brackets with its sign and its degree: tan(-312°).
        MExpression function;
        makeTrig(function, ratioIndex, angleArgumentFromDouble(angle, inRadians == 0));
        return MMathList(MMathObject{function});
    }
    MMathList body;
    body.append(MMathObject(trigFunctionName(ratioIndex) + " "));
    body.append(MMathObject(thetaExpression()));
    body.append(MMathObject("; "));
    body.append(MMathObject(MOrderedPair(x, y)));
    return body;
}

MMathList MTrigRatiosAnyGenerator::makeAnswer(int f, double degrees, const MExpression& px,
                                              const MExpression& py) const
{
    const MMathObject undefined("Undefined");
    switch (option(optComplexity)) {
    case roundedValue: {
        double v = 0.0;
        if (!trigValueNumeric(f, &v, degrees, true))
            return MMathList(undefined);
        // Adding 0 turns a rounded -0 (cos 270 degrees in floating point) into 0,
        // so the value reads "0.0000" as any choice of the same value does.
        return MMathList(MMathObject(formatText("%.4f", roundToScale(v, 10000) + 0.0)));
    }
    case givenPoint: {
        const MExpression value = trigRatio(f, py, px, squareRoot(px * px + py * py));
        return definedValue(value) ? MMathList(MMathObject(value)) : MMathList(undefined);
    }
    default: {
        MExpression value;
        if (!exactTrigValue(f, &value, degrees, 1) || !definedValue(value))
            return MMathList(undefined);
        return MMathList(MMathObject(value));
    }
    }
}

MMathList MTrigRatiosAnyGenerator::makeWrongChoice()
{
    const int complexity = option(optComplexity);
    if (complexity == givenPoint) {
        const int g = chance(95) ? randomInt(0, 5) : ratioIndex;
        qint32 scratch[4] = {0, 0, 0, 0};
        if (chance(5) && !pickAngle(scratch))
            return MMathList();
        return makeAnswer(g, angle, x, y);
    }
    if (complexity == roundedValue && chance(20)) {
        // The angle converted to the other unit and read as degrees.
        const double other = inRadians ? radiansToDegrees(angle) : degreesToRadians(angle);
        return makeAnswer(ratioIndex, other, x, y);
    }
    const auto newAngle = [complexity] {
        return complexity == roundedValue ? static_cast<double>(randomInt(0, 359))
                                          : randomSpecialAngle(false);
    };
    switch (randomInt(1, 3)) {
    case 1:
        return makeAnswer(randomInt(0, 5), angle, x, y);
    case 2: {
        const int g = randomInt(0, 5);
        return makeAnswer(g, newAngle(), x, y);
    }
    default:
        return makeAnswer(ratioIndex, newAngle(), x, y);
    }
}

bool MTrigRatiosAnyGenerator::randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int units = option(optAngleUnits);
    inRadians = units == 0 ? 0 : (units == 1 ? 1 : (chance(50) ? 0 : 1));
    std::vector<int> functions = enabledFunctions();
    shuffleInts(functions.data(), static_cast<int>(functions.size()));
    ratioIndex = functions.front();
    redraw = 1;
    for (int tries = 0; tries < maxRedraws && redraw && !stopRequested(); ++tries) {
        redraw = 0;
        if (!pickAngle(signature))
            return false;
        body = makeBody();
    }
    if (redraw)
        return false;
    answer = makeAnswer(ratioIndex, angle, x, y);
    signature[4] = inRadians;
    signature[5] = ratioIndex;
    return true;
}

MQuestion* MTrigRatiosAnyGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!randomizeQuestion(body, answer, signature))
        return nullptr;
    const MTopicTexts& texts = kTexts[complexityIndex(option(optComplexity))];
    auto question = startQuestion(kindCode, signature, texts);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return makeWrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
