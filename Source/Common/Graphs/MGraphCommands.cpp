// The graph command language: one line typed by the teacher for a user graph
// element, read as a command (figures, system, function, piecewise,
// shadebetween) or else as a relation to graph, and drawn into the plane.

#include <algorithm>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Graphs/MUserGraphElement.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedNTuple.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Graphs/MPiecewiseFunction.h"

namespace {

const char* const kShadeUsage = "ShadeBetween(func1, func2, [start, stop])";
const char* const kSystemUsage = "system(inequality1, inequality2, ...)";

bool evaluateText(const CString& text, double& value, CString& error, int style)
{
    MExpression e(text.constData());
    if (!isWellFormed(e)) {
        error = formatText("Invalid expression '%s'", text.constData());
        return false;
    }
    e.setDisplayStyleDeep(style);
    if (!evaluate(e, &value, 0, 0.0)) {
        error = formatText("Could not approximate '%s'", text.constData());
        return false;
    }
    return true;
}

// The name of a well-formed call, lower-cased; empty when the text is none.
CString callName(const CString& text)
{
    CString ignored;
    CString name = checkFunctionCall(text, &ignored);
    name.makeLower();
    return name;
}

bool startsWithNoCase(const CString& text, const char* prefix)
{
    CString lower = text;
    lower.makeLower();
    return lower.startsWith(prefix);
}

} // namespace

MShape* MGeometryGraph::runCommand(CString text, int colour, double widthFactor, const CString& name,
                                   CString& error)
{
    error = CString();
    if (MShape* group = runFigureCommand(text, colour, widthFactor, name, error))
        return group;
    if (!error.isEmpty())
        return nullptr;
    if (MShape* group = runSystemCommand(text, colour, widthFactor, name, error))
        return group;
    if (!error.isEmpty())
        return nullptr;
    if (runFunctionCommand(text, colour, widthFactor, name, error) == 1 || !error.isEmpty())
        return nullptr;
    if (runPiecewiseCommand(text, colour, widthFactor, name, error) == 1 || !error.isEmpty())
        return nullptr;
    if (MShape* group = runShadeBetweenCommand(text, colour, widthFactor, name, error))
        return group;
    if (!error.isEmpty())
        return nullptr;
    MMathObject object;
    object.setFromText(text);
    MShape* group = graphRelation(object, colour, widthFactor);
    if (group) {
        CString trimmed = name;
        trimmed.trim(" \t\n");
        group->setName(trimmed);
    }
    return group;
}

MShape* MGeometryGraph::drawUserElement(MUserGraphElement& element, CString& error)
{
    const CString name = element.name;
    element.shape = runCommand(element.command, element.colour, element.width, name, error);
    element.errorText = error;
    return element.shape;
}

