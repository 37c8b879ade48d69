#include "Topics/Trigonometry/MGraphTrig.h"

#include <QAbstractButton>
#include <QButtonGroup>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MExactTrig.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/Trigonometry/MStandardPositionAngle.h"
#include "ui_MGraphTrigOptions.h"

namespace {

using G = MGraphTrigGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"angle unit", 0, 0, 2},
    {"amplitude change", 1, 0, 1},
    {"period change", 1, 0, 1},
    {"phase shift", 1, 0, 1},
    {"vertical shift", 0, 0, 1},
    {"negative coefficient", 0, 0, 1},
    {"sine", 1, 0, 1},
    {"cosine", 1, 0, 1},
    {"tangent", 0, 0, 1},
    {"cosecant", 0, 0, 1},
    {"secant", 0, 0, 1},
    {"cotangent", 0, 0, 1},
    {"graph the function", 1, 0, 1},
    {"find the amplitude", 0, 0, 1},
    {"find the period", 0, 0, 1},
    {"blank graph", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_DEGREES", G::optAngleUnit},
    {MControl::checkBox, "IDC_AMPLITUDE", G::optAmplitudeChange},
    {MControl::checkBox, "IDC_PERIOD", G::optPeriodChange},
    {MControl::checkBox, "IDC_PHASE", G::optPhaseShift},
    {MControl::checkBox, "IDC_VERTICAL", G::optVerticalShift},
    {MControl::checkBox, "IDC_NEG", G::optNegative},
    {MControl::checkBox, "IDC_SINE2", G::optSine},
    {MControl::checkBox, "IDC_COSINE2", G::optCosine},
    {MControl::checkBox, "IDC_TANGENT2", G::optTangent},
    {MControl::checkBox, "IDC_COSECANT2", G::optCosecant},
    {MControl::checkBox, "IDC_SECANT2", G::optSecant},
    {MControl::checkBox, "IDC_COTANGENT2", G::optCotangent},
    {MControl::checkBox, "IDC_GRAPH", G::optGraph},
    {MControl::checkBox, "IDC_FINDAMPLITUDE", G::optFindAmplitude},
    {MControl::checkBox, "IDC_FINDPERIOD", G::optFindPeriod},
    {MControl::checkBox, "IDC_GIVEGRAPH", G::optBlankGraph},
};

// Every option but the question type, in field order: Easy, Medium, Hard.
const qint32 kPresets[3][G::optionCount - 1] = {
    {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

bool anySet(const std::vector<qint32>& values, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (values[static_cast<size_t>(i)] != 0)
            return true;
    return false;
}

MExpression reciprocal(const MExpression& e)
{
    return simplified(MExpression(1) / e);
}

MExpression integerIn(int lo, int hi)
{
    return randomNumberExpression(lo, hi, kindRandomInteger, true);
}

// How many of n change kinds a question or wrong choice draws.
int drawnCount(int n)
{
    switch (n) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return pickOfThree(0, 20, 80);
    case 3:
        return pickOfFour(0, 5, 15, 80);
    default:
        return pickOfFive(0, 3, 5, 12, 80);
    }
}

} // namespace

void MGraphTrigOptions::exchangeOptions(MDataExchange& dx)
{
    MClassicOptions::exchangeOptions(dx);
    if (dx.saving() || value(G::optAngleUnit) != 2)
        return;
    QButtonGroup* group = ui->IDC_DEGREES->group();
    if (group)
        group->setExclusive(false);
    ui->IDC_DEGREES->setChecked(false);
    ui->IDC_RADIANS->setChecked(false);
    if (group)
        group->setExclusive(true);
}

MAfterRules MGraphTrigOptions::applyDialogRules()
{
    if (!anySet(values, G::optSine, G::optCotangent)) {
        setValue(G::optSine, 1);
        ui->IDC_SINE2->setChecked(true);
    }
    if (!anySet(values, G::optGraph, G::optFindPeriod)) {
        setValue(G::optGraph, 1);
        ui->IDC_GRAPH->setChecked(true);
    }
    setControlEnabled("IDC_NEG", value(G::optPeriodChange) != 0);
    allowCheckBox("IDC_GIVEGRAPH", G::optBlankGraph, value(G::optGraph) != 0);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MGraphTrigGenerator)

