#include "Topics/Trigonometry/MLawOfSinesArea.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MTriangle.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Printable/MPoint.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MFigureNotation.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Common/Toolkit/MTriangleSolve.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/Trigonometry/MObliqueTriangle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MLawOfSinesAreaOptions.h"

namespace {

using G = MLawOfSinesAreaGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"size", 3, 0, 9},      {"format", 0, 0, 1},    {"include units", 1, 0, 1},
    {"always name ABC", 0, 0, 1}, {"given SSS", 0, 0, 1}, {"given SAS", 1, 0, 1}, {"given AAS", 0, 0, 1},
    {"given ASA", 0, 0, 1},       {"given SSA", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optFormat},
    {MControl::checkBox, "IDC_UNITS", G::optIncludeUnits},
    {MControl::checkBox, "IDC_SIMPLENAME", G::alwaysNameABC},
    {MControl::checkBox, "IDC_GIVESSS", G::givenSSS},
    {MControl::checkBox, "IDC_GIVESAS", G::givenSAS},
    {MControl::checkBox, "IDC_GIVEAAS", G::givenAAS},
    {MControl::checkBox, "IDC_GIVEASA", G::givenASA},
    {MControl::checkBox, "IDC_GIVESSA", G::givenSSA},
};

// Options 1 to 9 of the Easy, Medium and Hard presets.
const int kPresets[3][9] = {
    {2, 0, 0, 1, 0, 1, 0, 0, 0},
    {3, 0, 1, 0, 1, 1, 1, 1, 1},
    {4, 1, 1, 0, 1, 0, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kMaxSide[10] = {10, 12, 14, 16, 18, 20, 25, 50, 100, 200};

const char* const kCaseNames[5] = {"SSS", "SAS", "AAS", "ASA", "SSA"};

bool caseEnabled(const std::vector<qint32>& values, int givenCase)
{
    return optionValueAt(values, G::givenSSS + givenCase) != 0;
}

bool nearRightAngle(double angle)
{
    return std::fabs(angle - 90.0) <= 5.0;
}

double sinDegrees(double x)
{
    return std::sin(degreesToRadians(x));
}

qint32 hundredths(double x)
{
    return static_cast<qint32>(std::lround(100.0 * x));
}

void sortedPair(qint32& a, qint32& b)
{
    if (a > b)
        std::swap(a, b);
}

} // namespace

MAfterRules MLawOfSinesAreaOptions::applyDialogRules()
{
    setRangeText(QString::asprintf("%i", G::maxSideOf(value(G::optSize))));
    bool any = false;
    for (int c = G::caseSSS; c <= G::caseSSA; ++c)
        any = any || caseEnabled(values, c);
    if (!any) {
        setValue(G::givenSAS, 1);
        updateData(false);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLawOfSinesAreaGenerator)

MLawOfSinesAreaGenerator::MLawOfSinesAreaGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLawOfSinesAreaOptions>(),
                 "Find the area of each triangle to the nearest tenth.",
                 "Finding Area with the Laws of Sines and Cosines", m_nSpaceTrailing);
}

MLawOfSinesAreaGenerator::~MLawOfSinesAreaGenerator() = default;

int MLawOfSinesAreaGenerator::maxSideOf(int size)
{
    return size >= 0 && size < 10 ? kMaxSide[size] : 13;
}

bool MLawOfSinesAreaGenerator::repairOptions(std::vector<qint32>& values) const
{
    for (int c = caseSSS; c <= caseSSA; ++c)
        if (caseEnabled(values, c))
            return false;
    setOptionValueAt(values, givenSAS, 1);
    return true;
}

int MLawOfSinesAreaGenerator::chooseCase() const
{
    int enabled[5];
    int n = 0;
    for (int c = caseSSS; c <= caseSSA; ++c)
        if (caseEnabled(currentOptions(), c))
            enabled[n++] = c;
    if (n == 0)
        return caseSAS;
    // Drawing among all five until an enabled one comes up gives each enabled
    // case the same chance as drawing among the enabled ones.
    return enabled[randomInt(0, n - 1)];
}

double MLawOfSinesAreaGenerator::drawnSide() const
{
    return randomDecimal(4, maxSideOf(option(optSize)), true, 20, 1);
}

bool MLawOfSinesAreaGenerator::areasAgree() const
{
    const double a = sides[1], b = sides[2], c = sides[0];
    const double products[3] = {roundToScale(0.5 * b * c * sinDegrees(angles[0]), 10),
                                roundToScale(0.5 * a * c * sinDegrees(angles[1]), 10),
                                roundToScale(0.5 * a * b * sinDegrees(angles[2]), 10)};
    const auto range = std::minmax_element(products, products + 3);
    return !(*range.second > *range.first);
}

