#include "Topics/Trigonometry/MLawOfCosines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MFigureNotation.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MObliqueTriangle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MLawOfCosinesOptions.h"

namespace {

using G = MLawOfCosinesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"size", 3, 0, 10},         {"provide", 0, 0, 1},
    {"complexity", 2, 0, 2},      {"given parts", 2, 0, 2},   {"include units", 1, 0, 1},
    {"always name ABC", 1, 0, 1}, {"only integers", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optProvide},
    {MControl::radioGroup, "IDC_SIDE2", G::optComplexity},
    {MControl::radioGroup, "IDC_GIVENSAS", G::optGivenParts},
    {MControl::checkBox, "IDC_UNITS", G::optIncludeUnits},
    {MControl::checkBox, "IDC_SIMPLENAME", G::optAlwaysNameABC},
    {MControl::checkBox, "IDC_INTEGERS", G::optOnlyIntegers},
};

// Options 1 to 7 of the Easy, Medium and Hard presets.
const int kPresets[3][7] = {
    {3, 0, 0, 0, 0, 1, 1},
    {3, 0, 2, 2, 1, 1, 0},
    {3, 1, 2, 2, 1, 0, 0},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const MTopicTexts kTexts[3] = {
    {"Find the side indicated: ",
     "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding a Missing Side"},
    {"Find the angle indicated: ",
     "Find each measurement indicated.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding a Missing Angle"},
    {"Solve the triangle: ", "Solve each triangle.  Round your answers to the nearest tenth.",
     "Law of Cosines - Finding All Missing Parts"},
};

} // namespace

MAfterRules MLawOfCosinesOptions::applyDialogRules()
{
    setRangeText(QString::asprintf("%i", maxTriangleSide(value(G::optSize))));
    const bool findSide = value(G::optComplexity) == G::findSide;
    if (findSide && value(G::optGivenParts) != 0) {
        setValue(G::optGivenParts, 0);
        updateData(false);
    }
    for (const char* name : {"IDC_GIVENSAS", "IDC_GIVENSSS", "IDC_EITHER"})
        setControlEnabled(name, !findSide);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLawOfCosinesGenerator)

MLawOfCosinesGenerator::MLawOfCosinesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLawOfCosinesOptions>(), kDirectionsNotSet, "The Law of Cosines",
                 m_nSpaceTrailing);
}

MLawOfCosinesGenerator::~MLawOfCosinesGenerator() = default;

bool MLawOfCosinesGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (optionValueAt(values, optComplexity) != findSide || optionValueAt(values, optGivenParts) == 0)
        return false;
    setOptionValueAt(values, optGivenParts, 0);
    return true;
}

int MLawOfCosinesGenerator::drawGivenKind() const
{
    if (option(optComplexity) == findSide)
        return givenSas;
    switch (option(optGivenParts)) {
    case 0:
        return givenSas;
    case 1:
        return givenSss;
    default:
        return chance(50) ? givenSas : givenSss;
    }
}

double MLawOfCosinesGenerator::drawnLength(int scale) const
{
    return randomInt(6 * scale, maxTriangleSide(option(optSize)) * scale) / double(scale);
}

void MLawOfCosinesGenerator::finishSas(qint32 signature[6])
{
    // Side 2 lies opposite vertex 1 and side 0 opposite vertex 2.
    lawOfCosinesSAS(sides[2], angles[0], sides[0], &angles[1], &sides[1], &angles[2]);
    const int complexity = option(optComplexity);
    askedIndex = complexity == findAll ? -1 : 1;
    signature[0] = askedIndex + 10 * complexity + 110;
    signature[1] = signatureHundredths(sides[2]);
    signature[2] = signatureHundredths(angles[0]);
    signature[3] = signatureHundredths(sides[0]);
    if (signature[1] > signature[3])
        std::swap(signature[1], signature[3]);
}

