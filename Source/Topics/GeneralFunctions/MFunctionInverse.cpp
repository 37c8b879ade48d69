#include "Topics/GeneralFunctions/MFunctionInverse.h"

#include <algorithm>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/GeneralFunctions/MFunctionRules.h"
#include "Topics/MTopicTexts.h"
#include "ui_MFunctionInverseOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MFunctionInverseGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},        {"complexity", 1, 0, 2},         {"linear functions", 1, 0, 1},
    {"powers and radicals", 1, 0, 1},  {"rational functions", 1, 0, 1}, {"provide a graph", 1, 0, 1},
    {"variable is always x", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_STATE", G::optComplexity},
    {MControl::checkBox, "IDC_LINEAR", G::optLinear},
    {MControl::checkBox, "IDC_HIGHER", G::optPowers},
    {MControl::checkBox, "IDC_RATIONAL", G::optRational},
    {MControl::checkBox, "IDC_PROVIDEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_ALWAYSX", G::optAlwaysX},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::stateInverses},
                              {G::optLinear, 1},
                              {G::optPowers, 0},
                              {G::optRational, 0},
                              {G::optAlwaysX, 1}};
const MPresetValue kMedium[] = {{G::optComplexity, G::findInverse},
                                {G::optLinear, 1},
                                {G::optPowers, 1},
                                {G::optRational, 1},
                                {G::optAlwaysX, 0}};
const MPresetValue kHard[] = {{G::optComplexity, G::findAndGraph},
                              {G::optLinear, 1},
                              {G::optPowers, 1},
                              {G::optRational, 1},
                              {G::optAlwaysX, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kIntegerKind = 3;
constexpr qint32 kRed = 0x000000FF;
constexpr qint32 kOtherRed = 0x000505F0;
constexpr qint32 kBlue = 0x00AA0000;
constexpr qint32 kGreen = 0x0000AA00;
constexpr int kLabelSize = -180;

MExpression rootOf(int index, const MExpression& radicand)
{
    MExpression root;
    makeRoot(root, MExpression(index), radicand);
    return root;
}

void linearPair(const MExpression& x, MExpression& f, MExpression& g)
{
    const MLinearEquation line = MLinearEquation::randomThroughPoints(0, chance(90), 5);
    MExpression slope = MExpression(-line.a()) / MExpression(line.b());
    MExpression intercept = MExpression(line.c()) / MExpression(line.b());
    apply(slope, MExpression::opSimplify);
    apply(intercept, MExpression::opSimplify);
    f = slope * x + intercept;
    g = (x - intercept) / slope;
    const bool plain = chance(50);
    for (MExpression* e : {&f, &g}) {
        if (plain)
            apply(*e, MExpression::opSimplify);
        else
            simplifyRule(*e);
    }
}

// a x^n + c (the factor 1 and the term 0 left out, c before or after).
void powerPair(const MExpression& x, int n, const MExpression& a, const MExpression& c, MExpression& f,
               MExpression& g)
{
    int av = 1;
    int cv = 0;
    getIntegerValue(a, &av);
    getIntegerValue(c, &cv);
    const MExpression power = x ^ MExpression(n);
    const MExpression scaled = av == 1 ? power : a * power;
    if (cv == 0)
        f = scaled;
    else
        f = chance(65) ? scaled + c : c + scaled;
    const MExpression shifted = cv == 0 ? x : x - c;
    MExpression radicand = av == 1 ? shifted : shifted / a;
    apply(radicand, MExpression::opSimplify);
    g = rootOf(n, radicand);
}

void powersPair(const MExpression& x, MExpression& f, MExpression& g)
{
    const int n = chance(60) ? 3 : 5;
    const MExpression a = randomNumberExpression(-2, 2, kIntegerKind, true);
    const MExpression c = randomNumberExpression(-3, 3, kIntegerKind);
    int cv = 0;
    getIntegerValue(c, &cv);
    const int form = pickOfThree(40, 30);
    if (form == 0) {
        powerPair(x, n, a, c, f, g);
        return;
    }
    if (form == 1) {
        f = (x + a) ^ MExpression(n);
        if (cv != 0)
            f += c;
        g = rootOf(n, cv == 0 ? x : x - c) - a;
    } else {
        int av = 1;
        getIntegerValue(a, &av);
        MExpression base = x + c;
        apply(base, MExpression::opSimplify);
        f = av == 1 ? base ^ MExpression(n) : a * (base ^ MExpression(n));
        g = rootOf(n, x / a) - c;
    }
    apply(g, MExpression::opSimplify);
}

void rationalPair(const MExpression& x, MExpression& f, MExpression& g)
{
    const int d = chance(50) ? randomInt(1, 4) : randomInt(-4, 4, true);
    const int s = chance(60) ? 1 : -1;
    const int b = randomInt(-3, 3);
    const int e = randomInt(-2, 2);
    f = MExpression(d) / (MExpression(s) * x + MExpression(b));
    apply(f, MExpression::opDivideOut);
    if (e != 0)
        f += MExpression(e);
    g = MExpression(s * d) / (x - MExpression(e));
    apply(g, MExpression::opDivideOut);
    // x = (d / (y - e) - b) / s; the constant is added with its sign, so a
    // negative b never prints as a subtraction of a negative number.
    if (b != 0)
        g += MExpression(-s * b);
}

} // namespace

MAfterRules MFunctionInverseOptions::applyDialogRules()
{
    setControlEnabled("IDC_PROVIDEGRAPH", value(G::optComplexity) == G::findAndGraph);
    if (G::keepOneFamily(values))
        updateData(false);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MFunctionInverseGenerator)

MFunctionInverseGenerator::MFunctionInverseGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MFunctionInverseOptions>(), "", "", 1300);
}

