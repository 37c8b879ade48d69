// The answer oracle's reading of classified conics. The conic is read back
// from the question's equation by its values; its kind is worked out here
// from the squared terms and must also be the kind the engine's reader
// (conicFromExpression) finds. A named kind must be that kind, a written
// standard form the same curve, a drawn curve must lie on the equation, and
// each labelled part must hold for the conic. The parts asked are read from
// the choices the student sees: a part that some choice shows and that the
// conic's kind has must be in the answer too, so a choice showing fewer of
// them (a circle's centre alone for an ellipse) does not answer.

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleConicProperties.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

using namespace conicprops;

const MEquation* bodyEquation(const MMathList& body)
{
    for (int k = 0; k < body.count(); ++k) {
        if (body.itemAt(k)->kind() == MMathObject::kindEquation)
            return body.itemAt(k)->payload<MEquation>();
    }
    return nullptr;
}

// The kind by the squared terms of A x² + C y² (A scaled to 1 or C to 1).
std::string kindOf(const Conic& c)
{
    if (std::fabs(c.a) < 1e-12 || std::fabs(c.c) < 1e-12)
        return "Parabola";
    if (near(c.a, c.c))
        return "Circle";
    return c.a * c.c > 0 ? "Ellipse" : "Hyperbola";
}

bool sameConic(const Conic& p, const Conic& q)
{
    return near(p.a, q.a) && near(p.d, q.d) && near(p.c, q.c) && near(p.e, q.e) && near(p.f, q.f);
}

bool valuesAre(const Line& line, size_t from, const std::vector<double>& expected)
{
    std::vector<double> v;
    char letter = 0;
    std::string words;
    return lineValues(line, from, v, letter, words) && words.empty() && sameValues(v, expected);
}

bool circleLineHolds(const Conic& c, const std::string& label, const Line& line)
{
    const double h = -c.d / 2;
    const double k = -c.e / 2;
    const double squared = h * h + k * k - c.f;
    if (squared <= 0)
        return false;
    if (label == "Center: ")
        return valuesAre(line, 1, {h, k});
    if (label == "Radius: ")
        return valuesAre(line, 1, {std::sqrt(squared)});
    return label == "Eccentricity: " && valuesAre(line, 1, {0});
}

bool parabolaPartHolds(const Conic& c, const std::string& label, const Line& line)
{
    if (label == "Vertex: ")
        return parabolaPropertyHolds(c, "vertex", line, 1);
    if (label == "Focus: ")
        return parabolaPropertyHolds(c, "focus", line, 1);
    if (label == "Latus Rectum: ")
        return parabolaPropertyHolds(c, "length of the latus rectum", line, 1);
    return label == "Eccentricity: " && valuesAre(line, 1, {1});
}

bool lineHolds(const Conic& conic, const std::string& kind, const Line& line)
{
    if (line.empty())
        return false;
    const MMathObject* first = line[0];
    if (line.size() == 1 && first->kind() == MMathObject::kindText)
        return textOf(first) == kind;
    if (line.size() == 1 && first->kind() == MMathObject::kindEquation) {
        Conic written;
        return conicOfBody(MMathList(*first), written) && sameConic(written, conic);
    }
    const std::string label = textOf(first);
    if (kind == "Parabola")
        return parabolaPartHolds(conic, label, line);
    if (kind == "Circle")
        return circleLineHolds(conic, label, line);
    return axesLineHolds(conic, label, line, 1);
}

// What a line states: "name", "equation", or its label.
std::string partOf(const Line& line)
{
    if (line.empty())
        return std::string();
    if (line.size() == 1 && line[0]->kind() == MMathObject::kindText)
        return "name";
    if (line.size() == 1 && line[0]->kind() == MMathObject::kindEquation)
        return "equation";
    return textOf(line[0]);
}

bool kindHasPart(const std::string& kind, const std::string& part)
{
    static const std::set<std::string> parabola = {"Vertex: ", "Focus: ", "Latus Rectum: "};
    static const std::set<std::string> circle = {"Center: ", "Radius: "};
    static const std::set<std::string> axes = {"Center: ", "Vertices: ", "Foci: ", "Latus Rectum: "};
    if (part == "name" || part == "equation" || part == "Eccentricity: ")
        return true;
    const std::set<std::string>& parts = kind == "Parabola" ? parabola : kind == "Circle" ? circle : axes;
    return parts.count(part) > 0;
}

// Every part of the conic's kind that some choice shows is among the lines.
bool showsEveryAskedPart(const MExpQuestion& q, const std::string& kind, const std::vector<Line>& lines)
{
    std::set<std::string> shown;
    for (const Line& line : lines)
        shown.insert(partOf(line));
    for (int j = 0; j < q.numChoices; ++j) {
        const MGeometryGraph* plane = nullptr;
        for (const Line& line : choiceLines(q.choiceList(j), plane)) {
            const std::string part = partOf(line);
            if (kindHasPart(kind, part) && shown.count(part) == 0)
                return false;
        }
    }
    return true;
}

} // namespace

Verdict checkClassifiedConic(const MExpQuestion& q, int i)
{
    const MEquation* given = bodyEquation(q.body);
    Conic conic;
    if (!given || !conicOfBody(q.body, conic))
        return Verdict::unknown;
    const std::string kind = kindOf(conic);
    const std::unique_ptr<MConicSection> read(conicFromExpression(given->left() - given->right()));
    if (!read || std::string(read->kindName().constData()) != kind)
        return Verdict::fails;
    std::vector<Line> lines;
    Verdict verdict = Verdict::unknown;
    if (!readChoice(q, i, conic, lines, verdict))
        return verdict;
    if (!showsEveryAskedPart(q, kind, lines))
        return Verdict::fails;
    for (const Line& line : lines) {
        if (!lineHolds(conic, kind, line))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
