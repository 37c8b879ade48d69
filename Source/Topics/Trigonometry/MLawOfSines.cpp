#include "Topics/Trigonometry/MLawOfSines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MFigureNotation.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Trigonometry/MObliqueTriangle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MLawOfSinesOptions.h"

namespace {

using G = MLawOfSinesGenerator;

// The generator's defaults are the stored ones; the dialog always receives
// them before it is shown.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"size", 4, 0, 10},         {"provide", 0, 0, 1},
    {"complexity", 2, 0, 3},      {"include units", 1, 0, 1}, {"extra information", 0, 0, 1},
    {"always name ABC", 1, 0, 1}, {"special cases", 0, 0, 1}, {"mostly integers", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optProvide},
    {MControl::radioGroup, "IDC_NUMTRIANGLES", G::optComplexity},
    {MControl::checkBox, "IDC_UNITS", G::optIncludeUnits},
    {MControl::checkBox, "IDC_EXTRA", G::optExtraInformation},
    {MControl::checkBox, "IDC_SIMPLENAME", G::optAlwaysNameABC},
    {MControl::checkBox, "IDC_SPECIAL", G::optSpecialCases},
    {MControl::checkBox, "IDC_INTEGERS", G::optMostlyIntegers},
};

// Options 1 to 8 of the Easy, Medium and Hard presets.
const int kPresets[3][8] = {
    {3, 0, 1, 0, 0, 1, 0, 1},
    {3, 1, 3, 0, 0, 1, 1, 1},
    {5, 1, 3, 1, 0, 0, 1, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const MTopicTexts kTexts[4] = {
    {"State the number of possible triangles: ",
     "State the number of possible triangles that can be formed using the given measurements.",
     "Law of Sines - Determining Number of Possible Triangles"},
    {"Find the side indicated: ",
     "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding a Missing Side"},
    {"Find the angle indicated: ",
     "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding a Missing Angle"},
    {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
     "Law of Sines - Finding All Missing Parts"},
};

const char* const kCountTexts[3] = {"None", "One triangle", "Two triangles"};

int at(int k)
{
    return ((k % 3) + 3) % 3;
}

double sinD(double x)
{
    return std::sin(degreesToRadians(x));
}

bool near(double a, double b)
{
    return nearlyEqual(a, b, 4);
}

MMathObject styledText(const char* text)
{
    return MMathObject(MFancyText(CString(text), 2, 12, CString("Times New Roman"), 0));
}

} // namespace

MAfterRules MLawOfSinesOptions::applyDialogRules()
{
    setRangeText(QString::asprintf("%i", maxTriangleSide(value(G::optSize))));
    const bool counting = value(G::optComplexity) == G::countTriangles;
    if (counting) {
        setValue(G::optSpecialCases, 1);
        setValue(G::optExtraInformation, 0);
    }
    setControlEnabled("IDC_SPECIAL", !counting);
    setControlEnabled("IDC_EXTRA", !counting);
    if (value(G::optSpecialCases) == 1) {
        setValue(G::optProvide, 1);
        setValue(G::optExtraInformation, 0);
        for (const char* name : {"IDC_EXTRA", "IDC_DIAGRAM", "IDC_TEXT"})
            setControlEnabled(name, false);
    } else {
        for (const char* name : {"IDC_DIAGRAM", "IDC_TEXT", "IDC_EXTRA", "groupBox_Format"})
            setControlEnabled(name, true);
    }
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLawOfSinesGenerator)

MLawOfSinesGenerator::MLawOfSinesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLawOfSinesOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MLawOfSinesGenerator::~MLawOfSinesGenerator() = default;

bool MLawOfSinesGenerator::repairOptions(std::vector<qint32>& values) const
{
    const std::vector<qint32> before = values;
    if (optionValueAt(values, optComplexity) == countTriangles)
        setOptionValueAt(values, optSpecialCases, 1);
    if (optionValueAt(values, optSpecialCases) == 1) {
        setOptionValueAt(values, optProvide, 1);
        setOptionValueAt(values, optExtraInformation, 0);
    }
    return values != before;
}

bool MLawOfSinesGenerator::usesText() const
{
    // Special cases (always on when counting) draw data that make no
    // triangle, which has no figure: such sets are written as text, as the
    // dialog keeps them.
    return option(optProvide) == 1 || option(optSpecialCases) != 0 ||
           option(optComplexity) == countTriangles || triangleCount == 0;
}

int MLawOfSinesGenerator::countTrianglesFor(double A, double c, double a)
{
    const double h = c * sinD(A);
    if (A < 90) {
        if (near(a, h) || a >= c)
            return 1;
        return a > h ? 2 : 0;
    }
    return a > c ? 1 : 0;
}

void MLawOfSinesGenerator::makeNoTriangle()
{
    const int max = maxTriangleSide(option(optSize));
    double A = 0, a = 0, c = 0;
    if (chance(50)) {
        A = randomInt(90, 160);
        a = randomInt(4, max);
        c = randomInt(static_cast<int>(std::lround(a)), max);
    } else {
        A = randomInt(15, 89);
        a = randomInt(4, max);
        for (int tries = 0; tries < maxRedraws; ++tries) {
            c = randomInt(4, max);
            if (sinD(A) > a / c)
                break;
        }
    }
    angles[0][0] = A;
    sides[1][0] = a;
    sides[0][0] = c;
}

bool MLawOfSinesGenerator::makeOneTriangle()
{
    const int max = maxTriangleSide(option(optSize));
    for (int tries = 0; tries < maxRedraws; ++tries) {
        const double c = randomInt(4, max), b = randomInt(4, max), A = randomInt(20, 140);
        const MTriangle figure(b, A, c, CString());
        const double a = roundToScale(figure.secondSideLength(), 10);
        const double B = roundToScale(figure.secondAngle(), 10);
        if (!allowDecimals && !(isNearlyInteger(a, 400) && isNearlyInteger(B, 400)))
            continue;
        sides[0][0] = c;
        sides[1][0] = a;
        sides[2][0] = b;
        angles[0][0] = A;
        angles[1][0] = B;
        angles[2][0] = 180 - B - A;
        return true;
    }
    return false;
}

void MLawOfSinesGenerator::makeTwoTriangles()
{
    const int max = maxTriangleSide(option(optSize));
    double A = 0, a = 0, c = 0;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        A = randomInt(15, 84);
        a = randomInt(4, max - 1);
        c = randomInt(static_cast<int>(std::lround(a)) + 1, max);
        if (sinD(A) < a / c)
            break;
    }
    const double C1 = std::asin(std::min(1.0, c * sinD(A) / a)) * 180.0 / M_PI;
    const double C2 = 180 - C1;
    for (int t = 0; t < 2; ++t) {
        const double C = t == 0 ? C1 : C2;
        const double B = 180 - A - C;
        angles[0][t] = A;
        angles[1][t] = B;
        angles[2][t] = C;
        sides[0][t] = c;
        sides[1][t] = a;
        sides[2][t] = a * sinD(B) / sinD(A);
    }
}

