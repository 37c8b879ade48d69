#include "Topics/ExponentsAndLogarithms/MLogInverses.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "ui_MLogInversesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MLogInversesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number of parts", 2, 1, 6},
    {"base", G::anyBase, 0, 3},
    {"expression kind", G::logarithmic, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "IDC_NUMPARTS", G::optNumParts},
    {MControl::radioGroup, "IDC_0_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_GIVENLOG", G::optExpressionKind},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optNumParts, 2}, {G::optBase, G::anyBase}, {G::optExpressionKind, G::logarithmic}};
const MPresetValue kMedium[] = {
    {G::optNumParts, 3}, {G::optBase, G::anyBase}, {G::optExpressionKind, G::logarithmic}};
const MPresetValue kHard[] = {
    {G::optNumParts, 4}, {G::optBase, G::baseE}, {G::optExpressionKind, G::exponential}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kDrawTries = 1000;
constexpr int kDefinedTries = 100;

bool isOne(const MExpression& e)
{
    return e == MExpression::constOne();
}

bool isZero(const MExpression& e)
{
    return e == MExpression(0);
}

// An integer of [lo, hi] other than the values to avoid.
int drawAvoiding(int lo, int hi, std::initializer_list<int> avoid)
{
    int v = lo;
    for (int tries = 0; tries < kDrawTries; ++tries) {
        v = randomInt(lo, hi);
        if (std::find(avoid.begin(), avoid.end(), v) == avoid.end())
            break;
    }
    return v;
}

bool valueAt(const MExpression& e, double x, double& out)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    return evaluate(bound, &out, 0, 0.0) && std::isfinite(out);
}

// Two functions of x with the same values wherever either is defined among
// a few points: different parameters can give one function (2^(x/2) and
// 4^(x/4)), which must not stand twice among the choices.
bool sameFunction(const MExpression& a, const MExpression& b)
{
    int agreed = 0;
    for (double x : {0.37, 1.29, 2.41, 3.17, 4.63, 7.9}) {
        double u = 0;
        double v = 0;
        const bool hasU = valueAt(a, x, u);
        const bool hasV = valueAt(b, x, v);
        if (hasU != hasV || (hasU && std::fabs(u - v) > 1e-9 * (1.0 + std::fabs(u) + std::fabs(v))))
            return false;
        agreed += hasU ? 1 : 0;
    }
    return agreed >= 2;
}

} // namespace

MLogInversesOptions::MLogInversesOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MLogInversesOptions>())
{
    ui->setupUi(this);
    ui->IDC_NUMPARTS->setRange(1, 6);
    finishSetUp();
}

MLogInversesOptions::~MLogInversesOptions() = default;

void MLogInversesOptions::fitSliderRange()
{
    const bool exponential = value(G::optExpressionKind) == G::exponential;
    ui->IDC_NUMPARTS->setRange(1, exponential ? G::exponentialMaxParts : 6);
}

void MLogInversesOptions::exchangeOptions(MDataExchange& dx)
{
    if (!dx.saving())
        fitSliderRange();
    MClassicOptions::exchangeOptions(dx);
}

// Exponential functions take at most four parts: the slider's range shrinks
// and a larger value comes down to 4.
MAfterRules MLogInversesOptions::applyDialogRules()
{
    fitSliderRange();
    if (value(G::optExpressionKind) == G::exponential && value(G::optNumParts) > G::exponentialMaxParts)
        setValue(G::optNumParts, G::exponentialMaxParts);
    ui->IDC_NUMPARTS->setValue(value(G::optNumParts));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MLogInversesGenerator)

MLogInversesGenerator::MLogInversesGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MLogInversesOptions>(), "", "", m_nSpaceTrailing);
}

PLETHIC_TOPIC_RECORD(MInversesExponentialFunctionsGenerator)

MInversesExponentialFunctionsGenerator::MInversesExponentialFunctionsGenerator()
{
    applyPreset({{optExpressionKind, exponential}});
}

MInversesExponentialFunctionsGenerator::~MInversesExponentialFunctionsGenerator() = default;

bool MLogInversesGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optExpressionKind] != exponential || values[optNumParts] <= exponentialMaxParts)
        return false;
    values[optNumParts] = exponentialMaxParts;
    return true;
}

int MLogInversesGenerator::transformationCount() const
{
    return static_cast<int>(std::count(m_applied, m_applied + 5, true));
}

