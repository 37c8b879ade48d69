// Graphing a relation read from a command line (expression, equation,
// inequality, point, figure), and the inequality and system graphs the
// relations and the system command draw with.

#include <algorithm>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"

namespace {

bool isLone(const MExpression& e, const char* letter)
{
    return e == MExpression(letter);
}

// A group takes the pen of its first child with the given width and hands it
// to all its children.
void styleGroupFromFirstChild(MShape& group, int width)
{
    if (group.count() > 0)
        group.style() = group.elementAt(0)->style();
    group.style().setWidth(width);
    group.applyStyleToChildren();
}

bool isStrict(const MInequality& inequality)
{
    return inequality.sign() != 60 && inequality.sign() != 70;
}

} // namespace

// Boundary pens: arrowheads 25 wide, the curve 30 wide and dashed (style word
// 7) for a strict inequality.
void MGeometryGraph::styleBoundaryGroups(MShape& arrowheads, MShape& curve, bool strict)
{
    styleGroupFromFirstChild(arrowheads, 25);
    styleGroupFromFirstChild(curve, 30);
    if (strict) {
        curve.style().setStyle(7);
        curve.applyStyleToChildren();
    }
}

bool MGeometryGraph::prepareInequality(MInequality inequality, MExpression* boundary, int* less, int* isY)
{
    const MExpression& r0 = inequality.right();
    const MExpression& l0 = inequality.left();
    if ((isLone(r0, "y") && !containsLetter(l0, 'y')) || (isLone(r0, "Y") && !containsLetter(l0, 'Y')))
        inequality.swapSides();
    else if (!isLone(l0, "y") &&
             ((isLone(r0, "x") && !containsLetter(l0, 'x')) || (isLone(r0, "X") && !containsLetter(l0, 'X'))))
        inequality.swapSides();
    const MExpression& l = inequality.left();
    const MExpression& r = inequality.right();
    int y = -1;
    if ((isLone(l, "y") && !containsLetter(r, 'y')) || (isLone(l, "Y") && !containsLetter(r, 'Y')))
        y = 1;
    else if ((isLone(l, "x") && !containsLetter(r, 'x')) || (isLone(l, "X") && !containsLetter(r, 'X')))
        y = 0;
    if (y < 0)
        return false;
    const int sign = inequality.sign();
    if (sign != 40 && sign != 50 && sign != 60 && sign != 70)
        return false;
    if (boundary)
        *boundary = r;
    if (less)
        *less = (sign == 40 || sign == 60) ? 1 : 0;
    if (isY)
        *isY = y;
    return true;
}

MShape* MGeometryGraph::graphInequality(const MInequality* inequality, int colour, int markColour,
                                        int fillColour, int fillAlpha, int marks, int asymptoteLines,
                                        int horizontalAsymptote, double minStep)
{
    MExpression boundary;
    int less = 0;
    int isY = 0;
    if (!inequality || !prepareInequality(*inequality, &boundary, &less, &isY))
        return nullptr;
    applyAngleUnit(&boundary, isY);
    MShape* curve = graphFunction(&boundary, colour, markColour, isY, marks, asymptoteLines,
                                  horizontalAsymptote, minStep, nullptr);
    if (!curve)
        return nullptr;
    const double lo = isY ? m_xMin : m_yMin;
    const double hi = isY ? m_xMax : m_yMax;
    MShape* shading = shadeInequality(boundary, less, lo, hi, isY, fillColour, fillAlpha);
    auto curves = std::make_unique<MShape>(CString("Curve Group"));
    auto arrowheads = std::make_unique<MShape>(CString("Arrowhead Group"));
    auto points = std::make_unique<MShape>(CString("Point Elements Group"));
    curve->extractPolyLines(curves.get());
    curve->extractPolygons(arrowheads.get());
    curve->extractPointElements(points.get());
    curve->deleteAll();
    styleBoundaryGroups(*arrowheads, *curves, isStrict(*inequality));
    curve->addElement(curves.release());
    curve->addElement(arrowheads.release());
    curve->addElement(points.release());
    std::unique_ptr<MGeometryElement> c(detachElement(curve));
    std::unique_ptr<MGeometryElement> s(shading ? detachElement(shading) : new MShape(CString()));
    c->setName(CString("Boundary"));
    s->setName(CString("Shading"));
    auto group = std::make_unique<MShape>(CString("Inequality"));
    group->addElement(c.release());
    group->addElement(s.release());
    return addElement(group.release());
}

