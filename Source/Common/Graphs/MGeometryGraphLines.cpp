// Straight lines on the coordinate plane: a linear equation in x and y drawn
// as one segment across the window, and an MLinearEquation graphed through
// the curve plotter.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Geometry/MLineSegment.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"

namespace {

// Letters of the relation other than pi and e, as written (upper or lower case).
CString relationLetters(const MEquation& equation)
{
    MVariableList variables;
    collectVariables(equation.left(), variables);
    collectVariables(equation.right(), variables);
    return variables.letters(true, true);
}

char folded(char letter)
{
    return letter < 'a' ? static_cast<char>(letter + 32) : letter;
}

// The side the variable was solved into, evaluated with the other letter set.
bool solvedValue(const MEquation& solved, char otherLetter, double at, double* value)
{
    return evaluate(solved.right(), value, otherLetter, at);
}

} // namespace

MGeometryElement* MGeometryGraph::graphEquation(MEquation equation)
{
    const CString letters = relationLetters(equation);
    const int count = letters.getLength();
    if (count < 1 || count > 2)
        return nullptr;
    const int leftDegree = degree(equation.left());
    const int rightDegree = degree(equation.right());
    if (leftDegree < 0 || leftDegree > 1 || rightDegree < 0 || rightDegree > 1)
        return nullptr;
    MPoint start;
    MPoint end;
    if (count == 1) {
        const char letter = letters.getAt(0);
        const char name = folded(letter);
        MEquation solved;
        double c = 0.0;
        if ((name != 'x' && name != 'y') || !equation.solveFor(letter, solved, MExpression::opSimplify) ||
            !evaluate(solved.right(), &c, 0, 0.0))
            return nullptr;
        if (name == 'x') {
            if (c < m_xMin || c > m_xMax)
                return nullptr;
            start = MPoint(c, m_yMin);
            end = MPoint(c, m_yMax);
        } else {
            if (c < m_yMin || c > m_yMax)
                return nullptr;
            start = MPoint(m_xMin, c);
            end = MPoint(m_xMax, c);
        }
    } else {
        char xLetter = letters.getAt(0);
        char yLetter = letters.getAt(1);
        if (folded(xLetter) == 'y')
            std::swap(xLetter, yLetter);
        if (folded(xLetter) != 'x' || folded(yLetter) != 'y')
            return nullptr;
        MEquation forY;
        MEquation forX;
        if (!equation.solveFor(yLetter, forY, MExpression::opSimplify) ||
            !equation.solveFor(xLetter, forX, MExpression::opSimplify) ||
            !containsLetter(forY.right(), xLetter) || !containsLetter(forX.right(), yLetter))
            return nullptr;
        double y0 = 0.0, y1 = 0.0, x2 = 0.0, x3 = 0.0;
        if (!solvedValue(forY, xLetter, m_xMin, &y0) || !solvedValue(forY, xLetter, m_xMax, &y1) ||
            !solvedValue(forX, yLetter, m_yMin, &x2) || !solvedValue(forX, yLetter, m_yMax, &x3))
            return nullptr;
        const MPoint candidates[4] = {MPoint(m_xMin, y0), MPoint(m_xMax, y1), MPoint(x2, m_yMin),
                                      MPoint(x3, m_yMax)};
        std::vector<MPoint> ends;
        for (int i = 0; i < 4; ++i) {
            const MPoint& p = candidates[i];
            if (!containsPoint(&p))
                continue;
            if (i >= 2 &&
                (ends.size() >= 2 || !p.nearlyDiffers(candidates[0]) || !p.nearlyDiffers(candidates[1])))
                continue;
            ends.push_back(p);
        }
        if (ends.size() != 2)
            return nullptr;
        if (ends[1].x < ends[0].x)
            std::swap(ends[0], ends[1]);
        start = ends[0];
        end = ends[1];
    }
    auto segment = std::make_unique<MLineSegment>(start, end, CString());
    elementToDrawingUnits(segment.get());
    segment->style().setWidth(20).setStyle(0);
    segment->applyStyleToChildren();
    segment->addArrows(1.0);
    return addElement(segment.release());
}

MShape* MGeometryGraph::graphLinearEquation(MLinearEquation* equation, int colour, double minStep,
                                            const MSearchRange* domain)
{
    if (!equation)
        return nullptr;
    int a = 0, b = 0, c = 0;
    equation->coefficients(a, b, c);
    if (b != 0) {
        MExpression f(equation->slopeInterceptForm().right());
        return graphFunction(&f, colour, 0x00FF0000, 1, 0, 0, 0, minStep, domain);
    }
    if (a == 0)
        return nullptr;
    MExpression f(MNumber(c, a, false, false));
    apply(f, MExpression::opSimplify);
    return graphFunction(&f, colour, 0x00FF0000, 0, 0, 0, 0, minStep, domain);
}
