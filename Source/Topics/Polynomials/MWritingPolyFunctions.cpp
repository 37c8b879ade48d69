#include "Topics/Polynomials/MWritingPolyFunctions.h"

#include <cstdio>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MWritingPolyFunctionsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MWritingPolyFunctionsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"real coefficients", 0, 0, 1},
    {"complexity", 1, 0, 1},
    {"integer zeros", 1, 0, 1},
    {"fraction zeros", 1, 0, 1},
    {"irrational zeros", 0, 0, 1},
    {"imaginary zeros", 0, 0, 1},
    {"rational multiplicities", 1, 0, 1},
    {"non-rational multiplicities", 0, 0, 1},
    {"give conjugates", 1, 0, 2},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_INTEGRALCOEF", G::optRealCoefficients},
    {MControl::checkBox, "IDC_INTEGERS", G::optIntegerZeros},
    {MControl::checkBox, "IDC_FRACTIONS", G::optFractionZeros},
    {MControl::checkBox, "IDC_IRRATIONAL", G::optIrrationalZeros},
    {MControl::checkBox, "IDC_IMAGINARY", G::optImaginaryZeros},
    {MControl::radioGroup, "IDC_NEVER", G::optGiveConjugates},
    {MControl::checkBox, "IDC_MULTIPLICITIES", G::optRationalMultiplicities},
    {MControl::checkBox, "IDC_NONRATIONALMULT", G::optNonRationalMultiplicities},
    {MControl::radioGroup, "IDC_FIND", G::optComplexity},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optRealCoefficients, 0},       {G::optComplexity, G::findAdditionalZeros},
                              {G::optIntegerZeros, 1},           {G::optFractionZeros, 0},
                              {G::optIrrationalZeros, 1},        {G::optImaginaryZeros, 1},
                              {G::optRationalMultiplicities, 0}, {G::optNonRationalMultiplicities, 0},
                              {G::optGiveConjugates, 0}};
const MPresetValue kMedium[] = {
    {G::optRealCoefficients, 0},       {G::optComplexity, G::writeFunction}, {G::optIntegerZeros, 1},
    {G::optFractionZeros, 1},          {G::optIrrationalZeros, 1},           {G::optImaginaryZeros, 1},
    {G::optRationalMultiplicities, 0}, {G::optNonRationalMultiplicities, 0}, {G::optGiveConjugates, 0}};
