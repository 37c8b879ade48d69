#include "Topics/LinearRelations/MDirectInverseVariation.h"

#include <cstdint>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "ui_MDirectInverseVariationZtOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionSubstitute.h"

namespace {

using O = MDirectInverseVariationZtOptions;

const MModernField kFields[O::count] = {
    {"anyFormEquation", true, 0, 0, 1, MControl::checkBox, "anyFormEquation"},
    {"varyWithSquareOrCube", true, 0, 0, 1, MControl::checkBox, "varyWithSquareOrCube"},
    {"onlyIntegers", true, 0, 0, 1, MControl::checkBox, "onlyIntegers"},
    {"numRange", false, 0, 0, 5, MControl::slider, "numRange"},
    {"variation", false, 2, 0, 2, MControl::radioGroup, "radioButton_Direct"},
    {"complexity", false, 1, 0, 2, MControl::radioGroup, "classify"},
};

// Every option of Easy, Medium and Hard.
const qint32 kPresets[3][O::count] = {{0, 0, 1, 0, 2, 0}, {1, 0, 0, 0, 2, 1}, {0, 1, 0, 0, 2, 2}};

const MModernTable kTable = {kFields, O::count, MOptionPresets(kPresets, 0)};

// The sentence of a solve question is wrapped to a column of two on the
// default page.
constexpr int kHalfFigureWidth = 4248;

MMathList textLine(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

MDirectInverseVariationZtOptions::MDirectInverseVariationZtOptions(QWidget* parent)
    : MModernOptions(kTable, parent), ui(std::make_unique<Ui::MDirectInverseVariationZtOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 5);
    finishSetUp();
}

MDirectInverseVariationZtOptions::~MDirectInverseVariationZtOptions() = default;

MAfterRules MDirectInverseVariationZtOptions::applyDialogRules()
{
    setRangeText(tr("(±%1)").arg(MDirectInverseVariationZtGenerator::numberSizeBound(value(numRange))));
    allowCheckBox(varyWithSquareOrCube, value(complexity) != 0);
    allowCheckBox(anyFormEquation, value(complexity) != 2);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MDirectInverseVariationZtGenerator)

MDirectInverseVariationZtGenerator::MDirectInverseVariationZtGenerator()
    : MModernTopic(kTable, newTopicDialog<MDirectInverseVariationZtOptions>(), kindCode, 0)
{
    // A new set shows the title of its default options before its first question.
    setDirectionsAndTitle();
}

int MDirectInverseVariationZtGenerator::numberSizeBound(int position)
{
    return position >= 0 && position <= 5 ? 15 + 3 * position : 100;
}

void MDirectInverseVariationZtGenerator::setDirectionsAndTitle()
{
    switch (option(Opt::complexity)) {
    case 0:
        directions = "Determine whether the given equation represents a direct or inverse variation.";
        description = "Direct and Inverse Variation - Determine Type of Variation";
        break;
    case 1:
        directions = "Find the constant of variation.";
        description = "Direct and Inverse Variation - Find Constant of Variation";
        break;
    case 2:
        directions = "Solve each problem involving direct or inverse variation.";
        description = "Direct and Inverse Variation - Solve for Value";
        break;
    default:
        break;
    }
}

void MDirectInverseVariationZtGenerator::buildQuestion(bool forWrongChoice)
{
    const int bound = numberSizeBound(option(Opt::numRange));
    kind = option(Opt::variation);
    if (kind > 1)
        kind = chance(50) ? 0 : 1;
    power = 1;
    wrongAnswerMode = 0;
    numberOfChoices = 5;
    const int complexity = option(Opt::complexity);
    if (complexity == 0 || complexity == 1) {
        resultValue = buildEquationQuestion(bound);
        if (complexity == 0) {
            numberOfChoices = 2;
            addCandidateChoice(textLine("Direct"));
            addCandidateChoice(textLine("Inverse"));
        }
        signature[0] = complexity;
    } else if (complexity == 2) {
        resultValue = buildSolveQuestion(bound);
        signature[0] = 2;
        signature[4] = 0;
    } else {
        return;
    }
    signature[1] = kind;
    signature[2] = power;
    signature[3] = static_cast<qint32>(resultValue);
    if (forWrongChoice)
        return;
    if (dialogIsMultipleChoice() || (current && current->answerShape))
        m_nSpaceTrailing = 250;
    else
        m_nSpaceTrailing = answer.measure(nullptr).height() + 400;
}

MExpression MDirectInverseVariationZtGenerator::raiseToPower(const MExpression& x)
{
    power = 1;
    if (option(Opt::complexity) == 0) {
        if (chance(33))
            power = randomInt(2, 3);
    } else if (chance(20)) {
        power = 2;
    }
    return dividedOut(x ^ MExpression(power));
}

double MDirectInverseVariationZtGenerator::buildEquationQuestion(int bound)
{
    auto drawA = [bound]() {
        int a = randomInt(2, bound);
        return chance(10) ? -a : a;
    };
    int a = drawA();
    int b = 1;
    const MExpression y("y");
    MExpression xn("x");
    if (flag(Opt::varyWithSquareOrCube))
        xn = raiseToPower(xn);
    if (!flag(Opt::onlyIntegers) && chance(20))
        b = randomInt(2, bound);
    double k = static_cast<double>(a) / b;
    while (nearlyEqual(k, 1.0, 4)) {
        a = drawA();
        k = static_cast<double>(a) / b;
    }
    const MExpression constant = MExpression(a) / MExpression(b);
    int form = 0;
    if (flag(Opt::anyFormEquation) && randomInt(0, 1) == 1)
        form = kind == 0 ? randomInt(0, 3) : randomInt(0, 4);
    signature[4] = form;
    body.append(
        MMathObject(kind == 0 ? directEquation(form, y, xn, a, b) : inverseEquation(form, y, xn, a, b)));
    if (option(Opt::complexity) == 0) {
        answer.append(MMathObject(kind == 0 ? "Direct" : "Inverse"));
        answerExpression = constant;
    } else {
        answerExpression = dividedOut(constant);
        answer.append(MMathObject(answerExpression));
        if (chance(25))
            addCandidateChoice(MMathList(MMathObject(dividedOut(answerExpression.negated()))));
    }
    return k;
}

MEquation MDirectInverseVariationZtGenerator::directEquation(int form, const MExpression& y,
                                                             const MExpression& xn, int a, int b) const
{
    const MExpression ea(a);
    const MExpression eb(b);
    switch (form) {
    case 1:
        return MEquation(eb * y, ea * xn);
    case 2:
        return MEquation(y / xn, dividedOut(ea / eb));
    case 3:
        return MEquation(MExpression(-a) * xn + eb * y, MExpression(0));
    default:
        return MEquation(y, dividedOut(ea / eb) * xn);
    }
}

MEquation MDirectInverseVariationZtGenerator::inverseEquation(int form, const MExpression& y,
                                                              const MExpression& xn, int a, int b) const
{
    const MExpression ea(a);
    const MExpression eb(b);
    MEquation equation;
    switch (form) {
    case 1:
        equation = MEquation(eb * y, ea / xn);
        break;
    case 2:
        equation = MEquation((eb * y) / ea, MExpression(1) / xn);
        break;
    case 3:
        equation = MEquation(xn * y, ea / eb);
        break;
    case 4:
        equation = MEquation(eb * xn * y, ea);
        break;
    default:
        equation = MEquation(y, (ea / eb) / xn);
        break;
    }
    return MEquation(dividedOut(equation.left()), dividedOut(equation.right()));
}

namespace {

// Passes of the solve-question draw before the attempt is given up (the
// frame then starts the question again).
constexpr int kSolvePasses = 10000;

double valueOf(const MExpression& e)
{
    double value = 0;
    return evaluate(e, &value, 0, 0) ? value : 0;
}

MMathList solveSentence(const MExpression& y, const MExpression& x, const char* word, const MExpression& xn,
                        const MExpression& e1, const MExpression& e2, const MExpression& e3)
{
    MMathList line;
    line.append(MMathObject("If "));
    line.append(MMathObject(y));
    line.append(MMathObject(" varies "));
    line.append(MMathObject(word));
    line.append(MMathObject(" as "));
    line.append(MMathObject(xn));
    line.append(MMathObject(", and "));
    line.append(MMathObject(MEquation(y, e1)));
    line.append(MMathObject(" when "));
    line.append(MMathObject(MEquation(x, e2)));
    line.append(MMathObject(", find "));
    line.append(MMathObject(y));
    line.append(MMathObject(" when "));
    line.append(MMathObject(MEquation(x, e3)));
    line.append(MMathObject("."));
    line.wrapToWidth(kHalfFigureWidth, nullptr);
    return line;
}

// Whether whole-number values give a whole answer between 2 and 99: n1 times
// n3 over n2 for a direct variation, n1 times n2 over n3 for an inverse one,
// the two last raised to the power when it is not 1. Exact integer arithmetic
// answers what the answer's expression would, so most draws are refused
// without building one.
bool wholeAnswerFits(int kind, int power, int n1, int n2, int n3)
{
    const int64_t other = kind == 0 ? n3 : n2;
    const int64_t divisor = kind == 0 ? n2 : n3;
    const int64_t top = power == 1 ? n1 * other : n1 * other * other;
    const int64_t bottom = power == 1 ? divisor : divisor * divisor;
    return top % bottom == 0 && top / bottom > 1 && top / bottom < 100;
}

} // namespace

double MDirectInverseVariationZtGenerator::buildSolveQuestion(int bound)
{
    const MExpression y("y");
    const MExpression x("x");
    const MExpression xn = flag(Opt::varyWithSquareOrCube) ? raiseToPower(x) : x;
    const bool integers = flag(Opt::onlyIntegers);
    int d[3] = {1, 1, 1};
    for (int pass = 0; pass < kSolvePasses && !stopRequested(); ++pass) {
        if (!integers)
            for (int& divisor : d)
                if (chance(5))
                    divisor = randomInt(2, 10);
        int n1 = randomInt(2, bound);
        int n2 = randomInt(2, bound);
        int n3 = randomInt(2, bound);
        auto v = [&d](int n, int i) { return static_cast<double>(n) / d[i]; };
        for (int redraw = 0; nearlyEqual(v(n2, 1), v(n1, 0), 4) && redraw < kSolvePasses; ++redraw)
            n2 = randomInt(2, bound);
        for (int redraw = 0; (nearlyEqual(v(n3, 2), v(n2, 1), 4) || nearlyEqual(v(n3, 2), v(n1, 0), 4)) &&
                             redraw < kSolvePasses;
             ++redraw)
            n3 = randomInt(2, bound);
        if (integers && !wholeAnswerFits(kind, power, n1, n2, n3))
            continue;
        const double v1 = v(n1, 0);
        const double v2 = v(n2, 1);
        const double v3 = v(n3, 2);
        const MExpression e1 = factored(MExpression(n1) / MExpression(d[0]));
        const MExpression e2 = factored(MExpression(n2) / MExpression(d[1]));
        const MExpression e3 = factored(MExpression(n3) / MExpression(d[2]));
        MExpression result;
        double p = 0;
        double q = 0;
        if (kind == 0) {
            result = power == 1 ? e1 * e3 / e2 : e1 * e3 * e3 / (e2 * e2);
            p = power == 1 ? v1 * v3 : v1 * v3 * v3;
            q = power == 1 ? v2 : v2 * v2;
        } else {
            result = power == 1 ? e1 * e2 / e3 : e1 * e2 * e2 / (e3 * e3);
            p = power == 1 ? v1 * v2 : v1 * v2 * v2;
            q = power == 1 ? v3 : v3 * v3;
        }
        apply(result, MExpression::opFactor);
        MExpression top;
        MExpression bottom;
        if (numerator(result, &top) && denominator(result, bottom)) {
            p = valueOf(top);
            q = valueOf(bottom);
        }
        if (q == 0)
            continue;
        const double r = p / q;
        if (nearlyEqual(r, 0, 4) || nearlyEqual(r, 1, 4) || r >= 100 || p >= 100 || q >= 10 ||
            (integers && !isNearlyInteger(r, 400)))
            continue;
        answerExpression = result;
        MMathList sentence = solveSentence(y, x, kind == 0 ? "directly" : "inversely", xn, e1, e2, e3);
        body.moveAssign(sentence);
        answer.append(MMathObject(answerExpression));
        return r;
    }
    restartRequested = true;
    return 0;
}

MMathList MDirectInverseVariationZtGenerator::makeWrongAnswer()
{
    if (option(Opt::complexity) == 1) {
        const int bound = numberSizeBound(option(Opt::numRange));
        int n = randomInt(2, bound);
        if (chance(10))
            n = -n;
        const int d = isNearlyInteger(resultValue, 400) ? 1 : randomInt(2, 10);
        return MMathList(MMathObject(dividedOut(MExpression(n) / MExpression(d))));
    }
    MExpression wrong = answerExpression;
    MExpression top;
    MExpression bottom;
    if (numerator(wrong, &top) && denominator(wrong, bottom)) {
        // Perturbed parts that do not both stay positive are drawn again; the
        // bound keeps a pathological answer from holding the question up.
        for (int tries = 0; tries < 1000; ++tries) {
            MExpression n = top;
            MExpression d = bottom;
            perturbByPercent(n, 10, 5, 40, true);
            perturbByPercent(d, 10, 5, 40, true);
            if (valueOf(n) > 0 && valueOf(d) > 0) {
                wrong = n / d;
                apply(wrong, MExpression::opSimplify);
                return MMathList(MMathObject(wrong));
            }
        }
        restartRequested = true;
        return MMathList();
    }
    perturbByPercent(wrong, 10, 5, 40, true);
    return MMathList(MMathObject(wrong));
}
