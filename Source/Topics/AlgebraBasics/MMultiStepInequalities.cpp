#include "Topics/AlgebraBasics/MMultiStepInequalities.h"

#include <algorithm>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Geometry/MLabel.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MInterval.h"
#include "Common/Graphs/MLineGraph.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MInequality.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Printable/MPoint.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MMultiStepEquationBuilders.h"
#include "Topics/AlgebraBasics/MMultiStepEquations.h"
#include "ui_MMultiStepInequalitiesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MMultiStepInequalitiesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},        {"size of numbers", 5, 0, 13}, {"number format", 0, 0, 2},
    {"side of the variable", 2, 0, 2}, {"complexity", 1, 0, 2},       {"variable on both sides", 0, 0, 1},
    {"directions", 0, 0, 1},           {"provide a graph", 1, 0, 1},  {"identities and no solution", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_LEFT", G::optSideOfVariable},
    {MControl::radioGroup, "IDC_NODIST", G::optComplexity},
    {MControl::radioGroup, "IDC_ONESIDE", G::optVariableOnBothSides},
    {MControl::radioGroup, "IDC_SOLVEANDGRAPH", G::optDirectionsMode},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optProvideGraph},
    {MControl::checkBox, "IDC_IDENTITYNOSOLUTION", G::optSpecialCases},
    {MControl::quantity, nullptr, -1},
};

const int kStoredOrder[G::optionCount] = {0, 1, 3, 4, 5, 8, 2, 6, 7};

const int kPresetOptions[6] = {G::optNumberSize, G::optNumberFormat,        G::optSideOfVariable,
                               G::optComplexity, G::optVariableOnBothSides, G::optSpecialCases};
const MOptionTable kTable = {
    kFields,   G::optionCount,     kStoredOrder,
    kBindings, countOf(kBindings), MOptionPresets(kPresetOptions, kMultiStepPresets)};

constexpr int kBlue = 0x00FF0000;
constexpr int kRed = 0x000000FF;
constexpr int kChoiceTries = 1000;
// Attempts after which the question no longer steers toward or away from a special answer.
constexpr int kSteeredAttempts = 20;

// " :  " and the number line with its intervals in blue.
void appendPicture(MMathList& list, MLineGraph& line, bool widen)
{
    line.fitToIntervals(1);
    if (widen)
        line.widenTo(10);
    std::unique_ptr<MShape> axis = line.makeAxisShape(0, 255, 7.0, 0);
    std::unique_ptr<MShape> intervals = line.makeIntervalsShape(kBlue, 255);
    if (!axis)
        return;
    if (intervals)
        axis->addElement(intervals.release());
    list.append(MMathObject(" :  "));
    list.appendShape(axis.release());
}

} // namespace

// The state of one question while it is built.
struct MMultiStepInequalitiesGenerator::Working
{
    MExpression variable;
    MInequality question;
    MInequality answer;
    MSolutionSet solutions;
    int relation = 60;
    int signature[6] = {0, 0, 0, 0, 0, 0};
    MLineGraph choiceLine;
    MLineGraph workLine;
    MMathSet usedAnswers;
    MMathList choice;
    bool special = false;
    bool tooLong = false;
    int bound = 8;
    int kind = 3;
};

MAfterRules MMultiStepInequalitiesOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1")
                     .arg(MMultiStepEquationsGenerator::boundOfPosition(value(G::optNumberSize))));
    const bool oneSide = value(G::optVariableOnBothSides) == 0;
    for (const char* name : {"IDC_LEFT", "IDC_RIGHT", "IDC_EITHER"})
        setControlEnabled(name, oneSide);
    setControlEnabled("IDC_GIVEGRAPH", value(G::optDirectionsMode) != 1);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MMultiStepInequalitiesGenerator)

MMultiStepInequalitiesGenerator::MMultiStepInequalitiesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MMultiStepInequalitiesOptions>(), "SET THE DIRECTIONS",
                 "Solving Multi-Step Inequalities", 800);
}

bool solveConstantInequality(const MInequality& inequality, MSolutionSet& solutions, MLineGraph& line)
{
    MExpression d = inequality.left() - inequality.right();
    apply(d, MExpression::opSimplify);
    double v = 0.0;
    if (degree(d) != 0 || !evaluate(d, &v, 0, 0.0))
        return false;
    bool holds = false;
    switch (inequality.sign()) {
    case 40:
        holds = v < 0;
        break;
    case 60:
        holds = v <= 0;
        break;
    case 50:
        holds = v > 0;
        break;
    default:
        holds = v >= 0;
        break;
    }
    const int p = randomInt(-10, 10);
    line.setRange(p, p + 10);
    solutions.clear();
    line.deleteIntervals();
    if (!holds) {
        line.setLength(1.0);
        return true;
    }
    solutions.setState(-1);
    line.addInterval(MInterval(0, -9999999.9, 9999999.9, 0));
    line.setLength(0.6);
    return true;
}

