#include "Topics/Conics/MConicPropertyTexts.h"

#include <algorithm>
#include <cmath>

#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/MTopicOptionSupport.h"

std::string joinedPropertyList(const std::vector<const char*>& names)
{
    std::string list;
    for (const char* name : names) {
        if (!list.empty())
            list += ", ";
        list += name;
    }
    const size_t lastComma = list.rfind(',');
    if (lastComma != std::string::npos)
        list.insert(lastComma + 1, " and");
    if (names.size() == 2)
        list.erase(std::remove(list.begin(), list.end(), ','), list.end());
    return list;
}

MConicPropertyTexts conicPropertyTexts(const char* plural, const char* formName, bool sketch,
                                       int propertyCount, const std::string& properties)
{
    const std::string kind(plural);
    MConicPropertyTexts texts;
    if (sketch && propertyCount == 0) {
        texts.prompt = "Graph: ";
        texts.directions = "Graph each equation.";
        texts.title = CString(("Graphing " + kind + " Given " + formName).c_str());
    } else if (sketch) {
        texts.prompt = CString(("Graph then find the " + properties + ": ").c_str());
        texts.directions =
            CString(("Identify the " + properties + " of each.  Then sketch the graph.").c_str());
        texts.title =
            CString(properties.size() > 15 ? (kind + ": Graphing + Finding Properties").c_str()
                                           : (kind + ": Graphing + Finding the " + properties).c_str());
    } else {
        texts.prompt = CString(("Find the " + properties + ": ").c_str());
        texts.directions = CString(("Identify the " + properties + " of each.").c_str());
        texts.title = CString(properties.size() > 30 ? ("Finding Properties of " + kind).c_str()
                                                     : (kind + ": Find the " + properties).c_str());
    }
    return texts;
}

const char* namedForm(const char* const* names, int count, int index)
{
    return index >= 0 && index < count ? names[index] : names[0];
}

MMathList answerLines(const MVerticalList& lines)
{
    return MMathList(MMathObject(lines));
}

MMathList planeChoice(std::unique_ptr<MGeometryGraph> plane)
{
    return MMathList(MMathObject(std::unique_ptr<MShape>(plane.release())));
}

void addPropertyLine(MVerticalList& lines, bool labels, const char* label, const MMathList& value)
{
    MMathList line;
    if (labels)
        line.append(MMathObject(label));
    line.appendCopies(value);
    lines.addLine(line);
}

MMathList pointPair(const MOrderedPair& first, const MOrderedPair& second, bool stacked)
{
    MMathList value;
    if (stacked) {
        MVerticalList points;
        points.addLine(MMathObject(first));
        points.addLine(MMathObject(second));
        value.append(MMathObject(points));
    } else {
        value.append(MMathObject(first));
        value.append(MMathObject(", "));
        value.append(MMathObject(second));
    }
    return value;
}

MMathList lengthWithUnit(const MExpression& length)
{
    double value = 0;
    const bool one = evaluate(length, &value, 0, 0.0) && std::fabs(value - 1) < 1e-12;
    MMathList line{MMathObject(length)};
    line.append(MMathObject(one ? " unit" : " units"));
    return line;
}

MMathList eccentricityValue(const MExpression& eccentricity)
{
    return valueOrApproximation(eccentricity, 1000, false);
}

MMathList soleLineChoice(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return answerLines(lines);
}

MMathList randomWrongLength()
{
    MExpression length;
    if (chance(70)) {
        length = MExpression(2 * randomInt(1, 8));
    } else {
        makeSquareRoot(length, MExpression(randomInt(2, 190)));
        apply(length, MExpression::opSimplify);
    }
    return soleLineChoice(lengthWithUnit(length));
}

bool applySketchRules(std::vector<qint32>& values, const MSketchRuleOptions& options)
{
    bool changed = false;
    if (optionValueAt(values, options.sketchGraph) == 0 &&
        !anyOptionSet(values, options.firstIdentify, options.lastIdentify))
        changed |= changeOptionValueAt(values, options.sketchGraph, 1);
    const bool sketch = optionValueAt(values, options.sketchGraph) == 1;
    if (!sketch || !anyOptionSet(values, options.firstMarkable, options.lastMarkable))
        changed |= changeOptionValueAt(values, options.markOnGraph, 0);
    if (!sketch)
        changed |= changeOptionValueAt(values, options.provideGraph, 0);
    return changed;
}