void MLogInversesGenerator::drawBase()
{
    switch (option(optBase)) {
    case base10:
        m_b = MExpression(10);
        break;
    case base10OrE:
        m_b = chance(50) ? MExpression(10) : MExpression::constE();
        break;
    case baseE:
        m_b = MExpression::constE();
        break;
    default:
        if (chance(5))
            m_b = MExpression(10);
        else if (chance(5))
            m_b = MExpression::constE();
        else if (chance(12))
            m_b = MExpression(1) / MExpression(randomInt(2, 5));
        else
            m_b = MExpression(randomInt(2, 6));
        break;
    }
}

// One transformation not applied yet; the outer factor and addend are not
// offered for exponential functions. Nothing changes when none is left.
void MLogInversesGenerator::applyTransformation()
{
    const bool exponentialKind = option(optExpressionKind) == exponential;
    auto allowed = [&](int t) { return !m_applied[t - 1] && !(exponentialKind && t <= 2); };
    bool any = false;
    for (int t = 1; t <= 5; ++t)
        any = any || allowed(t);
    if (!any)
        return;
    int t = 1;
    do {
        t = randomInt(1, 5);
    } while (!allowed(t));
    m_applied[t - 1] = true;
    switch (t) {
    case 1:
        m_a = MExpression(drawAvoiding(-10, 10, {0, 1}));
        break;
    case 2: {
        int v = 0;
        for (int tries = 0; tries < kDrawTries && (v == 0 || MExpression(v) == m_b); ++tries)
            v = randomInt(-10, 10);
        m_addend = MExpression(v);
        break;
    }
    case 3:
        m_c = MExpression(drawAvoiding(-4, 4, {0, 1, -1}));
        break;
    case 4:
        m_k = MExpression(randomInt(2, 5));
        break;
    default:
        m_d = MExpression(drawAvoiding(-10, 10, {0}));
        break;
    }
}

// The letter goes into u, the exponent k (when there is one) or the base
// (any base, with no inner factor, power or addend).
void MLogInversesGenerator::placeVariable()
{
    const MExpression x("x");
    for (int tries = 0; tries < kDrawTries; ++tries) {
        const int place = pickOfThree(70, 20, 10);
        if (place == 0) {
            m_place = inArgument;
            m_u = x;
            return;
        }
        if (place == 1 && m_applied[3]) {
            m_place = inExponent;
            m_k = x;
            return;
        }
        if (place == 2 && option(optBase) == anyBase && !m_applied[2] && !m_applied[3] && !m_applied[4]) {
            m_place = inBase;
            m_b = x;
            return;
        }
    }
    m_place = inArgument;
    m_u = x;
}

// A logarithm whose argument is never positive (-4x^2) has no function to
// invert, and one of an even power of x (log(4 - 4x^2)) takes each value at x
// and -x, so it has no inverse function either (and the root of its
// exponential form is one branch only): such parameters are drawn again.
void MLogInversesGenerator::drawParameters()
{
    for (int tries = 0; tries < kDefinedTries; ++tries) {
        drawParameterSet();
        int k = 1;
        if (m_place == inArgument && isIntegerConstant(m_k, &k) && k % 2 == 0)
            continue;
        const MExpression f = logarithmicForm();
        double v = 0;
        for (double x : {-9.7, -4.3, -1.9, -0.7, 0.37, 1.29, 2.41, 4.63, 9.73, 15.1}) {
            if (valueAt(f, x, v))
                return;
        }
    }
}

void MLogInversesGenerator::drawParameterSet()
{
    drawBase();
    m_a = MExpression(1);
    m_addend = MExpression(0);
    m_c = MExpression(1);
    m_k = MExpression(1);
    m_d = MExpression(0);
    m_u = MExpression(randomInt(2, 5));
    std::fill(m_applied, m_applied + 5, false);
    int parts = option(optNumParts);
    if (option(optExpressionKind) == exponential)
        parts = std::min(parts, static_cast<int>(exponentialMaxParts));
    const int n = option(optBase) == anyBase ? parts - 1 : std::max(parts, 2) - 1;
    for (int i = 0; i < n; ++i)
        applyTransformation();
    placeVariable();
}