MShape* MGeometryGraph::runSystemCommand(CString text, int colour, double widthFactor, const CString& name,
                                         CString& error)
{
    text.trim(' ');
    const CString callee = callName(text);
    if (callee.isEmpty()) {
        error = startsWithNoCase(text, "system") ? CString(kSystemUsage) : CString();
        return nullptr;
    }
    if (callee != CString("system"))
        return nullptr;
    CStringArray items;
    splitArguments(text, &items, &error);
    if (items.getSize() < 2) {
        error = CString(kSystemUsage) + CString("\nTwo or more inequalities required.");
        return nullptr;
    }
    std::vector<MInequality> inequalities;
    for (int i = 0; i < items.getSize(); ++i) {
        inequalities.emplace_back(items[i]);
        if (!inequalities.back().isValid()) {
            error = formatText("'%s' contains an error", items[i].constData());
            return nullptr;
        }
    }
    MShape* group = graphSystem(inequalities.data(), static_cast<int>(inequalities.size()), colour, colour,
                                colour, 50, 1, 1, 1, 0.01, 1);
    if (!group) {
        error =
            "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    group->scaleLineWidths(widthFactor);
    group->setName(name);
    return group;
}

// A domain of x for the function command: one inequality x < c (either side,
// any of the four signs), or two joined by "and"; false for anything else.
bool MGeometryGraph::functionDomain(const MMathObject& domain, MSearchRange& range)
{
    range = MSearchRange(m_xMin, 0, m_xMax, 0);
    std::vector<MInequality> parts;
    if (const MInequality* one = domain.payload<MInequality>()) {
        parts.push_back(*one);
    } else if (const MCompoundInequality* two = domain.payload<MCompoundInequality>()) {
        if (two->connective() != MCompoundInequality::connectiveAnd)
            return false;
        parts.push_back(two->first());
        parts.push_back(two->second());
    } else {
        return false;
    }
    for (const MInequality& part : parts) {
        MExpression bound;
        int less = 0;
        int isY = 0;
        double c = 0.0;
        if (!prepareInequality(part, &bound, &less, &isY) || isY)
            return false;
        applyAngleUnit(&bound, 1);
        if (!evaluate(bound, &c, 0, 0.0))
            return false;
        const int closed = (part.sign() == 60 || part.sign() == 70) ? 1 : 0;
        if (less)
            range = MSearchRange(range.low, range.lowFlag, std::min(range.high, c), closed);
        else
            range = MSearchRange(std::max(range.low, c), closed, range.high, range.highFlag);
    }
    return range.low < range.high;
}

// The pieces are drawn on a copy of the plane and only what is new moves
// over, so that the curves' end points and marks come along with them.
bool MGeometryGraph::drawPiecewise(MPiecewiseFunction& function, int colour, double widthFactor,
                                   CString& error)
{
    function.setDisplayStyle(m_xLabelKind == labelRadians ? angleRadians : angleDegrees);
    MGeometryGraph copy(*this);
    // A command none of whose pieces can be drawn (a condition that is no
    // range of x, or one wholly off the window) keeps its usage text rather
    // than passing for a success.
    if (function.drawOnGraph(copy, colour, false) == 0)
        return false;
    error = CString();
    // The plane's own elements are removed before the widths are scaled:
    // scaled copies of the axes and grid would no longer match them and
    // would be added a second time.
    copy.removeCommonElements(*this);
    // That leaves the groups of the axes and grid behind, emptied.
    for (int i = copy.count() - 1; i >= 0; --i) {
        auto* group = dynamic_cast<MShape*>(copy.elementAt(i));
        if (group && group->leaves().isEmpty())
            copy.deleteElement(group);
    }
    copy.scaleLineWidths(widthFactor);
    moveAllFrom(copy);
    return true;
}

int MGeometryGraph::runFunctionCommand(CString text, int colour, double widthFactor, const CString&,
                                       CString& error)
{
    text.trim(' ');
    if (!text.startsWith("function"))
        return 0;
    error = "function(expression, domain)";
    const CString rest = text.mid(8);
    int position = 0;
    CString expression = rest.tokenize(",", position);
    CString domainText = position >= 0 ? rest.tokenize(",", position) : CString();
    if (expression.startsWith("("))
        expression = CString("[") + expression.mid(1) + CString("]");
    if (!domainText.isEmpty() && domainText.getAt(domainText.getLength() - 1) == ')')
        domainText = CString("[") + domainText.left(domainText.getLength() - 1) + CString("]");
    MMathObject function;
    function.setFromText(expression);
    MMathObject domain;
    domain.setFromText(domainText);
    const int domainKind = domain.kind();
    if (function.hasInvalidExpression() || domain.hasInvalidExpression() ||
        (domainKind != MMathObject::kindInequality && domainKind != MMathObject::kindEquation &&
         domainKind != MMathObject::kindCompoundInequality))
        return 0;
    MPiecewiseFunction pieces;
    if (!pieces.parse(CString("piecewise") + expression + CString("if") + domainText) ||
        pieces.pieceCount() == 0)
        return 0;
    return drawPiecewise(pieces, colour, widthFactor, error) ? 1 : 0;
}

int MGeometryGraph::runPiecewiseCommand(CString text, int colour, double widthFactor, const CString&,
                                        CString& error)
{
    text.remove(' ');
    if (!text.startsWith("piecewise") && !text.startsWith("[piecewise"))
        return 0;
    error = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
    MPiecewiseFunction pieces;
    if (!pieces.parse(text) || pieces.pieceCount() == 0)
        return 0;
    return drawPiecewise(pieces, colour, widthFactor, error) ? 1 : 0;
}

MShape* MGeometryGraph::runShadeBetweenCommand(CString text, int colour, double widthFactor,
                                               const CString& name, CString& error)
{
    text.trim(' ');
    const CString callee = callName(text);
    if (callee.isEmpty()) {
        error = startsWithNoCase(text, "shadebetween") ? CString(kShadeUsage) : CString();
        return nullptr;
    }
    if (callee != CString("shadebetween"))
        return nullptr;
    CStringArray items;
    splitArguments(text, &items, &error);
    const int n = items.getSize();
    if (n != 2 && n != 4) {
        error = CString(kShadeUsage) +
                CString("\nExactly two expressions/equations required.  Start and stop are optional.");
        return nullptr;
    }
    static const char* const kindMessages[] = {"First parameter must be an expression or equation",
                                               "Second parameter must be an expression or equation"};
    static const char* const countMessages[] = {"Too many variables in first parameter",
                                                "Too many variables in second parameter"};
    MExpression functions[2];
    bool ofX[2] = {true, true};
    for (int i = 0; i < 2; ++i) {
        MMathObject object;
        object.setFromText(items[i]);
        if (object.kind() != MMathObject::kindExpression && object.kind() != MMathObject::kindEquation) {
            error = kindMessages[i];
            return nullptr;
        }
        if (!object.toGraphFunction(functions[i], ofX[i], error))
            return nullptr;
        if (variableCount(functions[i], true, true) > 1) {
            error = countMessages[i];
            return nullptr;
        }
    }
    if (ofX[0] != ofX[1]) {
        error = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    for (MExpression& f : functions)
        applyAngleUnit(&f, ofX[0] ? 1 : 0);
    double start = ofX[0] ? m_xMin : m_yMin;
    double stop = ofX[0] ? m_xMax : m_yMax;
    if (n == 4 && (!evaluateText(items[2], start, error, angleDegrees) ||
                   !evaluateText(items[3], stop, error, angleDegrees)))
        return nullptr;
    MShape* group = shadeBetween(functions[0], functions[1], start, stop, ofX[0] ? 1 : 0, colour, 64);
    if (!group) {
        error = "Unable to shade that system";
        return nullptr;
    }
    group->scaleLineWidths(widthFactor);
    group->setName(name);
    return group;
}
