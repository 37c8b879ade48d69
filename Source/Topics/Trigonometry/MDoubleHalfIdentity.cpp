#include "Topics/Trigonometry/MDoubleHalfIdentity.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MCompoundInequality.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Topics/MWrongChoiceDraws.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "ui_MDoubleHalfIdentityOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MDoubleHalfIdentityGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"identity", G::eitherAngle, 0, 2},
    {"units", 0, 0, 2},           {"complexity", 1, 0, 1},
    {"find sine", 1, 0, 1},       {"find cosine", 1, 0, 1},
    {"find tangent", 1, 0, 1},    {"find cosecant", 0, 0, 1},
    {"find secant", 0, 0, 1},     {"find cotangent", 0, 0, 1},
    {"given sine", 0, 0, 1},      {"given cosine", 1, 0, 1},
    {"given tangent", 0, 0, 1},   {"given cosecant", 0, 0, 1},
    {"given secant", 0, 0, 1},    {"given cotangent", 0, 0, 1},
    {"beyond one turn", 0, 0, 1},
};

const char* const kFindBoxes[6] = {"IDC_SINE2",     "IDC_COSINE2", "IDC_TANGENT2",
                                   "IDC_COSECANT2", "IDC_SECANT2", "IDC_COTANGENT2"};
const char* const kGivenBoxes[6] = {"IDC_SINE3",     "IDC_COSINE3", "IDC_TANGENT3",
                                    "IDC_COSECANT3", "IDC_SECANT3", "IDC_COTANGENT3"};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DOUBLE", G::optIdentity},
    {MControl::radioGroup, "IDC_DEGREES", G::optUnits},
    {MControl::radioGroup, "IDC_EVAL", G::optComplexity},
    {MControl::checkBox, kFindBoxes[0], G::findSine},
    {MControl::checkBox, kFindBoxes[1], G::findSine + 1},
    {MControl::checkBox, kFindBoxes[2], G::findSine + 2},
    {MControl::checkBox, kFindBoxes[3], G::findSine + 3},
    {MControl::checkBox, kFindBoxes[4], G::findSine + 4},
    {MControl::checkBox, kFindBoxes[5], G::findSine + 5},
    {MControl::checkBox, kGivenBoxes[0], G::givenSine},
    {MControl::checkBox, kGivenBoxes[1], G::givenSine + 1},
    {MControl::checkBox, kGivenBoxes[2], G::givenSine + 2},
    {MControl::checkBox, kGivenBoxes[3], G::givenSine + 3},
    {MControl::checkBox, kGivenBoxes[4], G::givenSine + 4},
    {MControl::checkBox, kGivenBoxes[5], G::givenSine + 5},
    {MControl::checkBox, "IDC_ODDANGLES", G::includeBeyond360},
};

// Options 1 to 16 of Easy, Medium and Hard.
const int kPresets[3][16] = {
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {2, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0},
    {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

bool anyOfSix(const std::vector<qint32>& values, int first)
{
    for (int f = 0; f < 6; ++f)
        if (values[first + f] != 0)
            return true;
    return false;
}

MExpression squareRoot(const MExpression& radicand)
{
    MExpression root;
    makeSquareRoot(root, radicand);
    return root;
}

bool hasValue(const MExpression& e)
{
    double v = 0;
    return e.isValid() && evaluate(e, &v, 0, 0.0) && std::isfinite(v);
}

const char* const kIdentityTexts[3] = {"double-angle identity", "half-angle identity",
                                       "double-angle or half-angle identity"};

} // namespace

MAfterRules MDoubleHalfIdentityOptions::applyDialogRules()
{
    if (!anyOfSix(values, G::findSine))
        setValue(G::findSine, 1);
    for (const char* name : kGivenBoxes)
        setControlEnabled(name, value(G::optComplexity) != G::atAnAngle);
    if (!anyOfSix(values, G::givenSine))
        setValue(G::givenSine, 1);
    updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MDoubleHalfIdentityGenerator)

MDoubleHalfIdentityGenerator::MDoubleHalfIdentityGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDoubleHalfIdentityOptions>(), "", "", m_nSpaceTrailing);
}

bool MDoubleHalfIdentityGenerator::repairOptions(std::vector<qint32>& values) const
{
    bool changed = false;
    for (int first : {findSine, givenSine}) {
        if (!anyOfSix(values, first)) {
            values[first] = 1;
            changed = true;
        }
    }
    return changed;
}

int MDoubleHalfIdentityGenerator::enabledOfSix(int first) const
{
    return randomEnabledOf6(option(first), option(first + 1), option(first + 2), option(first + 3),
                            option(first + 4), option(first + 5));
}