bool MFunctionInverseGenerator::keepOneFamily(std::vector<qint32>& values)
{
    if (values[optLinear] || values[optPowers] || values[optRational])
        return false;
    values[optLinear] = 1;
    return true;
}

bool MFunctionInverseGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepOneFamily(values);
}

void MFunctionInverseGenerator::randomFunctionAndInverse(int family, const MExpression& variable,
                                                         MExpression& function, MExpression& inverse)
{
    if (family == powersAndRadicals)
        powersPair(variable, function, inverse);
    else if (family == rational)
        rationalPair(variable, function, inverse);
    else
        linearPair(variable, function, inverse);
    if (chance(50))
        std::swap(function, inverse);
}

void MFunctionInverseGenerator::buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6])
{
    m_workPlane.reset();
    m_answerOverlay.reset();
    m_family = randomEnabledOf3(option(optLinear), option(optPowers), option(optRational));
    m_variable = option(optAlwaysX) ? MExpression("x") : randomVariable("xxxxxnn");
    m_letters[0] = randomLetter("ffffgghh");
    m_letters[1] = m_letters[0] == 'f' ? 'g' : 'f';
    if (chance(50))
        std::swap(m_letters[0], m_letters[1]);
    m_inverseName = functionName(m_letters[0]) ^ MExpression(-1);
    randomFunctionAndInverse(m_family, m_variable, m_function, m_inverse);
    m_inverses = true;
    if (option(optComplexity) == stateInverses && !chance(50)) {
        MExpression discarded;
        randomFunctionAndInverse(m_family, m_variable, discarded, m_inverse);
        MExpression composed(m_function);
        substitute(composed, soleVariable(m_variable), m_inverse, false);
        apply(composed, MExpression::opSimplify);
        m_inverses = composed == m_variable;
    }
    body = makeQuestionBody();
    answer = makeAnswer();
    signature[0] = 100 * m_family + option(optComplexity);
    signature[1] = m_function.hash();
    signature[2] = m_inverse.hash();
    if (option(optComplexity) == stateInverses)
        sort2Ints(signature[1], signature[2]);
}

void MFunctionInverseGenerator::drawBoth(MGeometryGraph& graph, qint32 functionColour,
                                         qint32 inverseColour) const
{
    // The plane graphs functions of x.
    const MExpression x("x");
    MExpression f(m_function);
    MExpression g(m_inverse);
    substitute(f, soleVariable(m_variable), x, false);
    substitute(g, soleVariable(m_variable), x, false);
    graph.graphFunction(f, functionColour, functionColour, 1, 0, 0, 0, MGraphQuestionPlanes::curveStep,
                        nullptr);
    graph.graphFunction(g, inverseColour, inverseColour, 1, 0, 0, 0, MGraphQuestionPlanes::curveStep,
                        nullptr);
    addInverseLabel(graph);
}

void MFunctionInverseGenerator::addInverseLabel(MGeometryGraph& graph) const
{
    MMathList text(MMathObject(MEquation(inFunctionNotation(m_inverseName, m_variable), m_inverse)));
    text.setFontSize(kLabelSize);
    graph.addElement(
        new MLabel(text, MPoint(graph.width() / 2, graph.height() / 2), MVector(0, 0), CString()));
}

