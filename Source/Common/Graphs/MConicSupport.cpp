#include "Common/Graphs/MConicSupport.h"

#include <memory>

#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace conicsupport {

MExpression squareRoot(const MExpression& radicand)
{
    MExpression root;
    makeRoot(root, MExpression(2), radicand);
    return simplified(root);
}

MExpression twice(const MExpression& value)
{
    return simplified(MExpression(2) * value);
}

MExpression half(int value)
{
    return simplified(MExpression(value) / MExpression(2));
}

bool isZero(const MExpression& value)
{
    return value == MExpression(0);
}

bool valueOf(const MExpression& value, double& out)
{
    return evaluate(value, &out, 0, 0.0);
}

double valueOr0(const MExpression& value)
{
    double out = 0.0;
    if (!evaluate(value, &out, 0, 0.0))
        return 0.0;
    return out;
}

bool evaluatePair(const MOrderedPair& pair, double& x, double& y)
{
    return valueOf(pair.x(), x) && valueOf(pair.y(), y);
}

MExpression standardPart(const char* letter, const MExpression& centre, const MExpression& square)
{
    const MExpression u = simplified(centre.negated());
    MExpression base(letter);
    if (u.kind == MExpression::kindSum) {
        // x - 2sqrt(42) - 2, not x + (-2sqrt(42) - 2) shown as "x + -2sqrt(42) - 2".
        MExpression sum(MExpression::kindSum, nullptr, nullptr);
        sum.childNodes.append(new MExpression(base));
        for (int i = 0; i < u.childCount(); ++i)
            sum.childNodes.append(new MExpression(*u.child(i)));
        base = sum;
    } else if (!isZero(u)) {
        base = base + u;
    }
    MExpression part = base ^ MExpression(2);
    if (square != MExpression(1))
        part = part / square;
    return part;
}

void pointsAlong(const MOrderedPair& centre, const MExpression& distance, bool alongX, MOrderedPair& first,
                 MOrderedPair& second)
{
    const MExpression& h = centre.x();
    const MExpression& k = centre.y();
    if (alongX) {
        first = MOrderedPair(simplified(h + distance), k);
        second = MOrderedPair(simplified(h - distance), k);
    } else {
        first = MOrderedPair(h, simplified(k + distance));
        second = MOrderedPair(h, simplified(k - distance));
    }
}

MShape* drawAxisAlignedEllipse(MGeometryGraph* graph, double h, double k, double a, double b)
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRanges(&xMin, &xMax, &yMin, &yMax);
    if (!(h + a <= xMax && xMin <= h - a && k + b <= yMax && yMin <= k - b))
        return nullptr;
    auto curve = std::make_unique<MSimpleEllipse>(MPoint(h, k), 2.0 * b, 2.0 * a, CString());
    curve->style().setColor(kConicColour, 255).setWidth(kConicPenWidth);
    auto group = std::make_unique<MShape>(CString());
    group->addElement(curve.release());
    return graph->addShapeInGraphUnits(group.release());
}

void plotPointElements(MGeometryGraph* graph, const MOrderedPair* points, int count, int colour)
{
    for (int i = 0; i < count; ++i) {
        double x = 0.0;
        double y = 0.0;
        if (!evaluatePair(points[i], x, y))
            continue;
        auto* dot = new MPointElement(x, y, CString());
        dot->style().setColor(colour, 255);
        graph->addPointElement(dot);
    }
}

} // namespace conicsupport