void MLawOfCosinesGenerator::finishSss(qint32 signature[6])
{
    lawOfCosinesSSS(sides[0], sides[1], sides[2], &angles[0], &angles[1], &angles[2]);
    const int complexity = option(optComplexity);
    askedIndex = complexity == findAngle ? randomInt(0, 2) : -1;
    signature[0] = askedIndex + 10 * complexity + 210;
    qint32 v[3] = {signatureHundredths(sides[0]), signatureHundredths(sides[1]),
                   signatureHundredths(sides[2])};
    std::sort(v, v + 3);
    std::copy(v, v + 3, signature + 1);
}

const std::array<int, 3>* MLawOfCosinesGenerator::drawWholeTriangle()
{
    const int max = maxTriangleSide(option(optSize));
    const bool notRight = option(optComplexity) == findSide;
    const int key = max * 2 + (notRight ? 1 : 0);
    const int kind = givenKind == givenSas ? 0 : 1;
    std::vector<std::array<int, 3>>& triangles = m_wholeTriangles[kind];
    if (key != m_wholeKey[kind]) {
        triangles = kind == 0 ? wholeSasTriangles(max, notRight) : wholeSssTriangles(max);
        m_wholeKey[kind] = key;
    }
    if (triangles.empty())
        return nullptr;
    return &triangles[static_cast<size_t>(randomInt(0, static_cast<int>(triangles.size()) - 1))];
}

bool MLawOfCosinesGenerator::makeSasTriangle(qint32 signature[6])
{
    if (!allowDecimals) {
        // Whole givens whose found parts show whole too are rare: taken from
        // the list of them, in either order of the two sides.
        const std::array<int, 3>* whole = drawWholeTriangle();
        if (!whole)
            return false;
        const bool swapped = chance(50);
        sides[2] = (*whole)[swapped ? 2 : 0];
        sides[0] = (*whole)[swapped ? 0 : 2];
        angles[0] = (*whole)[1];
        finishSas(signature);
        return true;
    }
    const bool findsSide = option(optComplexity) == findSide;
    const int s = chance(30) ? 10 : 1;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        sides[2] = drawnLength(s);
        sides[0] = drawnLength(s);
        angles[0] = randomInt(15 * s, 150 * s) / double(s);
        if (findsSide && nearlyEqual(angles[0], 90.0, 4))
            continue;
        finishSas(signature);
        if (angles[1] >= 15 && angles[2] >= 15)
            return true;
    }
    return false;
}

bool MLawOfCosinesGenerator::makeSssTriangle(qint32 signature[6])
{
    if (!allowDecimals) {
        const std::array<int, 3>* whole = drawWholeTriangle();
        if (!whole)
            return false;
        int order[3] = {0, 1, 2};
        shuffleInts(order, 3);
        for (int k = 0; k < 3; ++k)
            sides[k] = (*whole)[order[k]];
        finishSss(signature);
        return true;
    }
    const int s = chance(30) ? 10 : 1;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        for (double& side : sides)
            side = drawnLength(s);
        if (sides[0] >= sides[1] + sides[2] || sides[1] >= sides[0] + sides[2] ||
            sides[2] >= sides[0] + sides[1])
            continue;
        finishSss(signature);
        if (*std::min_element(angles, angles + 3) >= 15)
            return true;
    }
    return false;
}

bool MLawOfCosinesGenerator::anglesDistinct() const
{
    for (int k = 0; k < 3; ++k)
        if (std::fabs(angles[k] - angles[(k + 1) % 3]) <= 1)
            return false;
    return true;
}

double MLawOfCosinesGenerator::asShown(double x) const
{
    if (allowDecimals)
        return x;
    const double tenths = shownTenths(x);
    return isExactInteger(tenths) ? std::round(tenths) : x;
}

CString MLawOfCosinesGenerator::sideText(double x) const
{
    return triangleSideText(asShown(x), option(optIncludeUnits) != 0, unitText);
}

CString MLawOfCosinesGenerator::sideTextLike(int k) const
{
    return triangleSideTextLike(asShown(sides[k]), asShown(m_savedSides[k]), option(optIncludeUnits) != 0,
                                unitText);
}

CString MLawOfCosinesGenerator::angleTextLike(int k) const
{
    return triangleDegreeTextLike(asShown(angles[k]), asShown(m_savedAngles[k]));
}