bool MLawOfSinesAreaGenerator::drawSss(qint32 signature[6])
{
    const double a = drawnSide(), b = drawnSide(), c = drawnSide();
    if (a >= b + c || b >= a + c || c >= a + b)
        return false;
    sides[0] = c;
    sides[1] = a;
    sides[2] = b;
    lawOfCosinesSSS(a, b, c, &angles[1], &angles[2], &angles[0]);
    if (*std::min_element(angles, angles + 3) < 15.0)
        return false;
    const double s = (a + b + c) / 2.0;
    area = std::sqrt(s * (s - a) * (s - b) * (s - c));
    qint32 v[3] = {hundredths(a), hundredths(b), hundredths(c)};
    std::sort(v, v + 3);
    std::copy(v, v + 3, signature);
    std::fill(sideGiven, sideGiven + 3, 1);
    return true;
}

bool MLawOfSinesAreaGenerator::drawSas(qint32 signature[6])
{
    const double b = drawnSide();
    const double A = randomInt(15, 150);
    const double c = drawnSide();
    // The solver names its sides a and c around the angle B: here b and c
    // around A, so its A is our B and its b our a.
    lawOfCosinesSAS(b, A, c, &angles[1], &sides[1], &angles[2]);
    angles[0] = A;
    sides[0] = c;
    sides[2] = b;
    if (angles[1] < 15.0 || angles[2] < 15.0 || nearRightAngle(A))
        return false;
    area = 0.5 * b * c * sinDegrees(A);
    signature[0] = hundredths(b);
    signature[1] = hundredths(c);
    sortedPair(signature[0], signature[1]);
    signature[2] = hundredths(A);
    sideGiven[0] = sideGiven[2] = 1;
    angleGiven[0] = 1;
    return true;
}

bool MLawOfSinesAreaGenerator::drawAngleAngle(bool sideBetween, qint32 signature[6])
{
    const double A = randomInt(15, 150);
    const double B = randomInt(15, static_cast<int>(165 - A));
    angles[0] = A;
    angles[1] = B;
    const double side = drawnSide();
    if (sideBetween) {
        sides[0] = side;
        lawOfSinesASA(A, side, B, &sides[1], &angles[2], &sides[2]);
    } else {
        sides[1] = side;
        lawOfSinesAAS(A, B, side, &sides[0], &sides[2], &angles[2]);
    }
    if (nearRightAngle(A) || nearRightAngle(B))
        return false;
    if (sideBetween && (sides[1] < 3.0 || sides[2] < 3.0))
        return false;
    if (!areasAgree())
        return false;
    area = 0.5 * sides[1] * sides[0] * sinDegrees(B);
    signature[0] = hundredths(A);
    signature[1] = hundredths(B);
    if (sideBetween)
        sortedPair(signature[0], signature[1]);
    signature[2] = hundredths(side);
    angleGiven[0] = angleGiven[1] = 1;
    sideGiven[sideBetween ? 0 : 1] = 1;
    return true;
}

bool MLawOfSinesAreaGenerator::drawSsa(qint32 signature[6])
{
    const double A = randomInt(15, 150);
    const double c = drawnSide();
    const double a = drawnSide();
    angles[0] = A;
    sides[0] = c;
    sides[1] = a;
    // The solver's b is the side beside the angle (our c): its C is our B and
    // its c our b.
    if (!lawOfSinesSSA(A, c, a, &angles[1], &angles[2], &sides[2]))
        return false;
    if (!areasAgree() || angles[1] < 15.0 || angles[2] < 15.0)
        return false;
    area = 0.5 * a * c * sinDegrees(angles[1]);
    signature[0] = hundredths(A);
    signature[1] = hundredths(c);
    signature[2] = hundredths(a);
    angleGiven[0] = 1;
    sideGiven[0] = sideGiven[1] = 1;
    return true;
}

bool MLawOfSinesAreaGenerator::drawCase(qint32 signature[6])
{
    std::fill(angles, angles + 3, 0.0);
    std::fill(sides, sides + 3, 0.0);
    std::fill(angleGiven, angleGiven + 3, 0);
    std::fill(sideGiven, sideGiven + 3, 0);
    switch (givenCase) {
    case caseSSS:
        return drawSss(signature);
    case caseAAS:
        return drawAngleAngle(false, signature);
    case caseASA:
        return drawAngleAngle(true, signature);
    case caseSSA:
        return drawSsa(signature);
    default:
        return drawSas(signature);
    }
}

std::unique_ptr<MTriangle> MLawOfSinesAreaGenerator::makeFigure() const
{
    // The figure's side k + 1 is side k here, its vertex k + 1 vertex k.
    const CString name(kCaseNames[givenCase]);
    switch (givenCase) {
    case caseSSS:
    case caseSSA:
        return std::make_unique<MTriangle>(sides[2], sides[0], sides[1], 10, name);
    case caseSAS:
        return std::make_unique<MTriangle>(sides[2], angles[0], sides[0], name);
    default:
        return std::make_unique<MTriangle>(sides[2], angles[0], angles[1], 1.1, name);
    }
}

