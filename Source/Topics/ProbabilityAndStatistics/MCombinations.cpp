#include "Topics/ProbabilityAndStatistics/MCombinations.h"

#include <cstdint>
#include <limits>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "ui_MCombinationsOptions.h"

namespace {

using G = MCombinationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size", 4, 0, 9},
    {"complexity", 1, 0, 1},
    {"and expressions", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "listAll", G::optComplexity},
    {MControl::checkBox, "andExpressions", G::optAndExpressions},
};

// size, complexity, and expressions of Easy, Medium, Hard.
const qint32 kPresets[3][3] = {{1, 0, 0}, {6, 1, 0}, {9, 1, 1}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kBounds[10] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};

const MWrongCountRule kWrongCounts = {92, 5, 0};

// Draws of a divisor of the quotient form before another form is drawn.
const int kDivisorDraws = 40;

MMathList countText(int64_t value)
{
    return MMathList(MMathObject(integerText(static_cast<int>(value), true)));
}

bool fitsInt32(int64_t value)
{
    return value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
}

} // namespace

MCombinationsOptions::MCombinationsOptions(const MOptionTable& table, QWidget* parent)
    : MCountingOptions(table, parent), ui(std::make_unique<Ui::MCombinationsOptions>())
{
    ui->setupUi(this);
    finishCountingSetUp();
}

MCombinationsOptions::~MCombinationsOptions() = default;

MAfterRules MCombinationsOptions::applyDialogRules()
{
    rescaleSizeSlider();
    setRangeText(G::rangeText(value(G::optComplexity), value(G::optSize)));
    setControlEnabled("andExpressions", value(G::optComplexity) == G::evaluating);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MCombinationsGenerator)

MCombinationsGenerator::MCombinationsGenerator() : MCountingGenerator(kTable)
{
    attachDialog(newTopicDialog<MCombinationsOptions>(), "", "", m_nSpaceTrailing);
}

int MCombinationsGenerator::sizeBound(int complexity, int size)
{
    if (complexity == listing)
        return size;
    if (complexity == evaluating && size >= 0 && size <= 9)
        return kBounds[size];
    return 12;
}

QString MCombinationsGenerator::rangeText(int complexity, int size)
{
    if (complexity == listing)
        return listingRangeText(size);
    return boundRangeText(sizeBound(complexity, size));
}

void MCombinationsGenerator::setTexts()
{
    const int complexity = option(optComplexity);
    const CString range(rangeText(complexity, option(optSize)));
    if (complexity == listing) {
        directions = "List all possible combinations.";
        description = CString("List Combinations (") + range + ")";
    } else if (complexity == evaluating) {
        directions = "Evaluate each expression.";
        description = CString("Calculating nCr (Size ") + range + ")";
        if (option(optAndExpressions) != 0)
            description += " + Expressions of";
    }
}

void MCombinationsGenerator::buildListQuestion()
{
    signature[0] = 1000;
    itemSet = pickItemSet();
    signature[1] = itemSet.itemKind;
    if (bound <= 0) {
        const int pick = pickOfThree(10, 80, 10);
        n = pick == 0 ? 2 : 3;
        r = pick == 2 ? 3 : 2;
    } else if (bound == 1) {
        n = 4;
        r = 2;
    } else if (bound == 2) {
        const int pick = pickOfThree(45, 10, 45);
        n = pick == 2 ? 5 : 4;
        r = pick == 0 ? 3 : (pick == 1 ? 4 : 2);
    } else {
        n = 6;
        r = 2;
    }
    signature[2] = 1000 * n + r;
    body = listingBody(itemSet.items, n, r, true);
    answer = listCombinationsInColumns(itemSet.items, n, r);
    const MMathList ordered = listPermutationsInColumns(itemSet.items, n, r);
    addCandidateChoice(ordered);
    addCandidateChoice(listingWithLinesMissing(ordered, n));
}

bool MCombinationsGenerator::wrapInExpression(const MExpression& count, MExpression& shown, int q)
{
    const int c = answerValue;
    for (int forms = 0; forms < maxRedraws; ++forms) {
        const int form = pickOfThree(40, 30, 30);
        signature[2] = form;
        int64_t candidate = 0;
        if (form == 0) {
            const int constant = randomInt(-bound, bound, true);
            answerValue = c + constant;
            shown = chance(50) ? count + MExpression(constant) : MExpression(constant) + count;
            candidate = int64_t(q) + constant;
        } else if (form == 1) {
            const int k = randomInt(2, 5);
            answerValue = k * c;
            shown = MExpression(k) * count;
            candidate = int64_t(q) * k;
        } else {
            int k = 0;
            for (int draws = 0; draws < kDivisorDraws && k == 0; ++draws) {
                const int drawn = randomInt(2, 12);
                if (c % drawn == 0)
                    k = drawn;
            }
            if (k == 0) {
                randomInt(2, 12);
                continue;
            }
            answerValue = c / k;
            shown = count / MExpression(k);
            candidate = q / k;
        }
        // P(n, r) times k can leave the int32 range at the largest sizes: no
        // candidate then.
        if (q != 0 && fitsInt32(candidate))
            addCandidateChoice(countText(candidate));
        return true;
    }
    return false;
}

bool MCombinationsGenerator::buildEvaluateQuestion()
{
    const bool allowAll = chance(5);
    const bool allowOne = chance(5);
    const int top = nCr(24, bound / 2);
    const int bottom = top / 10;
    int c = 0;
    for (int draws = 0;; ++draws) {
        if (draws >= maxRedraws || stopRequested())
            return false;
        n = randomInt(2, 25);
        r = randomInt(2, n);
        if (chance(20))
            r = 1;
        c = nCr(n, r);
        if (c >= 1 && c >= bottom && c <= top && (r != n || allowAll) && (r != 1 || allowOne))
            break;
    }
    signature[0] = n;
    signature[1] = r;
    answerValue = c;
    const int q = nPr(n, r);
    MExpression count;
    makeCombinations(count, MExpression(n), MExpression(r));
    MExpression shown = count;
    if (option(optAndExpressions) != 0 && chance(50) && !wrapInExpression(count, shown, q))
        return false;
    signature[3] = answerValue;
    body.append(MMathObject(shown));
    answer = countText(answerValue);
    if (q > 0)
        addCandidateChoice(countText(q));
    return true;
}

MQuestion* MCombinationsGenerator::generateQuestion()
{
    const int complexity = option(optComplexity);
    startParts(sizeBound(complexity, option(optSize)));
    if (complexity == listing)
        buildListQuestion();
    else if (complexity != evaluating || !buildEvaluateQuestion())
        return nullptr;

    setTexts();
    return assemble(kindCode, complexity == listing, kWrongCounts);
}