void MLawOfCosinesGenerator::makeFigure()
{
    m_workShape = newWorkTriangle(sides, vertexLetters);
    m_answerShape = std::make_unique<MShape>(CString());
    MTriangle& work = *m_workShape;
    if (givenKind == givenSas) {
        addTriangleSideLabel(work, 2, sideText(sides[2]));
        addTriangleSideLabel(work, 0, sideText(sides[0]));
        addTriangleAngleLabel(work, 0, asShown(angles[0]));
    } else {
        for (int k = 0; k < 3; ++k)
            addTriangleSideLabel(work, k, sideText(sides[k]));
    }
    // The answer labels stay on the figure until it is final, so that each
    // keeps clear of those placed before it.
    std::vector<MLabel*> found;
    switch (option(optComplexity)) {
    case findSide:
        found.push_back(addTriangleSideLabel(work, askedIndex, sideText(sides[askedIndex])));
        break;
    case findAngle:
        found.push_back(addTriangleAngleLabel(work, askedIndex, asShown(angles[askedIndex])));
        break;
    default:
        if (givenKind == givenSas) {
            found.push_back(addTriangleAngleLabel(work, 1, asShown(angles[1])));
            found.push_back(addTriangleSideLabel(work, 1, sideText(sides[1])));
            found.push_back(addTriangleAngleLabel(work, 2, asShown(angles[2])));
        } else {
            for (int k = 0; k < 3; ++k)
                found.push_back(addTriangleAngleLabel(work, k, asShown(angles[k])));
        }
    }
    if (chance(20))
        work.flipVertically();
    if (chance(20))
        work.flipHorizontally();
    for (MLabel* label : found)
        moveLabelToAnswer(work, *m_answerShape, label);
    m_answerShape->setColorRecursive(255, MShape::noColour, true);
}

MMathList MLawOfCosinesGenerator::makeBody()
{
    const int complexity = option(optComplexity);
    if (option(optProvide) == 0) {
        makeFigure();
        if (complexity == findSide)
            return findSideByVertices(vertexLetters, askedIndex);
        if (complexity == findAngle)
            return findAngleByLetter(vertexLetters[askedIndex]);
        return MMathList();
    }
    m_workShape.reset();
    m_answerShape.reset();
    MMathList givens;
    if (option(optAlwaysNameABC) == 0)
        givens = triangleNamePrefix(vertexLetters);
    MMathList parts[3];
    if (givenKind == givenSas) {
        parts[0] = labelEqualsValue(sideLetters[2], sides[2], unitText);
        parts[1] = angleMeasureEquationForLetter(vertexLetters[0], angles[0], true, true);
        parts[2] = labelEqualsValue(sideLetters[0], sides[0], unitText);
    } else {
        for (int k = 0; k < 3; ++k)
            parts[k] = labelEqualsValue(sideLetters[k], sides[k], unitText);
    }
    givens.appendCopies(joinMathLists(parts, 3, 0, true));
    if (complexity == findAll)
        return givens;
    givens.appendAsNewLine(complexity == findSide ? findSideByLetter(sideLetters[askedIndex])
                                                  : findAngleByLetter(vertexLetters[askedIndex]));
    return givens;
}

MMathList MLawOfCosinesGenerator::makeAnswer() const
{
    switch (option(optComplexity)) {
    case findSide:
        return MMathList(MMathObject(sideTextLike(askedIndex)));
    case findAngle:
        return MMathList(MMathObject(angleTextLike(askedIndex)));
    default:
        break;
    }
    MMathList parts[3];
    if (givenKind == givenSas) {
        parts[0] = angleMeasureEquationText(vertexLetters[1], angleTextLike(1), true);
        parts[1] = angleMeasureEquationText(vertexLetters[2], angleTextLike(2), true);
        parts[2] = labelEqualsText(sideLetters[1],
                                   tenthsTextLike(asShown(sides[1]), asShown(m_savedSides[1])), unitText);
    } else {
        for (int k = 0; k < 3; ++k)
            parts[k] = angleMeasureEquationText(vertexLetters[k], angleTextLike(k), true);
    }
    return joinedByCommas(std::vector<MMathList>(parts, parts + 3));
}

