// The answer oracle's reading of ellipse and hyperbola properties. The conic
// is read back from the question's equation by its values alone; its centre,
// semi-axes and focal distance are worked out here from the coefficients,
// every point, line and length a choice states is compared with them, and a
// drawn curve must lie on the equation.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MApproximation.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleConicProperties.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

using namespace conicprops;
using Point = std::pair<double, double>;

struct EllipseTruth
{
    double h = 0, k = 0;
    double major = 0, minor = 0, focal = 0;
    bool horizontal = true;
    std::vector<Point> along(double distance, bool majorDirection) const
    {
        const bool xWay = majorDirection == horizontal;
        return xWay ? std::vector<Point>{{h + distance, k}, {h - distance, k}}
                    : std::vector<Point>{{h, k + distance}, {h, k - distance}};
    }
};

// (x - h)² + C (y - k)² = R with A scaled to 1: the x semi-axis squared is R,
// the y one R / C.
bool ellipseTruth(const Conic& c, EllipseTruth& t)
{
    if (c.a <= 0 || c.c <= 0)
        return false;
    t.h = -c.d / 2;
    t.k = -c.e / (2 * c.c);
    const double r = t.h * t.h + c.c * t.k * t.k - c.f;
    if (r <= 0)
        return false;
    const double xSquared = r;
    const double ySquared = r / c.c;
    t.horizontal = xSquared > ySquared;
    t.major = std::sqrt(std::max(xSquared, ySquared));
    t.minor = std::sqrt(std::min(xSquared, ySquared));
    t.focal = std::sqrt(std::fabs(xSquared - ySquared));
    return true;
}

// The items of a line with stacked points laid out flat.
Line flatItems(const Line& line, size_t from)
{
    Line flat;
    for (size_t i = from; i < line.size(); ++i) {
        if (line[i]->kind() != MMathObject::kindVerticalList) {
            flat.push_back(line[i]);
            continue;
        }
        const MVerticalList& stacked = *line[i]->payload<MVerticalList>();
        for (int k = 0; k < stacked.lineCount(); ++k) {
            for (int j = 0; j < stacked.lineAt(k)->count(); ++j)
                flat.push_back(stacked.lineAt(k)->itemAt(j));
        }
    }
    return flat;
}

bool samePointPair(const std::vector<double>& v, const std::vector<Point>& truth)
{
    if (v.size() != 4)
        return false;
    auto same = [](Point p, Point q) { return near(p.first, q.first) && near(p.second, q.second); };
    const Point first{v[0], v[1]};
    const Point second{v[2], v[3]};
    return (same(first, truth[0]) && same(second, truth[1])) ||
           (same(first, truth[1]) && same(second, truth[0]));
}

// An eccentricity line: a whole value, the exact value equal to its decimal,
// or approximately equal to it rounded to three places.
bool eccentricityHolds(const Line& items, double truth)
{
    if (items.size() != 1)
        return false;
    double exact = 0, shown = 0;
    const MMathObject* item = items[0];
    // A whole value stands alone.
    if (item->kind() == MMathObject::kindExpression)
        return constantValue(*item->payload<MExpression>(), exact) && near(exact, truth) &&
               near(exact, std::round(exact));
    if (item->kind() == MMathObject::kindEquation) {
        const MEquation& eq = *item->payload<MEquation>();
        return constantValue(eq.left(), exact) && constantValue(eq.right(), shown) && near(exact, truth) &&
               near(shown, truth);
    }
    if (item->kind() == MMathObject::kindApproximation) {
        const MApproximation& approx = *item->payload<MApproximation>();
        return constantValue(approx.left(), exact) && constantValue(approx.right(), shown) &&
               near(exact, truth) && std::fabs(shown - std::round(truth * 1000) / 1000) < 1e-9;
    }
    return false;
}

