#include "Topics/ProbabilityAndStatistics/MPermutations.h"

#include <cstdint>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberWords.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/ProbabilityAndStatistics/MPermutationWords.h"
#include "ui_MPermutationsOptions.h"

namespace {

using G = MPermutationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},   {"size", 4, 0, 9},           {"complexity", 1, 0, 2},
    {"and expressions", 0, 0, 1}, {"letters repeat", 1, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optSize},
    {MControl::radioGroup, "listAll", G::optComplexity},
    {MControl::radioGroup, "never", G::optLettersRepeat},
    {MControl::checkBox, "andExpressions", G::optAndExpressions},
};

// size, complexity, and expressions, letters repeat of Easy, Medium, Hard.
const qint32 kPresets[3][4] = {{0, 0, 0, 0}, {6, 1, 1, 1}, {9, 2, 1, 2}};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

const int kLargestN[10] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};

const MWrongCountRule kWrongCounts = {92, 10, 0};

} // namespace

MPermutationsOptions::MPermutationsOptions(const MOptionTable& table, QWidget* parent)
    : MCountingOptions(table, parent), ui(std::make_unique<Ui::MPermutationsOptions>())
{
    ui->setupUi(this);
    finishCountingSetUp();
}

MPermutationsOptions::~MPermutationsOptions() = default;

MAfterRules MPermutationsOptions::applyDialogRules()
{
    rescaleSizeSlider();
    const int complexity = value(G::optComplexity);
    setControlEnabled("repetition", complexity == G::words);
    setRangeText(G::rangeText(complexity, value(G::optSize)));
    setControlEnabled("andExpressions", complexity == G::evaluating);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MPermutationsGenerator)

MPermutationsGenerator::MPermutationsGenerator() : MCountingGenerator(kTable)
{
    attachDialog(newTopicDialog<MPermutationsOptions>(), "", "", m_nSpaceTrailing);
}

int MPermutationsGenerator::sizeBound(int complexity, int size)
{
    if (complexity == listing)
        return size;
    if (complexity >= words)
        return size + 3;
    return size >= 0 && size <= 9 ? kLargestN[size] : size + 3;
}

QString MPermutationsGenerator::rangeText(int complexity, int size)
{
    if (complexity == listing)
        return listingRangeText(size);
    return boundRangeText(sizeBound(complexity, size));
}

void MPermutationsGenerator::setTexts()
{
    const int complexity = option(optComplexity);
    const CString range(rangeText(complexity, option(optSize)));
    if (complexity == listing) {
        directions = "List all possible permutations.";
        description = CString("List Permutations (") + range + ")";
    } else if (complexity == evaluating) {
        directions = "Evaluate each expression.";
        description = CString("Calculating nPr (Size ") + range + ")";
        if (option(optAndExpressions) != 0)
            description += " + Expressions";
    } else if (complexity >= words) {
        directions = "Find the number of unique permutations of the letters in each word.";
        description = CString("Permutations of Words (Size ") + range + ")";
    }
}

void MPermutationsGenerator::buildListQuestion()
{
    signature[0] = 1000;
    itemSet = pickItemSet();
    signature[1] = itemSet.itemKind;
    if (bound <= 0) {
        const int pick = pickOfThree(20, 40, 40);
        n = pick == 0 ? 2 : 3;
        r = pick == 2 ? 3 : 2;
    } else if (bound == 1) {
        n = 4;
        r = 2;
    } else if (bound == 2) {
        const int pick = randomInt(1, 3);
        n = pick == 3 ? 5 : 4;
        r = pick == 1 ? 3 : (pick == 2 ? 4 : 2);
    } else {
        n = 6;
        r = 2;
    }
    signature[2] = 1000 * n + r;
    body = listingBody(itemSet.items, n, r, false);
    answer = listPermutationsInColumns(itemSet.items, n, r);
    addCandidateChoice(listCombinationsInColumns(itemSet.items, n, r));
    addCandidateChoice(listingWithLinesMissing(answer, n));
}

bool MPermutationsGenerator::buildEvaluateQuestion()
{
    const int top = nPr(10, bound / 2);
    const int bottom = top / 45;
    int p = 0;
    int draws = 0;
    do {
        if (++draws > maxRedraws || stopRequested())
            return false;
        n = randomInt(2, bound);
        r = randomInt(2, n);
        if (chance(20))
            r = 1;
        p = nPr(n, r);
    } while (p < 1 || p < bottom || p > top);
    signature[0] = n;
    signature[1] = r;
    answerValue = p;
    MExpression count;
    makePermutations(count, MExpression(n), MExpression(r));
    MExpression shown = count;
    if (option(optAndExpressions) != 0 && chance(50)) {
        signature[2] = pickOfThree(40, 30, 30);
        if (signature[2] == 0) {
            const int c = randomInt(-bound, bound, true);
            answerValue += c;
            shown = chance(50) ? count + MExpression(c) : MExpression(c) + count;
        } else if (signature[2] == 1) {
            const int k = randomInt(2, 5);
            answerValue = k * p;
            shown = MExpression(k) * count;
        } else {
            int k = randomInt(2, 12);
            for (int tries = 0; p % k != 0; ++tries) {
                if (tries >= maxRedraws)
                    return false;
                k = randomInt(2, 12);
            }
            answerValue = p / k;
            shown = count / MExpression(k);
        }
    }
    signature[3] = answerValue;
    body.append(MMathObject(shown));
    answer = MMathList(MMathObject(integerText(answerValue, true)));
    addCandidateChoice(MMathList(MMathObject(integerText(nCr(n, r), true))));
    return true;
}

bool MPermutationsGenerator::buildWordQuestion()
{
    const int letters = option(optLettersRepeat);
    const bool repeat = letters == 2 || (letters == 1 && chance(75));
    CString word;
    int64_t count = -1;
    for (int draws = 0; count < 1; ++draws) {
        if (draws >= maxRedraws)
            return false;
        const int lo = bound - 1 > 3 ? bound - 1 : 3;
        const int hi = bound + 1 < 12 ? bound + 1 : 12;
        word = pickPermutationWord(randomInt(lo, hi), repeat);
        count = letterArrangements(word, true);
    }
    signature[0] = textChecksum(word);
    answerValue = static_cast<int>(count);
    body.append(MMathObject(word));
    answer = MMathList(MMathObject(integerText(answerValue, true)));
    const int64_t forgotten = letterArrangements(word, false);
    if (forgotten > 0 && forgotten != count)
        addCandidateChoice(MMathList(MMathObject(integerText(static_cast<int>(forgotten), true))));
    return true;
}

MQuestion* MPermutationsGenerator::generateQuestion()
{
    const int complexity = option(optComplexity);
    startParts(sizeBound(complexity, option(optSize)));
    bool built = complexity >= listing;
    if (complexity == listing)
        buildListQuestion();
    else if (complexity == evaluating)
        built = buildEvaluateQuestion();
    else if (complexity >= words)
        built = buildWordQuestion();
    if (!built)
        return nullptr;

    setTexts();
    return assemble(kindCode, complexity == listing, kWrongCounts);
}