void MDoubleHalfIdentityGenerator::pickAngle()
{
    const bool quadrantal = chance(30);
    const bool beyond = option(includeBeyond360) == 1 && chance(18);
    int tries = 0;
    if (identityKind == doubleAngle) {
        do {
            do
                angle = roundToInt(randomSpecialAngle(!beyond));
            while (!quadrantal && angle % 45 == 0);
            if (beyond)
                angle = angle <= 180 ? angle - 180 : angle + 180;
        } while (isTrigUndefined(findFunction, 2.0 * angle, true) && ++tries < maxRedraws);
    } else {
        do {
            do
                angle = roundToInt(randomSpecialAngle(false));
            while (!quadrantal && angle % 180 == 0);
            if (beyond) {
                int turns = 0;
                while (turns == 0)
                    turns = randomInt(-1, 1);
                angle += 360 * turns;
            }
        } while (isTrigUndefined(findFunction, angle / 2.0, true) && ++tries < maxRedraws);
    }
}

void MDoubleHalfIdentityGenerator::pickQuadrant()
{
    const int q = randomInt(0, 3) + 1;
    if (q == 2 || q == 3)
        sideX = MExpression(-1) * sideX;
    if (q == 3 || q == 4)
        sideY = MExpression(-1) * sideY;
    turnShift = 0;
    if (option(includeBeyond360) == 1 && chance(15))
        while (turnShift == 0)
            turnShift = randomInt(-1, 1);
    const int lower = 90 * (q - 1) + 360 * turnShift;
    lowerBound = MExpression(lower);
    upperBound = MExpression(lower + 90);
    if (!degrees()) {
        lowerBound = degreesExpressionToRadians(lowerBound);
        upperBound = degreesExpressionToRadians(upperBound);
    }
    sideX = simplified(sideX);
    sideY = simplified(sideY);
    lowerBound = simplified(lowerBound);
    upperBound = simplified(upperBound);
}

MMathList MDoubleHalfIdentityGenerator::questionBody() const
{
    MExpression function;
    if (option(optComplexity) == atAnAngle) {
        MExpression argument;
        if (!degrees())
            argument = simplified(identityKind == doubleAngle
                                      ? MExpression(2) * radiansExpressionFromDegrees(angle)
                                      : radiansExpressionFromDegrees(angle) / MExpression(2));
        else if (identityKind == doubleAngle)
            argument = degreeTerm(MNumber(2 * angle, false));
        else if (angle % 2 == 0)
            argument = degreeTerm(MNumber(angle / 2, false));
        else
            // Half an odd number of degrees shows as a mixed number (22½°).
            argument = degreeTerm(MNumber(angle, 2, true, false));
        makeTrig(function, findFunction, argument);
        return MMathList(MMathObject{function});
    }
    const MExpression argument =
        simplified(identityKind == doubleAngle ? MExpression(2) * theta : theta / MExpression(2));
    MExpression given;
    makeTrig(given, givenFunction, theta);
    MMathList first(MMathObject(MEquation(given, trigRatio(givenFunction, sideY, sideX, sideR))));
    first.append(MMathObject(" and "));
    if (degrees()) {
        first.append(MMathObject(lowerBound));
        first.append(MMathObject("\xc2\xb0 < "));
        first.append(MMathObject(theta));
        first.append(MMathObject(" < "));
        first.append(MMathObject(upperBound));
        first.append(MMathObject("\xc2\xb0"));
    } else {
        first.append(MMathObject(
            MCompoundInequality(lowerBound, MInequality::less, theta, MInequality::less, upperBound)));
    }
    MMathList second(MMathObject("Find "));
    makeTrig(function, findFunction, argument);
    second.append(MMathObject(function));
    first.appendAsNewLine(second);
    return first;
}

MExpression MDoubleHalfIdentityGenerator::doubleAngleValue(int function, const MExpression& y,
                                                           const MExpression& x, const MExpression& r)
{
    const MExpression twoYX = MExpression(2) * y * x;
    const MExpression squares = x * x - y * y;
    const MExpression rSquared = r * r;
    switch (function) {
    case 0:
        return simplified(twoYX / rSquared);
    case 1:
        return simplified(squares / rSquared);
    case 2:
        return simplified(twoYX / squares);
    case 3:
        return simplified(rSquared / twoYX);
    case 4:
        return simplified(rSquared / squares);
    default:
        return simplified(squares / twoYX);
    }
}

int MDoubleHalfIdentityGenerator::halfAngleQuadrant(int c, int turnShift)
{
    const int shifted = c + 4 * turnShift;
    if (shifted >= 1)
        return ((shifted + 1) / 2 - 1) % 4 + 1;
    return ((shifted - 2) / 2 + 1) % 4 + 4;
}

MExpression MDoubleHalfIdentityGenerator::halfAngleValue(int function, const MExpression& y,
                                                         const MExpression& x, const MExpression& r,
                                                         int turnShift)
{
    double xv = 0, yv = 0;
    evaluate(x, &xv, 0, 0.0);
    evaluate(y, &yv, 0, 0.0);
    const int c = xv < 0 ? (yv >= 0 ? 2 : 3) : (yv < 0 ? 4 : 1);
    const int b = halfAngleQuadrant(c, turnShift);
    const bool sineNegative = b == 3 || b == 4;
    const bool cosineNegative = b == 2 || b == 3;
    const MExpression cosine = trigRatio(1, y, x, r);
    const MExpression one(1), two(2);
    MExpression value;
    switch (function) {
    case 0:
        value = squareRoot((one - cosine) / two);
        return simplified(sineNegative ? MExpression(-1) * value : value);
    case 1:
        value = squareRoot((one + cosine) / two);
        return simplified(cosineNegative ? MExpression(-1) * value : value);
    case 2:
        return simplified((r - x) / y);
    case 3:
        value = squareRoot(two / (one - cosine));
        return simplified(sineNegative ? MExpression(-1) * value : value);
    case 4:
        value = squareRoot(two / (one + cosine));
        return simplified(cosineNegative ? MExpression(-1) * value : value);
    default:
        return simplified((r + x) / y);
    }
}

