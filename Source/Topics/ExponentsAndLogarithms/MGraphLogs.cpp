#include "Topics/ExponentsAndLogarithms/MGraphLogs.h"

#include <algorithm>

#include "Common/Document/MExpQuestion.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CString.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Polynomials/MPolynomialForGraph.h"
#include "ui_MGraphLogsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MGraphLogsGenerator;

// Stored in this order after the set's part, each as an int32, under schema 1.
const MOptionField kFields[G::optionCount] = {
    {"multiple choice", 0, 0, 1}, {"base", 3, 0, 3},        {"notation", 0, 0, 1},
    {"blank graph", 1, 0, 1},     {"coefficient", 0, 0, 1}, {"fractional bases", 1, 0, 1},
    {"complexity", 2, 0, 2},
};

// The exchange order: base, notation, blank graph, coefficient, fractional
// bases, complexity.
const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_YNOTATION", G::optNotation},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optBlankGraph},
    {MControl::checkBox, "IDC_USECOEF", G::optCoefficient},
    {MControl::checkBox, "IDC_FRACTIONALBASES", G::optFractionalBases},
    {MControl::radioGroup, "IDC_GRAPH", G::optComplexity},
};

// Easy, Medium and Hard: 6 options from G::optBase on.
const qint32 kPresets[3][6] = {
    {0, 0, 1, 0, 0, 0},
    {3, 0, 1, 0, 1, 2},
    {3, 0, 1, 1, 1, 2},
};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresets, G::optBase)};

constexpr qint32 kCurveColour = 0x00AA0000;
constexpr qint32 kMarkColour = 0x00FF0000;
constexpr int kLabelFontSize = -140;

// One wrong candidate of the parts the question's are changed into.
struct Candidate
{
    bool reciprocalBase, negateA;
    char constant, shift; // 'c', 'C' (negated), 'k', 'K' (negated)
    bool swap;
};

MExpression pick(char which, const MLogFunctionParts& p)
{
    switch (which) {
    case 'c':
        return p.c;
    case 'C':
        return p.c.negated();
    case 'k':
        return p.k;
    default:
        return p.k.negated();
    }
}

MLogFunctionParts changed(const MLogFunctionParts& p, const Candidate& w)
{
    MLogFunctionParts out = p;
    if (w.reciprocalBase)
        out.b = MExpression(1) / p.b;
    if (w.negateA)
        out.a = p.a.negated();
    out.c = pick(w.constant, p);
    out.k = pick(w.shift, p);
    return out;
}

// Graph candidates 2 to 7; those from the fourth on only while a choice is free.
const Candidate kGraphCandidates[] = {
    {false, false, 'c', 'K', false}, {false, false, 'C', 'K', false}, {true, false, 'c', 'k', false},
    {true, false, 'C', 'k', false},  {true, false, 'c', 'K', false},  {true, false, 'C', 'K', false},
};
constexpr int kAlwaysOffered = 3;

// Text candidates 2 to 12, offered in passes at even chance each.
const Candidate kTextCandidates[] = {
    {false, true, 'c', 'K', false}, {false, true, 'C', 'K', false}, {false, false, 'C', 'k', true},
    {false, true, 'c', 'K', true},  {false, true, 'C', 'K', true},  {false, true, 'k', 'c', false},
    {false, true, 'k', 'C', false}, {false, true, 'K', 'C', false}, {false, false, 'K', 'c', true},
    {false, true, 'k', 'C', true},  {false, true, 'K', 'C', true},
};
constexpr int kTextPasses = 10;

// Options 1 to 6 of a preset row: base, notation, blank graph, coefficient,
// fractional bases, complexity.

} // namespace

MAfterRules MGraphLogsOptions::applyDialogRules()
{
    allowCheckBox("IDC_PROVIDEGRAPH", G::optBlankGraph, value(G::optComplexity) != G::domainRange);
    allowCheckBox("IDC_FRACTIONALBASES", G::optFractionalBases, value(G::optBase) >= G::anyBase);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphLogsGenerator)

MGraphLogsGenerator::MGraphLogsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphLogsOptions>(), "", "", m_nSpaceTrailing);
}

PLETHIC_TOPIC_RECORD(MLogsDomainRangeGenerator)

MLogsDomainRangeGenerator::MLogsDomainRangeGenerator()
{
    applyPreset({{optBase, 3},
                 {optNotation, 0},
                 {optBlankGraph, 0},
                 {optCoefficient, 1},
                 {optFractionalBases, 1},
                 {optComplexity, domainRange}});
}

MLogsDomainRangeGenerator::~MLogsDomainRangeGenerator() = default;

MLogFunctionParts MGraphLogsGenerator::chooseFunctionParts() const
{
    MLogFunctionParts p;
    const int base = option(optBase);
    if (base == base10 || (base == base10OrE && chance(50)))
        p.b = MExpression(10);
    else if (base != anyBase)
        p.b = MExpression("e");
    else if (chance(5))
        p.b = MExpression(10);
    else if (chance(5))
        p.b = MExpression("e");
    else if (option(optFractionalBases) != 0 && chance(12))
        p.b = MExpression(1) / MExpression(randomInt(2, 5));
    else
        p.b = MExpression(randomInt(2, 6));
    const int a = option(optCoefficient) != 0 ? randomInt(2, 4) : 1;
    p.a = MExpression(a);
    if (chance(a == 1 ? 60 : 90))
        p.c = MExpression(randomInt(-6 * a, 3 * a, true));
    else
        p.c = MExpression(1);
    p.k = MExpression(randomInt(-5, 5));
    return p;
}

MExpression MGraphLogsGenerator::makeFunction(const MLogFunctionParts& p)
{
    MExpression u = p.a * MExpression("x") - p.c;
    apply(u, MExpression::opSimplify);
    MExpression f;
    makeLog(f, p.b, u);
    if (p.k != MExpression(0))
        f += p.k;
    return f;
}

