#include "Topics/Radicals/MGraphRadicals.h"

#include <cmath>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "ui_MGraphRadicalsOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MGraphRadicalsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"root kind", 0, 0, 2},
    {"vertical shift", 1, 0, 2},      {"horizontal shift", 1, 0, 2},
    {"multiplier", 1, 0, 2},          {"graph task", G::sketchTask, 0, 2},
    {"negative multiplier", 0, 0, 1}, {"multiplier inside radical", 0, 0, 1},
    {"blank graph", 1, 0, 1},         {"fractions", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_SQUAREROOT", G::optRootKind},
    {MControl::radioGroup, "IDC_NEVER", G::optVerticalShiftFrequency},
    {MControl::radioGroup, "IDC_NEVER2", G::optHorizontalShiftFrequency},
    {MControl::radioGroup, "IDC_NEVER3", G::optMultiplierFrequency},
    {MControl::radioGroup, "IDC_SKETCH", G::optGraphTask},
    {MControl::checkBox, "IDC_NEGATIVE", G::optMultiplierCanBeNegative},
    {MControl::checkBox, "IDC_INSIDE", G::optMultiplierInsideRadical},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optProvideBlankGraph},
    {MControl::checkBox, "IDC_FRACTIONS", G::optAllowFractions},
};

// The presets leave the blank graph alone.
const int kPresetOptions[8] = {
    G::optRootKind,  G::optVerticalShiftFrequency,  G::optHorizontalShiftFrequency, G::optMultiplierFrequency,
    G::optGraphTask, G::optMultiplierCanBeNegative, G::optMultiplierInsideRadical,  G::optAllowFractions};
const qint32 kPresets[3][8] = {{0, 2, 0, 0, 0, 0, 0, 0}, {2, 1, 1, 1, 0, 1, 0, 1}, {2, 2, 2, 2, 2, 1, 1, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kPresets)};

const char* const kRootWords[3] = {"Square Root", "Cube Root", "Radical"};

struct TaskTexts
{
    const char* prompt;
    const char* directions;
    const char* titleStart;
};

const TaskTexts kTexts[3] = {
    {"Graph: ", "Sketch the graph of each function.", "Graphing "},
    {"State the domain and range of: ", "Identify the domain and range of each.", "Domain and Range of "},
    {"Graph and state the domain and range of: ",
     "Identify the domain and range of each.  Then sketch the graph.", "Graphing, Domain, Range of "},
};

constexpr qint32 kCurveColour = 0x00AA0000;
constexpr qint32 kMarkColour = 0x00FF0000;
constexpr double kLeastStep = 0.01;
constexpr int kLabelFontSize = -140;
// g(7) and g(-7), where defined, stay within the window.
constexpr double kWindowEdge = 8;

double valueOf(const MExpression& e)
{
    double v = 0;
    return evaluate(e, &v, 0, 0.0) ? v : 0;
}

// A frequency option: 0 never, 1 sometimes (an even chance), 2 always.
bool happens(int frequency)
{
    return frequency == 2 || (frequency == 1 && chance(50));
}

MMathList labelled(const char* label, const MMathList& content)
{
    MMathList line{MMathObject(label)};
    line.appendCopies(content);
    return line;
}

} // namespace

MAfterRules MGraphRadicalsOptions::applyDialogRules()
{
    allowCheckBox("IDC_GIVEGRAPH", G::optProvideBlankGraph, value(G::optGraphTask) != G::domainRangeTask);
    const bool multiplier = value(G::optMultiplierFrequency) != 0;
    allowCheckBox("IDC_NEGATIVE", G::optMultiplierCanBeNegative, multiplier);
    allowCheckBox("IDC_INSIDE", G::optMultiplierInsideRadical, multiplier);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphRadicalsGenerator)

MGraphRadicalsGenerator::MGraphRadicalsGenerator() : MClassicGenerator(kTable)
{
    // Directions and title are written with every question, after its task.
    attachDialog(newTopicDialog<MGraphRadicalsOptions>(), "", "", m_nSpaceTrailing);
}

int MGraphRadicalsGenerator::rootKind() const
{
    const int kind = option(optRootKind);
    return kind >= 0 && kind <= 2 ? kind : 0;
}

int MGraphRadicalsGenerator::graphTask() const
{
    const int task = option(optGraphTask);
    return task >= 0 && task <= 2 ? task : sketchTask;
}

MExpression MGraphRadicalsGenerator::drawMultiplier() const
{
    MExpression a(1);
    if (!happens(option(optMultiplierFrequency)))
        return a;
    if (option(optAllowFractions) == 1 && !chance(70))
        a = randomProperFraction(5, true, 0, 0.4);
    else
        a = MExpression(randomInt(2, 5));
    if (option(optMultiplierCanBeNegative) == 1 && chance(30)) {
        a = simplified(a.negated());
        if (chance(5))
            a = MExpression(-1);
    }
    return a;
}

