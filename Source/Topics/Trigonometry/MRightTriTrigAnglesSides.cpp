#include "Topics/Trigonometry/MRightTriTrigAnglesSides.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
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
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MWrongAnswers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "Topics/Trigonometry/MTrigChoices.h"
#include "ui_MRightTriTrigAnglesSidesOptions.h"

namespace {

using G = MRightTriTrigAnglesSidesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1}, {"number size", 3, 0, 9},   {"format", 0, 0, 1},
    {"complexity", 0, 0, 2},    {"include units", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_DIAGRAM", G::optFormat},
    {MControl::radioGroup, "IDC_ANGLE", G::optComplexity},
    {MControl::checkBox, "IDC_UNITS", G::optIncludeUnits},
    {MControl::quantity, nullptr, -1},
};

// numberSize, format, complexity, includeUnits
const int kPresets[3][4] = {{2, 0, 0, 0}, {3, 0, 2, 1}, {3, 1, 2, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

struct MFormTexts
{
    const char* title;
    const char* prompt[2];
    const char* directions[2];
};

const MFormTexts kTexts[3] = {
    {"Right Triangle Trig - Finding Angles",
     {"Solve for x: ", ""},
     {"Find the measure of each angle indicated.  Round to the nearest tenth.",
      "In each problem, angle C is a right angle.  Find the angle indicated to the nearest tenth."}},
    {"Right Triangle Trig - Finding Sides",
     {"Solve for x: ", ""},
     {"Find the measure of each side indicated.  Round to the nearest tenth.",
      "In each problem, angle C is a right angle.  Find the side indicated to the nearest tenth."}},
    {"Right Triangle Trig - Solving Triangles",
     {"Solve: ", "Solve: "},
     {"Solve each triangle.  Round answers to the nearest tenth.",
      "In each problem, angle C is a right angle.  Solve each triangle rounding answers to the nearest "
      "tenth."}},
};

double rounded(double x)
{
    return roundToScale(x, 10);
}

bool same(double x, double y)
{
    return std::fabs(x - y) < 1e-9;
}

double randomGivenAngle()
{
    return chance(15) ? randomInt(150, 750) / 10.0 : randomInt(20, 75);
}

// The figure side of part i (0 a, 1 b, 2 c).
int figureSide(int part)
{
    return (part + 1) % 3 + 1;
}

CString foundDegreeText(double degrees)
{
    return formatText("%.1f\xC2\xB0", degrees);
}

MLabel plainLabel(const CString& text)
{
    return MLabel(text, MPoint(0, 0), 0x44, CString());
}

} // namespace

MAfterRules MRightTriTrigAnglesSidesOptions::applyDialogRules()
{
    setRangeText(QString::number(G::maxLength(value(G::optNumberSize))));
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MRightTriTrigAnglesSidesGenerator)

MRightTriTrigAnglesSidesGenerator::MRightTriTrigAnglesSidesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MRightTriTrigAnglesSidesOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MRightTriTrigAnglesSidesGenerator::~MRightTriTrigAnglesSidesGenerator() = default;

int MRightTriTrigAnglesSidesGenerator::maxLength(int numberSize)
{
    static const int lengths[10] = {10, 12, 14, 16, 18, 20, 25, 30, 50, 100};
    return numberSize >= 0 && numberSize <= 9 ? lengths[numberSize] : 13;
}

double MRightTriTrigAnglesSidesGenerator::randomLength() const
{
    const int most = maxLength(option(optNumberSize));
    return chance(20) ? randomInt(20, 10 * most) / 10.0 : randomInt(2, most);
}

CString MRightTriTrigAnglesSidesGenerator::lengthText(double length, bool found) const
{
    // A found part is rounded to the tenth, and the tenths place is shown
    // ("42.0"); a given one stands as it was drawn.
    CString text = formatText(found ? "%.1f" : "%g", length);
    if (option(optIncludeUnits) != 0)
        text += CString(" ") + unitText;
    return text;
}

bool MRightTriTrigAnglesSidesGenerator::pickAngleAnd(int givenSide)
{
    for (int tries = 0; tries < maxRedraws; ++tries) {
        const double drawn = randomGivenAngle();
        parts[angleA] = drawn;
        parts[angleB] = rounded(90 - drawn);
        const bool givenA = chance(50);
        given[angleA] = givenA;
        given[angleB] = !givenA;
        given[givenSide] = true;
        const double length = randomLength();
        const double t = degreesToRadians(parts[angleA]);
        double& a = parts[sideA];
        double& b = parts[sideB];
        double& c = parts[sideC];
        bool agrees = false;
        if (givenSide == sideB) {
            b = length;
            c = rounded(b / std::cos(t));
            a = rounded(b * std::tan(t));
            agrees = same(a, rounded(std::sqrt(c * c - b * b)));
        } else if (givenSide == sideC) {
            c = length;
            a = rounded(c * std::sin(t));
            b = rounded(c * std::cos(t));
            agrees = same(b, rounded(std::sqrt(c * c - a * a)));
        } else {
            a = length;
            c = rounded(a / std::sin(t));
            b = rounded(a / std::tan(t));
            agrees = same(b, rounded(std::sqrt(c * c - a * a)));
        }
        if (agrees)
            return true;
    }
    return false;
}

bool MRightTriTrigAnglesSidesGenerator::pickHypotenuseAndLeg()
{
    double leg = randomLength();
    double hypotenuse = randomLength();
    for (int tries = 0; tries < maxRedraws && hypotenuse < leg + 1; ++tries) {
        leg = randomLength();
        hypotenuse = randomLength();
    }
    if (hypotenuse < leg + 1)
        return false;
    parts[sideC] = hypotenuse;
    given[sideC] = true;
    if (chance(50)) {
        parts[sideB] = leg;
        given[sideB] = true;
        parts[angleA] = rounded(radiansToDegrees(std::acos(leg / hypotenuse)));
        parts[sideA] = rounded(std::sqrt(hypotenuse * hypotenuse - leg * leg));
    } else {
        parts[sideA] = leg;
        given[sideA] = true;
        parts[angleA] = rounded(radiansToDegrees(std::asin(leg / hypotenuse)));
        parts[sideB] = rounded(std::sqrt(hypotenuse * hypotenuse - leg * leg));
    }
    parts[angleB] = rounded(90 - parts[angleA]);
    return true;
}

bool MRightTriTrigAnglesSidesGenerator::pickTriangle()
{
    const int complexity = option(optComplexity);
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        std::fill(parts, parts + partCount, 0.0);
        std::fill(given, given + partCount, false);
        askedIndex = 0;
        bool picked = true;
        if (complexity == findSide || (complexity == solveTriangle && !chance(25))) {
            switch (randomInt(1, 3)) {
            case 1:
                picked = pickAngleAnd(sideB);
                askedIndex = chance(50) ? 0 : 2;
                break;
            case 2:
                picked = pickAngleAnd(sideC);
                askedIndex = randomInt(0, 1);
                break;
            default:
                picked = pickAngleAnd(sideA);
                askedIndex = randomInt(1, 2);
                break;
            }
        } else if (randomInt(1, 2) == 1) {
            parts[sideA] = randomLength();
            parts[sideB] = randomLength();
            given[sideA] = given[sideB] = true;
            parts[angleA] = rounded(radiansToDegrees(std::atan(parts[sideA] / parts[sideB])));
            parts[angleB] = rounded(90 - parts[angleA]);
            parts[sideC] = rounded(std::hypot(parts[sideA], parts[sideB]));
        } else {
            picked = pickHypotenuseAndLeg();
        }
        if (!picked)
            return false;
        if (parts[angleA] >= 15 && parts[angleB] >= 15)
            return true;
    }
    return false;
}

