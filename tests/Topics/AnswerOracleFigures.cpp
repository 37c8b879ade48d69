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
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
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

namespace {

// One drawn piece of the relation in plane units, and whether it runs on
// past each end (an arrowhead there).
struct Piece
{
    std::vector<MPoint> points;
    bool onPastStart = false;
    bool onPastEnd = false;
};

// What a plane shows of a relation: its pieces and the ends left open.
struct DrawnRelation
{
    std::vector<Piece> pieces;
    std::vector<MPoint> openEnds;
};

MPoint graphPoint(const MGeometryGraph& plane, MPoint p)
{
    return plane.toGraphPoint(p);
}

// The outline of an ellipse, from its frame.
Piece ellipsePiece(const MGeometryGraph& plane, const MSimpleEllipse& ellipse)
{
    Piece piece;
    for (int k = 0; k <= 720; ++k)
        piece.points.push_back(graphPoint(plane, ellipse.frame().pointAt(k * 0.5)));
    return piece;
}

// Marks the end of the piece that an arrowhead at the point sits on.
void attachArrow(std::vector<Piece>& pieces, const MPoint& at)
{
    Piece* best = nullptr;
    bool atStart = false;
    double bestDistance = std::numeric_limits<double>::max();
    for (Piece& piece : pieces) {
        if (piece.points.empty())
            continue;
        const double toStart = std::hypot(piece.points.front().x - at.x, piece.points.front().y - at.y);
        const double toEnd = std::hypot(piece.points.back().x - at.x, piece.points.back().y - at.y);
        if (std::min(toStart, toEnd) < bestDistance) {
            bestDistance = std::min(toStart, toEnd);
            best = &piece;
            atStart = toStart < toEnd;
        }
    }
    if (best)
        (atStart ? best->onPastStart : best->onPastEnd) = true;
}

// A plotted piece ends with the first sample past the end of its domain;
// the dot or open circle there marks where it really ends.
void endAtMark(MPoint& end, const std::vector<MPoint>& marks)
{
    for (const MPoint& mark : marks) {
        if (std::hypot(mark.x - end.x, mark.y - end.y) < 0.2) {
            end = mark;
            return;
        }
    }
}

void readCurveShape(const MGeometryGraph& plane, const MShape& curve, DrawnRelation& out,
                    std::vector<MPoint>& arrows)
{
    for (const MGeometryElement* leaf : curve.leaves()) {
        if (const auto* line = dynamic_cast<const MSimplePolyLine*>(leaf)) {
            Piece piece;
            for (MPoint p : line->points())
                piece.points.push_back(graphPoint(plane, p));
            out.pieces.push_back(piece);
        } else if (dynamic_cast<const MSimplePolygon*>(leaf)) {
            const Box b = boundsOf(*leaf);
            arrows.push_back(graphPoint(plane, MPoint(b.midX(), b.midY())));
        }
    }
}

// The curves, segments, ellipses and end marks that a plane draws besides
// its own axes and grid (whose names begin with the plane's name).
bool readDrawnRelation(const MGeometryGraph& plane, DrawnRelation& out)
{
    const std::string own = plane.name().constData();
    std::vector<MPoint> arrows;
    std::vector<MPoint> dots;
    for (int k = 0; k < plane.count(); ++k) {
        const MGeometryElement* e = plane.elementAt(k);
        const std::string name = e->name().constData();
        if (!own.empty() && name.rfind(own, 0) == 0)
            continue;
        if (const auto* segment = dynamic_cast<const MSimpleLineSegment*>(e)) {
            MPoint a = segment->startPoint();
            MPoint b = segment->endPoint();
            out.pieces.push_back(Piece{{graphPoint(plane, a), graphPoint(plane, b)}});
        } else if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            MPoint at = dot->point();
            dots.push_back(graphPoint(plane, at));
        } else if (const auto* group = dynamic_cast<const MShape*>(e)) {
            if (name == "Curve") {
                readCurveShape(plane, *group, out, arrows);
                continue;
            }
            for (const MGeometryElement* leaf : group->leaves()) {
                if (const auto* ring = dynamic_cast<const MSimpleCircle*>(leaf))
                    out.openEnds.push_back(graphPoint(plane, ring->frame().centre));
                else if (const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(leaf))
                    out.pieces.push_back(ellipsePiece(plane, *ellipse));
            }
        }
    }
    for (const MPoint& at : arrows)
        attachArrow(out.pieces, at);
    dots.insert(dots.end(), out.openEnds.begin(), out.openEnds.end());
    for (Piece& piece : out.pieces) {
        if (piece.points.size() < 2)
            continue;
        if (!piece.onPastStart)
            endAtMark(piece.points.front(), dots);
        if (!piece.onPastEnd)
            endAtMark(piece.points.back(), dots);
    }
    return !out.pieces.empty();
}

