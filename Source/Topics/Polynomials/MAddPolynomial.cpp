#include "Topics/Polynomials/MAddPolynomial.h"

#include <algorithm>
#include <utility>

#include <QComboBox>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MAddPolynomialOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"

namespace {

using G = MAddPolynomialGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number size", 2, 0, 8},
    {"number format", 0, 0, 2},
    {"operations", 2, 0, 2},
    {"leading coefficient positive", 1, 0, 1},
    {"parentheses", 1, 0, 1},
    {"two variables", 0, 0, 1},
    {"maximum degree", 2, 0, 3},
    {"first term count", 1, 0, 2},
    {"second term count", 1, 0, 2},
    {"third term count", 0, 0, 3},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_TWOTERMS1", G::optFirstTermCount},
    {MControl::radioGroup, "IDC_TWOTERMS2", G::optSecondTermCount},
    {MControl::radioGroup, "IDC_NONE", G::optThirdTermCount},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_INTEGERS", G::optNumberFormat},
    {MControl::radioGroup, "IDC_ADDONLY", G::optOperations},
    {MControl::checkBox, "IDC_LEADCOEFPOS", G::optLeadingCoefficientPositive},
    {MControl::checkBox, "IDC_USEPAREN", G::optUseParentheses},
    {MControl::checkBox, "IDC_TWOVAR", G::optTwoVariables},
    {MControl::comboIndex, "IDC_MAXDEGREE", G::optMaxDegreeIndex},
};

// Easy, Medium and Hard: 10 options from 1 on.
const qint32 kPresets[3][10] = {
    {1, 0, G::bothOperations, 1, 1, 0, 2, 0, 0, 0},
    {5, 0, G::bothOperations, 0, 1, 0, 3, 1, 1, 0},
    {5, 0, G::bothOperations, 0, 1, 1, 2, 0, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets, 2, 1};

constexpr int kWrongChoices = 4;

bool hasFractionCoefficients(const MExpression& e)
{
    return e.containsKind(MExpression::kindQuotient);
}

void writeLettersAsTheSlots(MExpression& e, const std::vector<MExpression>& monomialSlots)
{
    for (int i = 0; i < e.childCount(); ++i)
        writeLettersAsTheSlots(*e.child(i), monomialSlots);
    if (!e.isTermLeaf() || e.term.variables.length() < 2)
        return;
    for (const MExpression& slot : monomialSlots) {
        if (slot.isTermLeaf() && slot.term.variables.equals(e.term.variables)) {
            e.term.variables = slot.term.variables;
            e.layoutValid = 0;
            e.term.layoutValid = 0;
            return;
        }
    }
}

MExpression cleaned(MExpression e)
{
    apply(e, MExpression::opDivideOut);
    pullNumericDenominators(e, 0);
    return e;
}

} // namespace

// The options one question is drawn with, read once.
struct MAddPolynomialGenerator::Draw
{
    int bound;
    int kind;
    bool positive;
    bool parentheses;
    bool twoVariables;
    int operations;
    int degree;
    int terms[3];
    int monomialCount = 0;
    MExpression v1;
    MExpression v2;
};

MAddPolynomialOptions::MAddPolynomialOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MAddPolynomialOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 8);
    for (const char* text : {"2", "3", "4", "5"})
        ui->IDC_MAXDEGREE->addItem(tr(text));
    ui->IDC_MAXDEGREE->setCurrentIndex(1);
    finishSetUp();
}

MAddPolynomialOptions::~MAddPolynomialOptions() = default;

MAfterRules MAddPolynomialOptions::applyDialogRules()
{
    setRangeText(numberSizeRangeText(value(G::optNumberSize)));
    updateData(true);
    const bool four = value(G::optMaxDegreeIndex) != 0 || value(G::optTwoVariables) != 0;
    for (const char* name : {"IDC_FOURTERMS1", "IDC_FOURTERMS2", "IDC_FOURTERMS3"})
        setControlEnabled(name, four);
    if (G::keepTermsWithinMonomials(values))
        updateData(false);
    return MAfterRules::showSamples;
}

