#include "Topics/Trigonometry/MObliqueTriangle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/ObjectModel/MAngles.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MFigureNotation.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"

namespace {

const int kMaxSide[11] = {15, 20, 25, 30, 35, 40, 45, 50, 75, 100, 200};

MLabel plainLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), 68, CString());
}

bool showsWhole(double x)
{
    return isExactInteger(roundToScale(x, 10));
}

bool wholeAndDistinct(const double angles[3])
{
    for (int k = 0; k < 3; ++k)
        if (angles[k] < 15 || !showsWhole(angles[k]) || std::fabs(angles[k] - angles[(k + 1) % 3]) <= 1)
            return false;
    return true;
}

bool knows(int mask, int part)
{
    return ((mask >> part) & 1) != 0;
}

double sinOf(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

// Whole triangles are rare among those the searches below try (one in some
// 170): each is first read in a few operations, with margins wider than the
// rounding to tenths, and only the likely ones are worked out in full, so the
// lists are those the full test alone gives. A value further than this from
// a whole number never shows whole, whatever the rounding of its working.
constexpr double kNearWhole = 0.06;

// The cosines of the angles within kNearWhole of a whole number of degrees,
// from 0 to 180: one interval for each whole number, in descending order.
class WholeAngleCosines
{
public:
    WholeAngleCosines()
    {
        for (int n = 0; n <= 180; ++n) {
            m_low[n] = std::cos(degreesToRadians(std::min(180.0, n + kNearWhole)));
            m_high[n] = std::cos(degreesToRadians(std::max(0.0, n - kNearWhole)));
        }
    }

    // Whether an angle of this cosine can show whole.
    bool near(double cosine) const
    {
        const double* end = m_low + 181;
        const double* n = std::lower_bound(m_low, end, cosine, std::greater<double>());
        return n != end && cosine <= m_high[n - m_low];
    }

    // The same for cosines that never rise from one call to the next, with n
    // the whole number the last one reached (0 before the first).
    bool nearFalling(double cosine, int& n) const
    {
        while (n < 180 && cosine < m_low[n])
            ++n;
        return cosine >= m_low[n] && cosine <= m_high[n];
    }

private:
    double m_low[181];
    double m_high[181];
};

} // namespace

std::vector<std::array<int, 3>> wholeSasTriangles(int max, bool notRight)
{
    const WholeAngleCosines wholeAngles;
    double cosines[151];
    for (int A = 15; A <= 150; ++A)
        cosines[A] = std::cos(degreesToRadians(A));
    std::vector<std::array<int, 3>> found;
    for (int b = 6; b <= max; ++b)
        for (int c = b; c <= max; ++c) {
            // The side opposite A grows with A: n is the whole number it last
            // came within kNearWhole of, or passed, and its square is read
            // against the squares of the edges of n's margin.
            const double sum = double(b) * b + double(c) * c;
            const double twice = 2.0 * b * c;
            double n = std::floor(std::sqrt(sum - twice * cosines[15]) + kNearWhole);
            double next = (n + 1 - kNearWhole) * (n + 1 - kNearWhole);
            double top = (n + kNearWhole) * (n + kNearWhole);
            for (int A = 15; A <= 150; ++A) {
                const double square = sum - twice * cosines[A];
                while (square >= next) {
                    ++n;
                    next = (n + 1 - kNearWhole) * (n + 1 - kNearWhole);
                    top = (n + kNearWhole) * (n + kNearWhole);
                }
                if (square > top || (notRight && A == 90))
                    continue;
                const double side = std::sqrt(square);
                if (!wholeAngles.near((square + double(c) * c - double(b) * b) / (2.0 * side * c)))
                    continue;
                double angles[3] = {double(A), 0, 0};
                double a = 0;
                lawOfCosinesSAS(b, A, c, &angles[1], &a, &angles[2]);
                if (showsWhole(a) && wholeAndDistinct(angles))
                    found.push_back({b, A, c});
            }
        }
    return found;
}