void MRightTriTrigAnglesSidesGenerator::makeFigure()
{
    figure = std::make_unique<MTriangle>(parts[sideB], parts[angleA], parts[angleB], 0.0, CString());
    figure->scale(4000);
    figure->makeSideHorizontal(randomInt(1, 3));
    figure->shrinkToFit(1000000, 1400, 1800);
    figure->addRightAngleMark(3, 1.0, 255);
    figure->labelVertices(CString(vertexLetters), CString(), 9, 30);
    const int complexity = option(optComplexity);
    const auto angleLabel = [this](int angle) {
        const double value = parts[angleA + angle];
        const CString text = given[angleA + angle] ? degreeText(value, true) : foundDegreeText(value);
        return figure->addAngleLabel(angle + 1, plainLabel(text), 0, 40, 65, false);
    };
    const auto sideLabel = [this](int side, const CString& text) {
        return figure->addSideLabel(figureSide(side), plainLabel(text), 0, 40, false);
    };
    for (int angle = 0; angle < 2; ++angle)
        if (given[angleA + angle])
            angleLabel(angle);
    for (int side = 0; side < 3; ++side)
        if (given[side])
            sideLabel(side, lengthText(parts[side]));
    if (complexity == findAngle) {
        MMathObject theta(thetaExpression());
        theta.setFontSize(160);
        figure->addAngleLabel(askedIndex + 1, MLabel(theta, MPoint(0, 0), 0x44, CString()), 0, 40, 65, false);
    } else if (complexity == findSide) {
        sideLabel(askedIndex, CString("x"));
    }
    if (complexity != solveTriangle) {
        flipFigure();
    } else {
        answerShape = std::make_unique<MShape>(CString());
        std::vector<MLabel*> found;
        for (int angle = 0; angle < 2; ++angle)
            if (!given[angleA + angle])
                found.push_back(angleLabel(angle));
        for (int side = 0; side < 3; ++side)
            if (!given[side])
                found.push_back(sideLabel(side, lengthText(parts[side], true)));
        // Turned while the found labels still hang on the triangle: flipping
        // the two shapes apart would mirror each about its own middle.
        flipFigure();
        for (MLabel* label : found)
            if (label)
                answerShape->addElement(figure->detachElement(label));
        answerShape->setColorRecursive(255, MShape::noColour, true);
    }
}