int MLawOfSinesGenerator::pickSsaVertex() const
{
    std::vector<int> candidates;
    for (int j = 0; j < 3; ++j)
        if (angles[j][0] >= 90 || sides[at(j + 1)][0] >= sides[j][0] || near(angles[at(j + 2)][0], 90))
            candidates.push_back(j);
    if (candidates.empty())
        return 0;
    shuffleInts(candidates.data(), static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(randomInt(0, static_cast<int>(candidates.size()) - 1))];
}

void MLawOfSinesGenerator::chooseOneTriangleGivens(qint32 signature[6])
{
    const int complexity = option(optComplexity);
    const bool extra = option(optExtraInformation) != 0;
    const int givenCase = complexity == findSide  ? randomInt(1, 2)
                          : complexity == findAll ? randomInt(1, 3)
                                                  : 3;
    signature[0] = givenCase;
    if (givenCase == 1) {
        // Two angles and the side between them.
        const int e = randomInt(0, 2);
        angleGiven[e] = angleGiven[at(e + 1)] = sideGiven[e] = 1;
        lawOfSinesASA(angles[e][0], sides[e][0], angles[at(e + 1)][0], &sides[at(e + 1)][0],
                      &angles[at(e + 2)][0], &sides[at(e + 2)][0]);
        if (extra) {
            if (chance(50))
                angleGiven[at(e + 2)] = 1;
            else
                sideGiven[at(e + (complexity == findAll ? randomInt(1, 2) : 1))] = 1;
        }
        if (complexity == findSide)
            askedIndex = at(e + 2);
        signature[1] = signatureHundredths(angles[e][0]);
        signature[2] = signatureHundredths(sides[e][0]);
        signature[3] = signatureHundredths(angles[at(e + 1)][0]);
        if (signature[1] > signature[3])
            std::swap(signature[1], signature[3]);
    } else if (givenCase == 2) {
        // Two angles and the side opposite the first.
        const int e = randomInt(0, 2);
        angleGiven[e] = angleGiven[at(e + 1)] = sideGiven[at(e + 1)] = 1;
        lawOfSinesAAS(angles[e][0], angles[at(e + 1)][0], sides[at(e + 1)][0], &sides[e][0],
                      &sides[at(e + 2)][0], &angles[at(e + 2)][0]);
        if (extra) {
            if (chance(50))
                angleGiven[at(e + 2)] = 1;
            else
                sideGiven[complexity == findAll && !chance(50) ? at(e + 2) : e] = 1;
        }
        if (complexity == findSide)
            askedIndex = at(e + 2);
        signature[1] = signatureHundredths(angles[e][0]);
        signature[2] = signatureHundredths(angles[at(e + 1)][0]);
        signature[3] = signatureHundredths(sides[at(e + 1)][0]);
    } else {
        // Two sides and the angle opposite one of them, one triangle only.
        const int d = pickSsaVertex();
        angleGiven[d] = sideGiven[d] = sideGiven[at(d + 1)] = 1;
        if (countTrianglesFor(angles[d][0], sides[d][0], sides[at(d + 1)][0]) != 1 ||
            !lawOfSinesSSA(angles[d][0], sides[d][0], sides[at(d + 1)][0], &angles[at(d + 1)][0],
                           &angles[at(d + 2)][0], &sides[at(d + 2)][0]))
            m_countMismatch = 1;
        if (extra) {
            if (complexity == findAngle || chance(50))
                sideGiven[at(d + 2)] = 1;
            else
                angleGiven[at(d + randomInt(1, 2))] = 1;
        }
        if (complexity == findAngle)
            askedIndex = at(d + 2);
        signature[1] = signatureHundredths(angles[d][0]);
        signature[2] = signatureHundredths(sides[d][0]);
        signature[3] = signatureHundredths(sides[at(d + 1)][0]);
    }
    // The drawn parts of a triangle of mostly integers are whole to the
    // tenth; the found ones are kept to the tenth, so that one whole to the
    // tenth shows whole (50.03° as 50°).
    if (!allowDecimals)
        for (int k = 0; k < 3; ++k) {
            angles[k][0] = roundToScale(angles[k][0], 10);
            sides[k][0] = roundToScale(sides[k][0], 10);
        }
}