std::vector<std::array<int, 3>> wholeSssTriangles(int max)
{
    const WholeAngleCosines wholeAngles;
    std::vector<std::array<int, 3>> found;
    for (int a = 6; a <= max; ++a)
        for (int b = a; b <= max; ++b) {
            const double aa = double(a) * a;
            const double bb = double(b) * b;
            // The angle opposite c grows with c.
            int n = 0;
            for (int c = b; c <= max && c < a + b; ++c) {
                const double cc = double(c) * c;
                if (!wholeAngles.nearFalling((aa + bb - cc) / (2.0 * a * b), n) ||
                    !wholeAngles.near((bb + cc - aa) / (2.0 * b * c)))
                    continue;
                double angles[3] = {0, 0, 0};
                lawOfCosinesSSS(a, b, c, &angles[1], &angles[2], &angles[0]);
                if (wholeAndDistinct(angles))
                    found.push_back({a, b, c});
            }
        }
    return found;
}

int maxTriangleSide(int size)
{
    return size >= 0 && size <= 10 ? kMaxSide[size] : 13;
}

void chooseTriangleLetters(bool alwaysABC, char vertexLetters[4], char sideLetters[4])
{
    if (alwaysABC) {
        std::copy_n("ABC", 4, vertexLetters);
        std::copy_n("cab", 4, sideLetters);
        shuffleThreeLabels(sideLetters, vertexLetters);
    } else {
        randomVertexLabels(sideLetters, vertexLetters);
    }
}

MMathList triangleNamePrefix(const char* vertexLetters)
{
    MMathList line;
    line.append(MMathObject("In "));
    line.appendCopies(triangleNotation(CString(vertexLetters)));
    line.append(MMathObject(", "));
    return line;
}

MMathList findSideByLetter(char letter)
{
    MMathList line;
    line.append(MMathObject("Find "));
    line.append(MMathObject(MFancyText(CString(letter), 2, 12, CString("Times New Roman"), 0)));
    return line;
}

MMathList findAngleByLetter(char letter)
{
    MMathList line;
    line.append(MMathObject("Find "));
    line.appendCopies(angleNotation(CString(letter), true));
    return line;
}

MMathList findSideByVertices(const char* vertexLetters, int side)
{
    char first = vertexLetters[side % 3];
    char second = vertexLetters[(side + 1) % 3];
    if (second < first)
        std::swap(first, second);
    MMathList line;
    line.append(MMathObject("Find "));
    line.append(MMathObject(CString(first) + CString(second)));
    return line;
}

CString triangleSideText(double length, bool units, const CString& unit)
{
    return triangleSideTextLike(length, length, units, unit);
}

CString triangleSideTextLike(double length, double model, bool units, const CString& unit)
{
    CString text = tenthsTextLike(length, model);
    if (units)
        text += CString(" ") + unit;
    return text;
}

CString triangleDegreeText(double degrees)
{
    return triangleDegreeTextLike(degrees, degrees);
}

CString triangleDegreeTextLike(double degrees, double model)
{
    return tenthsTextLike(degrees, model) + "\xC2\xB0";
}

std::unique_ptr<MTriangle> newWorkTriangle(const double sides[3], const char* vertexLetters)
{
    // The figure's side k + 1 is side k, its vertex k + 1 vertex k.
    auto triangle = std::make_unique<MTriangle>(sides[2], sides[0], sides[1], 0, CString("Work Shape"));
    triangle->scaleToWidth(4000);
    triangle->makeSideHorizontal(randomInt(1, 3));
    triangle->shrinkToFit(1500000, 1728, 1728);
    triangle->labelVertices(CString(vertexLetters), CString(), 9, 30);
    return triangle;
}

MLabel* addTriangleSideLabel(MTriangle& triangle, int side, const CString& text)
{
    return triangle.addSideLabel(side + 1, plainLabel(text), 0, 40, false);
}

