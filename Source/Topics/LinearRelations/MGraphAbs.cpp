#include "Topics/LinearRelations/MGraphAbs.h"

#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "ui_MGraphAbsOptions.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"

namespace {

using G = MGraphAbsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"number format", 0, 0, 2},   {"opening", 0, 0, 2},
    {"shifted along", 2, 0, 2},       {"provide a graph", 1, 0, 1}, {"coefficient inside", 0, 0, 1},
    {"coefficient outside", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_ABSX", G::optOpening},
    {MControl::radioGroup, "IDC_ONEAXIS", G::optShiftAxes},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_COEF_INSIDE", G::optCoefficientInside},
    {MControl::checkBox, "IDC_COEF_OUTSIDE", G::optCoefficientOutside},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberFormat, G::integers},
                              {G::optOpening, G::upward},
                              {G::optShiftAxes, G::oneAxis},
                              {G::optCoefficientInside, 0},
                              {G::optCoefficientOutside, 0}};
const MPresetValue kMedium[] = {{G::optNumberFormat, G::integers},
                                {G::optOpening, G::upward},
                                {G::optShiftAxes, G::oneOrBoth},
                                {G::optCoefficientInside, 1},
                                {G::optCoefficientOutside, 0}};
const MPresetValue kHard[] = {{G::optNumberFormat, G::integers},
                              {G::optOpening, G::eitherOpening},
                              {G::optShiftAxes, G::oneOrBoth},
                              {G::optCoefficientInside, 1},
                              {G::optCoefficientOutside, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr qint32 kSchema = 2;
constexpr int kAnswerColour = 0x0000FF;
constexpr int kChoiceColour = 0xFF0000;
constexpr int kCoefficientAttempts = 20;
constexpr int kReplaceAfter = 20;
constexpr int kTakeAfter = 40;

bool valueOf(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0);
}

MShape* graphOn(MGeometryGraph& plane, const MExpression& f, int colour)
{
    return plane.graphFunction(f, colour, kChoiceColour, 1, 1, 1, 1, MGraphQuestionPlanes::curveStep,
                               nullptr);
}

// A figure item that takes the plane over instead of copying it.
MMathObject planeItem(std::unique_ptr<MGeometryGraph> plane)
{
    return MMathObject(std::unique_ptr<MShape>(plane.release()));
}

} // namespace

PLETHIC_TOPIC_RECORD(MGraphAbsGenerator)

MGraphAbsGenerator::MGraphAbsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphAbsOptions>(), "Graph each equation.",
                 "Graphing Absolute Value Equations", 2272);
}

void MGraphAbsGenerator::serialize(CArchive& ar)
{
    MGenerator::serialize(ar);
    if (ar.isStoring()) {
        ar << kSchema * 1000 + options[optMultipleChoice];
        for (int i = optNumberFormat; i < optionCount; ++i)
            ar << options[static_cast<size_t>(i)];
        return;
    }
    loadTopicPart(ar);
    optionsToDialog();
}

void MGraphAbsGenerator::loadTopicPart(CArchive& ar)
{
    ar.checkAvailable(1, 4);
    qint32 word = 0;
    ar >> word;
    const qint32 schema = word / 1000;
    if (schema > kSchema)
        throwFutureVersion();
    std::vector<qint32> loaded(options.size(), 0);
    loaded[optMultipleChoice] = word % 1000;
    const int last = schema >= kSchema ? optionCount : optCoefficientInside;
    ar.checkAvailable(last - optNumberFormat, 4);
    for (int i = optNumberFormat; i < last; ++i)
        ar >> loaded[static_cast<size_t>(i)];
    const CString className = getRuntimeClass()->className();
    for (int i = 0; i < optionCount; ++i) {
        const MOptionField& field = kFields[i];
        qint32& value = loaded[static_cast<size_t>(i)];
        if (value < field.minimum || value > field.maximum) {
            qWarning("%s: stored option \"%s\" has the value %i, which the options dialog cannot give; "
                     "using %i",
                     className.constData(), field.name, value, field.defaultValue);
            value = field.defaultValue;
        }
    }
    options = loaded;
}