bool MLawOfSinesGenerator::keyAgreesEveryWay() const
{
    if (triangleCount != 1 || option(optComplexity) == countTriangles)
        return true;
    int given = 0, stated = 0;
    for (int k = 0; k < 3; ++k) {
        given |= (angleGiven[k] << k) | (sideGiven[k] << (3 + k));
        stated |= (angleGiven[k] ? 0 : 1 << k) | (sideGiven[k] ? 0 : 1 << (3 + k));
    }
    if (option(optComplexity) == findSide)
        stated = 1 << (3 + askedIndex);
    else if (option(optComplexity) == findAngle)
        stated = 1 << askedIndex;
    const double first[2][3] = {{angles[0][0], angles[1][0], angles[2][0]},
                                {sides[0][0], sides[1][0], sides[2][0]}};
    return statedPartsAgreeEveryWay(first[0], first[1], given, stated);
}

void MLawOfSinesGenerator::chooseGivens(qint32 signature[6])
{
    std::fill(angleGiven, angleGiven + 3, 0);
    std::fill(sideGiven, sideGiven + 3, 0);
    askedIndex = -1;
    const int complexity = option(optComplexity);
    if (triangleCount == 1 && complexity != countTriangles) {
        chooseOneTriangleGivens(signature);
        return;
    }
    const int d = triangleCount == 1 ? pickSsaVertex() : 0;
    angleGiven[d] = sideGiven[d] = sideGiven[at(d + 1)] = 1;
    const int count = countTrianglesFor(angles[d][0], sides[d][0], sides[at(d + 1)][0]);
    if (complexity == countTriangles)
        triangleCount = count;
    else if (count != triangleCount)
        m_countMismatch = 1;
    if (complexity == findSide)
        askedIndex = 2;
    else if (complexity == findAngle)
        askedIndex = chance(50) ? 1 : 2;
    signature[0] = 3;
    signature[1] = signatureHundredths(angles[0][0]);
    signature[2] = signatureHundredths(sides[0][0]);
    signature[3] = signatureHundredths(sides[1][0]);
}