MLabel* addTriangleAngleLabel(MTriangle& triangle, int vertex, double degrees)
{
    return triangle.addAngleLabel(vertex + 1, plainLabel(triangleDegreeText(degrees)), 0, 40, 65, false);
}

void moveLabelToAnswer(MTriangle& work, MShape& answer, MLabel* label)
{
    if (MGeometryElement* moved = label ? work.detachElement(label) : nullptr)
        answer.addElement(moved);
}

bool triangleFigureMisreads(const MTriangle& triangle, const MShape* answer)
{
    MShape scratch{CString()};
    scratch.addCopyOf(triangle);
    if (answer)
        scratch.addCopyOf(*answer);
    if (scratch.labelsOverlap(0, 0))
        return true;
    for (int k = 1; k <= triangle.vertexCount(); ++k) {
        CString name = triangle.name() + formatText(" Vertex %i Label", k);
        name.trimLeft(" \t\n");
        const auto* label = dynamic_cast<const MLabel*>(triangle.findByName(name));
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!label || !label->getBounds(0, 0, &left, &right, &bottom, &top, false))
            continue;
        const MPoint boxCentre((left + right) / 2.0, (bottom + top) / 2.0);
        for (const MPoint& p : {label->anchor(), boxCentre}) {
            const MPoint own = triangle.vertex(k);
            const double distance = std::hypot(p.x - own.x, p.y - own.y);
            for (int j = 1; j <= triangle.vertexCount(); ++j) {
                const MPoint other = triangle.vertex(j);
                if (j != k && std::hypot(p.x - other.x, p.y - other.y) <= distance)
                    return true;
            }
        }
    }
    return false;
}

double nearRankKeepingValue(const double values[3], int k, double lower, double unit)
{
    double sorted[3] = {values[0], values[1], values[2]};
    std::sort(sorted, sorted + 3);
    const double value = values[k];
    double upper = 500;
    // Each test overrides the one before, so a value equal to two of the
    // three takes the last that holds.
    if (value == sorted[2])
        lower = sorted[1];
    if (value == sorted[0])
        upper = sorted[1];
    if (value == sorted[1]) {
        lower = sorted[0];
        upper = sorted[2];
    }
    // The spread widens its window past the bounds when too few of its
    // candidates fit inside, and such a value changes rank; its candidates
    // are also few, too few at times for four wrong choices. Where the grid
    // has room inside for four wrong values at least a step (1) from the true
    // one, half the draws take such a grid value instead, and a spread value
    // outside is never taken.
    const double span = std::max(4.0, 0.2 * value);
    const long first = static_cast<long>(std::floor(std::max(lower, value - span) / unit)) + 1;
    const long last = static_cast<long>(std::ceil(std::min(upper, value + span) / unit)) - 1;
    std::vector<double> grid;
    for (long j = first; j <= last; ++j)
        if (std::fabs(j * unit - value) >= 1.0 - unit / 2)
            grid.push_back(j * unit);
    if (grid.size() < 4)
        return randomNearSpread(value, 1, unit, 0.2, lower, upper, 0, 4);
    for (int tries = 0; tries < 40 && chance(50); ++tries) {
        const double wrong = randomNearSpread(value, 1, unit, 0.2, lower, upper, 0, 4);
        if (wrong > lower && wrong < upper)
            return wrong;
    }
    return grid[static_cast<size_t>(randomInt(0, static_cast<int>(grid.size()) - 1))];
}

qint32 signatureHundredths(double x)
{
    return static_cast<qint32>(std::lround(100.0 * x));
}

MMathList joinedByCommas(const std::vector<MMathList>& parts)
{
    MMathList out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out.append(MMathObject(", "));
        out.appendCopies(parts[i]);
    }
    return out;
}

void handQuestionParts(MExpQuestion& question, std::unique_ptr<MTriangle>& work,
                       std::unique_ptr<MShape>& answerShape, const MMathList& body, const MMathList& answer)
{
    if (work) {
        question.setWorkShape(new MShape(work.release(), CString()));
        question.setAnswerShape(answerShape.release());
        question.setAlwaysShowWorkShape(1);
    }
    question.setQuestion(body);
    question.setChoiceList(0, answer, true);
}

