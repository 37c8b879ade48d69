#include "Topics/Quadratics/MGraphQuadratic.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/MTopicOptionSupport.h"
#include "ui_MGraphQuadraticOptions.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"

namespace {

using G = MGraphQuadraticGenerator;

// The graph mode is stored after the seven options from schema 2 on; a set
// of schema 1 graphs functions.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"form", 0, 0, 2},
    {"notation", 0, 0, 1},
    {"complexity", 1, 0, 2},
    {"leading coefficient is always one", 0, 0, 1},
    {"coefficients can be fractions", 1, 0, 1},
    {"provide a graph", 1, 0, 1},
    {"graph mode", G::functionMode, G::functionMode, G::inequalityMode, 2, G::functionMode},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STANDARDFORM", G::optForm},
    {MControl::radioGroup, "IDC_YNOTATION", G::optNotation},
    {MControl::radioGroup, "IDC_QUADRATICONLY", G::optComplexity},
    {MControl::checkBox, "IDC_LEADCOEF1", G::optLeadingOne},
    {MControl::checkBox, "IDC_FRACTIONS", G::optFractions},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optForm, G::standardForm},
                              {G::optNotation, 0},
                              {G::optComplexity, G::quadraticOnly},
                              {G::optLeadingOne, 0},
                              {G::optFractions, 0}};
const MPresetValue kMedium[] = {{G::optForm, G::standardForm},
                                {G::optNotation, 0},
                                {G::optComplexity, G::latticeVertex},
                                {G::optLeadingOne, 0},
                                {G::optFractions, 0}};
const MPresetValue kHard[] = {{G::optForm, G::standardForm},
                              {G::optNotation, 0},
                              {G::optComplexity, G::offLatticeVertex},
                              {G::optLeadingOne, 0},
                              {G::optFractions, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 1};

constexpr double kWorkSize = 2880;
constexpr double kChoiceSize = 1872;
// Wrong candidates from the question's coefficients before the products of
// two linear factors take over.
constexpr int kOwnCandidates = 30;

double valueOf(const MExpression& e)
{
    double v = 0;
    evaluate(e, &v, 0, 0.0);
    return v;
}

// A value that lies within rounding of a whole number is that number, so
// that a vertex at 3 does not truncate to 2.
int truncated(double v)
{
    const double nearest = std::round(v);
    return static_cast<int>(std::fabs(v - nearest) < 1e-9 ? nearest : std::trunc(v));
}

int nonZeroSmall()
{
    if (chance(80))
        return randomInt(-2, 2, true);
    if (chance(60))
        return randomInt(-3, 3, true);
    return randomInt(-4, 4, true);
}

// a x x + b x + c in descending degree.
MExpression standardFunction(const MExpression& a, const MExpression& b, const MExpression& c)
{
    const MExpression x("x");
    MExpression f = dividedOut(a * x * x + b * x + c);
    sortTermsByDegree(f);
    pullNumericDenominators(f, 0);
    return f;
}

// x + h, or x alone when h is 0.
MExpression shifted(const MExpression& h)
{
    MExpression out;
    return sumFolding(out, MExpression("x"), h);
}

} // namespace

void MGraphQuadraticOptions::setInequalityMode()
{
    m_inequalityMode = true;
}

MAfterRules MGraphQuadraticOptions::applyDialogRules()
{
    const bool notation = value(G::optForm) != G::transformationalForm;
    for (QWidget* w : {static_cast<QWidget*>(ui->groupBox_Notation), static_cast<QWidget*>(ui->IDC_YNOTATION),
                       static_cast<QWidget*>(ui->IDC_FUNCTIONNOTATION)}) {
        w->setVisible(!m_inequalityMode);
        w->setEnabled(notation);
    }
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MGraphQuadraticGenerator)

MGraphQuadraticGenerator::MGraphQuadraticGenerator(int graphMode) : MClassicGenerator(kTable)
{
    auto* dialog = newTopicDialog<MGraphQuadraticOptions>();
    if (graphMode == inequalityMode) {
        attachDialog(dialog, "Sketch the graph of each inequality.", "Graphing Quadratic Inequalities", 2272);
        if (dialog)
            dialog->setInequalityMode();
    } else {
        attachDialog(dialog, "Sketch the graph of each function.", "Graphing Quadratic Functions", 2272);
    }
}

