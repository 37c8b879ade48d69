// The answer oracle's reading of oblique triangles: the given parts are read
// back from the text line ("m∠B = 40°", "a = 7 cm") or from a drawn triangle
// (each number placed beside the side or inside the angle it is nearest), and
// the triangle is solved again here with the plain laws of sines and cosines.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MPolygon.h"
#include "Common/Geometry/MShape.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Topics/AnswerOracleSolve.h"
#include "Topics/AnswerOracleTriangles.h"

namespace oracle {

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kNone = std::numeric_limits<double>::quiet_NaN();

double sinD(double x)
{
    return std::sin(x * kPi / 180.0);
}

const MPolygon* polygonIn(const MShape& shape)
{
    if (const auto* p = dynamic_cast<const MPolygon*>(&shape))
        return p;
    for (int e = 0; e < shape.count(); ++e)
        if (const auto* p = dynamic_cast<const MPolygon*>(shape.elementAt(e)))
            return p;
    return nullptr;
}

// The drawn triangle of the list; the notation figures of a text line (the
// triangle sign) hold no polygon and do not count.
const MShape* shapeIn(const MMathList& list)
{
    for (int k = 0; k < list.count(); ++k)
        if (list.itemAt(k)->kind() == MMathObject::kindShape && polygonIn(*list.itemAt(k)->payload<MShape>()))
            return list.itemAt(k)->payload<MShape>();
    return nullptr;
}

double distanceToSegment(const MPoint& p, const MPoint& a, const MPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

int nearestVertex(const MPoint vertices[3], const MPoint& p)
{
    int best = 0;
    for (int k = 1; k < 3; ++k)
        if (std::hypot(p.x - vertices[k].x, p.y - vertices[k].y) <
            std::hypot(p.x - vertices[best].x, p.y - vertices[best].y))
            best = k;
    return best;
}

// The vertex opposite the nearest side.
int vertexOppositeNearestSide(const MPoint vertices[3], const MPoint& p)
{
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    for (int k = 0; k < 3; ++k) {
        const double d = distanceToSegment(p, vertices[(k + 1) % 3], vertices[(k + 2) % 3]);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

const std::regex& numberWithUnit()
{
    static const std::regex pattern("\\s*(\\d+(?:\\.\\d+)?)(?: ([A-Za-z]+))?\\s*");
    return pattern;
}

const std::regex& degrees()
{
    static const std::regex pattern("\\s*(\\d+(?:\\.\\d+)?)\xc2\xb0\\s*");
    return pattern;
}

// Reads the labels of a figure: letters name the vertices, degrees go to the
// vertex their box stands nearest, lengths to the nearest side.
bool readFigure(const MShape& figure, GivenTriangle& out)
{
    const MPolygon* triangle = polygonIn(figure);
    if (!triangle || triangle->vertexCount() != 3)
        return false;
    MPoint vertices[3];
    for (int k = 0; k < 3; ++k)
        vertices[k] = triangle->vertex(k + 1);
    for (const MGeometryElement* leaf : figure.leaves()) {
        const auto* label = dynamic_cast<const MLabel*>(leaf);
        if (!label)
            continue;
        const std::string text = label->text().plainText().constData();
        std::smatch m;
        const MPoint at = label->anchor();
        if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) {
            out.letters[nearestVertex(vertices, at)] = text[0];
        } else if (std::regex_match(text, m, degrees())) {
            // A measure is read as the angle of the vertex it stands beside.
            int l = 0, r = 0, b = 0, t = 0;
            label->getBounds(0, 0, &l, &r, &b, &t, false);
            out.angles[nearestVertex(vertices, MPoint((l + r) / 2.0, (b + t) / 2.0))] = std::stod(m[1].str());
        } else if (std::regex_match(text, m, numberWithUnit())) {
            out.sides[vertexOppositeNearestSide(vertices, at)] = std::stod(m[1].str());
            if (m[2].matched)
                out.unit = m[2].str();
        } else {
            return false;
        }
    }
    return true;
}

struct Parts
{
    std::vector<std::pair<char, double>> angles, sides;
    std::string unit;
};

// The "m∠B = 40°" and "b = 7 cm" parts of a text line.
Parts partsOf(const std::string& text)
{
    static const std::regex angle("\\[measure of angle ([A-Za-z])\\] = (\\d+(?:\\.\\d+)?)\xc2\xb0");
    // The "Find b" line that follows the givens is no unit.
    static const std::regex side("(?:^|[ ,])([a-z]) = (\\d+(?:\\.\\d+)?)(?: (?!Find\\b)([A-Za-z]+))?");
    Parts parts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), angle); it != std::sregex_iterator(); ++it)
        parts.angles.emplace_back((*it)[1].str()[0], std::stod((*it)[2].str()));
    for (auto it = std::sregex_iterator(text.begin(), text.end(), side); it != std::sregex_iterator(); ++it) {
        parts.sides.emplace_back((*it)[1].str()[0], std::stod((*it)[2].str()));
        if ((*it)[3].matched)
            parts.unit = (*it)[3].str();
    }
    return parts;
}