void MLawOfSinesAreaGenerator::labelFigure(MTriangle& figure) const
{
    figure.scaleToWidth(6000);
    figure.makeSideHorizontal(randomInt(1, 3));
    figure.shrinkToFit(1500000, 1728, 1728);
    figure.labelVertices(CString(vertexLetters), CString(), 9, 30);
    for (int k = 0; k < 3; ++k)
        if (angleGiven[k])
            figure.addAngleLabel(k + 1, MLabel(degreeText(angles[k], true), MPoint(0, 0), 0x44, CString()), 0,
                                 30, 65, false);
    const bool units = option(optIncludeUnits) != 0;
    for (int k = 0; k < 3; ++k) {
        if (!sideGiven[k])
            continue;
        CString text = formatText("%g", sides[k]);
        if (units)
            text += CString(" ") + unitText;
        figure.addSideLabel(k + 1, MLabel(text, MPoint(0, 0), 0x44, CString()), 0.0, 40, false);
    }
    figure.randomlyReflectAndRotate(50, 0, 1);
}

MMathList MLawOfSinesAreaGenerator::makeTextBody() const
{
    MMathList body;
    if (option(alwaysNameABC) == 0) {
        body.append(MMathObject("In "));
        body.appendCopies(triangleNotation(CString(vertexLetters)));
        body.append(MMathObject(", "));
    }
    MMathList parts[3];
    int n = 0;
    for (int k = 0; k < 3; ++k)
        if (angleGiven[k])
            parts[n++] = angleMeasureEquationForLetter(vertexLetters[k], angles[k], true, true);
    for (int k = 0; k < 3; ++k)
        if (sideGiven[k])
            parts[n++] = labelEqualsValue(sideLetters[k], sides[k], unitText);
    body.appendCopies(joinMathLists(parts, n, 0, true));
    return body;
}

MMathList MLawOfSinesAreaGenerator::areaText(double value) const
{
    // A wrong value takes the form of the true area, to the tenth shown.
    const CString number = tenthsTextLike(value, area);
    const CString text =
        option(optIncludeUnits) != 0 ? number + " " + unitText + "\xC2\xB2" : number + " units\xC2\xB2";
    return MMathList(MMathObject(text));
}

MMathList MLawOfSinesAreaGenerator::wrongChoice() const
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        double value = 0;
        if (givenCase == caseSAS && chance(50)) {
            value = sides[randomInt(0, 2)] * sides[randomInt(0, 2)];
            const double angle = degreesToRadians(angles[randomInt(0, 2)]);
            value *= chance(60) ? std::sin(angle) : std::cos(angle);
            if (chance(70))
                value /= 2.0;
            value = roundToScale(value, 10);
        } else {
            value = randomNearSpread(shownTenths(area), 0.5, 0.1, 0.2, 0, 9999999999.0, 0, 4);
        }
        if (shownTenthsLike(value, area) > 0)
            return areaText(value);
    }
    return MMathList();
}

MQuestion* MLawOfSinesAreaGenerator::generateQuestion()
{
    unitText = option(optIncludeUnits) != 0 ? randomLengthUnit() : CString();
    givenCase = chooseCase();
    if (option(alwaysNameABC) != 0) {
        std::copy_n("ABC", 4, vertexLetters);
        std::copy_n("cab", 4, sideLetters);
        shuffleThreeLabels(sideLetters, vertexLetters);
    } else {
        randomVertexLabels(sideLetters, vertexLetters);
    }
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    MMathList body;
    bool made = false;
    for (int tries = 0; tries < maxRedraws && !made && !stopRequested(); ++tries) {
        if (!drawCase(signature))
            continue;
        if (option(optFormat) != 0) {
            body = makeTextBody();
            made = true;
            continue;
        }
        std::unique_ptr<MTriangle> figure = makeFigure();
        labelFigure(*figure);
        if (triangleFigureMisreads(*figure, nullptr))
            continue;
        body = MMathList(MMathObject(*figure));
        made = true;
    }
    if (!made)
        return nullptr;
    signature[3] = givenCase;

    int enabled = 0;
    for (int c = caseSSS; c <= caseSSA; ++c)
        enabled += caseEnabled(currentOptions(), c) ? 1 : 0;
    description = "Laws of Sines and Cosines - Area of Triangles";
    if (enabled == 1 && caseEnabled(currentOptions(), givenCase))
        description += CString(" - Given ") + kCaseNames[givenCase];

    auto question = startQuestion(kindCode, signature, "Find the area to the nearest tenth: ");
    question->setQuestion(body);
    question->setChoiceList(0, areaText(area), true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return wrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