PLETHIC_TOPIC_RECORD(MAddPolynomialGenerator)

MAddPolynomialGenerator::MAddPolynomialGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MAddPolynomialOptions>(), "Add or subtract...set this dynamically.",
                 "Adding and Subtracting Polynomials", 480);
}

bool MAddPolynomialGenerator::keepTermsWithinMonomials(std::vector<qint32>& values)
{
    if (values[optMaxDegreeIndex] != 0 || values[optTwoVariables] != 0)
        return false;
    bool changed = false;
    for (int option : {optFirstTermCount, optSecondTermCount}) {
        if (values[option] == 2)
            changed |= changeOptionValueAt(values, option, 1);
    }
    if (values[optThirdTermCount] == 3)
        changed |= changeOptionValueAt(values, optThirdTermCount, 2);
    return changed;
}

void MAddPolynomialGenerator::convertOlderOptions(qint32 schema, std::vector<qint32>& values) const
{
    // The first list started at the largest exponent 3.
    if (schema == 1)
        values[optMaxDegreeIndex] += 1;
}

bool MAddPolynomialGenerator::repairOptions(std::vector<qint32>& values) const
{
    return keepTermsWithinMonomials(values);
}

int MAddPolynomialGenerator::slotCount(const Draw& d) const
{
    const int t1 = d.terms[0];
    const int t2 = d.terms[1];
    const int t3 = d.terms[2];
    const int most = std::max({t1, t2, t3});
    int s = 0;
    if (t1 == 2 && t2 == 2 && t3 == 0)
        s = chance(75) ? 2 : 3;
    else if (t1 == 2 && t2 == 2 && t3 == 2)
        s = chance(40) ? 2 : (chance(67) ? 3 : 4);
    else if (t3 == 0 && t1 != t2 && std::max(t1, t2) <= 4)
        s = std::max(t1, t2);
    else if (t3 == 0 && t1 == 3 && t2 == 3)
        s = randomInt(3, 4);
    else if (t3 == 0 && t1 == 4 && t2 == 4)
        s = !d.twoVariables && d.degree <= 3 ? 4 : (chance(50) ? 5 : 4);
    else if (d.twoVariables)
        s = randomInt(most, t1 + t2 + t3 - 3);
    else
        s = randomInt(most, d.degree + 1);
    if (!d.twoVariables)
        s = std::min(s, d.degree + 1);
    return s;
}

void MAddPolynomialGenerator::makeMonomialSlots(const Draw& d)
{
    monomials.clear();
    if (d.twoVariables) {
        std::vector<std::pair<int, int>> used;
        for (int attempt = 0; static_cast<int>(used.size()) < d.monomialCount && attempt < maxRedraws;
             ++attempt) {
            const int a = randomInt(0, d.degree);
            const int b = randomInt(0, d.degree);
            if (std::find(used.begin(), used.end(), std::make_pair(a, b)) != used.end())
                continue;
            used.emplace_back(a, b);
            monomials.push_back((d.v1 ^ MExpression(b)) * (d.v2 ^ MExpression(a)));
        }
    } else {
        std::vector<int> exponents;
        for (int e = 0; e <= d.degree; ++e)
            exponents.push_back(e);
        for (int i = 0; i < d.degree; ++i)
            std::swap(exponents[static_cast<size_t>(i)],
                      exponents[static_cast<size_t>(randomInt(i, d.degree))]);
        for (int i = 0; i < d.monomialCount; ++i)
            monomials.push_back(d.v1 ^ MExpression(exponents[static_cast<size_t>(i)]));
    }
    for (MExpression& slot : monomials)
        apply(slot, MExpression::opSimplify);
}