CString MLawOfSinesGenerator::sideText(double x) const
{
    return triangleSideText(x, option(optIncludeUnits) != 0, unitText);
}

MMathList MLawOfSinesGenerator::makeTextBody() const
{
    MMathList givens;
    if (option(optAlwaysNameABC) == 0)
        givens = triangleNamePrefix(vertexLetters);
    std::vector<MMathList> parts;
    for (int k = 0; k < 3; ++k)
        if (angleGiven[k])
            parts.push_back(
                angleMeasureEquationText(vertexLetters[k], triangleDegreeText(angles[k][0]), true));
    for (int k = 0; k < 3; ++k)
        if (sideGiven[k])
            parts.push_back(labelEqualsText(sideLetters[k], tenthsText(sides[k][0]), unitText));
    givens.appendCopies(joinedByCommas(parts));
    const int complexity = option(optComplexity);
    if (complexity == findSide)
        givens.appendAsNewLine(findSideByLetter(sideLetters[askedIndex]));
    else if (complexity == findAngle)
        givens.appendAsNewLine(findAngleByLetter(vertexLetters[askedIndex]));
    return givens;
}

void MLawOfSinesGenerator::makeFigure()
{
    const double firstSides[3] = {sides[0][0], sides[1][0], sides[2][0]};
    m_workShape = newWorkTriangle(firstSides, vertexLetters);
    m_answerShape = std::make_unique<MShape>(CString());
    MTriangle& work = *m_workShape;
    for (int k = 0; k < 3; ++k) {
        if (angleGiven[k])
            addTriangleAngleLabel(work, k, angles[k][0]);
        if (sideGiven[k])
            addTriangleSideLabel(work, k, sideText(sides[k][0]));
    }
    // The answer labels stay on the figure until it is final, so that each
    // keeps clear of those placed before it.
    std::vector<MLabel*> found;
    const int complexity = option(optComplexity);
    if (complexity == findSide) {
        found.push_back(addTriangleSideLabel(work, askedIndex, sideText(sides[askedIndex][0])));
    } else if (complexity == findAngle) {
        found.push_back(addTriangleAngleLabel(work, askedIndex, angles[askedIndex][0]));
    } else if (complexity == findAll) {
        for (int k = 0; k < 3; ++k) {
            if (!angleGiven[k])
                found.push_back(addTriangleAngleLabel(work, k, angles[k][0]));
            if (!sideGiven[k])
                found.push_back(addTriangleSideLabel(work, k, sideText(sides[k][0])));
        }
    }
    if (chance(30)) {
        if (chance(50))
            work.flipVertically();
        else
            work.flipHorizontally();
    }
    for (MLabel* label : found)
        moveLabelToAnswer(work, *m_answerShape, label);
    m_answerShape->setColorRecursive(255, MShape::noColour, true);
}