MMathList MGraphLogsGenerator::makeDomainRangeText(const MLogFunctionParts& p, bool swap) const
{
    MVerticalList lines;
    if (answerLineCount() > 0) {
        double s = 0;
        evaluate(p.a, &s, 0, 0.0);
        MExpression boundary = p.c / p.a;
        apply(boundary, MExpression::opSimplify);
        const MMathObject condition(
            MInequality(MExpression("x"), s > 0 ? MInequality::greater : MInequality::less, boundary));
        const MMathObject allReals("All reals");
        MMathList domain(MMathObject("Domain: "));
        domain.append(swap ? allReals : condition);
        MMathList range(MMathObject("Range: "));
        range.append(swap ? condition : allReals);
        lines.addLine(domain);
        lines.addLine(range);
    }
    return MMathList(MMathObject(lines));
}

void MGraphLogsGenerator::plotFunction(MGeometryGraph& graph, const MLogFunctionParts& p, int size) const
{
    graph.graphFunction(makeFunction(p), kCurveColour, kMarkColour, 1, 1, 1, 1,
                        MGraphQuestionPlanes::curveStep, nullptr);
    if (answerLineCount() > 0) {
        MMathList text = makeDomainRangeText(p, false);
        text.setFontSize(kLabelFontSize);
        MGraphQuestionPlanes::appendSideLabel(graph, text, size);
    }
}

MMathList MGraphLogsGenerator::makeChoice(const MLogFunctionParts& p, bool swap)
{
    if (option(optComplexity) == domainRange)
        return makeDomainRangeText(p, swap);
    std::unique_ptr<MGeometryGraph> plane = m_planes.choicePlane();
    plotFunction(*plane, p, static_cast<int>(MGraphQuestionPlanes::choiceSize));
    return MMathList(MGraphQuestionPlanes::choiceItem(std::move(plane)));
}

MMathList MGraphLogsGenerator::makeBody(const MLogFunctionParts& p, const MExpression& f)
{
    workGraph.reset();
    answerGraph.reset();
    if (option(optComplexity) != domainRange && option(optBlankGraph) != 0) {
        workGraph = m_planes.workPlane();
        answerGraph = m_planes.answerOverlay(
            [&](MGeometryGraph& g) { plotFunction(g, p, static_cast<int>(MGraphQuestionPlanes::workSize)); });
    }
    const MExpression left = option(optNotation) == 1 ? functionNotation() : MExpression("y");
    return MMathList(MMathObject(MEquation(left, f)));
}

void MGraphLogsGenerator::addTypicalWrongAnswers(int& next, MExpQuestion& question,
                                                 const MLogFunctionParts& p)
{
    const auto offer = [&](const Candidate& w) {
        if (question.setChoiceList(next, makeChoice(changed(p, w), w.swap), false))
            ++next;
    };
    offer({false, false, 'C', 'k', false});
    if (option(optComplexity) != domainRange) {
        int index = 0;
        for (const Candidate& w : kGraphCandidates) {
            if (index++ < kAlwaysOffered || next < choiceCount)
                offer(w);
        }
        return;
    }
    for (int pass = 0; pass < kTextPasses && next < choiceCount; ++pass) {
        for (const Candidate& w : kTextCandidates) {
            if (next >= choiceCount)
                break;
            if (chance(50))
                offer(w);
        }
    }
}

void MGraphLogsGenerator::setDirectionsAndTitle(MExpQuestion& question)
{
    static const char* const baseWords[] = {"Common ", "Natural ", "Common and Natural ", ""};
    const CString word(baseWords[std::clamp(option(optBase), 0, 3)]);
    switch (option(optComplexity)) {
    case graphOnly:
        question.prompt = "Graph: ";
        directions = "Sketch the graph of each function.";
        description = "Graphing " + word + "Log Functions";
        break;
    case domainRange:
        question.prompt = "State the domain and range: ";
        directions = "Identify the domain and range of each.";
        description = "Domain and Range of " + word + "Log Functions";
        break;
    default:
        question.prompt = "Graph & state the domain and range: ";
        directions = "Identify the domain and range of each.  Then sketch the graph.";
        description = "Graphing, Domain, Range of " + word + "Log Functions";
        break;
    }
}

int MGraphLogsGenerator::workSpace() const
{
    if (option(optComplexity) == domainRange)
        return 700 * answerLineCount();
    if (option(optBlankGraph) == 0)
        return std::max(2400, 400 * answerLineCount());
    return 480;
}

MQuestion* MGraphLogsGenerator::generateQuestion()
{
    const MLogFunctionParts p = chooseFunctionParts();
    const MExpression f = makeFunction(p);
    const MMathList body = makeBody(p, f);
    const MMathList answer = makeChoice(p, false);
    const qint32 signature[6] = {p.b.hash(), p.a.hash(), p.c.hash(), p.k.hash(), f.hash(), 0};
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    setDirectionsAndTitle(*question);
    if (answerGraph) {
        question->setWorkShape(workGraph.release());
        question->setAnswerShape(answerGraph.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    int next = 1;
    addTypicalWrongAnswers(next, *question, p);
    for (int attempt = 1; next < choiceCount; ++attempt) {
        if (attempt > maxRedraws || stopRequested())
            return nullptr;
        MLogFunctionParts w = p;
        w.k = MExpression(randomInt(-3, 3));
        w.c = MExpression(randomInt(-6, 4));
        if (question->setChoiceList(next, makeChoice(w, false), false))
            ++next;
    }
    m_nSpaceTrailing = workSpace();
    finishQuestion(*question, true);
    return question.release();
}