MExpression MAddPolynomialGenerator::randomAddend(const Draw& d, int terms, std::vector<qint32>& signature,
                                                  std::vector<Share>& shares)
{
    const int count = static_cast<int>(monomials.size());
    for (int i = 0; i + 1 < count; ++i)
        std::swap(monomials[static_cast<size_t>(i)], monomials[static_cast<size_t>(randomInt(i, count - 1))]);
    MExpression addend;
    for (int i = 0; i < std::min(terms, count); ++i) {
        const bool positive = i == 0 && d.positive;
        const MExpression c = randomNumberExpression(positive ? 0 : -d.bound, d.bound, d.kind, true);
        MExpression term = c * monomials[static_cast<size_t>(i)];
        apply(term, MExpression::opSimplify);
        pullNumericDenominators(term, 0);
        signature.push_back(valueTimes1000(c));
        shares.push_back({monomials[static_cast<size_t>(i)], c});
        addend = i == 0 ? term : addend + term;
    }
    apply(addend, MExpression::opNormalise);
    return addend;
}

MExpression MAddPolynomialGenerator::buildSum(const Draw& d, std::vector<qint32>& signature,
                                              std::vector<Share>& shares)
{
    auto adding = [&]() {
        return d.operations == additionOnly || (d.operations == bothOperations && chance(50));
    };
    auto joined = [&](const MExpression& sum, const MExpression& addend, bool add, size_t firstShare) {
        if (!add) {
            for (size_t i = firstShare; i < shares.size(); ++i)
                shares[i].coefficient = MExpression(-1) * shares[i].coefficient;
        }
        if (d.parentheses)
            return add ? sum + MExpression(1) * addend : sum - addend;
        MExpression e = add ? sum + addend : sum + cleaned(addend * MExpression(-1));
        apply(e, MExpression::opNormalise);
        return e;
    };
    shares.clear();
    const MExpression p1 = randomAddend(d, d.terms[0], signature, shares);
    size_t firstShare = shares.size();
    const MExpression p2 = randomAddend(d, d.terms[1], signature, shares);
    MExpression sum = joined(d.parentheses ? MExpression(1) * p1 : p1, p2, adding(), firstShare);
    if (d.terms[2] > 0) {
        firstShare = shares.size();
        const MExpression p3 = randomAddend(d, d.terms[2], signature, shares);
        sum = joined(sum, p3, adding(), firstShare);
    }
    return sum;
}

// Each monomial's coefficients are added on their own, so the numbers stay
// those of its own terms: the whole sum over one common denominator can need
// more than 32 bits where no coefficient of the key does. A coefficient that
// does not fit makes the key invalid, and the sum is drawn again.
MExpression MAddPolynomialGenerator::sumOfLikeTerms(const std::vector<Share>& shares) const
{
    MExpression key;
    bool any = false;
    for (const MExpression& slot : monomials) {
        MExpression total(0);
        for (const Share& share : shares) {
            if (share.monomial == slot)
                total = total + share.coefficient;
        }
        apply(total, MExpression::opSimplify);
        if (total == MExpression(0))
            continue;
        MExpression term = total * slot;
        apply(term, MExpression::opDivideOut);
        key = any ? key + term : term;
        any = true;
    }
    if (!any)
        return MExpression(0);
    apply(key, MExpression::opNormalise);
    return key;
}