const MPresetValue kHard[] = {
    {G::optRealCoefficients, 0},       {G::optComplexity, G::writeFunction}, {G::optIntegerZeros, 0},
    {G::optFractionZeros, 1},          {G::optIrrationalZeros, 1},           {G::optImaginaryZeros, 1},
    {G::optRationalMultiplicities, 1}, {G::optNonRationalMultiplicities, 1}, {G::optGiveConjugates, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kChoices = 5;
constexpr int kLargestCoefficient = 200;
const char* const kSeparator = ",   ";

bool isRational(const MExpression& zero)
{
    return hasRationalExponentOf(zero, 1);
}

int occurrences(const std::vector<MExpression>& zeros, const MExpression& zero)
{
    int k = 0;
    for (const MExpression& z : zeros)
        k += z == zero ? 1 : 0;
    return k;
}

bool seenBefore(const std::vector<MExpression>& zeros, size_t index)
{
    for (size_t j = 0; j < index; ++j) {
        if (zeros[j] == zeros[index])
            return true;
    }
    return false;
}

// A zero of the list, with " mult. k" behind it when it stands k >= 2 times
// among those it is counted in.
void appendZero(MMathList& list, const MExpression& zero, int multiplicity)
{
    if (list.count() > 0)
        list.append(MMathObject(kSeparator));
    list.append(MMathObject(zero));
    if (multiplicity >= 2) {
        CString text;
        text.format(" mult. %i", multiplicity);
        list.append(MMathObject(text));
    }
}

// Each value of the zeros once, in order, negated when asked, with its
// multiplicity; only the non-rational ones when asked.
MMathList zeroList(const std::vector<MExpression>& zeros, bool negated, bool nonRationalOnly)
{
    MMathList list;
    for (size_t i = 0; i < zeros.size(); ++i) {
        if (seenBefore(zeros, i) || (nonRationalOnly && isRational(zeros[i])))
            continue;
        appendZero(list, negated ? simplified(zeros[i].negated()) : zeros[i], occurrences(zeros, zeros[i]));
    }
    return list;
}

// The zeros of a list with their multiplicities; texts other than a
// multiplicity (the separators, "None") are left out.
std::vector<std::pair<MExpression, int>> zerosOfList(const MMathList& list)
{
    std::vector<std::pair<MExpression, int>> zeros;
    for (int k = 0; k < list.count(); ++k) {
        const MMathObject& item = *list.itemAt(k);
        if (item.expression()) {
            zeros.emplace_back(*item.expression(), 1);
        } else if (!zeros.empty() && item.kind() == MMathObject::kindText) {
            int m = 0;
            if (std::sscanf(item.payload<CString>()->constData(), " mult. %d", &m) == 1)
                zeros.back().second = m;
        }
    }
    return zeros;
}

// Two lists of the same zeros in another order are the same answer.
bool sameZeros(const MMathList& a, const MMathList& b)
{
    const auto first = zerosOfList(a);
    const auto second = zerosOfList(b);
    if (first.size() != second.size() || first.empty())
        return false;
    for (const auto& [zero, multiplicity] : first) {
        bool found = false;
        for (const auto& other : second)
            found = found || (other.first == zero && other.second == multiplicity);
        if (!found)
            return false;
    }
    return true;
}

// Offers a wrong list of zeros at the next place unless it lists the zeros
// of an earlier choice in another order.
bool offerZeroList(MExpQuestion& question, int& next, const MMathList& list)
{
    if (next >= kChoices || list.count() == 0)
        return false;
    for (int k = 0; k < next; ++k) {
        if (sameZeros(question.choiceList(k), list))
            return false;
    }
    if (!question.setChoiceList(next, list, false))
        return false;
    ++next;
    return true;
}

bool hasNonRationalKind(const std::vector<qint32>& v)
{
    return optionValueAt(v, G::optIrrationalZeros) != 0 || optionValueAt(v, G::optImaginaryZeros) != 0;
}

bool hasRationalKind(const std::vector<qint32>& v)
{
    return optionValueAt(v, G::optIntegerZeros) != 0 || optionValueAt(v, G::optFractionZeros) != 0;
}

} // namespace

MAfterRules MWritingPolyFunctionsOptions::applyDialogRules()
{
    const bool write = value(G::optComplexity) == G::writeFunction;
    if (!write) {
        if (value(G::optGiveConjugates) == 2) {
            setValue(G::optGiveConjugates, 1);
            ui->IDC_SOMETIMES->setChecked(true);
            ui->IDC_ALWAYS->setChecked(false);
        }
        if (!hasNonRationalKind(values)) {
            setValue(G::optIrrationalZeros, 1);
            ui->IDC_IRRATIONAL->setChecked(true);
        }
    }
    for (const char* name :
         {"IDC_ALWAYS", "groupBox_Write_the_function_with", "IDC_INTEGRALCOEF", "IDC_REALCOEF"})
        setControlEnabled(name, write);
    const bool nonRational = hasNonRationalKind(values);
    allowCheckBox("IDC_NONRATIONALMULT", G::optNonRationalMultiplicities, nonRational);
    for (const char* name : {"IDC_NEVER", "IDC_SOMETIMES", "groupBox_Give_conjugates_of_non_rational_zeros"})
        setControlEnabled(name, nonRational);
    setControlEnabled("IDC_ALWAYS", nonRational && write);
    if (!hasRationalKind(values)) {
        if (!nonRational) {
            setValue(G::optIntegerZeros, 1);
            ui->IDC_INTEGERS->setChecked(true);
            setControlEnabled("IDC_MULTIPLICITIES", true);
        } else {
            allowCheckBox("IDC_MULTIPLICITIES", G::optRationalMultiplicities, false);
        }
    } else {
        setControlEnabled("IDC_MULTIPLICITIES", true);
    }
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MWritingPolyFunctionsGenerator)

MWritingPolyFunctionsGenerator::MWritingPolyFunctionsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MWritingPolyFunctionsOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 480);
}

PLETHIC_TOPIC_RECORD(MWritingPolyConjugateGenerator)