// The parts of the text placed by the letters already known.
void readPartsInto(const std::string& text, GivenTriangle& out)
{
    const Parts parts = partsOf(text);
    for (const auto& a : parts.angles)
        if (const char* p = std::strchr(out.letters, a.first))
            out.angles[p - out.letters] = a.second;
    for (const auto& s : parts.sides)
        if (const char* p = std::strchr(out.letters, std::toupper(static_cast<unsigned char>(s.first))))
            out.sides[p - out.letters] = s.second;
    if (!parts.unit.empty())
        out.unit = parts.unit;
}

// Reads the givens of a text line; the vertex letters come from the
// triangle's name or, without one, from the parts themselves.
void readText(const std::string& text, GivenTriangle& out)
{
    const Parts parts = partsOf(text);
    std::string letters;
    static const std::regex name("In \\[triangle ([A-Za-z]{3})\\]");
    std::smatch m;
    if (std::regex_search(text, m, name)) {
        letters = m[1].str();
    } else {
        for (const auto& a : parts.angles)
            if (letters.find(a.first) == std::string::npos)
                letters += a.first;
        for (const auto& s : parts.sides) {
            const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(s.first)));
            if (letters.find(up) == std::string::npos)
                letters += up;
        }
        for (char c : std::string("ABC"))
            if (letters.size() < 3 && letters.find(c) == std::string::npos)
                letters += c;
    }
    if (letters.size() != 3)
        return;
    for (int k = 0; k < 3; ++k)
        out.letters[k] = letters[k];
    readPartsInto(text, out);
}

// What the question asks for: side k, the angle at vertex k, or (none) all.
struct Asked
{
    int side = -1;
    int angle = -1;
};

Asked askedPart(const std::string& body, const GivenTriangle& given)
{
    Asked asked;
    static const std::regex angle("Find \\[measure of angle ([A-Za-z])\\]");
    static const std::regex vertices("Find ([A-Z])([A-Z])\\b");
    static const std::regex letter("Find ([a-z])\\b");
    std::smatch m;
    if (std::regex_search(body, m, angle)) {
        asked.angle = given.index(m[1].str()[0]);
    } else if (std::regex_search(body, m, vertices)) {
        const int a = given.index(m[1].str()[0]), b = given.index(m[2].str()[0]);
        if (a >= 0 && b >= 0)
            asked.side = 3 - a - b;
    } else if (std::regex_search(body, m, letter)) {
        asked.side = given.index(static_cast<char>(std::toupper(static_cast<unsigned char>(m[1].str()[0]))));
    }
    return asked;
}

// A stated value answers when it is the exact value rounded to the tenth:
// nothing found on the way may have been rounded first.
bool sameTenth(double stated, double exact)
{
    return std::fabs(stated - exact) <= 0.05 + 1e-7;
}

bool wholeExactly(double x)
{
    return std::fabs(x - std::round(x)) <= 1e-7;
}

// The directions ask for the nearest tenth: a number shows its tenths place
// ("42.0") unless the exact value is whole, or the question gives only whole
// numbers and the value is whole at tenths (a triangle of integers).
bool tenthForm(const std::string& number, double exact, bool wholeGivens)
{
    const size_t point = number.find('.');
    if (point == std::string::npos)
        return wholeExactly(exact) || (wholeGivens && std::fabs(exact - std::round(exact)) < 0.05);
    return number.size() == point + 2;
}