MMathList MDoubleHalfIdentityGenerator::answerList() const
{
    MExpression value;
    if (option(optComplexity) == atAnAngle) {
        const double x = identityKind == doubleAngle ? 2.0 * angle : angle / 2.0;
        if (!exactTrigValue(findFunction, &value, x, 1))
            return MMathList();
    } else {
        value = identityKind == doubleAngle ? doubleAngleValue(findFunction, sideY, sideX, sideR)
                                            : halfAngleValue(findFunction, sideY, sideX, sideR, turnShift);
    }
    if (!hasValue(value))
        return MMathList();
    return MMathList(MMathObject(value));
}

void MDoubleHalfIdentityGenerator::prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6])
{
    const int identity = option(optIdentity);
    identityKind =
        identity == eitherAngle ? randomInt(0, 1) : (identity == halfAngle ? halfAngle : doubleAngle);
    const int units = option(optUnits);
    unitCode = units == 0 ? degreesCode : (units == 2 && chance(50) ? degreesCode : radiansCode);
    findFunction = enabledOfSix(findSine);
    givenFunction = enabledOfSix(givenSine);
    theta = thetaExpression();
    const bool atAngle = option(optComplexity) == atAnAngle;
    for (int tries = 0; tries < maxRedraws; ++tries) {
        if (atAngle) {
            pickAngle();
        } else {
            randomRightTriangleSides(sideY, sideX, sideR, 25, 65);
            pickQuadrant();
        }
        body = questionBody();
        answer = answerList();
        if (answer.count() > 0)
            break;
    }
    // The signature is the evaluated angle (times 100) or the sides, so a
    // double and a half angle that ask the same value are duplicates.
    const quint32 unit = static_cast<quint32>(unitCode);
    const quint32 find = static_cast<quint32>(findFunction);
    if (atAngle) {
        signature[0] = static_cast<qint32>(unit + 100u * find);
        signature[1] = roundToInt(angle * (identityKind == doubleAngle ? 200.0 : 50.0));
    } else {
        signature[0] = static_cast<qint32>(unit + 100u * static_cast<quint32>(givenFunction) + 10000u * find);
        signature[1] = sideY.hash();
        signature[2] = sideX.hash();
        signature[3] = sideR.hash();
    }
}

void MDoubleHalfIdentityGenerator::setTexts(MExpQuestion& question)
{
    const int complexity = option(optComplexity);
    if (complexity != atAnAngle && complexity != givenARatio)
        return;
    const int identity = option(optIdentity);
    const char* text = kIdentityTexts[identity >= 0 && identity <= 2 ? identity : 2];
    question.setPrompt((CString("Evaluate using a ") + text + ":").constData());
    directions = CString("Use a ") + text + " to find the exact value of each expression.";
    CString words(text);
    capitalizeWords(words);
    description = CString("Using The ") + words +
                  (complexity == atAnAngle ? " To Evaluate Angles" : " Given One Ratio Value");
}

void MDoubleHalfIdentityGenerator::changeParameters(const int allowed[6])
{
    if (option(optComplexity) == atAnAngle) {
        if (randomInt(1, 2) == 1)
            findFunction =
                randomEnabledOf6(allowed[0], allowed[1], allowed[2], allowed[3], allowed[4], allowed[5]);
        pickAngle();
        return;
    }
    switch (pickOfThree(20, 35)) {
    case 0:
        randomRightTriangleSides(sideY, sideX, sideR, 25, 65);
        break;
    case 1:
        findFunction =
            randomEnabledOf6(allowed[0], allowed[1], allowed[2], allowed[3], allowed[4], allowed[5]);
        break;
    default:
        pickQuadrant();
        break;
    }
}

MQuestion* MDoubleHalfIdentityGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    prepareQuestion(body, answer, signature);
    if (answer.count() == 0)
        return nullptr;
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    const int sineFamily =
        option(findSine) || option(findSine + 1) || option(findSine + 3) || option(findSine + 4) ? 1 : 0;
    const int tangentFamily = option(findSine + 2) || option(findSine + 5) ? 1 : 0;
    const int allowed[6] = {sineFamily, sineFamily, tangentFamily, sineFamily, sineFamily, tangentFamily};
    MWrongChoiceRule rule;
    rule.bound = maxRedraws;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptySkipped;
    const auto draw = [this, &allowed] {
        changeParameters(allowed);
        return answerList();
    };
    if (!drawWrongChoices(
            *question, [this] { return stopRequested(); }, draw, rule))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 400;
    finishQuestion(*question, true);
    return question.release();
}