MShape* MGeometryGraph::graphSystem(const MInequality* inequalities, int count, int colour, int markColour,
                                    int fillColour, int fillAlpha, int marks, int asymptoteLines,
                                    int horizontalAsymptote, double minStep, int applyAngle)
{
    if (!inequalities || count < 0)
        return nullptr;
    double lower = m_xMin;
    double upper = m_xMax;
    std::vector<MExpression> boundaries(static_cast<size_t>(count));
    std::vector<int> isYs(static_cast<size_t>(count));
    std::vector<MExpression> kept;
    std::vector<int> directions;
    for (int i = 0; i < count; ++i) {
        int less = 0;
        if (!prepareInequality(inequalities[i], &boundaries[i], &less, &isYs[i]))
            return nullptr;
        if (applyAngle)
            applyAngleUnit(&boundaries[i], isYs[i]);
        if (isYs[i]) {
            kept.push_back(boundaries[i]);
            directions.push_back(less);
            continue;
        }
        double c = 0.0;
        if (!evaluate(boundaries[i], &c, 0, 0.0))
            return nullptr;
        if (less)
            upper = std::min(upper, c);
        else
            lower = std::max(lower, c);
    }
    auto curves = std::make_unique<MShape>(CString("Curve Group"));
    auto arrowheads = std::make_unique<MShape>(CString("Arrowhead Group"));
    for (int i = 0; i < count; ++i) {
        MShape* c = graphFunction(&boundaries[i], colour, markColour, isYs[i], marks, asymptoteLines,
                                  horizontalAsymptote, minStep, nullptr);
        if (!c)
            continue;
        std::unique_ptr<MGeometryElement> owned(detachElement(c));
        auto curve = std::make_unique<MShape>(formatText("Boundary %i Curve", i + 1));
        auto heads = std::make_unique<MShape>(formatText("Boundary %i Arrowheads", i + 1));
        c->extractPolyLines(curve.get());
        c->extractPolygons(heads.get());
        c->extractPointElements(nullptr);
        styleBoundaryGroups(*heads, *curve, isStrict(inequalities[i]));
        curves->addElement(curve.release());
        arrowheads->addElement(heads.release());
    }
    MShape* fill = nullptr;
    if (upper > lower)
        fill = shadeSystem(kept.data(), directions.data(), static_cast<int>(kept.size()), lower, upper, 1,
                           fillColour, fillAlpha);
    std::unique_ptr<MGeometryElement> shading(fill ? detachElement(fill) : new MShape(CString()));
    shading->setName(CString("Shading"));
    auto group = std::make_unique<MShape>(CString("System of Inequalities"));
    group->addElement(curves.release());
    group->addElement(arrowheads.release());
    group->addElement(shading.release());
    return addElement(group.release());
}

MShape* MGeometryGraph::graphRelation(const MMathObject& object, int colour, double widthFactor)
{
    MShape* group = nullptr;
    if (const MExpression* e = object.expression()) {
        MExpression f(*e);
        const int alongX = soleVariable(f) == 'y' ? 0 : 1;
        applyAngleUnit(&f, alongX);
        group = graphFunction(&f, colour, colour, alongX, 1, 1, 1, 0.01, nullptr);
    } else if (const MEquation* equation = object.payload<MEquation>()) {
        const MExpression& l = equation->left();
        MExpression f(equation->right());
        int alongX = -1;
        if ((isLone(l, "y") && !containsLetter(f, 'y')) || (isLone(l, "Y") && !containsLetter(f, 'Y')))
            alongX = 1;
        else if ((isLone(l, "x") && !containsLetter(f, 'x')) || (isLone(l, "X") && !containsLetter(f, 'X')))
            alongX = 0;
        // The sides are not swapped: y alone on the right goes to the line graph.
        if (alongX >= 0) {
            applyAngleUnit(&f, alongX);
            group = graphFunction(&f, colour, colour, alongX, 1, 1, 1, 0.01, nullptr);
        } else {
            group = dynamic_cast<MShape*>(graphEquation(*equation));
        }
    } else if (MInequality* inequality = object.payload<MInequality>()) {
        group = graphInequality(inequality, colour, colour, colour, 50, 1, 1, 1, 0.01);
    } else if (object.payload<MOrderedPair>() || object.payload<MOrderedNTuple>()) {
        MOrderedPair pair;
        const MOrderedPair* source = object.payload<MOrderedPair>();
        if (!source && object.payload<MOrderedNTuple>()->toOrderedPair(pair))
            source = &pair;
        if (MPointElement* point = source ? plotOrderedPair(source, false) : nullptr) {
            std::unique_ptr<MGeometryElement> owned(detachElement(point));
            auto wrapper = std::make_unique<MShape>(CString());
            wrapper->addElement(owned.release());
            group = addElement(wrapper.release());
        }
    } else if (const MShape* shape = object.payload<MShape>()) {
        group = addShapeInGraphUnits(new MShape(*shape));
    }
    if (group) {
        group->setColorRecursive(colour, MShape::noColour, true);
        group->scaleLineWidths(widthFactor);
    }
    return group;
}