bool MGraphRadicalsGenerator::drawParameters()
{
    const int kind = rootKind();
    rootIndex = kind == 0 || (kind == 2 && chance(60)) ? 2 : 3;
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        multiplierValue = drawMultiplier();
        verticalShiftValue =
            MExpression(happens(option(optVerticalShiftFrequency)) ? randomInt(-5, 5, true) : 0);
        radicandConstant =
            MExpression(happens(option(optHorizontalShiftFrequency)) ? randomInt(-4, 6, true) : 0);
        const double a = valueOf(multiplierValue);
        const double k = valueOf(verticalShiftValue);
        const double c = valueOf(radicandConstant);
        bool inside = true;
        for (double x : {7.0, -7.0}) {
            const double r = x + c;
            if (rootIndex == 2 && r < 0)
                continue;
            const double g = a * (rootIndex == 2 ? std::sqrt(r) : std::cbrt(r)) + k;
            if (std::fabs(g) > kWindowEdge)
                inside = false;
        }
        if (inside)
            return true;
    }
    return false;
}

MExpression MGraphRadicalsGenerator::buildFunction(const MExpression& a, const MExpression& k,
                                                   const MExpression& c) const
{
    MExpression radicand = simplified(MExpression("x") + c);
    const double av = valueOf(a);
    const bool inside =
        option(optMultiplierInsideRadical) == 1 && chance(25) && av != 1 && (rootIndex == 3 || av > 0);
    MExpression radical;
    if (inside) {
        radicand = simplified(radicand * (a ^ MExpression(rootIndex)));
        makeRoot(radical, MExpression(rootIndex), radicand);
    } else {
        MExpression root;
        makeRoot(root, MExpression(rootIndex), radicand);
        radical = av == 1 ? root : a * root;
    }
    if (valueOf(k) == 0)
        return radical;
    return chance(25) ? k + radical : radical + k;
}

MMathList MGraphRadicalsGenerator::domainRangeText(const MExpression& a, const MExpression& k,
                                                   const MExpression& c, bool variant) const
{
    const bool allReals = variant ? rootIndex == 2 && chance(35) : rootIndex == 3;
    MVerticalList lines;
    if (allReals) {
        MSolutionSet reals;
        reals.setState(MSolutionSet::stateAllReals);
        lines.addLine(labelled("Domain: ", MMathList(MMathObject(reals))));
        lines.addLine(labelled("Range: ", MMathList(MMathObject(reals))));
        return MMathList(MMathObject(lines));
    }
    const MExpression low = simplified(c.negated());
    const MExpression level = simplified(k);
    const int rangeSign = valueOf(a) > 0 ? MInequality::greaterOrEqual : MInequality::lessOrEqual;
    MInequality domain(MExpression("x"), MInequality::greaterOrEqual, low);
    MInequality range(MExpression("y"), rangeSign, level);
    if (variant && (rootIndex == 2 || chance(50))) {
        domain = MInequality(MExpression("x"), rangeSign, level);
        range = MInequality(MExpression("y"), MInequality::greaterOrEqual, low);
    }
    lines.addLine(labelled("Domain: ", MMathList(MMathObject(domain))));
    lines.addLine(labelled("Range: ", MMathList(MMathObject(range))));
    return MMathList(MMathObject(lines));
}

void MGraphRadicalsGenerator::plotFunction(MGeometryGraph& graph, const MExpression& a, const MExpression& k,
                                           const MExpression& c, int size) const
{
    if (graphTask() != domainRangeTask)
        graph.graphFunction(buildFunction(a, k, c), kCurveColour, kMarkColour, 1, 0, 0, 0, kLeastStep,
                            nullptr);
    if (domainRangeLineCount > 0) {
        MMathList text = domainRangeText(a, k, c, false);
        text.setFontSize(kLabelFontSize);
        MGraphQuestionPlanes::appendSideLabel(graph, text, size);
    }
}

MMathList MGraphRadicalsGenerator::answerList(const MExpression& a, const MExpression& k,
                                              const MExpression& c, bool variant)
{
    if (graphTask() == domainRangeTask)
        return domainRangeText(a, k, c, variant);
    std::unique_ptr<MGeometryGraph> plane = m_planes.choicePlane();
    plotFunction(*plane, a, k, c, static_cast<int>(MGraphQuestionPlanes::choiceSize));
    return MMathList(MGraphQuestionPlanes::choiceItem(std::move(plane)));
}

bool MGraphRadicalsGenerator::repeatsKey(const MExpression& a, const MExpression& k,
                                         const MExpression& c) const
{
    // Lines alone are compared as shown when the question takes them; a
    // plane's label never takes the variant, so equal parameters on a plane
    // draw the key again, however the function is written.
    if (graphTask() == domainRangeTask || rootIndex != m_key.rootIndex)
        return false;
    return valueOf(a) == m_key.a && valueOf(k) == m_key.k && valueOf(c) == m_key.c;
}

