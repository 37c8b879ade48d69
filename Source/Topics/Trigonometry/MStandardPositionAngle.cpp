#include "Topics/Trigonometry/MStandardPositionAngle.h"

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSpiral.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MExactTrig.h"

namespace {

constexpr qint32 kSideColour = 0xFF0000;
constexpr qint32 kArcColour = 0x0000FF;
constexpr qint32 kLabelColour = 0x0505F0;
constexpr qint32 kHintColour = 0x00AA00;
constexpr double kSideLength = 1000.0;

MPoint pointOf(const MVector& v)
{
    return MPoint(v.x, v.y);
}

void addSide(MShape& figure, double degrees, const char* name)
{
    auto* side = new MLineSegment(MPoint(0, 0), pointOf(MVector(degrees).scaled(kSideLength)), name);
    side->segment()->style().setWidth(15);
    side->addEndArrow(1.0);
    side->setColorRecursive(kSideColour, MShape::noColour, true);
    figure.addElement(side);
}

MMathList measureText(double measure, int labelInDegrees)
{
    MMathList text = labelInDegrees ? angleValueList(measure, true, 12)
                                    : angleExpressionList(radiansExpressionFromDegrees(measure), false);
    text.setFontSize(-160);
    text.setColor(kLabelColour);
    return text;
}

} // namespace

double standardArcRadius(double endDegrees)
{
    const double size = std::fabs(endDegrees);
    if (!(size > 0.0))
        return 300.0;
    return std::min(600.0, std::max(300.0, 30000.0 / size));
}

std::unique_ptr<MShape> makeStandardPositionAngle(double startDegrees, double endDegrees, int withGraph,
                                                  int keepArc, int withLabel, int labelInDegrees)
{
    auto figure = std::make_unique<MShape>(CString());
    if (withGraph)
        figure->addElement(
            new MGeometryGraph(-1000, 1000, -1000, 1000, 2000, 2000, 1, 0, 1, 0, "Graph", 1, 1, 0));
    addSide(*figure, startDegrees, "Initial Side");
    addSide(*figure, endDegrees, "Terminal Side");
    if (!keepArc && !withLabel)
        return figure;

    MSpiral* arc = nullptr;
    if (std::fabs(startDegrees - endDegrees) < 360.0) {
        const double r = standardArcRadius(endDegrees);
        arc = new MSpiral(startDegrees, endDegrees, r, r, "Angle Arc");
    } else {
        arc = new MSpiral(startDegrees, endDegrees, 200.0, 500.0, "Angle Arc");
    }
    arc->addEndArrow(0.8);
    arc->setColorRecursive(kArcColour, MShape::noColour, true);
    figure->addElement(arc);

    if (withLabel) {
        const MLabel label(measureText(endDegrees - startDegrees, labelInDegrees), MPoint(0, 0), 0x44,
                           CString());
        const int pieces = arc->segmentCount();
        MLabel* placed = arc->addLabel(std::max(pieces - 2, 0), 0.5, label, 60, '(', "Angle Label");
        if (placed && arc->detachElement(placed))
            figure->addElement(placed);
    }
    if (!keepArc)
        figure->deleteElement(arc);
    return figure;
}

namespace {

bool sameAsAngle(double r, double a)
{
    return nearlyEqual(r, a, 4) || nearlyEqual(r, -a, 4);
}

} // namespace

void addMeasureHintArcTo(MShape& figure, double angle, bool inRadians)
{
    const MVector v(angle);
    const double r = referenceAngle(angle);
    const double n = normalizeAngle(angle);
    if (nearlyEqual(r, 90.0, 4) || nearlyEqual(r, 0.0, 4))
        return;
    const bool towardX = n < 90.0 || (n > 180.0 && n < 270.0);
    // Within the first turn between -90 and 90 the complement is always
    // shown; otherwise wide reference angles get the reference hint.
    bool referenceHint = false;
    if (r != angle && r != -angle)
        referenceHint = r > 70.0 || (r > 20.0 && r < 70.0 && chance(50));

    double e = 0.0;
    MVector w;
    if (referenceHint) {
        e = r;
        w = v.rotated(towardX ? -r : r);
    } else {
        e = 90.0 - r;
        if (chance(20))
            e += 90.0;
        else if (e < 20.0 && sameAsAngle(r, angle))
            e += 90.0;
        w = v.rotated(towardX ? e : -e);
    }

    MAngleCorner corner;
    corner.first = pointOf(v);
    corner.second = pointOf(w);
    figure.addAngleArcs(1, corner, 700, 1, "Extra Arc", 0);
    if (MGeometryElement* extra = figure.findByName("Extra Arc"))
        extra->applyColor(kHintColour, 255);

    MMathList text =
        inRadians ? MMathList(MMathObject(radiansExpressionFromDegrees(e))) : angleValueList(e, true, 12);
    text.setColor(kHintColour);
    text.setFontSize(-150);
    const MPoint u = corner.bisectorDirection();
    const MPoint d = e > 155.0 ? pointOf(MVector(u.x, u.y).rotated(20)) : u;
    const MLabel label(text, MPoint(0, 0), 0x44, CString());
    figure.addLabelAt(label, MPoint(700 * d.x, 700 * d.y), d, 20, '(', CString());
}

MExpression thetaExpression()
{
    return MExpression(MTerm(MVariableFactor(symbolTheta, 1)));
}