MWritingPolyConjugateGenerator::MWritingPolyConjugateGenerator()
{
    applyPreset({{optRealCoefficients, 0},
                 {optComplexity, writeFunction},
                 {optIntegerZeros, 0},
                 {optFractionZeros, 0},
                 {optIrrationalZeros, 1},
                 {optImaginaryZeros, 1},
                 {optRationalMultiplicities, 0},
                 {optNonRationalMultiplicities, 1},
                 {optGiveConjugates, 1}});
}

PLETHIC_TOPIC_RECORD(MWritingPolyRationalGenerator)

MWritingPolyRationalGenerator::MWritingPolyRationalGenerator()
{
    applyPreset({{optRealCoefficients, 0},
                 {optComplexity, writeFunction},
                 {optIntegerZeros, 1},
                 {optFractionZeros, 1},
                 {optIrrationalZeros, 0},
                 {optImaginaryZeros, 0},
                 {optRationalMultiplicities, 1},
                 {optNonRationalMultiplicities, 1},
                 {optGiveConjugates, 1}});
}

// Finding additional zeros with no non-rational kind allowed leaves nothing
// to find; the dialog's rule turns the irrational zeros on.
bool MWritingPolyFunctionsGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (optionValueAt(values, optComplexity) != findAdditionalZeros || hasNonRationalKind(values))
        return false;
    setOptionValueAt(values, optIrrationalZeros, 1);
    return true;
}

bool MWritingPolyFunctionsGenerator::isNewZero(const MExpression& zero) const
{
    return occurrences(givenZeros, zero) == 0;
}

bool MWritingPolyFunctionsGenerator::randomIntegerZero(MExpression& zero, MExpression& factor) const
{
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        zero = MExpression(randomInt(-5, 5));
        if (isNewZero(zero)) {
            factor = simplified(MExpression("x") - zero);
            return true;
        }
    }
    return false;
}

bool MWritingPolyFunctionsGenerator::randomFractionZero(MExpression& zero, MExpression& factor) const
{
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        const int p = randomInt(-5, 5, true);
        const int q = randomInt(2, 5);
        if (gcd(p, q) != 1)
            continue;
        zero = simplified(MExpression(p) / MExpression(q));
        if (isNewZero(zero)) {
            factor = simplified(MExpression("x") - zero);
            return true;
        }
    }
    return false;
}

bool MWritingPolyFunctionsGenerator::randomIrrationalPair(MExpression& zero, MExpression& conjugate,
                                                          MExpression& factor) const
{
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        const int a = option(optComplexity) == writeFunction && chance(40) ? 0 : randomInt(-3, 3);
        int n = randomInt(2, 10);
        for (int k = 0; k < maxRedraws && isPerfectSquare(n); ++k)
            n = randomInt(2, 10);
        MExpression root;
        makeRoot(root, MExpression(2), MExpression(n));
        zero = simplified(MExpression(a) + root);
        conjugate = simplified(MExpression(a) - root);
        if (isNewZero(zero) && isNewZero(conjugate)) {
            const MExpression x("x");
            factor = simplified(x * x - MExpression(2 * a) * x + MExpression(a * a - n));
            return true;
        }
    }
    return false;
}

bool MWritingPolyFunctionsGenerator::randomImaginaryPair(MExpression& zero, MExpression& conjugate,
                                                         MExpression& factor) const
{
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        const int a = option(optComplexity) == writeFunction && chance(40) ? 0 : randomInt(-3, 3);
        const int b = randomInt(-3, 3, true);
        const MExpression bi = MExpression(b) * MExpression("i");
        zero = simplified(MExpression(a) + bi);
        conjugate = simplified(MExpression(a) - bi);
        if (isNewZero(zero) && isNewZero(conjugate)) {
            const MExpression x("x");
            factor = simplified(x * x - MExpression(2 * a) * x + MExpression(a * a + b * b));
            return true;
        }
    }
    return false;
}

bool MWritingPolyFunctionsGenerator::addRationalZeros(int count)
{
    const bool repeat = option(optRationalMultiplicities) != 0 && count > 1 && chance(30);
    bool firstRepeat = true;
    while (count > 0) {
        MExpression zero;
        MExpression factor;
        const bool integer = option(optFractionZeros) == 0 || (option(optIntegerZeros) != 0 && chance(55));
        if (!(integer ? randomIntegerZero(zero, factor) : randomFractionZero(zero, factor)))
            return false;
        int times = 1;
        if (repeat && count > 1 && (firstRepeat || chance(30))) {
            firstRepeat = false;
            times = 2;
            if (count > 2 && chance(35))
                times = 3;
        }
        for (int t = 0; t < times; ++t) {
            polynomial = polynomial * factor;
            givenZeros.push_back(zero);
        }
        count -= times;
    }
    return true;
}