PLETHIC_TOPIC_RECORD(MGraphQuadraticInequalityGenerator)

MGraphQuadraticInequalityGenerator::MGraphQuadraticInequalityGenerator()
    : MGraphQuadraticGenerator(inequalityMode)
{
    applyPreset({{optGraphMode, inequalityMode}});
}

bool MGraphQuadraticGenerator::repairOptions(std::vector<qint32>& values) const
{
    qint32& mode = values[optGraphMode];
    if (mode != functionMode && mode != inequalityMode) {
        const qint32 own = defaultOptions()[optGraphMode];
        mode = checkedStoredOption(getRuntimeClass()->className().constData(), kFields[optGraphMode].name,
                                   mode, own, own, own);
    }
    return false;
}

MExpression MGraphQuadraticGenerator::randomLeadingCoefficient() const
{
    if (option(optLeadingOne) != 0)
        return MExpression(1);
    if (option(optFractions) != 0 && chance(30))
        return simplified(MExpression(1) / MExpression(nonZeroSmall()));
    return MExpression(nonZeroSmall());
}

// a, b and c by complexity; false when no lattice vertex with an integer
// constant was found within the bound.
bool MGraphQuadraticGenerator::drawCoefficients(MQuadraticCurve& p) const
{
    const int complexity = option(optComplexity);
    if (complexity == quadraticOnly) {
        p.b = MExpression(0);
        p.c = MExpression(0);
        p.a = randomLeadingCoefficient();
        return true;
    }
    const MExpression two(2);
    const MExpression four(4);
    if (complexity == offLatticeVertex) {
        p.a = randomLeadingCoefficient();
        const MExpression m = randomNumberExpression(-4, 4, kindRandomInteger, true);
        p.b = simplified(p.a + two * p.a * m);
        const int k = randomInt(-4, 4, true);
        p.c = simplified(MExpression(k) + p.b * p.b / (four * p.a));
        if (option(optFractions) == 0 || chance(80)) {
            const double v = valueOf(p.c);
            if (std::fabs(v - std::round(v)) > 1e-9)
                p.c = MExpression(static_cast<int>(std::trunc(v)));
        }
        return true;
    }
    // A lattice vertex (also for a complexity the dialog cannot give).
    for (int draw = 0; draw < maxRedraws && !stopRequested(); ++draw) {
        p.a = randomLeadingCoefficient();
        const MExpression m = randomNumberExpression(-4, 4, kindRandomInteger, true);
        p.b = simplified(two * p.a * m);
        const int k = randomInt(-4, 4, true);
        p.c = simplified(MExpression(k) + p.b * p.b / (four * p.a));
        if (isIntegerConstant(p.c))
            return true;
    }
    return false;
}

void MGraphQuadraticGenerator::buildFunction(MQuadraticCurve& p)
{
    const int form = option(optForm);
    const int complexity = option(optComplexity);
    const MExpression two(2);
    const MExpression four(4);
    if (form == transformationalForm) {
        p.function = standardFunction(p.a, p.b, p.c);
        const MExpression h = simplified(p.b / (two * p.a));
        const MExpression k = simplified(p.b * p.b / (four * p.a) - p.c);
        transformRight = shifted(h) ^ two;
        MExpression left;
        sumFolding(left, MExpression("y"), k);
        const MExpression r = simplified(MExpression(1) / p.a);
        MExpression scaled;
        transformLeft = productFolding(scaled, r, left);
        return;
    }
    if (form == vertexForm && (complexity == latticeVertex || complexity == offLatticeVertex)) {
        const MExpression h = simplified(p.b / (two * p.a));
        const MExpression k = simplified(p.c - p.b * p.b / (four * p.a));
        MExpression product;
        productFolding(product, p.a, shifted(h) ^ two);
        sumFolding(p.function, product, k);
        return;
    }
    p.function = standardFunction(p.a, p.b, p.c);
}