bool MMultiStepInequalitiesGenerator::buildInequality(const MExpression& variable, MInequality& question,
                                                      int signature[6], int& relation)
{
    placeLimit = chanceNot(95) ? 3 : 2;
    MSideRequest request;
    request.variable = variable;
    request.bound = MMultiStepEquationsGenerator::numberSizeBound(this);
    request.kind = numberKindOptionMixed(option(optNumberFormat));
    request.variableOnBothSides = option(optVariableOnBothSides) == 1;
    request.specialCases = option(optSpecialCases) == 1;
    request.places = placeLimit;
    MExpression a;
    MExpression b;
    bool built = false;
    for (int tries = 0; tries < maxRedraws && !built && !stopRequested(); ++tries) {
        for (int i = 0; i < 6; ++i)
            signature[i] = 0;
        if (!buildEquationSides(option(optComplexity), request, a, b, signature))
            continue;
        built = option(optNumberFormat) != 2 ||
                (a.maxDecimalPlaces() <= placeLimit && b.maxDecimalPlaces() <= placeLimit);
    }
    if (!built)
        return false;
    relation = randomInequalityRelation();
    const int side = option(optSideOfVariable);
    question =
        side == 0 || (side == 2 && chance(50)) ? MInequality(a, relation, b) : MInequality(b, relation, a);
    return true;
}

bool MMultiStepInequalitiesGenerator::makeAttempt(Working& w)
{
    w.choice.clear();
    w.choiceLine.deleteIntervals();
    w.workLine.deleteIntervals();
    w.usedAnswers.clear();
    w.tooLong = false;
    w.variable = randomVariable();
    if (!buildInequality(w.variable, w.question, w.signature, w.relation))
        return false;
    // Decided on the numbers as shown: sides worked out from each other in
    // doubles miss their decimals in the last bits.
    MExpression left;
    MExpression right;
    if (!readAsShown(w.question.left(), left) || !readAsShown(w.question.right(), right))
        return false;
    const MInequality read(left, w.question.sign(), right);
    MInequality solved;
    if (read.solveLinear(solved)) {
        w.answer = solved;
        double v = 0.0;
        evaluate(w.answer.right(), &v, 0, 0.0);
        const int low = static_cast<int>(v) - randomInt(2, 8);
        w.workLine.setRangeAndLength(low, low + 10, 2.0);
        w.workLine.addInterval(MInterval(w.answer));
        w.choiceLine.setRangeAndLength(low, low + 10, 1.3);
        w.choiceLine.addInterval(MInterval(w.answer));
        if (option(optNumberFormat) == 2) {
            w.answer.setRight(MExpression(v));
            w.tooLong = w.answer.maxDecimalPlaces() > placeLimit;
        }
        w.choice.append(MMathObject(w.answer));
        w.usedAnswers.insert(MMathObject(w.answer));
        w.special = false;
        return true;
    }
    if (!solveConstantInequality(read, w.solutions, w.choiceLine))
        return false;
    w.workLine = w.choiceLine;
    w.workLine.setLength(2.0);
    w.answer.setLeft(w.variable);
    w.answer.setRight(randomNumberExpression(w.bound, w.bound, w.kind, false));
    w.choice.append(MMathObject(w.solutions));
    w.usedAnswers.insert(MMathObject(w.solutions));
    w.special = true;
    return true;
}

MQuestion* MMultiStepInequalitiesGenerator::generateQuestion()
{
    Working w;
    w.bound = MMultiStepEquationsGenerator::numberSizeBound(this);
    w.kind = numberKindOptionMixed(option(optNumberFormat));
    const bool specialCases = option(optSpecialCases) == 1;
    const bool wantSpecial = specialCases && chance(20);
    bool done = false;
    for (int attempt = 1; attempt <= maxRedraws && !done && !stopRequested(); ++attempt) {
        if (!makeAttempt(w))
            continue;
        const bool steered = attempt < kSteeredAttempts && w.special != wantSpecial;
        done = !steered && !w.tooLong;
    }
    if (!done)
        return nullptr;
    const qint32 signature[6] = {w.signature[0], w.signature[1], w.signature[2],
                                 w.signature[3], w.signature[4], w.signature[5]};
    const bool graph = option(optDirectionsMode) == 0;
    auto question = startQuestion(kindCode, signature, graph ? "Solve and graph: " : "Solve: ");
    directions = graph ? "Solve each inequality and graph its solution." : "Solve each inequality.";
    if (graph)
        addAnswerShapes(*question, w);
    const char* titles[3] = {"Solving Multi-Step Inequalities Containing Integers",
                             "Solving Multi-Step Inequalities Containing Fractions",
                             "Solving Multi-Step Inequalities Containing Decimals"};
    const int format = option(optNumberFormat);
    description = titles[format >= 0 && format <= 2 ? format : 0];
    question->setQuestion(MMathList(MMathObject(w.question)));
    question->setChoiceList(0, w.choice, true);
    int place = 1;
    if (specialCases && !addSpecialChoices(*question, w, place))
        return nullptr;
    w.choiceLine.setLength(1.3);
    if (!addWrongChoices(*question, w, place))
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}