MGraphTrigGenerator::MGraphTrigGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MGraphTrigOptions>(), "", "", m_nSpaceTrailing);
}

MGraphTrigGenerator::~MGraphTrigGenerator() = default;

bool MGraphTrigGenerator::applyOptionRules(std::vector<qint32>& values)
{
    bool changed = false;
    if (!anySet(values, optSine, optCotangent)) {
        values[optSine] = 1;
        changed = true;
    }
    if (!anySet(values, optGraph, optFindPeriod)) {
        values[optGraph] = 1;
        changed = true;
    }
    if (values[optGraph] == 0 && values[optBlankGraph] != 0) {
        values[optBlankGraph] = 0;
        changed = true;
    }
    return changed;
}

bool MGraphTrigGenerator::repairOptions(std::vector<qint32>& values) const
{
    return applyOptionRules(values);
}

MExpression MGraphTrigGenerator::randomAmplitude() const
{
    if (use(optGraph) == 0) {
        const MExpression a = integerIn(2, 10);
        return simplified(chance(30) ? reciprocal(a) : a);
    }
    const bool narrow = work.kind == cosecant || work.kind == secant;
    if (chance(30))
        return reciprocal(MExpression(2));
    return simplified(integerIn(2, narrow ? 3 : 4));
}

MExpression MGraphTrigGenerator::randomPeriodCoefficient() const
{
    MExpression b;
    if (use(optGraph) == 0) {
        b = integerIn(2, 8);
        if (chance(30))
            b = reciprocal(b);
    } else if (work.kind == sine || work.kind == cosine) {
        b = integerIn(2, 4);
        if (chance(30))
            b = reciprocal(b);
    } else {
        b = chance(35) ? MExpression(2) : reciprocal(integerIn(2, 3));
    }
    if (use(optNegative) != 0 && chance(20))
        b = b.negated();
    return simplified(b);
}

MExpression MGraphTrigGenerator::randomPhase() const
{
    int degrees = weightedChoice7(1, 1, 1, 1, 1, 1, 1, 30, 45, 60, 90, 120, 135, 150);
    if (chance(20))
        degrees += 180;
    MExpression c(degrees);
    if (angleUnit == radiansUnit)
        c = degreesExpressionToRadians(c);
    if (chance(40))
        c = c.negated();
    return simplified(c);
}

void MGraphTrigGenerator::randomizeParameters(bool wrong)
{
    work.a = MExpression(1);
    work.b = MExpression(1);
    work.c = MExpression(0);
    work.d = MExpression(0);
    std::vector<int> kinds;
    if (wrong) {
        kinds = {1, 2, 3, 4};
        shuffleInts(kinds.data(), 4);
        kinds.resize(use(optGraph) != 0 ? 1 : 4);
    } else {
        for (int i = 0; i < 4; ++i)
            if (use(optAmplitudeChange + i) != 0)
                kinds.push_back(i + 1);
    }
    const int n = static_cast<int>(kinds.size());
    const int drawn = drawnCount(n);
    shuffleInts(kinds.data(), n);
    for (int i = 0; i < drawn; ++i) {
        switch (kinds[static_cast<size_t>(i)]) {
        case 1:
            work.a = randomAmplitude();
            break;
        case 2:
            work.b = randomPeriodCoefficient();
            break;
        case 3:
            work.c = randomPhase();
            break;
        default:
            work.d = integerIn(use(optGraph) != 0 ? -2 : -5, use(optGraph) != 0 ? 2 : 5);
            break;
        }
    }
}

void MGraphTrigGenerator::buildBody(MMathList& body)
{
    body = MMathList(MMathObject(MEquation(MExpression("y"), buildFunction(work))));
    // The blank plane and its overlay exist only for the questions that take them.
    if (use(optGraph) == 0 || use(optBlankGraph) == 0)
        return;
    m_blankPlane = makeGraph(false, work);
    const MTrigCurve curve = work;
    m_answerOverlay = MGraphQuestionPlanes::overlayOn(
        makeGraph(false, work), [this, &curve](MGeometryGraph& plane) { drawFunctionOnGraph(plane, curve); });
}