bool lengthHolds(const Line& items, double truth)
{
    std::vector<double> v;
    char letter = 0;
    std::string words;
    if (!lineValues(items, 0, v, letter, words) || v.size() != 1 || !near(v[0], truth))
        return false;
    return words == (near(truth, 1) ? " unit" : " units");
}

bool ellipseLineHolds(const EllipseTruth& t, const std::string& label, const Line& items)
{
    if (label == "Eccentricity: ")
        return eccentricityHolds(items, t.focal / t.major);
    if (label == "Major Axis: ")
        return lengthHolds(items, 2 * t.major);
    if (label == "Minor Axis: ")
        return lengthHolds(items, 2 * t.minor);
    if (label == "Latus Rectum: ")
        return lengthHolds(items, 2 * t.minor * t.minor / t.major);
    std::vector<double> v;
    char letter = 0;
    std::string words;
    if (!lineValues(items, 0, v, letter, words) || (!words.empty() && words != ", "))
        return false;
    if (label == "Center: ")
        return sameValues(v, {t.h, t.k});
    if (label == "Vertices: ")
        return samePointPair(v, t.along(t.major, true));
    if (label == "Co-vertices: ")
        return samePointPair(v, t.along(t.minor, false));
    if (label == "Foci: ")
        return samePointPair(v, t.along(t.focal, true));
    return false;
}

// The label of a bare answer, from the property the prompt names.
std::string bareLabel(const MExpQuestion& q)
{
    static const std::map<std::string, std::string> labels = {
        {"center", "Center: "},
        {"vertices", "Vertices: "},
        {"co-vertices", "Co-vertices: "},
        {"foci", "Foci: "},
        {"length of the major axis", "Major Axis: "},
        {"length of the minor axis", "Minor Axis: "},
        {"length of the latus rectum", "Latus Rectum: "},
        {"eccentricity", "Eccentricity: "},
        {"asymptotes", "Asym.: "},
        {"length of the transverse axis", "Transverse Axis: "},
        {"length of the conjugate axis", "Conjugate Axis: "},
    };
    const auto found = labels.find(promptProperty(q));
    return found == labels.end() ? std::string() : found->second;
}

// (x - h)² + C (y - k)² = R with A scaled to 1 and C < 0: it opens left
// and right when R > 0, with x semi-axis squared |R| and y one |R / C|.
bool hyperbolaTruth(const Conic& c, EllipseTruth& t, double& slope)
{
    if (c.a <= 0 || c.c >= 0)
        return false;
    t.h = -c.d / 2;
    t.k = -c.e / (2 * c.c);
    const double r = t.h * t.h + c.c * t.k * t.k - c.f;
    if (std::fabs(r) < 1e-9)
        return false;
    const double xSquared = std::fabs(r);
    const double ySquared = std::fabs(r / c.c);
    t.horizontal = r > 0;
    t.major = std::sqrt(t.horizontal ? xSquared : ySquared);
    t.minor = std::sqrt(t.horizontal ? ySquared : xSquared);
    t.focal = std::sqrt(xSquared + ySquared);
    slope = std::sqrt(ySquared / xSquared);
    return true;
}

// Two stacked lines y = k ± slope (x - h).
bool asymptotesHold(const Line& items, const EllipseTruth& t, double slope)
{
    if (items.size() != 2)
        return false;
    std::vector<double> slopes;
    for (const MMathObject* item : items) {
        if (item->kind() != MMathObject::kindEquation)
            return false;
        const MEquation& eq = *item->payload<MEquation>();
        double left = 0, at0 = 0, at1 = 0;
        if (!valueWith(eq.left(), {{'x', 0}, {'y', 7.25}}, left) || !near(left, 7.25))
            return false;
        if (!valueWith(eq.right(), {{'x', t.h}}, at0) || !valueWith(eq.right(), {{'x', t.h + 1}}, at1) ||
            !near(at0, t.k))
            return false;
        slopes.push_back(at1 - at0);
    }
    std::sort(slopes.begin(), slopes.end());
    return near(slopes[0], -slope) && near(slopes[1], slope);
}