std::vector<std::string> numbersInText(const std::string& text)
{
    static const std::regex number("\\d+(?:\\.\\d+)?");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// Every part the list states, as "m∠B = 40°" or "b = 7 cm", against the
// solved triangle; all parts not given must be stated, and no other.
Verdict judgeSolution(const std::string& choice, const GivenTriangle& given, const SolvedTriangle& t)
{
    GivenTriangle stated;
    std::copy(given.letters, given.letters + 4, stated.letters);
    readPartsInto(choice, stated);
    for (int k = 0; k < 3; ++k) {
        const bool angleMissing = std::isnan(given.angles[k]), sideMissing = std::isnan(given.sides[k]);
        if (angleMissing == std::isnan(stated.angles[k]) || sideMissing == std::isnan(stated.sides[k]))
            return Verdict::unknown;
        if (angleMissing && !sameTenth(stated.angles[k], t.angles[k]))
            return Verdict::fails;
        if (sideMissing && !sameTenth(stated.sides[k], t.sides[k]))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace

GivenTriangle::GivenTriangle()
{
    std::fill(angles, angles + 3, kNone);
    std::fill(sides, sides + 3, kNone);
}

int GivenTriangle::index(char letter) const
{
    for (int k = 0; k < 3; ++k)
        if (letters[k] == letter)
            return k;
    return -1;
}

int GivenTriangle::count() const
{
    int n = 0;
    for (int k = 0; k < 3; ++k)
        n += (std::isnan(angles[k]) ? 0 : 1) + (std::isnan(sides[k]) ? 0 : 1);
    return n;
}

bool readGivenTriangle(const MMathList& body, GivenTriangle& out)
{
    out = GivenTriangle();
    if (const MShape* figure = shapeIn(body))
        return readFigure(*figure, out);
    readText(oneLine(body), out);
    return out.letters[0] != 0 && out.count() >= 3;
}

bool readQuestionTriangle(const MExpQuestion& q, GivenTriangle& out)
{
    if (q.workShape && polygonIn(*q.workShape)) {
        out = GivenTriangle();
        return readFigure(*q.workShape, out);
    }
    return readGivenTriangle(q.body, out);
}

// One asked value, or "x or y" for two triangles: the values match the
// solutions in some order.
Verdict judgeValues(const std::string& choice, const Asked& asked, const std::string& unit,
                    const SolvedTriangle* solutions, int n)
{
    static const std::regex degreesOnly("\\s*(\\d+(?:\\.\\d+)?)\xc2\xb0\\s*");
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t found; (found = choice.find(" or ", start)) != std::string::npos; start = found + 4)
        pieces.push_back(choice.substr(start, found - start));
    pieces.push_back(choice.substr(start));
    std::vector<double> values;
    for (const std::string& piece : pieces) {
        std::smatch m;
        if (asked.angle >= 0 ? !std::regex_match(piece, m, degreesOnly)
                             : !std::regex_match(piece, m, numberWithUnit()))
            return Verdict::unknown;
        if (asked.side >= 0 && (m[2].matched == unit.empty() || (m[2].matched && m[2].str() != unit)))
            return Verdict::fails;
        values.push_back(std::stod(m[1].str()));
    }
    if (static_cast<int>(values.size()) != n)
        return Verdict::fails;
    auto matches = [&](double v, const SolvedTriangle& t) {
        return sameTenth(v, asked.angle >= 0 ? t.angles[asked.angle] : t.sides[asked.side]);
    };
    const bool inOrder = matches(values[0], solutions[0]) && (n < 2 || matches(values[1], solutions[1]));
    const bool swapped = n == 2 && matches(values[0], solutions[1]) && matches(values[1], solutions[0]);
    return verdictOf(inOrder || swapped);
}

namespace {

Verdict judgeSolvedTriangle(const MExpQuestion& q, int i, const GivenTriangle& shown,
                            const GivenTriangle& from);

} // namespace

// With a fourth part given (shown to the tenth, like every part), each three
// of the parts that fix the triangle are a way to the answer: the choice
// answers when it is the exact answer of one of them. The parts it states
// are judged as missing parts of the full set of givens.
Verdict checkSolvedTriangle(const MExpQuestion& q, int i)
{
    GivenTriangle given;
    if (!readQuestionTriangle(q, given) || given.count() < 3)
        return Verdict::unknown;
    if (given.count() == 3)
        return judgeSolvedTriangle(q, i, given, given);
    Verdict best = Verdict::unknown;
    for (int part = 0; part < 6; ++part) {
        GivenTriangle fewer = given;
        double& dropped = part < 3 ? fewer.angles[part] : fewer.sides[part - 3];
        if (std::isnan(dropped))
            continue;
        dropped = kNone;
        SolvedTriangle solved[2];
        if (solveTriangles(fewer, solved) != 1)
            continue;
        const Verdict v = judgeSolvedTriangle(q, i, given, fewer);
        if (v == Verdict::answers)
            return v;
        if (v == Verdict::fails)
            best = v;
    }
    return best;
}

namespace {

// Choice i against the triangles solved from the parts `from`; the parts the
// question shows (`shown`) say which parts a solution states.
Verdict judgeSolvedTriangle(const MExpQuestion& q, int i, const GivenTriangle& shown,
                            const GivenTriangle& from)
{
    const GivenTriangle& given = shown;
    SolvedTriangle solved[2];
    const int n = solveTriangles(from, solved);
    if (n < 0)
        return Verdict::unknown;
    const std::string choice = oneLine(q.choiceList(i));
    static const char* const counts[3] = {"None", "One triangle", "Two triangles"};
    for (int c = 0; c < 3; ++c)
        if (choice == counts[c])
            return verdictOf(c == n);
    if (choice == "Not a triangle")
        return verdictOf(n == 0);
    if (n == 0)
        return Verdict::fails;
    const Asked asked = askedPart(oneLine(q.body), given);
    if (asked.angle >= 0 || asked.side >= 0)
        return judgeValues(choice, asked, given.unit, solved, n);
    // Every missing part; two triangles stand on two lines, the second
    // beginning "Or".
    const size_t split = choice.find("Or  ");
    if ((split != std::string::npos) != (n == 2))
        return Verdict::fails;
    if (n == 1)
        return judgeSolution(choice, given, solved[0]);
    const std::string first = choice.substr(0, split), second = choice.substr(split + 4);
    const Verdict a = judgeSolution(first, given, solved[0]), b = judgeSolution(second, given, solved[1]);
    if (a == Verdict::answers && b == Verdict::answers)
        return Verdict::answers;
    const Verdict c = judgeSolution(first, given, solved[1]), d = judgeSolution(second, given, solved[0]);
    if (c == Verdict::answers && d == Verdict::answers)
        return Verdict::answers;
    return a == Verdict::unknown || b == Verdict::unknown ? Verdict::unknown : Verdict::fails;
}

} // namespace

int solveTriangles(const GivenTriangle& given, SolvedTriangle solutions[2])
{
    double A[3], s[3];
    std::copy(given.angles, given.angles + 3, A);
    std::copy(given.sides, given.sides + 3, s);
    int angleCount = 0, sideCount = 0;
    for (int k = 0; k < 3; ++k) {
        angleCount += std::isnan(A[k]) ? 0 : 1;
        sideCount += std::isnan(s[k]) ? 0 : 1;
    }
    if (sideCount == 3) {
        for (int k = 0; k < 3; ++k)
            if (s[k] >= s[(k + 1) % 3] + s[(k + 2) % 3])
                return 0;
        for (int k = 0; k < 3; ++k) {
            const double a = s[k], b = s[(k + 1) % 3], c = s[(k + 2) % 3];
            solutions[0].angles[k] = std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180.0 / kPi;
            solutions[0].sides[k] = a;
        }
        return 1;
    }
    if (angleCount >= 2) {
        for (int k = 0; k < 3; ++k)
            if (std::isnan(A[k]))
                A[k] = 180.0 - A[(k + 1) % 3] - A[(k + 2) % 3];
        int known = -1;
        for (int k = 0; k < 3; ++k)
            if (!std::isnan(s[k]))
                known = k;
        if (known < 0 || A[0] <= 0 || A[1] <= 0 || A[2] <= 0)
            return 0;
        const double ratio = s[known] / sinD(A[known]);
        for (int k = 0; k < 3; ++k) {
            solutions[0].angles[k] = A[k];
            solutions[0].sides[k] = ratio * sinD(A[k]);
        }
        return 1;
    }
    if (angleCount != 1 || sideCount != 2)
        return -1;
    int g = 0;
    while (std::isnan(A[g]))
        ++g;
    if (std::isnan(s[g])) {
        // Two sides around the given angle: the law of cosines.
        const double b = s[(g + 1) % 3], c = s[(g + 2) % 3];
        const double a = std::sqrt(b * b + c * c - 2 * b * c * std::cos(A[g] * kPi / 180.0));
        GivenTriangle full = given;
        full.sides[g] = a;
        full.angles[g] = kNone;
        return solveTriangles(full, solutions);
    }
    // The ambiguous case: the side opposite the angle and one other side.
    const int other = !std::isnan(s[(g + 1) % 3]) ? (g + 1) % 3 : (g + 2) % 3;
    const double sine = s[other] * sinD(A[g]) / s[g];
    if (sine > 1.0 + 1e-12)
        return 0;
    // A side opposite the angle equal to the height (sine 1 but for
    // rounding) makes one right triangle, not two.
    const bool right = std::fabs(sine - 1.0) < 1e-9;
    const double acute = right ? 90.0 : std::asin(std::min(sine, 1.0)) * 180.0 / kPi;
    int n = 0;
    for (double candidate : {acute, 180.0 - acute}) {
        const double third = 180.0 - A[g] - candidate;
        if (third <= 1e-9 || (n == 1 && std::fabs(candidate - solutions[0].angles[other]) < 1e-9))
            continue;
        GivenTriangle two = given;
        two.angles[other] = candidate;
        SolvedTriangle one[2];
        if (solveTriangles(two, one) == 1)
            solutions[n++] = one[0];
    }
    return n;
}

double triangleArea(const SolvedTriangle& t)
{
    return 0.5 * t.sides[0] * t.sides[1] * sinD(t.angles[2]);
}

Verdict checkTriangleArea(const MExpQuestion& q, int i)
{
    GivenTriangle given;
    SolvedTriangle solved[2];
    if (!readGivenTriangle(q.body, given) || given.count() != 3 || solveTriangles(given, solved) != 1)
        return Verdict::unknown;
    static const std::regex answer("\\s*(\\d+(?:\\.\\d+)?) ([A-Za-z]+)\xc2\xb2\\s*");
    const std::string choice = oneLine(q.choiceList(i));
    std::smatch m;
    if (!std::regex_match(choice, m, answer))
        return Verdict::unknown;
    const std::string unit = given.unit.empty() ? "units" : given.unit;
    if (m[2].str() != unit)
        return Verdict::fails;
    return verdictOf(sameTenth(std::stod(m[1].str()), triangleArea(solved[0])));
}

// The exact values a choice may state: the missing parts of every triangle
// the givens allow, or the area.
bool exactValuesOf(const MExpQuestion& q, bool area, std::vector<double>& out, bool* wholeGivens = nullptr)
{
    GivenTriangle given;
    SolvedTriangle solved[2];
    if (!readQuestionTriangle(q, given))
        return false;
    if (wholeGivens) {
        *wholeGivens = true;
        for (int k = 0; k < 3; ++k) {
            for (const double v : {given.angles[k], given.sides[k]})
                *wholeGivens = *wholeGivens && (std::isnan(v) || wholeExactly(v));
        }
    }
    const int n = solveTriangles(given, solved);
    if (n < 0)
        return false;
    for (int t = 0; t < n; ++t) {
        if (area) {
            out.push_back(triangleArea(solved[t]));
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            if (std::isnan(given.angles[k]))
                out.push_back(solved[t].angles[k]);
            if (std::isnan(given.sides[k]))
                out.push_back(solved[t].sides[k]);
        }
    }
    return true;
}

Verdict checkTriangleForm(const MExpQuestion& q, int i, bool area)
{
    std::vector<double> exact;
    bool wholeGivens = false;
    if (!exactValuesOf(q, area, exact, &wholeGivens))
        return Verdict::unknown;
    for (const std::string& number : numbersInText(oneLine(q.choiceList(i)))) {
        const double value = std::stod(number);
        const double* nearest = nullptr;
        for (const double& e : exact)
            if (!nearest || std::fabs(e - value) < std::fabs(*nearest - value))
                nearest = &e;
        if (!nearest || !tenthForm(number, *nearest, wholeGivens))
            return Verdict::fails;
    }
    return Verdict::answers;
}

std::vector<std::string> numbersIn(const std::string& text)
{
    return numbersInText(text);
}

std::vector<double> choiceValues(const MExpQuestion& q, int i)
{
    std::vector<double> values;
    for (const std::string& number : numbersInText(oneLine(q.choiceList(i))))
        values.push_back(std::stod(number));
    return values;
}

} // namespace oracle
