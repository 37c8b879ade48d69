#include "Topics/RelationsAndFunctions/MRelationsAndFunctionsContinuous.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Graphs/MPiecewiseFunction.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MRelationsAndFunctionsContinuousZtOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using O = MRelationsAndFunctionsContinuousZtOptions;
using G = MRelationsAndFunctionsContinuousZtGenerator;

const MModernField kFields[O::count] = {
    {"domainRangeExtent", false, 2, 0, 3, MControl::radioGroup, "radioButtonDomainRangeRestricted"},
    {"shapeLine", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationLine"},
    {"shapeAbsoluteValue", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationLineWithBend"},
    {"shapeParabola", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationParabola"},
    {"shapeEllipse", true, 0, 0, 1, MControl::checkBox, "checkBoxRelationEllipse"},
    {"shapeZigZag", true, 0, 0, 1, MControl::checkBox, "checkBoxRelationRandomZigZag"},
    {"notation", false, 0, 0, 1, MControl::radioGroup, "radioButtonNotationInequality"},
    {"complexity", false, 0, 0, 2, MControl::radioGroup, "radioButtonDetermineIfFunction"},
};

// The options Easy, Medium and Hard write: the notation is left as it is.
const int kPresetOptions[] = {O::domainRangeExtent, O::shapeLine,   O::shapeAbsoluteValue, O::shapeParabola,
                              O::shapeEllipse,      O::shapeZigZag, O::complexity};
const qint32 kPresets[3][7] = {{2, 1, 1, 1, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1, 2}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresetOptions, kPresets)};

constexpr int kCurveColour = 0xFF0000;
// The draws of the ellipse and the zig-zag succeed within a few passes; the
// bound only keeps a broken random source from spinning.
constexpr int kMaxDraws = 10000;

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

// One of -6 to -2 and 2 to 6.
int randomLinePosition()
{
    return randomEnabledOf13(1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1) - 6;
}

void drawZigZagPath(MGeometryGraph& plane, int colour, const MOrderedPair* pairs, int n)
{
    double previous[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        double x = 0;
        double y = 0;
        if (!evaluate(pairs[i].x(), &x, 0, 0) || !evaluate(pairs[i].y(), &y, 0, 0))
            continue;
        if (i == 0 || i == n - 1) {
            if (MPointElement* point = plane.addPointElement(new MPointElement(x, y, CString())))
                point->style().setColor(colour, 255);
        }
        if (i > 0) {
            auto* segment = new MSimpleLineSegment(previous[0], previous[1], x, y);
            segment->style().setWidth(24);
            segment->style().setColor(kCurveColour, 255);
            plane.addSegmentInGraphUnits(segment);
        }
        previous[0] = x;
        previous[1] = y;
    }
}

} // namespace

MRelationsAndFunctionsContinuousZtOptions::MRelationsAndFunctionsContinuousZtOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MRelationsAndFunctionsContinuousZtOptions>())
{
    ui->setupUi(this);
    finishSetUp();
}

MRelationsAndFunctionsContinuousZtOptions::~MRelationsAndFunctionsContinuousZtOptions() = default;