void MWritingPolyFunctionsGenerator::placeConjugate(const MExpression& conjugate, int conjugateChance)
{
    if (option(optComplexity) == findAdditionalZeros && hiddenZeros.empty())
        hiddenZeros.push_back(conjugate);
    else if (chance(conjugateChance))
        givenZeros.push_back(conjugate);
    else
        hiddenZeros.push_back(conjugate);
}

bool MWritingPolyFunctionsGenerator::addPairs(int count)
{
    static const int kConjugateChance[] = {0, 25, 100};
    const int give = option(optGiveConjugates);
    const int conjugateChance = kConjugateChance[give >= 0 && give <= 2 ? give : 1];
    const bool repeat = option(optNonRationalMultiplicities) != 0 && count >= 4 && chance(30);
    bool firstRepeat = true;
    while (count > 0) {
        MExpression zero;
        MExpression conjugate;
        MExpression factor;
        const bool irrational =
            option(optImaginaryZeros) == 0 || (option(optIrrationalZeros) != 0 && chance(50));
        if (!(irrational ? randomIrrationalPair(zero, conjugate, factor)
                         : randomImaginaryPair(zero, conjugate, factor)))
            return false;
        for (int times = 1; times <= 3; ++times) {
            polynomial = polynomial * factor;
            givenZeros.push_back(zero);
            placeConjugate(conjugate, conjugateChance);
            count -= 2;
            const bool again = repeat && count >= 2 &&
                               (!hiddenZeros.empty() || option(optComplexity) == writeFunction) &&
                               (times == 1 ? (firstRepeat || chance(30)) : chance(35));
            if (!again)
                break;
            firstRepeat = false;
        }
    }
    return true;
}

void MWritingPolyFunctionsGenerator::normalise(MExpression& p) const
{
    apply(p, MExpression::opSimplify);
    if (option(optRealCoefficients) == 0) {
        dropDenominator(p);
    } else {
        apply(p, MExpression::opDivideOut);
        pullNumericDenominators(p, 0);
    }
    sortTermsByDegree(p);
}

bool MWritingPolyFunctionsGenerator::makeZeros()
{
    givenZeros.clear();
    hiddenZeros.clear();
    polynomial = MExpression(1);
    const bool rational = hasRationalKind(currentOptions());
    const bool nonRational = hasNonRationalKind(currentOptions());
    int n = 0;
    if (option(optComplexity) == findAdditionalZeros)
        n = chance(50) ? 4 : (rational ? (chance(40) ? 3 : 5) : 4);
    else
        n = chance(20) ? 4 : (rational ? (chance(95) ? 3 : 5) : 4);
    int pairsCount = 0;
    if (!nonRational)
        pairsCount = 0;
    else if (!rational)
        pairsCount = n;
    else
        pairsCount = 2 * randomInt(option(optComplexity) == findAdditionalZeros ? 1 : 0, n / 2);
    if (!addRationalZeros(n - pairsCount) || !addPairs(pairsCount))
        return false;
    normalise(polynomial);
    return true;
}

std::unique_ptr<MMathList> MWritingPolyFunctionsGenerator::givenZerosList() const
{
    return std::make_unique<MMathList>(zeroList(givenZeros, false, false));
}

std::unique_ptr<MMathList> MWritingPolyFunctionsGenerator::answerList() const
{
    if (option(optComplexity) == writeFunction) {
        MExpression f;
        makeEvaluationBar(f, MExpression("f"), MExpression("x"));
        return std::make_unique<MMathList>(MMathObject(MEquation(f, polynomial)));
    }
    if (hiddenZeros.empty())
        return std::make_unique<MMathList>(MMathObject("None"));
    return std::make_unique<MMathList>(zeroList(hiddenZeros, false, false));
}