MExpression MGraphAbsGenerator::randomParameter(qint32& valueOut, bool isCoefficient) const
{
    const int r = rangeHalfWidth;
    const int format = option(optNumberFormat);
    if (isCoefficient)
        return randomNumberExpressionValue(0, r - 1, kindRandomInteger, valueOut, true, 1);
    if (format != fractions && format != decimals)
        return randomNumberExpressionValue(-r, r, kindRandomInteger, valueOut, true);
    const int n = randomInt(-r, r - 1, format == decimals);
    const int q = randomInt(1, 3);
    const MExpression quarter = format == decimals ? MExpression(0.25) : MExpression("1/4");
    MExpression value = simplified(MExpression(n) + MExpression(q) * quarter);
    valueOut = valueTimes1000(value);
    return value;
}

MExpression MGraphAbsGenerator::absFunction(const MAbsFunctionParameters& f)
{
    MExpression inner = dividedOut(f.a * MExpression("x") + f.c);
    pullNumericDenominators(inner, 1);
    MExpression absolute;
    makeAbs(absolute, inner);
    const MExpression b = f.kind == downwardKind ? simplified(f.b.negated()) : f.b;
    MExpression product;
    productFolding(product, b, absolute);
    MExpression result;
    sumFolding(result, product, f.k);
    return result;
}

bool MGraphAbsGenerator::vertexInRange(const MExpression& k, const MExpression& c, const MExpression& a) const
{
    double y = 0;
    double x = 0;
    if (!valueOf(k, y) || !valueOf(c.negated() / a, x))
        return false;
    return std::fabs(x) <= rangeHalfWidth && std::fabs(y) <= rangeHalfWidth;
}

bool MGraphAbsGenerator::looksAlike(const MAbsFunctionParameters& first, const MAbsFunctionParameters& second)
{
    double y1 = 0;
    double x1 = 0;
    double y2 = 0;
    double x2 = 0;
    if (!valueOf(first.k, y1) || !valueOf(first.c.negated() / first.a, x1) || !valueOf(second.k, y2) ||
        !valueOf(second.c.negated() / second.a, x2))
        return true;
    if (std::fabs(x1 - x2) >= 1 || std::fabs(y1 - y2) >= 1)
        return false;
    const MExpression b1 = first.kind == downwardKind ? first.b.negated() : first.b;
    const MExpression b2 = second.kind == downwardKind ? second.b.negated() : second.b;
    if (!sameSignValues(b1, b2))
        return false;
    double a1 = 0;
    double a2 = 0;
    double bb1 = 0;
    double bb2 = 0;
    if (!valueOf(first.a, a1) || !valueOf(second.a, a2) || !valueOf(first.b, bb1) || !valueOf(second.b, bb2))
        return true;
    const double s1 = std::fabs(bb1 * std::fabs(a1));
    const double s2 = std::fabs(bb2 * std::fabs(a2));
    if (s1 == 0 || s2 == 0)
        return s1 == s2;
    return !(s1 / s2 > 2 || s2 / s1 > 2);
}

bool MGraphAbsGenerator::drawCorrectFunction(MEquation& equation, MAbsFunctionParameters& f,
                                             qint32 signature[6])
{
    const int opening = option(optOpening);
    if (opening == upward)
        openingKind = upwardKind;
    else if (opening == downward)
        openingKind = downwardKind;
    else
        openingKind = chance(50) ? upwardKind : downwardKind;
    signature[0] = openingKind;
    const bool inside = option(optCoefficientInside) != 0;
    const bool outside = option(optCoefficientOutside) != 0;
    for (int draw = 0; draw < maxRedraws && !stopRequested(); ++draw) {
        f = MAbsFunctionParameters();
        f.kind = openingKind;
        for (int i = 1; i < 5; ++i)
            signature[i] = 0;
        const int axes = option(optShiftAxes);
        if (axes == oneAxis || (axes == oneOrBoth && chance(50))) {
            if (chance(50))
                f.k = randomParameter(signature[2], false);
            else
                f.c = randomParameter(signature[1], false);
        } else {
            f.k = randomParameter(signature[2], false);
            f.c = randomParameter(signature[1], false);
        }
        for (int attempt = 1; attempt <= kCoefficientAttempts; ++attempt) {
            if (inside) {
                f.a = randomParameter(signature[3], true);
                if (chance(30))
                    f.a = simplified(f.a.negated());
            }
            if (outside)
                f.b = randomParameter(signature[4], true);
            if (attempt < kCoefficientAttempts && vertexInRange(f.k, f.c, f.a)) {
                insideCoefficient = f.a;
                outsideCoefficient = f.b;
                equation = MEquation(MExpression("y"), absFunction(f));
                return true;
            }
        }
    }
    return false;
}