MAfterRules MRelationsAndFunctionsContinuousZtOptions::applyDialogRules()
{
    const bool unbounded = value(domainRangeExtent) == 1 || value(domainRangeExtent) == 2;
    allowCheckBox(shapeEllipse, !unbounded);
    allowCheckBox(shapeZigZag, !unbounded);
    updateData(true);
    bool anyShape = false;
    for (int s = shapeLine; s <= shapeZigZag; ++s)
        anyShape = anyShape || flag(s);
    if (!anyShape) {
        setValue(shapeLine, 1);
        ui->checkBoxRelationLine->setChecked(true);
    }
    ui->radioButtonNotationInequality->setEnabled(value(complexity) != 0);
    ui->radioButtonNotationInterval->setEnabled(value(complexity) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MRelationsAndFunctionsContinuousZtGenerator)

MRelationsAndFunctionsContinuousZtGenerator::MRelationsAndFunctionsContinuousZtGenerator()
    : MModernTopic(kTable, newTopicDialog<MRelationsAndFunctionsContinuousZtOptions>(), kindCode, 1)
{
    // A new set shows the title of its default options before its first question.
    setDirectionsAndTitle();
}

PLETHIC_TOPIC_RECORD(MRelationsContinuousDomainRangeZtGenerator)

MRelationsContinuousDomainRangeZtGenerator::MRelationsContinuousDomainRangeZtGenerator()
{
    applyPreset({{Opt::domainRangeExtent, 3},
                 {Opt::shapeLine, 1},
                 {Opt::shapeAbsoluteValue, 1},
                 {Opt::shapeParabola, 1},
                 {Opt::shapeEllipse, 1},
                 {Opt::shapeZigZag, 1},
                 {Opt::complexity, 1}});
    setDirectionsAndTitle();
}

PLETHIC_TOPIC_RECORD(MRelationsContinuousVLTZtGenerator)

MRelationsContinuousVLTZtGenerator::MRelationsContinuousVLTZtGenerator()
{
    applyPreset({{Opt::domainRangeExtent, 2},
                 {Opt::shapeLine, 1},
                 {Opt::shapeAbsoluteValue, 1},
                 {Opt::shapeParabola, 1},
                 {Opt::shapeEllipse, 0},
                 {Opt::shapeZigZag, 0},
                 {Opt::complexity, 0}});
    setDirectionsAndTitle();
}

void MRelationsAndFunctionsContinuousZtGenerator::computeDomainAndRange(const MExpression& f,
                                                                        MExpressionInterval& domain,
                                                                        MExpressionInterval& range,
                                                                        int extent, bool swapped)
{
    ::computeDomainAndRange(f, domain, range, extent, swapped);
}

int MRelationsAndFunctionsContinuousZtGenerator::countPolygons(const MShape& group)
{
    int count = 0;
    for (int i = 0; i < group.count(); ++i) {
        const MGeometryElement* child = group.elementAt(i);
        if (dynamic_cast<const MSimplePolygon*>(child))
            ++count;
        else if (const auto* shape = dynamic_cast<const MShape*>(child))
            count += countPolygons(*shape);
    }
    return count;
}

// A working copy may hold a complexity the dialog cannot give; it reads as
// the nearest one.
int MRelationsAndFunctionsContinuousZtGenerator::complexityKind() const
{
    return std::clamp(option(Opt::complexity), 0, 2);
}

void MRelationsAndFunctionsContinuousZtGenerator::setDirectionsAndTitle()
{
    switch (complexityKind()) {
    case 0:
        description = "Continuous Relations, Vertical Line Test";
        directions = "Each graph represents a relation.  Determine if the relation is a function.";
        break;
    case 1:
        description = "Continuous Relations, Domain and Range";
        directions = "Each graph represents a relation.  Determine the domain and range.";
        break;
    case 2:
        description = "Continuous Relations, VLT, Domain and Range";
        directions =
            "Each graph represents a relation.  Determine if the relation is a function.  Then find the "
            "domain and range.";
        break;
    default:
        break;
    }
}

void MRelationsAndFunctionsContinuousZtGenerator::drawLine(bool function)
{
    if (function && !chance(75)) {
        curve = MExpression(randomLinePosition());
        swapped = false;
    } else if (function) {
        const int a = randomInt(0, 4);
        const int b = randomInt(1, 3);
        const int s = randomEnabledOf3(1, 0, 1) - 1;
        curve = ((MExpression(s) * (MExpression(1) / MExpression(b))) * MExpression("x") + MExpression(a)) -
                MExpression(2);
        swapped = false;
    } else {
        curve = MExpression(randomLinePosition());
        swapped = true;
    }
}

void MRelationsAndFunctionsContinuousZtGenerator::drawAbsoluteValue(bool function)
{
    swapped = !function;
    const int h = randomEnabledOf7(1, 1, 0, 0, 0, 1, 1);
    const int k = randomInt(1, 4);
    MExpression bar;
    makeAbs(bar, MExpression("x") + MExpression(h) - MExpression(3));
    MExpression f = (MExpression(1) / MExpression(k)) * bar;
    if (chance(50)) {
        const int v = randomInt(0, 2);
        f = f.negated() + MExpression(v);
    } else {
        const int v = randomInt(0, 2);
        f = f - MExpression(v);
    }
    curve = simplified(f);
}

void MRelationsAndFunctionsContinuousZtGenerator::drawParabola(bool function)
{
    swapped = !function;
    const int p = randomInt(2, 6);
    const int q = randomInt(-2, 2);
    const int r = 8 * randomInt(1, 2);
    MExpression f =
        (MExpression(1) / MExpression(r)) * ((MExpression("x") + MExpression(q)) ^ MExpression(2)) -
        MExpression(p);
    if (chance(50))
        f = f.negated();
    curve = f;
}

void MRelationsAndFunctionsContinuousZtGenerator::drawEllipse()
{
    int a = 3;
    int b = 3;
    int h = 0;
    int k = 0;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        a = randomInt(3, 7);
        b = randomInt(3, 7);
        h = randomInt(-2, 2);
        k = randomInt(-2, 2);
        if (h + a <= 7 && h - a >= -7 && k + b <= 7 && k - b >= -7)
            break;
        a = b = 3;
        h = k = 0;
    }
    ellipseCentre[0] = h;
    ellipseCentre[1] = k;
    ellipseAxes[0] = a;
    ellipseAxes[1] = b;
    domain = MExpressionInterval(MExpression(h - a), MExpression(h + a), true, true);
    range = MExpressionInterval(MExpression(k - b), MExpression(k + b), true, true);
}