MMathList MFunctionInverseGenerator::makeQuestionBody()
{
    const MEquation first(inFunctionNotation(functionName(m_letters[0]), m_variable), m_function);
    if (option(optComplexity) == stateInverses) {
        MVerticalList lines;
        lines.addLine(MMathList(MMathObject(first)));
        lines.addLine(MMathList(
            MMathObject(MEquation(inFunctionNotation(functionName(m_letters[1]), m_variable), m_inverse))));
        return MMathList(MMathObject(lines));
    }
    if (option(optComplexity) == findAndGraph && option(optProvideGraph)) {
        const MPlaneKey key = MPlaneKey::square(half, MGraphQuestionPlanes::workSize);
        m_workPlane = m_planes.workPlane(key);
        m_answerOverlay =
            m_planes.answerOverlay([this](MGeometryGraph& plane) { drawBoth(plane, kRed, kOtherRed); }, key);
    }
    return MMathList(MMathObject(first));
}

MMathList MFunctionInverseGenerator::makeAnswer() const
{
    switch (option(optComplexity)) {
    case stateInverses:
        return MMathList(MMathObject(m_inverses ? "Yes" : "No"));
    case findInverse:
        return MMathList(MMathObject(MEquation(inFunctionNotation(m_inverseName, m_variable), m_inverse)));
    default: {
        std::unique_ptr<MGeometryGraph> plane =
            MGraphQuestionPlanes::builtPlane(MPlaneKey::square(half, MGraphQuestionPlanes::choiceSize));
        drawBoth(*plane, kBlue, kGreen);
        return MMathList(MGraphQuestionPlanes::choiceItem(std::move(plane)));
    }
    }
}

void MFunctionInverseGenerator::setTexts(MExpQuestion& question)
{
    static const MTopicTexts kTexts[3] = {
        {"Are these function inverses?  ", "State if the given functions are inverses.",
         "Checking if Functions Are Inverses"},
        {"Find the inverse of: ", "Find the inverse of each function.", "Finding Function Inverses"},
        {"Find the inverse of the given function.  Then graph the function and its inverse.  :",
         "Find the inverse of each function.  Then graph the function and its inverse.",
         "Finding Function Inverses With Graphing"},
    };
    const int c = std::clamp(option(optComplexity), 0, 2);
    question.setPrompt(kTexts[c].prompt);
    directions = kTexts[c].directions;
    description = kTexts[c].title;
}

// Other inverses of the question's function (or, for a graph, mostly other
// pairs), each drawn again while it repeats a choice in print or its inverse
// has the value of one already shown: an inverse written in another form
// would stand as a second correct choice. A graph is also drawn again while
// its two curves are those of a graph already shown in either colour: the
// key's pair swapped draws the key's curves.
bool MFunctionInverseGenerator::placeWrongChoices(MExpQuestion& question)
{
    const bool graph = option(optComplexity) == findAndGraph;
    std::vector<MExpression> shown{m_inverse};
    const char letter = soleVariable(m_variable);
    std::vector<std::pair<MExpression, MExpression>> drawn{{m_function, m_inverse}};
    const auto sameCurves = [&](const std::pair<MExpression, MExpression>& pair) {
        const auto same = [letter](const MExpression& a, const MExpression& b) {
            return sameResultValue(a, b, letter);
        };
        return (same(pair.first, m_function) && same(pair.second, m_inverse)) ||
               (same(pair.first, m_inverse) && same(pair.second, m_function));
    };
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed && !stopRequested(); ++tries) {
            MExpression discarded;
            if (!graph || chance(30))
                randomFunctionAndInverse(m_family, m_variable, discarded, m_inverse);
            else
                randomFunctionAndInverse(m_family, m_variable, m_function, m_inverse);
            if (std::any_of(shown.begin(), shown.end(),
                            [&](const MExpression& e) { return sameResultValue(e, m_inverse, letter); }))
                continue;
            if (graph && std::any_of(drawn.begin(), drawn.end(), sameCurves))
                continue;
            placed = question.setChoiceList(i, makeAnswer(), false);
            if (placed) {
                shown.push_back(m_inverse);
                drawn.emplace_back(m_function, m_inverse);
            }
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MFunctionInverseGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildQuestionParts(body, answer, signature);
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    if (option(optProvideGraph) && m_workPlane && m_answerOverlay) {
        question->setWorkShape(m_workPlane.release());
        question->setAnswerShape(m_answerOverlay.release());
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (option(optComplexity) == stateInverses) {
        const bool yesTaken = question->setChoice(1, MMathObject("Yes"), false);
        question->setChoice(yesTaken ? 2 : 1, MMathObject("No"), false);
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    } else if (!placeWrongChoices(*question)) {
        return nullptr;
    }
    m_nSpaceTrailing = option(optMultipleChoice) == 1 ? 200 : 1300;
    finishQuestion(*question, true);
    return question.release();
}
