#include "Topics/RelationsAndFunctions/MFunctionsEval.h"

#include <cmath>

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MPointElement.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "ui_MFunctionsEvalZtOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using O = MFunctionsEvalZtOptions;
using G = MFunctionsEvalZtGenerator;

const MModernField kFields[O::count] = {
    {"numberFormat", false, 0, 0, 2, MControl::radioGroup, "radioButtonNumberFormatIntegers"},
    {"relationLine", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationLine"},
    {"relationLineWithBend", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationLineWithBend"},
    {"relationParabola", true, 1, 0, 1, MControl::checkBox, "checkBoxRelationParabola"},
    {"provideGraph", true, 1, 0, 1, MControl::checkBox, "checkBoxProvideGraph"},
    {"notation", false, 1, 0, 1, MControl::radioGroup, "radioButtonNotationY"},
    {"complexity", false, 0, 0, 2, MControl::radioGroup, "radioButtonComplexityEvaluate"},
};

// The options Easy, Medium and Hard write: the graph box and the notation are
// left as they are.
const int kPresetOptions[] = {O::numberFormat, O::relationLine, O::relationLineWithBend, O::relationParabola,
                              O::complexity};
const qint32 kPresets[3][5] = {
    {0, 1, 1, 1, G::evaluate}, {1, 1, 1, 1, G::evaluate}, {0, 1, 1, 1, G::graphDiscreteDomain}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresetOptions, kPresets)};

constexpr int kCurveColour = 0x00AA0000;
constexpr int kMarkColour = 0x00FF0000;
constexpr int kAnswerColour = 0x000000FF;
constexpr int kDomainShown = 5;
// Bounds of the point draws; each condition holds for most draws, so reaching
// a bound means the function cannot be evaluated sensibly and the question is
// built again.
constexpr int kPointDraws = 1000;

MExpression applied(MExpression e, int operation)
{
    apply(e, operation);
    return e;
}

MExpression valueAt(const MExpression& f, const MExpression& point)
{
    MExpression v = f;
    substitute(v, 'x', point, false);
    return applied(v, MExpression::opDivideOut);
}

// The numerator of a reduced fraction of the value: the function's integer
// coefficients keep every denominator of f(n/d) below d squared.
bool numeratorFits(const MExpression& value, int d)
{
    double v = 0;
    if (!evaluate(value, &v, 0, 0.0))
        return false;
    for (int q = 1; q <= d * d; ++q) {
        const double scaled = v * q;
        if (std::fabs(scaled - std::round(scaled)) < 1e-9)
            return q == 1 || std::fabs(std::round(scaled)) < 26;
    }
    return false;
}

} // namespace

MFunctionsEvalZtOptions::MFunctionsEvalZtOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MFunctionsEvalZtOptions>())
{
    ui->setupUi(this);
    finishSetUp();
}

MFunctionsEvalZtOptions::~MFunctionsEvalZtOptions() = default;

MAfterRules MFunctionsEvalZtOptions::applyDialogRules()
{
    if (!flag(relationLine) && !flag(relationLineWithBend) && !flag(relationParabola))
        ui->checkBoxRelationLine->setChecked(true);
    const bool graphing = value(complexity) == G::graphDiscreteDomain || value(complexity) == G::graphWhole;
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(ui->radioButtonNumberFormatIntegers),
                                    static_cast<QAbstractButton*>(ui->radioButtonNumberFormatFractions),
                                    static_cast<QAbstractButton*>(ui->radioButtonNumberFormatDecimals)})
        button->setEnabled(!graphing);
    ui->checkBoxProvideGraph->setEnabled(graphing);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFunctionsEvalZtGenerator)

MFunctionsEvalZtGenerator::MFunctionsEvalZtGenerator()
    : MModernTopic(kTable, newTopicDialog<MFunctionsEvalZtOptions>(), kindCode, 1)
{
    setDirectionsAndTitle();
}