bool solveFromThreeParts(double angles[3], double sides[3], int known)
{
    int angleCount = 0, sideCount = 0, vertex = -1, side = -1;
    for (int k = 0; k < 3; ++k) {
        if (knows(known, k)) {
            ++angleCount;
            vertex = k;
        }
        if (knows(known, 3 + k)) {
            ++sideCount;
            side = k;
        }
    }
    if (angleCount + sideCount != 3 || sideCount == 0)
        return false;
    if (sideCount == 3) {
        for (int k = 0; k < 3; ++k)
            if (sides[k] >= sides[(k + 1) % 3] + sides[(k + 2) % 3])
                return false;
        lawOfCosinesSSS(sides[1], sides[2], sides[0], &angles[1], &angles[2], &angles[0]);
        return true;
    }
    if (angleCount == 2) {
        const int missing = knows(known, 0) ? (knows(known, 1) ? 2 : 1) : 0;
        angles[missing] = 180.0 - angles[(missing + 1) % 3] - angles[(missing + 2) % 3];
        if (angles[missing] <= 0)
            return false;
        const double ratio = sides[side] / sinOf(angles[(side + 2) % 3]);
        for (int k = 0; k < 3; ++k)
            if (!knows(known, 3 + k))
                sides[k] = ratio * sinOf(angles[(k + 2) % 3]);
        return true;
    }
    // One angle, at `vertex`, where sides vertex and vertex + 2 meet; side
    // vertex + 1 lies opposite it.
    const int after = vertex, before = (vertex + 2) % 3, opposite = (vertex + 1) % 3;
    if (knows(known, 3 + after) && knows(known, 3 + before)) {
        lawOfCosinesSAS(sides[after], angles[vertex], sides[before], &angles[(after + 2) % 3],
                        &sides[opposite], &angles[(before + 2) % 3]);
        return true;
    }
    const int beside = knows(known, 3 + after) ? after : before;
    const int facing = (beside + 2) % 3;
    if (std::fabs(sides[beside] * sinOf(angles[vertex]) / sides[opposite] - 1.0) < 1e-9) {
        // The side opposite the angle is the height (but for rounding): one
        // right triangle, which the law of sines may take for two or none.
        angles[facing] = 90.0;
        return solveFromThreeParts(angles, sides, (1 << vertex) | (1 << facing) | (1 << (3 + opposite)));
    }
    return lawOfSinesSSA(angles[vertex], sides[beside], sides[opposite], &angles[3 - vertex - facing],
                         &angles[facing], &sides[3 - beside - opposite]);
}

bool statedPartsAgreeEveryWay(const double angles[3], const double sides[3], int given, int stated)
{
    double shown[6];
    bool wholeGivens = true;
    for (int p = 0; p < 6; ++p) {
        shown[p] = shownTenths(p < 3 ? angles[p] : sides[p - 3]);
        if (knows(given, p))
            wholeGivens = wholeGivens && isExactInteger(shown[p]);
    }
    for (int three = 0; three < 64; ++three) {
        int count = 0;
        for (int p = 0; p < 6; ++p)
            count += knows(three, p) ? 1 : 0;
        if (count != 3 || (three & ~given) != 0)
            continue;
        double found[6];
        std::copy(shown, shown + 6, found);
        if (!solveFromThreeParts(found, found + 3, three))
            continue;
        for (int p = 0; p < 6; ++p) {
            if (!knows(stated, p))
                continue;
            const double key = p < 3 ? angles[p] : sides[p - 3];
            if (std::fabs(shownTenths(found[p]) - shownTenths(key)) > 1e-9)
                return false;
            if (isExactInteger(key) && !wholeGivens && !isExactInteger(found[p]))
                return false;
        }
    }
    return true;
}