// The vertical line test: some vertical line meets two points of the
// relation, or a piece runs straight up.
bool passesVerticalLineTest(const DrawnRelation& r)
{
    for (const Piece& piece : r.pieces) {
        for (size_t k = 1; k < piece.points.size(); ++k) {
            const MPoint& a = piece.points[k - 1];
            const MPoint& b = piece.points[k];
            if (std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) > 1e-3)
                return false;
        }
    }
    for (double c = -8.2 + 0.00731; c < 8.2; c += 0.05) {
        std::vector<double> ys;
        for (const Piece& piece : r.pieces) {
            for (size_t k = 1; k < piece.points.size(); ++k) {
                const MPoint& a = piece.points[k - 1];
                const MPoint& b = piece.points[k];
                if ((a.x < c) != (b.x < c))
                    ys.push_back(a.y + (b.y - a.y) * (c - a.x) / (b.x - a.x));
            }
        }
        std::sort(ys.begin(), ys.end());
        for (size_t k = 1; k < ys.size(); ++k) {
            if (ys[k] - ys[k - 1] > 0.02)
                return false;
        }
    }
    return true;
}

// An interval of values read from the picture; an end is unbounded when a
// piece runs on past the window that way.
struct Extent
{
    double low = 0, high = 0;
    bool lowClosed = true, highClosed = true;
    bool lowUnbounded = false, highUnbounded = false;

    bool contains(double v) const
    {
        const bool aboveLow = lowUnbounded || v > low + 1e-9 || (lowClosed && std::fabs(v - low) <= 1e-9);
        const bool belowHigh =
            highUnbounded || v < high - 1e-9 || (highClosed && std::fabs(v - high) <= 1e-9);
        return aboveLow && belowHigh;
    }
};

// Drawn values land within a hair of the numbers meant: the nearest
// twelfth when it is that near.
double snapped(double v)
{
    const double twelfths = std::round(v * 12.0) / 12.0;
    return std::fabs(twelfths - v) < 0.01 ? twelfths : v;
}

double coordinate(const MPoint& p, bool ofY)
{
    return ofY ? p.y : p.x;
}

// The values the relation takes in x (or y): the hull of its points, an end
// open when every point that reaches it sits in an open circle.
Extent extentOf(const DrawnRelation& r, bool ofY)
{
    Extent e;
    e.low = std::numeric_limits<double>::max();
    e.high = -e.low;
    for (const Piece& piece : r.pieces) {
        for (const MPoint& p : piece.points) {
            e.low = std::min(e.low, coordinate(p, ofY));
            e.high = std::max(e.high, coordinate(p, ofY));
        }
        const size_t n = piece.points.size();
        auto runOn = [&](bool past, const MPoint& end, const MPoint& before) {
            const double d = coordinate(end, ofY) - coordinate(before, ofY);
            const double length = std::hypot(end.x - before.x, end.y - before.y);
            if (!past || n < 2 || std::fabs(d) <= 0.05 * length)
                return;
            (d > 0 ? e.highUnbounded : e.lowUnbounded) = true;
        };
        if (n >= 2) {
            runOn(piece.onPastStart, piece.points[0], piece.points[1]);
            runOn(piece.onPastEnd, piece.points[n - 1], piece.points[n - 2]);
        }
    }
    auto reachedOutsideOpenEnds = [&](double bound) {
        for (const Piece& piece : r.pieces) {
            // A stretch that runs along the bound reaches it between its ends.
            for (size_t k = 1; k < piece.points.size(); ++k) {
                const MPoint& a = piece.points[k - 1];
                const MPoint& b = piece.points[k];
                if (std::fabs(coordinate(a, ofY) - bound) <= 1e-6 &&
                    std::fabs(coordinate(b, ofY) - bound) <= 1e-6 && std::hypot(a.x - b.x, a.y - b.y) > 1e-6)
                    return true;
            }
            for (const MPoint& p : piece.points) {
                if (std::fabs(coordinate(p, ofY) - bound) > 1e-6)
                    continue;
                const bool open = std::any_of(r.openEnds.begin(), r.openEnds.end(), [&](const MPoint& o) {
                    return std::hypot(o.x - p.x, o.y - p.y) < 1e-6;
                });
                if (!open)
                    return true;
            }
        }
        return false;
    };
    e.lowClosed = reachedOutsideOpenEnds(e.low);
    e.highClosed = reachedOutsideOpenEnds(e.high);
    e.low = snapped(e.low);
    e.high = snapped(e.high);
    return e;
}

std::string itemText(const MMathObject& item)
{
    return item.kind() == MMathObject::kindText ? std::string(item.payload<CString>()->constData())
                                                : std::string();
}

// One end of an interval: a value, or the engine's infinity (printed so).
bool intervalEnd(const MMathObject& item, double& out)
{
    if (item.kind() != MMathObject::kindExpression)
        return false;
    const std::string text = item.payload<MExpression>()->toPlainText().constData();
    if (text.find("INFINITY") != std::string::npos) {
        out = (text.find('-') != std::string::npos ? -1 : 1) * std::numeric_limits<double>::infinity();
        return true;
    }
    return valueAt(*item.payload<MExpression>(), 0, 0, out);
}