// The answer's picture in choice 0, and with "Provide a graph" an empty number
// line to work on and the answer drawn over it in red.
void MMultiStepInequalitiesGenerator::addAnswerShapes(MExpQuestion& question, Working& w) const
{
    appendPicture(w.choice, w.choiceLine, false);
    if (!option(optProvideGraph))
        return;
    w.workLine.fitToIntervals(1);
    question.setWorkShape(w.workLine.makeAxisShape(0, 255, 7.0, 0).release());
    std::unique_ptr<MShape> answerShape = w.workLine.makeIntervalsShape(kRed, 255);
    if (!answerShape)
        return;
    const MMathObject shown = w.special ? MMathObject(w.solutions) : MMathObject(w.answer);
    auto* label = new MLabel(shown, MPoint(0, -300), MLabel::alignLeft | MLabel::alignTop, CString());
    label->text().setColor(kRed);
    label->text().setFontSize(-200);
    answerShape->addElement(label);
    question.setAnswerShape(answerShape.release());
}

namespace {

// Two relations of the letter with a constant that have the same solutions.
bool sameSolutions(const MInequality& a, const MInequality& b)
{
    double ca = 0.0;
    double cb = 0.0;
    return a.sign() == b.sign() && a.left() == b.left() && evaluate(a.right(), &ca, 0, 0.0) &&
           evaluate(b.right(), &cb, 0, 0.0) && nearlyEqual(ca, cb, 4);
}

} // namespace

// "No solution." and "{ All real numbers. }" as wrong choices, each offered in
// one question of five.
bool MMultiStepInequalitiesGenerator::addSpecialChoices(MExpQuestion& question, Working& w, int& place) const
{
    const bool graph = option(optDirectionsMode) == 0;
    for (const char* text : {"2 < 0", "2 < 10"}) {
        if (!chance(20))
            continue;
        solveConstantInequality(MInequality(text), w.solutions, w.choiceLine);
        MMathList list{MMathObject(w.solutions)};
        if (graph) {
            appendPicture(list, w.choiceLine, true);
            if (!w.usedAnswers.insert(MMathObject(w.solutions)))
                continue;
        }
        if (question.setChoiceList(place, list, false))
            ++place;
    }
    return true;
}

// Wrong choices from the answer: its relation redrawn within its strictness,
// or its boundary moved; in "Solve and graph" some pictures take another
// relation, and no picture repeats an earlier one.
bool MMultiStepInequalitiesGenerator::addWrongChoices(MExpQuestion& question, Working& w, int& place) const
{
    const bool graph = option(optDirectionsMode) == 0;
    int reference = w.relation;
    // The relations the choices state so far: a redrawn relation equal to one
    // of them would be a second correct choice (or a repeat) however different
    // its picture is.
    std::vector<MInequality> stated;
    if (const MMathObject* first = w.choice.itemAt(0); first && first->kind() == MMathObject::kindInequality)
        stated.push_back(*first->payload<MInequality>());
    for (int tries = 0; place < 5 && tries < kChoiceTries && !stopRequested(); ++tries) {
        MInequality& r = w.answer;
        if (chance(50)) {
            const bool inclusive = reference == 60 || reference == 70;
            r.setSign(inclusive ? (chance(50) ? 60 : 70) : (chance(50) ? 40 : 50));
        } else {
            int w1000 = 0;
            r.setRight(randomNumberExpressionValue(-5 * w.bound, w.bound, w.kind, w1000));
            const int whole = w1000 / 1000;
            w.choiceLine.setRange(whole - randomInt(2, 5), whole + randomInt(2, 5));
        }
        if (std::any_of(stated.begin(), stated.end(),
                        [&](const MInequality& earlier) { return sameSolutions(earlier, r); }))
            continue;
        MMathList list{MMathObject(r)};
        if (graph) {
            w.choiceLine.deleteIntervals();
            reference = r.sign();
            MInequality pictured(r);
            if (chance(30))
                pictured.setSign(randomInequalityRelation());
            if (!w.usedAnswers.insert(MMathObject(pictured)))
                continue;
            w.choiceLine.addInterval(MInterval(pictured));
            appendPicture(list, w.choiceLine, true);
        }
        if (question.setChoiceList(place, list, false)) {
            ++place;
            stated.push_back(r);
        }
    }
    return place >= 5;
}