MQuestion* MAddPolynomialGenerator::generateQuestion()
{
    std::vector<qint32> v = currentOptions();
    v.resize(optionCount, 0);
    // Options a file or a caller set past the dialog's rule get the rule.
    keepTermsWithinMonomials(v);
    Draw d;
    d.bound = MDistributivePropGenerator::boundOfPosition(v[optNumberSize]);
    d.kind = numberKindOptionMixed(v[optNumberFormat]);
    d.positive = v[optLeadingCoefficientPositive] != 0;
    d.parentheses = v[optUseParentheses] != 0;
    d.twoVariables = v[optTwoVariables] != 0;
    d.operations = v[optOperations];
    d.degree = std::clamp<int>(v[optMaxDegreeIndex], 0, 3) + 2;
    d.terms[0] = std::clamp<int>(v[optFirstTermCount], 0, 2) + 2;
    d.terms[1] = std::clamp<int>(v[optSecondTermCount], 0, 2) + 2;
    d.terms[2] = v[optThirdTermCount] <= 0 ? 0 : std::min<int>(v[optThirdTermCount], 3) + 1;
    std::vector<qint32> signature;
    std::vector<Share> shares;
    MExpression sum;
    MExpression answer;
    bool fractions = false;
    bool wholeSumOverflows = false;
    // A key coefficient of fractions that leaves the int32 range makes the
    // key invalid; such a sum is drawn again. So is one whose sum over a single
    // common denominator leaves that range: the wrong choices are told from the
    // key by simplifying them that way, and would all look alike.
    for (int attempt = 0; attempt == 0 || wholeSumOverflows || answer.containsKind(MExpression::kindInvalid);
         ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        d.monomialCount = slotCount(d);
        drawPolynomialVariables(d.twoVariables, d.v1, d.v2);
        makeMonomialSlots(d);
        signature.clear();
        sum = buildSum(d, signature, shares);
        fractions = hasFractionCoefficients(sum);
        if (fractions) {
            answer = sumOfLikeTerms(shares);
            MExpression whole = sum;
            whole.setSimplifyState(MExpression::stateMaySimplify, false);
            apply(whole, MExpression::opDivideOut);
            wholeSumOverflows = whole.containsKind(MExpression::kindInvalid);
            // Simplifying can turn a term's letters round (v^2 u^3); the key
            // writes them as the addends do.
            writeLettersAsTheSlots(answer, monomials);
        } else {
            answer = sum;
            apply(answer, MExpression::opDivideOut);
        }
        sortTermsByDegree(answer);
        pullNumericDenominators(answer, 0);
    }
    signature.resize(12, 0);

    static const char* const kDirections[] = {"Simplify each sum.", "Simplify each difference.",
                                              "Simplify each expression."};
    static const char* const kPrompts[] = {"Add: ", "Subtract: ", "Simplify: "};
    const int operations = std::clamp(d.operations, 0, 2);
    directions = kDirections[operations];
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, signature.data(), kPrompts[operations]);
    question->setQuestion(MMathList(MMathObject(sum)));
    question->setChoice(0, MMathObject(answer), true);
    // Choices are told apart with each one simplified once: a sum of fractions
    // in two letters takes milliseconds to simplify.
    MDistinctChoices distinct;
    distinct.admit(0, question->choiceList(0));
    MExpression wrong = answer;
    std::vector<Share> wrongShares = shares;
    for (int choice = 1, attempt = 0; choice <= kWrongChoices && !monomials.empty(); ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return nullptr;
        const MExpression c = randomNumberExpression(-d.bound, d.bound, d.kind, true);
        const int k = randomInt(0, static_cast<int>(monomials.size()) - 1);
        // Fractions go on like terms added one by one, as the key's.
        MExpression stepped;
        if (fractions) {
            wrongShares.push_back({monomials[static_cast<size_t>(k)], c});
            stepped = sumOfLikeTerms(wrongShares);
            writeLettersAsTheSlots(stepped, monomials);
            sortTermsByDegree(stepped);
            pullNumericDenominators(stepped, 0);
        } else {
            stepped = cleaned(wrong + c * monomials[static_cast<size_t>(k)]);
        }
        // A stray term piled on the last wrong choice can leave the int32
        // range as well; the next one starts again from the answer.
        if (stepped.containsKind(MExpression::kindInvalid)) {
            wrong = answer;
            wrongShares = shares;
        } else {
            wrong = stepped;
        }
        const MMathList offered = MMathList(MMathObject(wrong));
        if (distinct.admit(choice, offered) && question->replaceChoice(choice, offered, false))
            ++choice;
    }
    finishQuestion(*question, false);
    monomials.clear();
    return question.release();
}