void MRightTriTrigAnglesSidesGenerator::flipFigure()
{
    if (!chance(20))
        return;
    figure->flipVertically();
    if (chance(20))
        figure->flipHorizontally();
}

MMathList MRightTriTrigAnglesSidesGenerator::makeBody()
{
    MMathList body;
    if (option(optFormat) == 0) {
        makeFigure();
        if (option(optComplexity) != solveTriangle)
            body.append(MMathObject(static_cast<const MShape&>(*figure)));
        return body;
    }
    const int complexity = option(optComplexity);
    if (complexity != solveTriangle) {
        body.append(MMathObject("Find "));
        if (complexity == findAngle) {
            const MMathList notation = angleNotation(CString(vertexLetters[askedIndex]), true);
            for (int i = 0; i < notation.count(); ++i)
                body.append(*notation.itemAt(i));
        } else {
            const char letter[2] = {sideLetters[askedIndex], 0};
            body.append(MMathObject(MExpression(letter)));
        }
        body.append(MMathObject(" if "));
    }
    MMathList items[partCount];
    int count = 0;
    for (int angle = 0; angle < 2; ++angle)
        if (given[angleA + angle])
            items[count++] =
                angleMeasureEquationForLetter(vertexLetters[angle], parts[angleA + angle], true, true);
    for (int side = 0; side < 3; ++side)
        if (given[side])
            items[count++] = labelEqualsValue(sideLetters[side], parts[side], unitText);
    const MMathList joined = joinMathLists(items, count, 0, true);
    for (int i = 0; i < joined.count(); ++i)
        body.append(*joined.itemAt(i));
    return body;
}

MMathList MRightTriTrigAnglesSidesGenerator::makeAnswer() const
{
    switch (option(optComplexity)) {
    case findAngle:
        return MMathList(MMathObject(foundDegreeText(parts[angleA + askedIndex])));
    case findSide:
        return MMathList(MMathObject(lengthText(parts[askedIndex], true)));
    default:
        break;
    }
    MMathList items[partCount];
    int count = 0;
    for (int angle = 0; angle < 2; ++angle)
        if (!given[angleA + angle])
            items[count++] =
                angleMeasureEquationText(vertexLetters[angle], foundDegreeText(parts[angleA + angle]), true);
    for (int side = 0; side < 3; ++side)
        if (!given[side])
            items[count++] = labelEqualsText(sideLetters[side], formatText("%.1f", parts[side]), unitText);
    return joinMathLists(items, count, 0, false);
}