MMathList MLawOfSinesGenerator::makeBody()
{
    m_workShape.reset();
    m_answerShape.reset();
    if (usesText())
        return makeTextBody();
    makeFigure();
    const int complexity = option(optComplexity);
    if (complexity == findSide)
        return findSideByVertices(vertexLetters, askedIndex);
    if (complexity == findAngle)
        return findAngleByLetter(vertexLetters[askedIndex]);
    return MMathList();
}

MMathList MLawOfSinesGenerator::solutionList(int t) const
{
    std::vector<MMathList> parts;
    for (int k = 0; k < 3; ++k)
        if (!angleGiven[k])
            parts.push_back(angleMeasureEquationText(
                vertexLetters[k], triangleDegreeTextLike(angles[k][t], m_savedAngles[k][t]), true));
    for (int k = 0; k < 3; ++k)
        if (!sideGiven[k])
            parts.push_back(
                labelEqualsText(sideLetters[k], tenthsTextLike(sides[k][t], m_savedSides[k][t]), unitText));
    return joinedByCommas(parts);
}

MMathList MLawOfSinesGenerator::makeAnswer() const
{
    const int complexity = option(optComplexity);
    if (complexity == countTriangles)
        return MMathList(MMathObject(kCountTexts[std::clamp(triangleCount, 0, 2)]));
    if (triangleCount == 0)
        return MMathList(MMathObject("Not a triangle"));
    const bool two = triangleCount == 2;
    if (complexity == findSide || complexity == findAngle) {
        auto text = [&](int t) {
            const int k = askedIndex;
            return complexity == findSide ? triangleSideTextLike(sides[k][t], m_savedSides[k][t],
                                                                 option(optIncludeUnits) != 0, unitText)
                                          : triangleDegreeTextLike(angles[k][t], m_savedAngles[k][t]);
        };
        CString answer = text(0);
        if (two)
            answer += CString(" or ") + text(1);
        return MMathList(MMathObject(answer));
    }
    MMathList answer = solutionList(0);
    if (two) {
        MMathList second;
        second.append(styledText("Or  "));
        second.appendCopies(solutionList(1));
        answer.appendAsNewLine(second);
    }
    return answer;
}

bool MLawOfSinesGenerator::makeData()
{
    for (int k = 0; k < 3; ++k)
        for (int t = 0; t < 2; ++t)
            angles[k][t] = sides[k][t] = 0;
    if (triangleCount == 0) {
        makeNoTriangle();
        return true;
    }
    if (triangleCount == 2) {
        makeTwoTriangles();
        return true;
    }
    return makeOneTriangle();
}

bool MLawOfSinesGenerator::rejected() const
{
    // An extra given part, shown to the tenth, must not lead a student who
    // works from it to another tenth than the key's.
    if (m_countMismatch || !keyAgreesEveryWay())
        return true;
    const bool two = triangleCount == 2;
    for (int k = 0; k < 3; ++k) {
        if (two && !near(angles[k][0], angles[k][1]) && std::fabs(angles[k][0] - angles[k][1]) < 1)
            return true;
        if (!usesText() && angles[k][0] < 10)
            return true;
        if (triangleCount > 0 && std::fabs(angles[k][0] - angles[at(k + 1)][0]) <= 1)
            return true;
        if (two && std::fabs(angles[k][1] - angles[at(k + 1)][1]) <= 1)
            return true;
    }
    return m_workShape && triangleFigureMisreads(*m_workShape, m_answerShape.get());
}