MAbsFunctionParameters MGraphAbsGenerator::wrongCandidate(const MAbsFunctionParameters& correct,
                                                          int attempt) const
{
    MAbsFunctionParameters w = correct;
    if (chance(50))
        w.k = simplified(w.k.negated());
    if (chance(50))
        w.c = simplified(w.c.negated());
    if (chance(50))
        std::swap(w.k, w.c);
    const bool inside = option(optCoefficientInside) != 0;
    const bool outside = option(optCoefficientOutside) != 0;
    if (inside && chance(20))
        w.a = MExpression(1);
    if (outside && chance(20))
        w.b = MExpression(1);
    if ((inside || outside) && chance(20))
        std::swap(w.a, w.b);
    if (chance(20))
        w.kind = w.kind == upwardKind ? downwardKind : upwardKind;
    if (attempt >= kReplaceAfter) {
        const int r = rangeHalfWidth;
        w.a = MExpression(1);
        w.b = MExpression(1);
        w.k = MExpression(randomInt(-r, r, true));
        w.c = MExpression(randomInt(-r, r, true));
    }
    return w;
}

std::unique_ptr<MGeometryGraph> MGraphAbsGenerator::choicePlane(int r, const MExpression& f)
{
    std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(MPlaneKey::square(r + 2, 1872));
    graphOn(*plane, f, kChoiceColour);
    return plane;
}

bool MGraphAbsGenerator::placeWrongChoice(MExpQuestion& question, int i,
                                          const MAbsFunctionParameters& correct,
                                          std::vector<MAbsFunctionParameters>& shown)
{
    // A refused graph (equal to an earlier one) starts the attempts afresh; the
    // bound only keeps a stop request or a degenerate draw from hanging.
    for (int restart = 0; restart < maxRedraws && !stopRequested(); ++restart) {
        MAbsFunctionParameters candidate;
        for (int attempt = 0; attempt < kTakeAfter; ++attempt) {
            candidate = wrongCandidate(correct, attempt);
            bool passes = vertexInRange(candidate.k, candidate.c, candidate.a);
            for (size_t j = 0; passes && j < shown.size(); ++j)
                passes = !looksAlike(candidate, shown[j]);
            if (passes)
                break;
        }
        if (question.setChoice(i, planeItem(choicePlane(rangeHalfWidth, absFunction(candidate))), false)) {
            shown.push_back(candidate);
            return true;
        }
    }
    return false;
}

MQuestion* MGraphAbsGenerator::generateQuestion()
{
    rangeHalfWidth = 4;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    MEquation equation;
    MAbsFunctionParameters correct;
    if (!drawCorrectFunction(equation, correct, signature))
        return nullptr;
    const MExpression f = absFunction(correct);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Graph: ");
    const int r = rangeHalfWidth;
    const bool provideGraph = option(optProvideGraph) != 0;
    if (provideGraph) {
        std::unique_ptr<MGeometryGraph> plane = m_planes.copyOf(MPlaneKey::square(r + 2, 2880));
        question->createWorkShape(*plane);
        plane->deleteAll();
        graphOn(*plane, f, kAnswerColour);
        question->createAnswerShape(*plane);
    }
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, planeItem(choicePlane(r, f)), true);
    std::vector<MAbsFunctionParameters> shown{correct};
    for (int i = 1; i < 5; ++i) {
        if (!placeWrongChoice(*question, i, correct, shown))
            return nullptr;
    }
    finishQuestion(*question, !provideGraph);
    return question.release();
}
