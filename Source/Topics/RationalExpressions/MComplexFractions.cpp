#include "Topics/RationalExpressions/MComplexFractions.h"

#include <algorithm>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/MTopicTexts.h"
#include "Topics/RationalExpressions/MRationalFactors.h"
#include "ui_MComplexFractionsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MComplexFractionsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"size of numbers", 3, 0, 9}, {"amount of binomials", 2, 0, 10},
    {"number of variables", 1, 0, 2}, {"complexity", 1, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::slider, "IDC_BINOMIALCONTENT", G::optBinomialContent},
    {MControl::radioGroup, "IDC_ZERO", G::optNumVariables},
    {MControl::radioGroup, "IDC_TWO", G::optNumParts},
};

// Easy, Medium and Hard: options 1 to 4.
const qint32 kPresets[3][4] = {
    {2, 0, 0, 1},
    {4, 3, 1, 1},
    {4, 3, 1, 2},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

constexpr int kChoiceTries = 400;
// Draws of one part or one complex fraction before the question is given up.
constexpr int kDrawTries = 400;

bool isZero(const MExpression& e)
{
    return simplified(e) == MExpression(0);
}

// A side whose exact value is not 0 is not 0 to the simplifier either; any
// other side is simplified to tell.
bool mayBeZero(const MExpression& side, const std::optional<MTwoLetterQuotient>& value)
{
    if (value && !value->numerator.empty())
        return false;
    return isZero(side);
}

// Sides of different exact values are told apart without simplifying them.
bool mayBeEqual(const MExpression& top, const MExpression& bottom,
                const std::optional<MTwoLetterQuotient>& topValue,
                const std::optional<MTwoLetterQuotient>& bottomValue)
{
    const std::optional<bool> same =
        topValue && bottomValue ? sameValue(*topValue, *bottomValue) : std::nullopt;
    if (same && !*same)
        return false;
    return bottom == top;
}

} // namespace

MComplexFractionsOptions::MComplexFractionsOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MComplexFractionsOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 9);
    ui->IDC_BINOMIALCONTENT->setRange(0, 10);
    finishSetUp();
}

MComplexFractionsOptions::~MComplexFractionsOptions() = default;

// Without variables there are no binomials: the slider and its labels rest at
// "None".
MAfterRules MComplexFractionsOptions::applyDialogRules()
{
    setRangeText(QString::number(G::boundOfPosition(value(G::optNumberSize))));
    const bool variables = value(G::optNumVariables) != 0;
    if (!variables) {
        setValue(G::optBinomialContent, 0);
        ui->IDC_BINOMIALCONTENT->setValue(0);
    }
    for (const char* name : {"IDC_BINOMIALCONTENT", "labelAmount", "labelAll", "labelNone"})
        setControlEnabled(name, variables);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MComplexFractionsGenerator)

MComplexFractionsGenerator::MComplexFractionsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MComplexFractionsOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

int MComplexFractionsGenerator::boundOfPosition(int position)
{
    static const int kBounds[] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 15};
    return position >= 0 && position <= 9 ? kBounds[position] : 13;
}

int MComplexFractionsGenerator::numberSizeBound() const
{
    return boundOfPosition(option(optNumberSize));
}

// The dialog keeps the binomials at none without variables. Without that
// rule the pool of integers would need more distinct values than 2..c holds.
bool MComplexFractionsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (values[optNumVariables] != 0 || values[optBinomialContent] == 0)
        return false;
    values[optBinomialContent] = 0;
    return true;
}