void MRelationsAndFunctionsContinuousZtGenerator::drawZigZag(bool function)
{
    const int n = zigZagCount;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        for (int i = 0; i < n; ++i) {
            const int y = randomInt(-7, 7);
            const int x = randomInt(-7, 7);
            zigZagPairs[i] = MOrderedPair(MExpression(x), MExpression(y));
        }
        if (!orderedPairsShareX(zigZagPairs, n))
            break;
    }
    if (!function) {
        MExpression y;
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            const int d = randomEnabledOf13(1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1) - 6;
            y = simplified(zigZagPairs[0].y() + MExpression(d));
            if (!isGreaterOrEqualExpression(y, MExpression(7)) &&
                !isLessOrEqualExpression(y, MExpression(-7)))
                break;
        }
        zigZagPairs[1] = MOrderedPair(zigZagPairs[0].x(), y);
    }
    sortOrderedPairsByX(zigZagPairs, n);
    MExpression lowX = zigZagPairs[0].x();
    MExpression highX = lowX;
    MExpression lowY = zigZagPairs[0].y();
    MExpression highY = lowY;
    for (int i = 1; i < n; ++i) {
        if (isLessOrEqualExpression(zigZagPairs[i].x(), lowX))
            lowX = zigZagPairs[i].x();
        if (isGreaterOrEqualExpression(zigZagPairs[i].x(), highX))
            highX = zigZagPairs[i].x();
        if (isLessOrEqualExpression(zigZagPairs[i].y(), lowY))
            lowY = zigZagPairs[i].y();
        if (isGreaterOrEqualExpression(zigZagPairs[i].y(), highY))
            highY = zigZagPairs[i].y();
    }
    domain = MExpressionInterval(lowX, highX, true, true);
    range = MExpressionInterval(lowY, highY, true, true);
}

void MRelationsAndFunctionsContinuousZtGenerator::drawCurve(bool function)
{
    swapped = false;
    switch (shape) {
    case absoluteValue:
        drawAbsoluteValue(function);
        break;
    case parabola:
        drawParabola(function);
        break;
    case ellipse:
        drawEllipse();
        return;
    case zigZag:
        drawZigZag(function);
        return;
    default:
        drawLine(function);
        break;
    }
    computeDomainAndRange(curve, domain, range, extent, swapped);
}