MExpression MLogInversesGenerator::logarithmicForm() const
{
    MExpression t = m_u;
    if (!isOne(m_k))
        t = t ^ m_k;
    if (!isOne(m_c))
        t = m_c * t;
    if (!isZero(m_d))
        t = t + m_d;
    MExpression logarithm;
    makeLog(logarithm, m_b, t);
    if (!isOne(m_a))
        logarithm = m_a * logarithm;
    if (!isZero(m_addend))
        logarithm = logarithm + m_addend;
    return logarithm;
}

MExpression MLogInversesGenerator::exponentialForm() const
{
    const MExpression x("x");
    MExpression result;
    if (m_place == inBase) {
        MExpression power = m_u;
        if (!isOne(m_k))
            power = power ^ m_k;
        if (!isOne(m_c))
            power = m_c * power;
        if (!isZero(m_d))
            power = power + m_d;
        MExpression t = isZero(m_addend) ? x : simplified(x - m_addend);
        result = power ^ (m_a / t);
    } else {
        MExpression t = m_b ^ simplified((x - m_addend) / m_a);
        if (!isZero(m_d))
            t = t + simplified(m_d.negated());
        // Over a negative number the minus goes in front: -(3^x + 7)/4.
        if (isNegativeConstant(m_c))
            t = (t / simplified(m_c.negated())).negated();
        else if (!isOne(m_c))
            t = t / m_c;
        if (m_place == inExponent)
            makeLog(result, m_u, t);
        else
            result = isOne(m_k) ? t : t ^ (MExpression(1) / m_k);
    }
    if (option(optNumParts) <= 2)
        apply(result, MExpression::opSimplify);
    return result;
}

void MLogInversesGenerator::buildEquation(MEquation& body, MEquation& answer) const
{
    const MExpression y("y");
    if (option(optExpressionKind) == exponential) {
        body = MEquation(y, exponentialForm());
        answer = MEquation(y, simplified(logarithmicForm()));
    } else {
        body = MEquation(y, logarithmicForm());
        answer = MEquation(y, exponentialForm());
    }
}

MEquation MLogInversesGenerator::answerForm() const
{
    MEquation body;
    MEquation answer;
    buildEquation(body, answer);
    return answer;
}

void MLogInversesGenerator::setDirectionsAndTitle(MExpQuestion& question)
{
    static const char* const kBaseWords[] = {"Common ", "Natural ", "Common and Natural ", ""};
    static const char* const kSteps[] = {"One-Step ",  "Two-Step ",  "Three-Step ",
                                         "Four-Step ", "Five-Step ", "Six-Step "};
    const char* baseWord = kBaseWords[qBound(0, option(optBase), 3)];
    const char* step = kSteps[qBound(1, option(optNumParts), 6) - 1];
    question.setPrompt("Find the inverse: ");
    directions = "Find the inverse of each function.";
    if (option(optExpressionKind) == exponential)
        description = CString("Inverses of ") + step + "Exponential Functions (" +
                      (*baseWord ? baseWord : "All ") + "Logs)";
    else
        description = CString("Inverses of ") + step + baseWord + "Logarithms";
}

MQuestion* MLogInversesGenerator::generateQuestion()
{
    drawParameters();
    MEquation body;
    MEquation answer;
    buildEquation(body, answer);
    // The hashes combine with 32-bit wrap-around.
    const qint32 outer =
        static_cast<qint32>(static_cast<quint32>(m_a.hash()) * 100u + static_cast<quint32>(m_addend.hash()));
    const qint32 signature[6] = {outer, m_b.hash(), m_c.hash(), m_k.hash(), m_d.hash(), m_u.hash()};
    auto question = startQuestion(kindCode, signature, "Find the inverse: ");
    setDirectionsAndTitle(*question);
    question->setQuestion(MMathList(MMathObject(body)));
    question->setChoiceList(0, MMathList(MMathObject(answer)), true);
    // Each wrong choice is another function than the key and than every
    // wrong choice before it.
    std::vector<MExpression> shown{answer.right()};
    const bool filled = placeWrongChoices(*this, 1, [&](int choice) {
        drawParameters();
        const MEquation wrong = answerForm();
        for (const MExpression& earlier : shown) {
            if (sameFunction(wrong.right(), earlier))
                return false;
        }
        if (!question->setChoiceList(choice, MMathList(MMathObject(wrong)), false))
            return false;
        shown.push_back(wrong.right());
        return true;
    });
    if (!filled)
        return nullptr;
    m_nSpaceTrailing = option(optMultipleChoice) == 1 ? 100 : 900;
    finishQuestion(*question, true);
    return question.release();
}