void MFunctionsEvalZtGenerator::setDirectionsAndTitle()
{
    switch (option(Opt::complexity)) {
    case evaluate:
        description = "Functions, Evaluating";
        directions = "Evaluate each function for the given value.";
        break;
    case graphDiscreteDomain:
        description = "Functions, Graphing Solution Set";
        directions = "Graph each function for the given domain.";
        break;
    default:
        description = "Functions, Graphing";
        directions = "Graph each function.";
        break;
    }
}

MExpression MFunctionsEvalZtGenerator::drawFunction() const
{
    const MExpression x("x");
    if (functionKind == absoluteValue) {
        const int c = randomInt(0, 7);
        const int h = randomInt(-5, 5);
        const int a = randomInt(1, 3);
        MExpression absolute;
        makeAbs(absolute, x + MExpression(h));
        MExpression f = MExpression(a) * absolute - MExpression(c);
        if (chance(50))
            f = MExpression(-1) * f;
        return applied(f, MExpression::opDivideOut);
    }
    if (functionKind == quadratic) {
        const int c = randomInt(0, 7);
        const int h = randomInt(-5, 5);
        MExpression f = ((x + MExpression(h)) ^ MExpression(2)) - MExpression(c);
        if (chance(50))
            f = MExpression(-1) * f;
        return applied(f, MExpression::opSimplify);
    }
    const int b = randomInt(-6, 6);
    const int m = randomEnabledOf9(1, 1, 1, 1, 0, 1, 1, 1, 1) - 4;
    return applied(MExpression(m) * x + MExpression(b), MExpression::opDivideOut);
}

bool MFunctionsEvalZtGenerator::drawPointAndValue(const MExpression& f, MExpression& point,
                                                  MExpression& value) const
{
    const MExpression low(-10);
    const MExpression high(10);
    for (int draw = 0; draw < kPointDraws; ++draw) {
        if (pointFormat == 1) {
            const int d = randomInt(2, 5);
            bool found = false;
            for (int inner = 0; inner < kPointDraws && !found; ++inner) {
                const int n = randomInt(-10 * d, 10 * d);
                point = applied(MExpression(n) / MExpression(d), MExpression::opSimplify);
                value = valueAt(f, point);
                found = !isIntegerConstant(point) && numeratorFits(value, d);
            }
            if (!found)
                continue;
        } else if (pointFormat == 2) {
            const int t = randomInt(1, 9);
            const int w = randomInt(0, 9);
            MExpression p = MExpression(w) + MExpression(t) / MExpression(10);
            if (chance(50))
                p = p.negated();
            double v = 0;
            ::evaluate(applied(p, MExpression::opDivideOut), &v, 0, 0.0);
            point = MExpression(v);
            value = valueAt(f, point);
        } else {
            point = MExpression(randomInt(-10, 10));
            value = valueAt(f, point);
        }
        if (value.isValid() && !isLessOrEqualExpression(value, low) &&
            !isGreaterOrEqualExpression(value, high))
            return true;
    }
    return false;
}

MExpression MFunctionsEvalZtGenerator::functionName(const MExpression& argument) const
{
    MExpression named;
    makeEvaluationBar(named, MExpression("f"), argument);
    return named;
}

void MFunctionsEvalZtGenerator::buildEvaluation(const MExpression& f)
{
    MExpression point;
    MExpression value;
    if (!drawPointAndValue(f, point, value)) {
        restartRequested = true;
        return;
    }
    if (option(Opt::notation) == 0) {
        body.append(MMathObject(MEquation(MExpression("y"), f)));
        body.append(MMathObject("; Find "));
        body.append(MMathObject(MExpression("y")));
        body.append(MMathObject(" at "));
        body.append(MMathObject(MEquation(MExpression("x"), point)));
    } else {
        body.append(MMathObject(MEquation(functionName(MExpression("x")), f)));
        body.append(MMathObject("; Find "));
        body.append(MMathObject(functionName(point)));
    }
    answer.append(MMathObject(value));
}