bool MGraphQuadraticGenerator::randomParabola(MQuadraticCurve& p, qint32 signature[3])
{
    p.relation = isInequalityMode() ? randomInequalityRelation() : int(equationRelation);
    if (!drawCoefficients(p))
        return false;
    signature[0] = static_cast<qint32>(std::trunc(valueOf(p.a) * 1000));
    signature[1] = static_cast<qint32>(std::trunc(valueOf(p.b) * 1000));
    signature[2] = static_cast<qint32>(std::trunc(valueOf(p.c) * 1000));
    buildFunction(p);
    return true;
}

MPlaneKey MGraphQuadraticGenerator::fitGraphRanges(const MExpression& a, const MExpression& b,
                                                   const MExpression& c, double size)
{
    const double av = valueOf(a);
    const double bv = valueOf(b);
    const double cv = valueOf(c);
    const auto at = [&](double x) { return av * x * x + bv * x + cv; };
    const double v = av != 0 ? -bv / (2 * av) : 0;
    const double xl = v - 2;
    const double xr = v + 2;
    const int yv = truncated(at(v));
    const int ye = truncated(at(v + 2));
    int xMin = std::min(truncated(xl) - 1, 0);
    int xMax = std::max(truncated(xr) + 1, 0);
    int yMin = std::min(std::min(yv, ye) - 1, 0);
    int yMax = std::max(std::max(yv, ye) + 1, 0);
    while (xMax - xMin + 1 < yMax - yMin) {
        --xMin;
        ++xMax;
    }
    const bool roomLeft = xMin < 0 && xl > xMin;
    const bool roomRight = xMax > 0 && xMax > xr;
    if (roomRight && !(roomLeft && !chance(50))) {
        const int j = randomInt(0, truncated(xMax - std::max(xr, 0.0)));
        xMin -= j;
        xMax -= j;
    } else if (roomLeft) {
        const int j = randomInt(0, truncated(std::min(xl, 0.0) - xMin));
        xMin += j;
        xMax += j;
    }
    while (yMax - yMin < xMax - xMin) {
        --yMin;
        ++yMax;
    }
    MPlaneKey key = MPlaneKey::square(1, size);
    key.xMin = xMin;
    key.xMax = xMax;
    key.yMin = yMin;
    key.yMax = yMax;
    return key;
}

void MGraphQuadraticGenerator::drawParabola(MGeometryGraph& plane, const MExpression& f, int relation,
                                            int colour, int shade) const
{
    if (isInequalityMode()) {
        plane.graphInequality(MInequality(MExpression("y"), relation, f), colour, colour, shade,
                              MGraphQuestionPlanes::shadeAlpha, 1, 1, 1, MGraphQuestionPlanes::curveStep);
    } else {
        plane.graphFunction(f, colour, MGraphQuestionPlanes::choiceColour, 1, 1, 1, 1,
                            MGraphQuestionPlanes::curveStep, nullptr);
    }
}

std::unique_ptr<MGeometryGraph>
MGraphQuadraticGenerator::choiceGraph(const MPlaneKey& key, const MExpression& f, int relation) const
{
    std::unique_ptr<MGeometryGraph> plane = MGraphQuestionPlanes::builtPlane(key);
    drawParabola(*plane, f, relation, MGraphQuestionPlanes::choiceColour,
                 MGraphQuestionPlanes::choiceShadeColour);
    return plane;
}

MMathObject MGraphQuadraticGenerator::bodyItem(const MQuadraticCurve& p)
{
    const MExpression y("y");
    if (option(optForm) == transformationalForm) {
        if (isInequalityMode())
            return MMathObject(MInequality(transformLeft, p.relation, transformRight));
        return MMathObject(MEquation(transformLeft, transformRight));
    }
    if (isInequalityMode())
        return MMathObject(MInequality(y, p.relation, p.function));
    if (option(optNotation) == 1) {
        MExpression name;
        makeEvaluationBar(name, MExpression("f"), MExpression("x"));
        return MMathObject(MEquation(name, p.function));
    }
    return MMathObject(MEquation(y, p.function));
}