// One more entry for the pool: an integer of 2..c, or a variable, maybe
// inside a binomial.
MExpression MComplexFractionsGenerator::poolEntryCandidate(int c) const
{
    const int variables = option(optNumVariables);
    if (variables == 0 || chance(60))
        return MExpression(randomInt(2, c));
    const MExpression& base = variables == 1 || chance(50) ? m_x : m_y;
    if (!chance(10 * option(optBinomialContent)))
        return base;
    if (chance(20)) {
        int p = 2;
        int s = 1;
        for (int tries = 0; tries < 100; ++tries) {
            p = randomInt(2, 3);
            s = randomInt(-c, c, true);
            if (gcd(p, s) == 1)
                break;
        }
        return MExpression(p) * base + MExpression(s);
    }
    return base + MExpression(randomInt(-c, c, true));
}

bool MComplexFractionsGenerator::buildPool()
{
    int c = numberSizeBound();
    const int variables = option(optNumVariables);
    const int binomials = option(optBinomialContent);
    randomVariablePair(m_x, m_y);
    if (variables < 2)
        m_y = MExpression::constOne();
    if (variables == 0)
        m_x = MExpression::constOne();
    const int size = std::max(option(optNumParts) + 2, 3);
    if (binomials == 0) {
        while (countPrimesUpTo(c) + variables < size)
            ++c;
    }
    m_pool.clear();
    if (variables >= 1)
        m_pool.push_back(chance(10 * binomials) ? m_x + MExpression(randomInt(-c, c, true)) : m_x);
    if (variables == 2)
        m_pool.push_back(chance(10 * binomials) ? m_y + MExpression(randomInt(-c, c, true)) : m_y);
    for (int tries = 0; tries < kDrawTries && static_cast<int>(m_pool.size()) < size; ++tries) {
        const MExpression candidate = poolEntryCandidate(c);
        if (std::none_of(m_pool.begin(), m_pool.end(), [&](const MExpression& e) { return e == candidate; }))
            m_pool.push_back(candidate);
    }
    m_poolPolynomials.clear();
    m_poolLetters = MLetterPair();
    for (MExpression& entry : m_pool) {
        apply(entry, MExpression::opSimplify);
        const std::optional<MTwoLetterQuotient> value = twoLetterQuotient(entry, m_poolLetters);
        if (value && value->denominator == MTwoLetterPolynomial{{{0, 0}, 1}})
            m_poolPolynomials.push_back(value->numerator);
    }
    return static_cast<int>(m_pool.size()) == size;
}

// A pool entry, its square or its product with another entry; a binomial
// entry stands alone.
MExpression MComplexFractionsGenerator::poolFactor() const
{
    const int n = static_cast<int>(m_pool.size());
    const MExpression& first = m_pool[static_cast<size_t>(randomInt(0, n - 1))];
    const MExpression& second = m_pool[static_cast<size_t>(randomInt(0, n - 1))];
    const int a = randomInt(1, 5);
    if (termCount(first) == 2) {
        randomInt(1, 3);
        return first;
    }
    if (a <= 2)
        return first;
    return simplified(a == 3 ? first * second : first * first);
}

bool MComplexFractionsGenerator::drawPart(bool polynomialAllowed, MExpression& part) const
{
    if (polynomialAllowed && chance(50)) {
        part = poolFactor();
        return true;
    }
    for (int tries = 0; tries < kDrawTries; ++tries) {
        const MExpression denominator = poolFactor();
        const MExpression numerator = poolFactor();
        part = simplified(numerator / denominator);
        if (part.isKind(MExpression::kindQuotient))
            return true;
    }
    return false;
}

bool MComplexFractionsGenerator::drawSides(MExpression& top, MExpression& bottom) const
{
    MExpression p[4];
    const int parts = option(optNumParts);
    if (parts <= 0)
        return drawPart(false, top) && drawPart(false, bottom);
    if (!drawPart(false, p[0]) || !drawPart(false, p[1]))
        return false;
    top = chance(50) ? p[0] + p[1] : p[0] - p[1];
    if (parts == 1) {
        if (!drawPart(true, bottom))
            return false;
        if (chance(50))
            std::swap(top, bottom);
        return true;
    }
    if (!drawPart(false, p[2]) || !drawPart(false, p[3]))
        return false;
    bottom = chance(50) ? p[2] + p[3] : p[2] - p[3];
    return true;
}

