// The answer oracle's reading of relations drawn as figures: the pairs of a
// table or a mapping diagram read back from where its labels and arrows
// stand, and a continuous relation on a plane read from its drawn curves,
// arrowheads and end marks.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MSimpleCircle.h"
#include "Common/Geometry/MSimpleEllipse.h"
#include "Common/Geometry/MSimpleLineSegment.h"
#include "Common/Geometry/MSimplePolyLine.h"
#include "Common/Geometry/MSimplePolygon.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/Printable/MCompoundInequality.h"
#include "Common/Printable/MInequality.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

struct Box
{
    double left = 0, right = 0, bottom = 0, top = 0;
    double midX() const { return (left + right) / 2; }
    double midY() const { return (bottom + top) / 2; }
};

Box boundsOf(const MGeometryElement& e)
{
    int l = 0, r = 0, b = 0, t = 0;
    e.getBounds(0, 0, &l, &r, &b, &t, false);
    return Box{double(l), double(r), double(b), double(t)};
}

// A label that shows one number, with its value and box.
struct NumberLabel
{
    double value = 0;
    Box box;
    double baseline = 0;
};

// A label whose text is the one letter given.
bool isLetterLabel(const MLabel& label, const char* letter)
{
    const MMathList& text = label.text();
    return text.count() == 1 && text.itemAt(0)->kind() == MMathObject::kindExpression &&
           std::string(text.itemAt(0)->payload<MExpression>()->toPlainText().constData()) == letter;
}

bool numberOf(const MLabel& label, double& out)
{
    const MMathList& text = label.text();
    return text.count() == 1 && text.itemAt(0)->kind() == MMathObject::kindExpression &&
           valueAt(*text.itemAt(0)->payload<MExpression>(), 0, 0.0, out);
}

std::vector<NumberLabel> numberLabels(const MShape& figure)
{
    std::vector<NumberLabel> out;
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        double v = 0;
        if (label && numberOf(*label, v))
            out.push_back(NumberLabel{v, boundsOf(*label), label->anchor().y});
    }
    return out;
}

const MLabel* letterLabel(const MShape& figure, const char* letter)
{
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        if (label && isLetterLabel(*label, letter))
            return label;
    }
    return nullptr;
}

// A table with the headings x and y in its first row or column: each other
// row (or column) holds one pair, its x under (or beside) the heading x.
bool readTable(const MShape& table, std::vector<double>& xs, std::vector<double>& ys)
{
    const MLabel* xHead = letterLabel(table, "x");
    const MLabel* yHead = letterLabel(table, "y");
    if (!xHead || !yHead)
        return false;
    const Box hx = boundsOf(*xHead);
    const Box hy = boundsOf(*yHead);
    const bool headingsInARow = std::fabs(xHead->anchor().y - yHead->anchor().y) < 1.0;
    std::vector<NumberLabel> cells = numberLabels(table);
    // Cells of one pair share a baseline (headings in a row) or a column.
    auto pairKey = [headingsInARow](const NumberLabel& c) {
        return headingsInARow ? c.baseline : c.box.midX();
    };
    auto isX = [&](const NumberLabel& c) {
        return headingsInARow
                   ? std::fabs(c.box.midX() - hx.midX()) < std::fabs(c.box.midX() - hy.midX())
                   : std::fabs(c.baseline - xHead->anchor().y) < std::fabs(c.baseline - yHead->anchor().y);
    };
    std::sort(cells.begin(), cells.end(),
              [&](const NumberLabel& a, const NumberLabel& b) { return pairKey(a) < pairKey(b); });
    for (size_t k = 0; k < cells.size(); k += 2) {
        if (k + 1 >= cells.size() || std::fabs(pairKey(cells[k]) - pairKey(cells[k + 1])) > 30.0 ||
            isX(cells[k]) == isX(cells[k + 1]))
            return false;
        const NumberLabel& x = isX(cells[k]) ? cells[k] : cells[k + 1];
        const NumberLabel& y = isX(cells[k]) ? cells[k + 1] : cells[k];
        xs.push_back(x.value);
        ys.push_back(y.value);
    }
    return !xs.empty();
}

double distanceToBox(const MPoint& p, const Box& b)
{
    const double dx = std::max({b.left - p.x, 0.0, p.x - b.right});
    const double dy = std::max({b.bottom - p.y, 0.0, p.y - b.top});
    return std::hypot(dx, dy);
}

const NumberLabel* nearestLabel(const std::vector<NumberLabel>& labels, const MPoint& p)
{
    const NumberLabel* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const NumberLabel& label : labels) {
        const double d = distanceToBox(p, label.box);
        if (d < bestDistance) {
            bestDistance = d;
            best = &label;
        }
    }
    return bestDistance < 200.0 ? best : nullptr;
}

// A mapping diagram: every arrow runs from the number it starts beside (a
// domain value) to the number its head points at (a range value).
bool readMappingDiagram(const MShape& diagram, std::vector<double>& xs, std::vector<double>& ys)
{
    const std::vector<NumberLabel> labels = numberLabels(diagram);
    for (const MGeometryElement* leaf : diagram.leaves()) {
        const auto* arrow = dynamic_cast<const MSimpleLineSegment*>(leaf);
        if (!arrow)
            continue;
        const NumberLabel* from = nearestLabel(labels, arrow->startPoint());
        const NumberLabel* to = nearestLabel(labels, arrow->endPoint());
        if (!from || !to || from->box.midX() >= to->box.midX())
            return false;
        xs.push_back(from->value);
        ys.push_back(to->value);
    }
    return !xs.empty();
}

} // namespace

bool readFigurePairs(const MShape& figure, std::vector<double>& xs, std::vector<double>& ys)
{
    if (figure.name() == CString("Table"))
        return readTable(figure, xs, ys);
    if (figure.name() == CString("Mapping Diagram"))
        return readMappingDiagram(figure, xs, ys);
    return false;
}

} // namespace oracle
