#include "Topics/Trigonometry/MObliqueTriangle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MTriangle.h"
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

} // namespace

std::vector<std::array<int, 3>> wholeSasTriangles(int max, bool notRight)
{
    std::vector<std::array<int, 3>> found;
    for (int b = 6; b <= max; ++b)
        for (int c = b; c <= max; ++c)
            for (int A = 15; A <= 150; ++A) {
                if (notRight && A == 90)
                    continue;
                double angles[3] = {double(A), 0, 0};
                double a = 0;
                lawOfCosinesSAS(b, A, c, &angles[1], &a, &angles[2]);
                if (showsWhole(a) && wholeAndDistinct(angles))
                    found.push_back({b, A, c});
            }
    return found;
}

std::vector<std::array<int, 3>> wholeSssTriangles(int max)
{
    std::vector<std::array<int, 3>> found;
    for (int a = 6; a <= max; ++a)
        for (int b = a; b <= max; ++b)
            for (int c = b; c <= max && c < a + b; ++c) {
                double angles[3] = {0, 0, 0};
                lawOfCosinesSSS(a, b, c, &angles[1], &angles[2], &angles[0]);
                if (wholeAndDistinct(angles))
                    found.push_back({a, b, c});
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