bool MLawOfSinesGenerator::prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    triangleCount = -1;
    askedIndex = -1;
    m_workShape.reset();
    m_answerShape.reset();
    allowDecimals = option(optMostlyIntegers) != 0 ? 0 : (chance(50) ? 1 : 0);
    unitText = option(optIncludeUnits) != 0 ? randomLengthUnit() : CString();
    chooseTriangleLetters(option(optAlwaysNameABC) != 0, vertexLetters, sideLetters);
    const int complexity = option(optComplexity);
    const int drawnCount = [&] {
        if (option(optSpecialCases) == 0 && complexity != countTriangles)
            return 1;
        if (complexity == countTriangles)
            return randomInt(0, 2);
        return chance(40) ? (chance(50) ? 0 : 2) : 1;
    }();
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        triangleCount = drawnCount;
        m_countMismatch = 0;
        if (!makeData())
            return false;
        chooseGivens(signature);
        body = makeBody();
        if (rejected())
            continue;
        std::copy(&sides[0][0], &sides[0][0] + 6, &m_savedSides[0][0]);
        std::copy(&angles[0][0], &angles[0][0] + 6, &m_savedAngles[0][0]);
        answer = makeAnswer();
        signature[4] = complexity;
        signature[5] = 0;
        return true;
    }
    return false;
}

void MLawOfSinesGenerator::wrongSolution(double unit)
{
    const bool two = triangleCount == 2;
    for (int k = 0; k < 3; ++k) {
        if (!angleGiven[k] && chance(20)) {
            const double m = std::min(1.0, angles[k][0]);
            angles[k][0] = randomNearSpread(angles[k][0], 1, unit, 0.1, m, 99999, m, 4);
            if (two)
                angles[k][1] = 180 - angles[k][0];
        }
        if (!sideGiven[k] && chance(20)) {
            const double length = sides[k][0];
            sides[k][0] = randomNearSpread(length, 0.9, unit, 0.1, 1, 99999, 1, 4);
            if (two)
                sides[k][1] = randomNear(length, unit, 0.1, 1, 99999, 0, 1, 4);
        }
    }
    const int given = angleGiven[0] + angleGiven[1] + angleGiven[2];
    for (int k = 0; k < 3; ++k) {
        if (given == 2 && !angleGiven[k])
            angles[k][0] = 180 - angles[at(k + 1)][0] - angles[at(k + 2)][0];
        if (given == 1 && angleGiven[k]) {
            for (int t = 0; t < 2; ++t)
                angles[at(k + 1)][t] = 180 - angles[k][t] - angles[at(k + 2)][t];
        }
    }
}

MMathList MLawOfSinesGenerator::makeWrongChoice(bool late)
{
    const double unit = allowDecimals || chance(9) ? 0.1 : 1;
    if (option(optSpecialCases) != 0 && triangleCount > 0 && chance(20))
        return MMathList(MMathObject("Not a triangle"));
    const int complexity = option(optComplexity);
    const bool two = triangleCount == 2;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        std::copy(&m_savedSides[0][0], &m_savedSides[0][0] + 6, &sides[0][0]);
        std::copy(&m_savedAngles[0][0], &m_savedAngles[0][0] + 6, &angles[0][0]);
        bool positive = true;
        bool distinct = true;
        if (complexity == findSide) {
            double* v = sides[askedIndex];
            if (late) {
                const int k = randomInt(1, 4);
                v[0] += k;
                v[1] += k;
            }
            v[0] = randomNearSpread(v[0], 0.9, unit, 0.1, 0, 9999999999.0, 0, 4);
            if (two)
                v[1] = randomNearSpread(v[1], 0.9, unit, 0.1, 1, 99999, 1, 4);
            positive = v[0] > 0 && (!two || v[1] > 0);
            distinct = !two || !near(v[0], v[1]);
        } else if (complexity == findAngle) {
            double* v = angles[askedIndex];
            const double sum = v[0] + v[1];
            v[0] = randomNearSpread(v[0], 1, unit, 0.1, 1, 99999, 1, 4);
            if (two)
                v[1] = sum - v[0];
            if (late)
                v[0] += randomInt(1, 5) * unit;
            positive = v[0] > 0 && (!two || v[1] > 0);
            distinct = !two || !near(v[0], v[1]);
        } else {
            wrongSolution(unit);
            for (int k = 0; k < 3; ++k)
                for (int t = 0; t < (two ? 2 : 1); ++t)
                    positive = positive && angles[k][t] > 0 && sides[k][t] > 0;
        }
        if (positive && distinct)
            return makeAnswer();
    }
    return MMathList();
}