bool hyperbolaLineHolds(const EllipseTruth& t, double slope, const std::string& label, const Line& items)
{
    if (label == "Asym.: ")
        return asymptotesHold(items, t, slope);
    if (label == "Transverse Axis: ")
        return lengthHolds(items, 2 * t.major);
    if (label == "Conjugate Axis: ")
        return lengthHolds(items, 2 * t.minor);
    if (label == "Latus Rectum: " || label == "Eccentricity: " || label == "Vertices: " || label == "Foci: ")
        return ellipseLineHolds(t, label, items);
    return false;
}

// A direction line: "Opens " and the opening when labelled, else the
// opening alone.
bool isDirectionLine(const Line& line, bool labels, const EllipseTruth& t, bool& holds)
{
    if (line.size() != 1 || line[0]->kind() != MMathObject::kindText)
        return false;
    const std::string text = textOf(line[0]);
    const std::string opening = t.horizontal ? "left/right" : "up/down";
    const std::string other = t.horizontal ? "up/down" : "left/right";
    const std::string head = labels ? "Opens " : "";
    if (text != head + opening && text != head + other)
        return false;
    holds = text == head + opening;
    return true;
}

} // namespace

Verdict checkEllipseProperties(const MExpQuestion& q, int i)
{
    Conic conic;
    if (!conicOfBody(q.body, conic))
        return Verdict::unknown;
    EllipseTruth truth;
    if (!ellipseTruth(conic, truth) || near(truth.major, truth.minor))
        return Verdict::fails;
    std::vector<Line> lines;
    Verdict verdict = Verdict::unknown;
    if (!readChoice(q, i, conic, lines, verdict))
        return verdict;
    for (const Line& line : lines) {
        if (line.empty())
            return Verdict::fails;
        const bool labelled = line[0]->kind() == MMathObject::kindText && line.size() > 1 &&
                              textOf(line[0]).find(": ") != std::string::npos;
        const std::string label = labelled ? textOf(line[0]) : bareLabel(q);
        if (!ellipseLineHolds(truth, label, flatItems(line, labelled ? 1 : 0)))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkHyperbolaProperties(const MExpQuestion& q, int i)
{
    Conic conic;
    if (!conicOfBody(q.body, conic))
        return Verdict::unknown;
    EllipseTruth truth;
    double slope = 0;
    if (!hyperbolaTruth(conic, truth, slope))
        return Verdict::fails;
    std::vector<Line> lines;
    Verdict verdict = Verdict::unknown;
    if (!readChoice(q, i, conic, lines, verdict))
        return verdict;
    const bool labels = lines.size() > 1 || q.choiceList(i).itemAt(0)->kind() == MMathObject::kindShape;
    for (const Line& line : lines) {
        if (line.empty())
            return Verdict::fails;
        bool holds = false;
        if (isDirectionLine(line, labels, truth, holds)) {
            if (!holds)
                return Verdict::fails;
            continue;
        }
        const bool labelled = line[0]->kind() == MMathObject::kindText && line.size() > 1 &&
                              textOf(line[0]).find(": ") != std::string::npos;
        const std::string label = labelled ? textOf(line[0]) : bareLabel(q);
        if (!hyperbolaLineHolds(truth, slope, label, flatItems(line, labelled ? 1 : 0)))
            return Verdict::fails;
    }
    return Verdict::answers;
}

namespace conicprops {

bool axesLineHolds(const Conic& conic, const std::string& label, const Line& line, size_t from)
{
    EllipseTruth truth;
    double slope = 0;
    const Line items = flatItems(line, from);
    if (ellipseTruth(conic, truth))
        return !near(truth.major, truth.minor) && ellipseLineHolds(truth, label, items);
    if (!hyperbolaTruth(conic, truth, slope))
        return false;
    return label == "Center: " ? ellipseLineHolds(truth, label, items)
                               : hyperbolaLineHolds(truth, slope, label, items);
}

} // namespace conicprops

} // namespace oracle