// Interval notation, one line between brackets ([a, b), (-∞, b]) or a set of
// one value ({c}).
bool intervalSet(const MVerticalList& list, Predicate& out)
{
    if (list.lineCount() != 1)
        return false;
    const MMathList& line = *list.lineAt(0);
    if (line.count() == 1 && line.itemAt(0)->kind() == MMathObject::kindSolutionSet &&
        list.bracketStyle() == MVerticalList::bracketsNone) {
        out = truthOf(*line.itemAt(0)->payload<MSolutionSet>());
        return true;
    }
    const int style = list.bracketStyle();
    double low = 0, high = 0;
    if (line.count() != 3 || itemText(*line.itemAt(1)) != ", " || style == MVerticalList::bracketsNone ||
        !intervalEnd(*line.itemAt(0), low) || !intervalEnd(*line.itemAt(2), high))
        return false;
    const bool lowIn =
        style == MVerticalList::bracketsSquare || style == MVerticalList::bracketsSquareParenthesis;
    const bool highIn =
        style == MVerticalList::bracketsSquare || style == MVerticalList::bracketsParenthesisSquare;
    out = [low, high, lowIn, highIn](double v) {
        return (v > low || (lowIn && v == low)) && (v < high || (highIn && v == high));
    };
    return true;
}

// The items of a choice with the lines of vertical lists read in order, but
// an interval in brackets or a set of one value kept whole.
void flattenKeepingIntervals(const MMathList& list, std::vector<const MMathObject*>& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* item = list.itemAt(i);
        Predicate unused;
        if (item->kind() != MMathObject::kindVerticalList ||
            intervalSet(*item->payload<MVerticalList>(), unused)) {
            out.push_back(item);
            continue;
        }
        const MVerticalList& lines = *item->payload<MVerticalList>();
        for (int k = 0; k < lines.lineCount(); ++k)
            flattenKeepingIntervals(*lines.lineAt(k), out);
    }
}

// The set that the item after a "Domain: " or "Range: " states.
bool statedSet(const MMathObject& item, char letter, Predicate& out)
{
    switch (item.kind()) {
    case MMathObject::kindVerticalList:
        return intervalSet(*item.payload<MVerticalList>(), out);
    case MMathObject::kindSolutionSet:
        out = truthOf(*item.payload<MSolutionSet>());
        return true;
    case MMathObject::kindCompoundInequality:
        out = truthOf(*item.payload<MCompoundInequality>(), letter);
        return true;
    case MMathObject::kindInequality:
        out = truthOf(*item.payload<MInequality>(), letter);
        return true;
    case MMathObject::kindEquation:
        out = truthOf(*item.payload<MEquation>(), letter);
        return true;
    case MMathObject::kindText:
        if (itemText(item).find("All real numbers") == std::string::npos)
            return false;
        out = [](double) { return true; };
        return true;
    default:
        return false;
    }
}

bool sameSet(const Extent& drawn, const Predicate& stated)
{
    std::vector<double> ends;
    if (!drawn.lowUnbounded)
        ends.push_back(drawn.low);
    if (!drawn.highUnbounded)
        ends.push_back(drawn.high);
    return agreeAt([drawn](double v) { return drawn.contains(v); }, stated, ends);
}

} // namespace

Verdict checkDrawnRelation(const MExpQuestion& q, int i)
{
    std::vector<const MMathObject*> body;
    flatten(q.body, body);
    const auto* plane = body.size() == 1 && body[0]->kind() == MMathObject::kindShape
                            ? dynamic_cast<const MGeometryGraph*>(body[0]->payload<MShape>())
                            : nullptr;
    DrawnRelation drawn;
    if (!plane || !readDrawnRelation(*plane, drawn))
        return Verdict::unknown;
    std::vector<const MMathObject*> items;
    flattenKeepingIntervals(q.choiceList(i), items);
    int stated = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const std::string text = itemText(*items[k]);
        const bool domain = text.find("Domain") != std::string::npos;
        if (text.find("is a function") != std::string::npos ||
            text.find("is not a function") != std::string::npos) {
            ++stated;
            if ((text.find("is a function") != std::string::npos) != passesVerticalLineTest(drawn))
                return Verdict::fails;
        } else if (domain || text.find("Range") != std::string::npos) {
            Predicate set;
            if (k + 1 >= items.size() || !statedSet(*items[k + 1], domain ? 'x' : 'y', set))
                return Verdict::unknown;
            ++stated;
            if (!sameSet(extentOf(drawn, !domain), set))
                return Verdict::fails;
        }
    }
    return stated > 0 ? Verdict::answers : Verdict::unknown;
}

} // namespace oracle