void MLawOfSinesGenerator::makeUpWrongValues()
{
    const int complexity = option(optComplexity);
    if (complexity == findAngle) {
        const double A = angles[0][0];
        if (std::fabs(90 - A) < 10) {
            triangleCount = 1;
            makeOneTriangle();
            return;
        }
        const double x = randomInt(static_cast<int>(std::lround(std::min(A, 180 - A))),
                                   static_cast<int>(std::lround(std::max(A, 180 - A))));
        angles[askedIndex][0] = x;
        angles[askedIndex][1] = 180 - x;
        triangleCount = chance(60) ? 1 : 2;
        return;
    }
    if (chance(60)) {
        triangleCount = 1;
        makeOneTriangle();
    } else {
        triangleCount = 2;
        makeTwoTriangles();
    }
}

bool MLawOfSinesGenerator::fillChoices(MExpQuestion& question)
{
    if (option(optComplexity) == countTriangles) {
        offerTextChoices(question, {kCountTexts[0], kCountTexts[1], kCountTexts[2]});
        question.setNumChoices(3);
        question.setNumChoicesShown(std::min(preferenceNumChoices(), 3));
        return true;
    }
    // The question's own values come back after the choices, which work on
    // copies (and, without a triangle, on values made up for them).
    const int trueCount = triangleCount;
    double trueSides[3][2], trueAngles[3][2];
    std::copy(&sides[0][0], &sides[0][0] + 6, &trueSides[0][0]);
    std::copy(&angles[0][0], &angles[0][0] + 6, &trueAngles[0][0]);
    if (triangleCount == 0)
        makeUpWrongValues();
    std::copy(&sides[0][0], &sides[0][0] + 6, &m_savedSides[0][0]);
    std::copy(&angles[0][0], &angles[0][0] + 6, &m_savedAngles[0][0]);
    const bool filled = offerWrongChoices(question);
    triangleCount = trueCount;
    std::copy(&trueSides[0][0], &trueSides[0][0] + 6, &sides[0][0]);
    std::copy(&trueAngles[0][0], &trueAngles[0][0] + 6, &angles[0][0]);
    return filled;
}

bool MLawOfSinesGenerator::offerWrongChoices(MExpQuestion& question)
{
    // Attempts count across the choices; past 100 the wrong values are
    // pushed further out. The frame's bound comes on top.
    MWrongChoiceRule rule;
    rule.bound = 4 * maxRedraws;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptyGivesUp;
    int attempt = 0;
    return drawWrongChoices(
        question, [this] { return stopRequested(); },
        [this, &attempt] { return makeWrongChoice(++attempt > 100); }, rule);
}

MQuestion* MLawOfSinesGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!prepareQuestion(body, answer, signature))
        return nullptr;
    const MTopicTexts& texts = kTexts[std::clamp(option(optComplexity), 0, 3)];
    auto question = startQuestion(kindCode, signature, texts);
    handQuestionParts(*question, m_workShape, m_answerShape, body, answer);
    if (!fillChoices(*question))
        return nullptr;
    if (usesText()) {
        m_nSpaceTrailing = 1300;
        question->workSpaceHeight = 1300;
    }
    finishQuestion(*question, false);
    return question.release();
}