// Wrong graphs from the question's coefficients (the sign of b changed, the
// leading coefficient dropped, or a new parabola), after 30 attempts from
// products of two linear factors. A candidate whose function and relation
// are already shown is not offered; the attempts are bounded.
bool MGraphQuadraticGenerator::placeWrongChoices(MExpQuestion& question, MQuadraticCurve current)
{
    const MExpression one(1);
    MPlaneKey key = fitGraphRanges(current.a, current.b, current.c, kChoiceSize);
    int placed = 1;
    for (int attempt = 0; placed < 5; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return false;
        MExpression d;
        if (attempt < kOwnCandidates) {
            const int recipe = randomInt(0, 7);
            const MExpression minusB = simplified(current.b.negated());
            if (recipe == 0) {
                d = standardFunction(current.a, minusB, current.c);
                key = fitGraphRanges(current.a, minusB, current.c, kChoiceSize);
            } else if (recipe == 1) {
                d = standardFunction(one, current.b, current.c);
                key = fitGraphRanges(one, current.b, current.c, kChoiceSize);
            } else if (recipe == 2) {
                d = standardFunction(one, minusB, current.c);
                key = fitGraphRanges(one, minusB, current.c, kChoiceSize);
            } else {
                qint32 ignored[3];
                if (!randomParabola(current, ignored))
                    return false;
                d = current.function;
                key = fitGraphRanges(current.a, current.b, current.c, kChoiceSize);
            }
        } else {
            int r1 = 0, r2 = 0;
            MExpression c1, c2, p1, q1;
            const MExpression q = randomLinearCombination(MExpression("x"), one, r1, r2, c1, c2, -3, 3,
                                                          kindRandomInteger, true, true, false);
            const MExpression p = randomLinearCombination(MExpression("x"), one, r1, r2, p1, q1, -3, 3,
                                                          kindRandomInteger, true, true, false);
            d = q * p;
            current.a = one;
            current.b = c2;
        }
        const bool shown = std::any_of(m_usedGraphs.begin(), m_usedGraphs.end(), [&](const auto& used) {
            return used.second == current.relation && used.first == d;
        });
        if (shown)
            continue;
        if (question.setChoice(
                placed, MGraphQuestionPlanes::choiceItem(choiceGraph(key, d, current.relation)), false)) {
            m_usedGraphs.emplace_back(d, current.relation);
            ++placed;
        }
    }
    return true;
}

MQuestion* MGraphQuadraticGenerator::generateQuestion()
{
    MQuadraticCurve p;
    qint32 coefficients[3] = {0, 0, 0};
    if (!randomParabola(p, coefficients))
        return nullptr;
    m_usedGraphs.clear();
    m_usedGraphs.emplace_back(p.function, p.relation);
    const qint32 signature[6] = {coefficients[0], coefficients[1], coefficients[2], 0, 0, 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "Graph: ");
    const bool provideGraph = option(optProvideGraph) != 0;
    if (provideGraph) {
        const MPlaneKey key = fitGraphRanges(p.a, p.b, p.c, kWorkSize);
        question->setWorkShape(new MShape(MGraphQuestionPlanes::builtPlane(key).release(), CString()));
        const auto draw = [&](MGeometryGraph& plane) {
            drawParabola(plane, p.function, p.relation, MGraphQuestionPlanes::answerColour,
                         MGraphQuestionPlanes::answerColour);
        };
        question->setAnswerShape(
            new MShape(MGraphQuestionPlanes::overlayOn(MGraphQuestionPlanes::builtPlane(key), draw).release(),
                       CString()));
    }
    const MPlaneKey choiceKey = fitGraphRanges(p.a, p.b, p.c, kChoiceSize);
    std::unique_ptr<MGeometryGraph> correct = choiceGraph(choiceKey, p.function, p.relation);
    // Dividing the transformational form by a negative a turns the sign; the
    // flipped sign is the relation of the wrong choices too.
    if (option(optForm) == transformationalForm && isInequalityMode() && valueOf(p.a) < 0)
        p.relation = flippedInequalitySign(p.relation);
    question->setQuestion(MMathList(bodyItem(p)));
    question->setChoice(0, MGraphQuestionPlanes::choiceItem(std::move(correct)), true);
    if (!placeWrongChoices(*question, p))
        return nullptr;
    finishQuestion(*question, !provideGraph);
    return question.release();
}