// True when top/bottom in lowest terms is known to have more than 4 terms
// above or below. The simplifier's answer is that quotient, or one that still
// holds a common factor and has more terms yet, so it would be refused: the
// draw is refused without simplifying it. Most draws with two letters end here.
bool MComplexFractionsGenerator::hasTooManyTerms(const MExpression& fraction) const
{
    MLetterPair letters = m_poolLetters;
    const std::optional<MTwoLetterQuotient> value = twoLetterQuotient(fraction, letters);
    const std::optional<MTermCounts> counts =
        value ? lowestTermCounts(*value, m_poolPolynomials) : std::nullopt;
    return counts && (counts->numerator > 4 || counts->denominator > 4);
}

// A bottom or top that is 0 however it is written is refused, not only the
// constant 0, so that no complex fraction divides by zero.
bool MComplexFractionsGenerator::buildComplexFraction(MExpression& fraction, MExpression& answer) const
{
    for (int tries = 0; tries < kDrawTries && !stopRequested(); ++tries) {
        MExpression top;
        MExpression bottom;
        if (!drawSides(top, bottom))
            continue;
        MLetterPair letters = m_poolLetters;
        const std::optional<MTwoLetterQuotient> topValue = twoLetterQuotient(top, letters);
        const std::optional<MTwoLetterQuotient> bottomValue = twoLetterQuotient(bottom, letters);
        if (mayBeZero(bottom, bottomValue) || mayBeZero(top, topValue) ||
            mayBeEqual(top, bottom, topValue, bottomValue))
            continue;
        fraction = top / bottom;
        if (variableCount(fraction, true, true) != option(optNumVariables))
            continue;
        if (hasTooManyTerms(fraction))
            continue;
        answer = simplified(fraction);
        if (!answer.isValid())
            continue;
        MExpression numerator;
        MExpression denominator;
        splitFraction(answer, numerator, denominator);
        if (termCount(numerator) <= 4 && termCount(denominator) <= 4)
            return true;
    }
    return false;
}

void MComplexFractionsGenerator::setTexts(MExpQuestion& question)
{
    static const char* const kParts[] = {"Two", "Three", "Four"};
    question.setPrompt("Simplify: ");
    directions = "Simplify each expression.";
    description = CString("Simplifying ") + (option(optNumVariables) == 0 ? "Numeric " : "") +
                  "Complex Fractions with " + kParts[qBound(0, option(optNumParts), 2)] + " Parts";
}

bool MComplexFractionsGenerator::addWrongChoices(MExpQuestion& question) const
{
    // Choices are told apart with each one simplified once: a quotient of
    // binomials in two letters takes milliseconds to simplify.
    MDistinctChoices distinct;
    distinct.admit(0, question.choiceList(0));
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            MExpression fraction;
            MExpression value;
            if (!buildComplexFraction(fraction, value))
                return false;
            const MMathList offered = MMathList(MMathObject(value));
            placed = distinct.admit(place, offered) && question.replaceChoice(place, offered, false);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MComplexFractionsGenerator::generateQuestion()
{
    MExpression fraction;
    MExpression answer;
    if (!buildPool() || !buildComplexFraction(fraction, answer))
        return nullptr;
    const qint32 signature[6] = {fraction.hash(), fraction.kind, answer.hash(), answer.kind, 0, 0};
    auto question = startQuestion(kindCode, signature, "Simplify: ");
    setTexts(*question);
    question->setQuestion(MMathList(MMathObject(fraction)));
    question->setChoiceList(0, MMathList(MMathObject(simplified(answer))), true);
    if (!addWrongChoices(*question))
        return nullptr;
    if (option(optMultipleChoice) == 1)
        m_nSpaceTrailing = 300;
    finishQuestion(*question, true);
    return question.release();
}