MSolutionSet MFunctionsEvalZtGenerator::discreteDomain(const MExpression& f)
{
    MSolutionSet domain;
    for (int x = -graphBound; x <= graphBound; ++x) {
        double y = 0;
        if (::evaluate(f, &y, 'x', x) && y >= -graphBound && y <= graphBound)
            domain.addSolution(MExpression(x));
    }
    return domain;
}

void MFunctionsEvalZtGenerator::plotDomainPoints(const MExpression& f, const MSolutionSet& domain,
                                                 MGeometryGraph& graph)
{
    for (int x = -graphBound; x <= graphBound; ++x) {
        double y = 0;
        if (domain.contains(MExpression(x)) && ::evaluate(f, &y, 'x', x))
            graph.addPointElement(new MPointElement(x, y, CString()));
    }
}

std::unique_ptr<MGeometryGraph> MFunctionsEvalZtGenerator::plane(const char* name, double size,
                                                                 bool build) const
{
    auto graph = std::make_unique<MGeometryGraph>(-graphBound, graphBound, -graphBound, graphBound, size,
                                                  size, CString(name));
    graph->setXAxisName(CString("x"));
    graph->setYAxisName(CString(option(Opt::notation) == 0 ? "y" : "f(x)"));
    if (build)
        graph->buildPlane(1, 1, 0, 1, MGeometryGraph::labelNumbers, MGeometryGraph::labelNumbers, 0);
    return graph;
}

void MFunctionsEvalZtGenerator::buildGraphing(const MExpression& f, bool forWrongChoice)
{
    MSolutionSet domain = discreteDomain(f);
    const bool whole = option(Opt::complexity) != graphDiscreteDomain;
    if (!whole) {
        while (domain.count() > kDomainShown)
            domain.removeAt(randomInt(0, domain.count() - 1));
    }
    if (flag(Opt::provideGraph) && !forWrongChoice && current) {
        current->createWorkShape(*plane("Work Graph", 2880, true));
        std::unique_ptr<MGeometryGraph> answerGraph = plane("Answer Graph", 2880, false);
        if (whole)
            answerGraph->graphFunction(f, kCurveColour, kMarkColour, 1, 1, 1, 1,
                                       MGraphQuestionPlanes::curveStep, nullptr);
        plotDomainPoints(f, domain, *answerGraph);
        answerGraph->setColorRecursive(kAnswerColour, MShape::noColour, true);
        current->createAnswerShape(*answerGraph);
    }
    if (option(Opt::notation) == 0)
        body.append(MMathObject(MEquation(MExpression("y"), f)));
    else
        body.append(MMathObject(MEquation(functionName(MExpression("x")), f)));
    if (!whole) {
        MMathList domainLine(MMathObject("Domain: "));
        domainLine.append(MMathObject(domain));
        body.appendAsNewLine(domainLine);
    }
    std::unique_ptr<MGeometryGraph> small = plane("Small Graph", 1872, true);
    if (whole)
        small->graphFunction(f, kCurveColour, kMarkColour, 1, 1, 1, 1, MGraphQuestionPlanes::curveStep,
                             nullptr);
    plotDomainPoints(f, domain, *small);
    answer.append(MMathObject(*small));
}

void MFunctionsEvalZtGenerator::setWorkingSpace()
{
    if (dialogIsMultipleChoice())
        m_nSpaceTrailing = 300;
    else if (option(Opt::complexity) == evaluate)
        m_nSpaceTrailing = 800;
    else
        m_nSpaceTrailing = flag(Opt::provideGraph) ? 500 : 2500;
}

void MFunctionsEvalZtGenerator::buildQuestion(bool forWrongChoice)
{
    if (!forWrongChoice) {
        functionKind = randomEnabledOf3(flag(Opt::relationLine), flag(Opt::relationLineWithBend),
                                        flag(Opt::relationParabola));
        pointFormat = option(Opt::numberFormat);
    }
    const MExpression f = drawFunction();
    if (option(Opt::complexity) == evaluate)
        buildEvaluation(f);
    else
        buildGraphing(f, forWrongChoice);
    setWorkingSpace();
    signature[0] = f.hash();
}