// The typical wrong lists of additional zeros; returns the next free choice.
int MWritingPolyFunctionsGenerator::addListedWrongAnswers(MExpQuestion& question) const
{
    int next = 1;
    auto offer = [&](const MMathList& list) { offerZeroList(question, next, list); };
    if (chance(50))
        offer(MMathList(MMathObject("None")));
    if (hiddenZeros.size() == 2 && hiddenZeros[0] == hiddenZeros[1]) {
        offer(MMathList(MMathObject(hiddenZeros[0])));
    } else if (!hiddenZeros.empty() && chance(50) && option(optNonRationalMultiplicities) != 0) {
        const size_t which = hiddenZeros.size() == 1 || chance(50) ? 0 : 1;
        MMathList list{MMathObject(hiddenZeros[which])};
        list.append(MMathObject(" mult. 2"));
        offer(list);
    }
    offer(zeroList(hiddenZeros, true, false));
    offer(zeroList(givenZeros, true, true));
    offer(zeroList(givenZeros, true, false));
    return next;
}

bool MWritingPolyFunctionsGenerator::makeWrongAnswer(MMathList& out)
{
    if (option(optComplexity) == writeFunction) {
        const MExpression saved = polynomial;
        const int d = degree(polynomial);
        const MExpression x("x");
        polynomial =
            polynomial + MExpression(randomInt(-8, 8, true)) * (x ^ MExpression(randomInt(0, d - 1)));
        normalise(polynomial);
        out = *answerList();
        polynomial = saved;
        return true;
    }
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        out.clear();
        auto take = [&](const std::vector<MExpression>& zeros, size_t i, int percent) {
            const bool rational = isRational(zeros[i]);
            if (rational && !chance(15))
                return;
            if (chance(percent) && (rational || isBinomial(zeros[i])))
                appendZero(out, chance(50) ? zeros[i] : simplified(zeros[i].negated()),
                           occurrences(zeros, zeros[i]));
        };
        for (size_t i = 0; i < givenZeros.size(); ++i) {
            if (!seenBefore(givenZeros, i))
                take(givenZeros, i, 40);
        }
        for (size_t i = 0; i < hiddenZeros.size(); ++i) {
            if (!seenBefore(hiddenZeros, i))
                take(hiddenZeros, i, 90);
        }
        if (chance(5)) {
            MExpression zero;
            MExpression factor;
            for (int n = 0; n < maxRedraws && randomIntegerZero(zero, factor); ++n) {
                if (occurrences(hiddenZeros, zero) == 0) {
                    appendZero(out, zero, 1);
                    break;
                }
            }
        }
        if (out.count() > 0)
            return true;
    }
    return false;
}

MQuestion* MWritingPolyFunctionsGenerator::generateQuestion()
{
    for (int attempt = 0;; ++attempt) {
        if (attempt >= maxRedraws || stopRequested() || !makeZeros())
            return nullptr;
        if (!largestNumberExceeds(polynomial, kLargestCoefficient))
            break;
    }
    const bool write = option(optComplexity) == writeFunction;
    const qint32 s[6] = {polynomial.hash(), 0, 0, 0, 0, 0};
    std::unique_ptr<MExpQuestion> question =
        startQuestion(kindCode, s,
                      write ? "Write a polynomial function of least degree with the following zeros:  "
                            : "Find additional zeros of the polynomial function: ");
    if (!write) {
        directions = "A polynomial function with rational coefficients has the following zeros.  Find all "
                     "additional zeros.";
        description = "Finding Conjugate Zeros of a Polynomial";
    } else {
        directions =
            option(optRealCoefficients) != 0
                ? "Write a polynomial function of least degree that has real coefficients, the following "
                  "zeros, and a leading coefficient of 1."
                : "Write a polynomial function of least degree with integral coefficients that has the "
                  "given zeros.";
        description = "Writing Polynomial Functions Given its Zeros";
    }
    question->setQuestion(*givenZerosList());
    question->setChoiceList(0, *answerList(), true);
    int next = write ? 1 : addListedWrongAnswers(*question);
    for (int attempt = 0; next < kChoices; ++attempt) {
        MMathList wrong;
        if (attempt >= maxRedraws || stopRequested() || !makeWrongAnswer(wrong))
            return nullptr;
        if (write && question->setChoiceList(next, wrong, false))
            ++next;
        else if (!write)
            offerZeroList(*question, next, wrong);
    }
    // The set's spacing follows the type of its last question.
    m_nSpaceTrailing = option(optMultipleChoice) != 0 ? 200 : 1000;
    finishQuestion(*question, true);
    return question.release();
}