void MGraphTrigGenerator::buildQuestionContent(MMathList& body, MMathList& answer, qint32 signature[6])
{
    taskCount = (use(optFindAmplitude) != 0 ? 1 : 0) + (use(optFindPeriod) != 0 ? 1 : 0);
    work.kind = randomEnabledOf6(use(optSine), use(optCosine), use(optTangent), use(optCosecant),
                                 use(optSecant), use(optCotangent));
    const int unit = use(optAngleUnit);
    angleUnit = unit == 1 || (unit == 2 && !chance(50)) ? radiansUnit : degreesUnit;
    randomizeParameters(false);
    asked = work;
    buildBody(body);
    answer = buildChoice(work);
    signature[0] = work.kind;
    signature[1] = work.a.hash();
    signature[2] = work.b.hash();
    signature[3] = work.c.hash();
    signature[4] = work.d.hash();
    signature[5] = 0;
}

bool MGraphTrigGenerator::offerChoice(MExpQuestion& question, int i, const MTrigCurve& curve)
{
    if (use(optGraph) != 0) {
        for (const MTrigCurve& shown : m_shown)
            if (sameCurve(shown, curve))
                return false;
    }
    const MMathList choice = buildChoice(curve);
    if (choice.count() == 0 || !question.setChoiceList(i, choice, false))
        return false;
    m_shown.push_back(curve);
    return true;
}

void MGraphTrigGenerator::addDerivedChoices(int& count, MExpQuestion& question)
{
    const MTrigCurve& answer = asked;
    MTrigCurve swapped = answer;
    std::swap(swapped.a, swapped.b);
    if (offerChoice(question, count, swapped))
        ++count;
    MTrigCurve mirrored = answer;
    mirrored.c = simplified(answer.c.negated());
    mirrored.d = simplified(answer.d.negated());
    if (offerChoice(question, count, mirrored))
        ++count;
}

bool MGraphTrigGenerator::addRandomChoices(int count, MExpQuestion& question)
{
    for (int i = count; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < maxRedraws && !placed; ++tries) {
            if (stopRequested())
                return false;
            randomizeParameters(true);
            if (chance(20))
                work.kind = randomInt(0, 5);
            placed = offerChoice(question, i, work);
        }
        if (!placed)
            return false;
    }
    return true;
}

CString MGraphTrigGenerator::updateDirectionsAndTitle()
{
    const CString unit = angleUnit == degreesUnit ? "degrees" : "radians";
    const bool graph = use(optGraph) != 0;
    const bool amplitude = use(optFindAmplitude) != 0;
    const bool period = use(optFindPeriod) != 0;
    CString text;
    if (amplitude && period)
        text = CString("Using ") + unit + ", find the amplitude and period of each function.";
    else if (amplitude)
        text = "Find the amplitude of each function.";
    else if (period)
        text = CString("Using ") + unit + ", find the period of each function.";
    if (graph)
        text = text.isEmpty() ? CString("Graph each function using ") + unit + "." : text + "  Then graph.";
    directions = text;
    CString tasks;
    for (const auto& task : {std::make_pair(graph, "Graphing"), std::make_pair(amplitude, "Amplitude"),
                             std::make_pair(period, "Period")}) {
        if (task.first)
            tasks += CString(tasks.isEmpty() ? "" : ", ") + task.second;
    }
    description = CString("Trig Functions: ") + tasks;
    return text;
}

MQuestion* MGraphTrigGenerator::generateQuestion()
{
    m_use = currentOptions();
    applyOptionRules(m_use);
    m_blankPlane.reset();
    m_answerOverlay.reset();
    m_shown.clear();
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    buildQuestionContent(body, answer, signature);
    const CString prompt = updateDirectionsAndTitle();
    auto question = startQuestion(kindCode, signature, prompt.constData());
    if (m_blankPlane)
        question->setWorkShape(m_blankPlane.release());
    if (m_answerOverlay)
        question->setAnswerShape(m_answerOverlay.release());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    m_shown.push_back(work);
    int count = 1;
    addDerivedChoices(count, *question);
    if (!addRandomChoices(count, *question))
        return nullptr;
    const bool graph = use(optGraph) != 0;
    if (!graph)
        m_nSpaceTrailing = 700 * taskCount;
    else
        m_nSpaceTrailing = use(optBlankGraph) != 0 ? 480 : 2400;
    finishQuestion(*question, true);
    return question.release();
}