void MGraphRadicalsGenerator::offerChoice(MExpQuestion& question, int& next, const MExpression& a,
                                          const MExpression& k, const MExpression& c, bool variant)
{
    if (next <= 4 && !repeatsKey(a, k, c) &&
        question.setChoiceList(next, answerList(a, k, c, variant), false))
        ++next;
}

void MGraphRadicalsGenerator::addSpecialWrongChoices(MExpQuestion& question, int& next)
{
    const MExpression a = multiplierValue;
    const MExpression k = verticalShiftValue;
    const MExpression c = radicandConstant;
    auto offer = [&](const MExpression& a1, const MExpression& k1, const MExpression& c1, bool variant) {
        offerChoice(question, next, a1, k1, c1, variant);
    };
    const bool hasC = valueOf(c) != 0;
    const bool hasK = valueOf(k) != 0;
    if (rootIndex == 3) {
        rootIndex = 2;
        offer(a, k, c, chance(50));
        rootIndex = 3;
    }
    if (chance(80))
        offer(simplified(a.negated()), k, c, chance(50));
    if (chance(80) && hasC)
        offer(a, k, simplified(c.negated()), chance(50));
    if (chance(80) && hasK)
        offer(a, simplified(k.negated()), c, chance(50));
    if (chance(80) && hasC && hasK)
        offer(a, simplified(k.negated()), simplified(c.negated()), chance(50));
    if (chance(80) && (hasC || hasK))
        offer(a, c, k, chance(50));
    if (graphTask() == sketchTask)
        return;
    MExpression ra = a;
    MExpression rk = k;
    MExpression rc = c;
    for (int tries = 0; tries < 4; ++tries) {
        if (graphTask() == domainRangeTask) {
            const int v = randomInt(1, 6);
            if (v == 2) {
                std::swap(rk, rc);
            } else if (v == 3) {
                std::swap(ra, rk);
            } else if (v == 4) {
                const MExpression oldA = ra;
                ra = rk;
                rk = rc;
                rc = oldA;
            } else if (v == 5) {
                const MExpression oldA = ra;
                ra = rc;
                rc = rk;
                rk = oldA;
            } else if (v == 6) {
                std::swap(ra, rc);
            }
        }
        offer(ra, rk, rc, true);
    }
}

void MGraphRadicalsGenerator::setTexts(MExpQuestion& question)
{
    const TaskTexts& texts = kTexts[graphTask()];
    question.setPrompt(texts.prompt);
    directions = texts.directions;
    description = CString(texts.titleStart) + kRootWords[rootKind()] + " Functions";
}

int MGraphRadicalsGenerator::workSpace() const
{
    if (graphTask() == domainRangeTask)
        return 700 * domainRangeLineCount;
    if (option(optProvideBlankGraph) == 1)
        return 480;
    return std::max(400 * domainRangeLineCount, 2400);
}

MQuestion* MGraphRadicalsGenerator::generateQuestion()
{
    workGraph.reset();
    answerGraph.reset();
    domainRangeLineCount = graphTask() != sketchTask ? 2 : 0;
    if (!drawParameters())
        return nullptr;
    radicalFunction = buildFunction(multiplierValue, verticalShiftValue, radicandConstant);
    const MMathList body(MMathObject(MEquation(MExpression("y"), radicalFunction)));
    if (graphTask() != domainRangeTask && option(optProvideBlankGraph) == 1) {
        // Made only when the question takes them.
        workGraph = m_planes.workPlane();
        answerGraph = m_planes.answerOverlay([this](MGeometryGraph& g) {
            plotFunction(g, multiplierValue, verticalShiftValue, radicandConstant,
                         static_cast<int>(MGraphQuestionPlanes::workSize));
        });
    }
    const MMathList answer = answerList(multiplierValue, verticalShiftValue, radicandConstant, false);

    const qint32 signature[6] = {
        multiplierValue.hash(), verticalShiftValue.hash(), radicandConstant.hash(), 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    if (workGraph) {
        question->setWorkShape(workGraph.release());
        question->setAnswerShape(answerGraph.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);

    int next = 1;
    m_key = {rootIndex, valueOf(multiplierValue), valueOf(verticalShiftValue), valueOf(radicandConstant)};
    addSpecialWrongChoices(*question, next);
    for (int attempt = 0; next <= 4; ++attempt) {
        if (attempt >= maxRedraws || stopRequested() || !drawParameters())
            return nullptr;
        verticalShiftValue = MExpression(randomInt(-4, 2));
        radicandConstant = MExpression(randomInt(-2, 3));
        offerChoice(*question, next, multiplierValue, verticalShiftValue, radicandConstant, chance(50));
    }
    m_nSpaceTrailing = workSpace();
    finishQuestion(*question, true);
    return question.release();
}

PLETHIC_TOPIC_RECORD(MRadicalsDomainRangeGenerator)

MRadicalsDomainRangeGenerator::MRadicalsDomainRangeGenerator()
{
    applyPreset({{optGraphTask, domainRangeTask}});
}

MRadicalsDomainRangeGenerator::~MRadicalsDomainRangeGenerator() = default;