void MRelationsAndFunctionsContinuousZtGenerator::buildQuestion(bool forWrongChoice)
{
    const int complexity = complexityKind();
    numberOfChoices = complexity != 0 ? 5 : 2;
    zigZagCount = randomInt(6, 8);
    bool function = isFunction;
    if (!forWrongChoice) {
        shape = randomEnabledOf5(flag(Opt::shapeLine), flag(Opt::shapeAbsoluteValue),
                                 flag(Opt::shapeParabola), flag(Opt::shapeEllipse), flag(Opt::shapeZigZag));
        extent = option(Opt::domainRangeExtent);
        if (extent < restricted || extent > bothDirections)
            extent = randomInt(0, 2);
        isFunction = shape == ellipse ? false : chance(50);
        function = isFunction;
    } else if (complexity == 0) {
        // The one wrong choice of a function test states the opposite.
        function = !isFunction;
    }
    drawCurve(function);

    MMathList work;
    appendAnswer(work, function);
    // A build for a wrong choice gives only its answer; its graph would be
    // thrown away unseen (drawing it draws nothing at random and can request
    // no restart), so it is not drawn.
    if (!forWrongChoice) {
        std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(MPlaneKey::square(8, 2880, "Work Graph"));
        graphCurve(*plane);
        body.appendAsNewLine(MMathList(MMathObject(std::unique_ptr<MShape>(plane.release()))));
    }
    answer.appendCopies(work);

    if (dialogIsMultipleChoice())
        m_nSpaceTrailing = 300;
    else
        m_nSpaceTrailing = complexity == 0 ? 800 : (complexity == 1 ? 1000 : 1400);

    if (shape == ellipse) {
        const qint32 values[] = {ellipseCentre[0], ellipseCentre[1], ellipseAxes[1], ellipseAxes[0], 0, 0};
        std::copy(values, values + 6, signature);
    } else if (shape == zigZag) {
        for (int i = 0; i < 6; ++i)
            signature[i] = zigZagPairs[i].hash();
    } else {
        const qint32 values[] = {curve.hash(),       swapped ? 1 : 0,  domain.low.hash(),
                                 domain.high.hash(), range.low.hash(), range.high.hash()};
        std::copy(values, values + 6, signature);
    }
}

void MRelationsAndFunctionsContinuousZtGenerator::appendAnswer(MMathList& work, bool function) const
{
    const int complexity = complexityKind();
    if (complexity == 0 || complexity == 2)
        work.appendAsNewLine(
            textLine(function ? "The relation is a function." : "The relation is not a function."));
    if (complexity != 1 && complexity != 2)
        return;
    const bool inequality = option(Opt::notation) == 0;
    const struct
    {
        const char* label;
        const char* letter;
        const MExpressionInterval& interval;
    } parts[] = {{"Domain: ", "x", domain}, {"Range: ", "y", range}};
    for (const auto& part : parts) {
        work.appendAsNewLine(textLine(part.label));
        if (inequality) {
            MMathObject item;
            part.interval.toInequality(item, MExpression(part.letter));
            work.appendToLastLine(MMathList(item));
        } else {
            work.appendToLastLine(part.interval.toIntervalNotationList());
        }
    }
}

// Draws the relation on the plane. A restricted or one-direction curve is
// drawn as one piece over its extent; when the piece runs off the window at
// an end that must be finite (an arrowhead there), the attempt is dropped.
void MRelationsAndFunctionsContinuousZtGenerator::graphCurve(MGeometryGraph& plane)
{
    if (shape == zigZag) {
        drawZigZagPath(plane, kCurveColour, zigZagPairs, zigZagCount);
        return;
    }
    if (shape == ellipse) {
        const MOrderedPair centre{MExpression(ellipseCentre[0]), MExpression(ellipseCentre[1])};
        const MEllipse figure(centre, MExpression(ellipseAxes[0]), MExpression(ellipseAxes[1]));
        figure.drawOnGraph(&plane);
        return;
    }
    if (extent == bothDirections) {
        plane.graphFunction(curve, kCurveColour, kCurveColour, swapped ? 0 : 1, 0, 0, 0, 0.01, nullptr);
        return;
    }
    MMathObject condition;
    (swapped ? range : domain).toInequality(condition, MExpression("x"));
    const CString text = condition.description();
    MPiecewiseFunction piecewise;
    MCompoundInequality compound(text);
    if (compound.isValid())
        piecewise.addPiece(curve, compound);
    else
        piecewise.addPieceInequality(curve, MInequality(text));
    piecewise.drawOnGraph(plane, kCurveColour, swapped);
    const auto* drawn = dynamic_cast<const MShape*>(plane.findByName(CString("Curve"), true));
    const int arrows = drawn ? countPolygons(*drawn) : 0;
    if ((extent == restricted && arrows > 0) || (extent == oneDirection && arrows > 1))
        restartRequested = true;
}