bool MLawOfCosinesGenerator::prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    givenKind = -1;
    askedIndex = -1;
    std::fill(sides, sides + 3, 0.0);
    std::fill(angles, angles + 3, 0.0);
    m_workShape.reset();
    m_answerShape.reset();
    allowDecimals = option(optOnlyIntegers) != 0 ? 0 : (chance(65) ? 1 : 0);
    unitText = option(optIncludeUnits) != 0 ? randomLengthUnit() : CString();
    chooseTriangleLetters(option(optAlwaysNameABC) != 0, vertexLetters, sideLetters);
    givenKind = drawGivenKind();
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        if (!(givenKind == givenSas ? makeSasTriangle(signature) : makeSssTriangle(signature)))
            return false;
        body = makeBody();
        if (!anglesDistinct())
            continue;
        if (m_workShape && triangleFigureMisreads(*m_workShape, m_answerShape.get()))
            continue;
        std::copy(sides, sides + 3, m_savedSides);
        std::copy(angles, angles + 3, m_savedAngles);
        answer = makeAnswer();
        return true;
    }
    return false;
}

// The wrong values stand near the values shown, on the grid of their places.
double MLawOfCosinesGenerator::wrongAngle(int k) const
{
    const double shown[3] = {shownTenths(angles[0]), shownTenths(angles[1]), shownTenths(angles[2])};
    return nearRankKeepingValue(shown, k, 10, allowDecimals ? 0.1 : 1);
}

double MLawOfCosinesGenerator::wrongSide(int k) const
{
    const double shown[3] = {shownTenths(sides[0]), shownTenths(sides[1]), shownTenths(sides[2])};
    return nearRankKeepingValue(shown, k, 0, allowDecimals ? 0.1 : 1);
}

MMathList MLawOfCosinesGenerator::makeWrongChoice()
{
    switch (option(optComplexity)) {
    case findSide:
        return MMathList(MMathObject(triangleSideTextLike(wrongSide(askedIndex), asShown(sides[askedIndex]),
                                                          option(optIncludeUnits) != 0, unitText)));
    case findAngle:
        return MMathList(
            MMathObject(triangleDegreeTextLike(wrongAngle(askedIndex), asShown(angles[askedIndex]))));
    default:
        break;
    }
    std::copy(m_savedSides, m_savedSides + 3, sides);
    std::copy(m_savedAngles, m_savedAngles + 3, angles);
    if (givenKind == givenSas) {
        if (chance(50)) {
            angles[1] = wrongAngle(1);
            angles[2] = 180 - angles[0] - angles[1];
            // A wrong angle that leaves the third none is refused (a choice
            // equal to the answer is refused in turn).
            if (angles[2] <= 0)
                std::copy(m_savedAngles, m_savedAngles + 3, angles);
        }
        if (chance(30))
            sides[1] = wrongSide(1);
    } else {
        // Two wrong angles can leave no room for the third; such a choice
        // would give itself away, so it is drawn again.
        for (int tries = 0; tries < maxRedraws; ++tries) {
            std::copy(m_savedAngles, m_savedAngles + 3, angles);
            angles[0] = wrongAngle(0);
            angles[1] = wrongAngle(1);
            angles[2] = 180 - angles[0] - angles[1];
            if (angles[2] > 0)
                break;
        }
    }
    return makeAnswer();
}

MQuestion* MLawOfCosinesGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!prepareQuestion(body, answer, signature))
        return nullptr;
    const MTopicTexts& texts = kTexts[std::clamp(option(optComplexity), 0, 2)];
    auto question = startQuestion(kindCode, signature, texts);
    handQuestionParts(*question, m_workShape, m_answerShape, body, answer);
    const bool filled = fillWrongChoices(*question, *this, maxRedraws, [this] { return makeWrongChoice(); });
    std::copy(m_savedSides, m_savedSides + 3, sides);
    std::copy(m_savedAngles, m_savedAngles + 3, angles);
    if (!filled)
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