double MRightTriTrigAnglesSidesGenerator::wrongSide(int side, int count) const
{
    const double a = parts[sideA], b = parts[sideB], c = parts[sideC];
    double low = 0;
    double high = 10000;
    if (side == sideC) {
        low = std::max(a, b);
    } else if (same(a, b)) {
        low = side == sideA ? b : a;
        high = c;
    } else {
        const double self = parts[side];
        const double other = parts[side == sideA ? sideB : sideA];
        low = self < other ? 0 : other;
        high = self < other ? other : c;
    }
    return randomNearSpread(parts[side], 0.2, 0.1, 0.3, std::max(0.1, low), high, 0.1, count);
}

MMathList MRightTriTrigAnglesSidesGenerator::makeWrongChoice()
{
    double saved[partCount];
    std::copy(parts, parts + partCount, saved);
    switch (option(optComplexity)) {
    case findAngle:
        parts[angleA + askedIndex] =
            randomNearSpread(parts[angleA + askedIndex], 0.4, 0.1, 0.3, 15, 75, 0, 4);
        break;
    case findSide:
        parts[askedIndex] = wrongSide(askedIndex, 4);
        break;
    default: {
        const bool angleGiven = given[angleA] || given[angleB];
        if (!angleGiven || chance(5)) {
            parts[angleA] = randomNearSpread(parts[angleA], 0.4, 0.1, 0.1, 15, 75, 0, 4);
            parts[angleB] = rounded(90 - parts[angleA]);
        }
        if (angleGiven || chance(3)) {
            for (int side = 0; side < 3; ++side)
                if (chance(50) && !given[side])
                    parts[side] = wrongSide(side, 2);
        }
        break;
    }
    }
    MMathList choice = makeAnswer();
    std::copy(saved, saved + partCount, parts);
    return choice;
}

bool MRightTriTrigAnglesSidesGenerator::randomizeQuestion(MMathList& body, MMathList& answer,
                                                          qint32 signature[6])
{
    const bool abc = chance(50);
    qstrcpy(vertexLetters, abc ? "ABC" : "BAC");
    qstrcpy(sideLetters, abc ? "abc" : "bac");
    unitText = option(optIncludeUnits) != 0 ? randomLengthUnit() : CString();
    bool clear = false;
    for (int tries = 0; tries < maxRedraws && !clear && !stopRequested(); ++tries) {
        figure.reset();
        answerShape.reset();
        if (!pickTriangle())
            return false;
        body = makeBody();
        answer = makeAnswer();
        if (option(optFormat) != 0)
            break;
        MShape check{CString()};
        check.addCopyOf(*figure);
        if (answerShape)
            check.addCopyOf(*answerShape);
        clear = !check.labelsOverlap(0, 0);
    }
    if (option(optFormat) == 0 && !clear)
        return false;
    signature[0] = askedIndex + 10 * option(optComplexity);
    const int order[5] = {sideA, angleA, sideB, angleB, sideC};
    const int group[5] = {0, 0, 1, 1, 2};
    int next = 1;
    for (int k = 0; k < 5 && next < 6; ++k)
        if (given[order[k]])
            signature[next++] = roundToInt(parts[order[k]] * 10) + 1000 * group[k];
    return true;
}

MQuestion* MRightTriTrigAnglesSidesGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!randomizeQuestion(body, answer, signature))
        return nullptr;
    const int complexity = option(optComplexity);
    const int format = option(optFormat) != 0 ? 1 : 0;
    const MFormTexts& texts = kTexts[complexity >= findAngle && complexity <= solveTriangle ? complexity : 0];
    description = texts.title;
    directions = texts.directions[format];
    auto question = startQuestion(kindCode, signature, texts.prompt[format]);
    if (complexity == solveTriangle && figure) {
        question->setWorkShape(new MShape(figure.release(), CString()));
        question->setAnswerShape(answerShape.release());
        question->setAlwaysShowWorkShape(1);
    }
    figure.reset();
    answerShape.reset();
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (!fillWrongChoices(*question, *this, maxRedraws, [this] { return makeWrongChoice(); }))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
