#include "Topics/Polynomials/MDividePoly.h"

#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/AlgebraBasics/MDistributiveProp.h"
#include "Topics/Polynomials/MPolynomialArithmetic.h"
#include "ui_MDividePolyOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionPerturb.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MDividePolyGenerator;

// Schema 1 stored the first seven fields; the remainder form and the degree
// flags came with schema 2 and read as 0 from older records.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},        {"complexity", 2, 0, 2},
    {"lead coefficient one", 1, 0, 1}, {"no missing powers", 1, 0, 1},
    {"standard form", 1, 0, 1},        {"no remainder", 0, 0, 1},
    {"number size", 3, 0, 8},          {"remainder as value", 0, 0, 1, 2, 0},
    {"degree 2", 0, 0, 1, 2, 0},       {"degree 3", 1, 0, 1, 2, 0},
    {"degree 4", 0, 0, 1, 2, 0},       {"degree 5", 0, 0, 1, 2, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_MONOMIAL", G::optComplexity},
    {MControl::checkBox, "IDC_LEADCOEF1", G::optLeadCoefOne},
    {MControl::checkBox, "IDC_NOMISSING", G::optNoMissingPowers},
    {MControl::checkBox, "IDC_STANDARDFORM", G::optStandardForm},
    {MControl::checkBox, "IDC_NOREMAINDER", G::optNoRemainder},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_FRACTION", G::optRemainderAsValue},
    {MControl::checkBox, "IDC_DEGREE2", G::optDegree2},
    {MControl::checkBox, "IDC_DEGREE3", G::optDegree3},
    {MControl::checkBox, "IDC_DEGREE4", G::optDegree4},
    {MControl::checkBox, "IDC_DEGREE5", G::optDegree5},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::byMonomial},
                              {G::optLeadCoefOne, 1},
                              {G::optNoMissingPowers, 1},
                              {G::optStandardForm, 1},
                              {G::optNoRemainder, 1},
                              {G::optNumberSize, 3},
                              {G::optRemainderAsValue, 0},
                              {G::optDegree2, 1},
                              {G::optDegree3, 1},
                              {G::optDegree4, 0},
                              {G::optDegree5, 0}};
const MPresetValue kMedium[] = {{G::optComplexity, G::byBinomial},
                                {G::optLeadCoefOne, 1},
                                {G::optNoMissingPowers, 1},
                                {G::optStandardForm, 1},
                                {G::optNoRemainder, 0},
                                {G::optNumberSize, 2},
                                {G::optRemainderAsValue, 0},
                                {G::optDegree2, 0},
                                {G::optDegree3, 1},
                                {G::optDegree4, 0},
                                {G::optDegree5, 0}};
const MPresetValue kHard[] = {{G::optComplexity, G::byBinomial},
                              {G::optLeadCoefOne, 0},
                              {G::optNoMissingPowers, 0},
                              {G::optStandardForm, 0},
                              {G::optNoRemainder, 0},
                              {G::optNumberSize, 2},
                              {G::optRemainderAsValue, 0},
                              {G::optDegree2, 0},
                              {G::optDegree3, 0},
                              {G::optDegree4, 1},
                              {G::optDegree5, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 2, 1};

constexpr int kChoices = 5;
constexpr int kGapDraws = 500;
const char* const kDegreeBoxes[] = {"IDC_DEGREE2", "IDC_DEGREE3", "IDC_DEGREE4", "IDC_DEGREE5"};

bool anyDegree(const std::vector<qint32>& values)
{
    return anyOptionSet(values, G::optDegree2, G::optDegree5);
}

MExpression integerIn(int lo, int hi, bool excludeZero)
{
    return randomNumberExpression(lo, hi, kindRandomInteger, excludeZero);
}

int intValue(const MExpression& e)
{
    int v = 0;
    isIntegerConstant(e, &v);
    return v;
}

// Descending powers with fraction bars: the form of every answer.
MExpression answerForm(MExpression e, int operation)
{
    apply(e, operation);
    sortTermsByDegree(e);
    e.setDisplayStyle(MExpression::styleFractionBar);
    return e;
}

} // namespace

MDividePolyOptions::MDividePolyOptions(const MOptionTable& table, QWidget* parent)
    : MClassicOptions(table, parent), ui(std::make_unique<Ui::MDividePolyOptions>())
{
    ui->setupUi(this);
    ui->numRange->setRange(0, 8);
    finishSetUp();
}

MDividePolyOptions::~MDividePolyOptions() = default;

MAfterRules MDividePolyOptions::applyDialogRules()
{
    setRangeText(numberSizeRangeText(value(G::optNumberSize)));
    const bool binomial = value(G::optComplexity) != G::byMonomial;
    setControlEnabled("groupBox_Degree_of_Dividend", binomial);
    for (const char* name : kDegreeBoxes)
        setControlEnabled(name, binomial);
    if (binomial && !anyDegree(values)) {
        setValue(G::optDegree2, 1);
        ui->IDC_DEGREE2->setChecked(true);
    }
    allowCheckBox("IDC_NOREMAINDER", G::optNoRemainder, value(G::optComplexity) == G::byBinomial);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MDividePolyGenerator)

MDividePolyGenerator::MDividePolyGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MDividePolyOptions>(), "Divide.", "Dividing Polynomials", 800);
}

void MDividePolyGenerator::convertOlderOptions(qint32 schema, std::vector<qint32>& values) const
{
    if (schema >= 2)
        return;
    if (optionValueAt(values, optComplexity) == factorTest)
        setOptionValueAt(values, optDegree2, 1);
    if (optionValueAt(values, optComplexity) == byBinomial)
        setOptionValueAt(values, optDegree3, 1);
}

// A binomial kind with every degree flag clear leaves no dividend degree to
// draw; the dialog's rule turns degree 2 on.
bool MDividePolyGenerator::repairOptions(std::vector<qint32>& values) const
{
    if (optionValueAt(values, optComplexity) == byMonomial || anyDegree(values))
        return false;
    setOptionValueAt(values, optDegree2, 1);
    return true;
}

int MDividePolyGenerator::complexity() const
{
    const int kind = option(optComplexity);
    return kind == byMonomial || kind == factorTest ? kind : byBinomial;
}

int MDividePolyGenerator::numberSizeBound() const
{
    return MDistributivePropGenerator::boundOfPosition(option(optNumberSize));
}

bool MDividePolyGenerator::randomQuotient(int k, bool gaps, std::vector<int>& coefficients) const
{
    const int bound = numberSizeBound();
    for (int attempt = 0; attempt < maxRedraws && !stopRequested(); ++attempt) {
        int c = chance(95) ? randomInt(1, bound) : randomInt(-bound, bound, true);
        if ((k == 2 && chance(60)) || (k == 3 && chance(70)) || (k == 4 && chance(80)))
            c = 1;
        coefficients.assign(1, c);
        bool gap = false;
        for (int i = 1; i <= k; ++i) {
            int a = randomInt(-bound, bound, true);
            if (gaps && chance(i < k ? 40 : 10)) {
                a = 0;
                gap = true;
            }
            coefficients.push_back(a);
        }
        if (!gaps || gap)
            return true;
    }
    return false;
}

MExpression MDividePolyGenerator::polynomialOf(const MExpression& x, const std::vector<int>& coefficients)
{
    MExpression p(coefficients.front());
    for (size_t i = 1; i < coefficients.size(); ++i)
        p = p * x + MExpression(coefficients[i]);
    apply(p, MExpression::opSimplify);
    return p;
}

// The draws are judged on the integer coefficients of q·(c1 x + c2) + r, so
// that the many redraws of a dividend with a gap (which q·divisor seldom
// leaves) cost no expression work; only the dividend taken is built.
bool MDividePolyGenerator::makeDividend(const MExpression& x, int n, int c1, int c2, bool exact, bool gaps,
                                        MExpression& dividend, qint32 signature[6])
{
    const int bound = numberSizeBound();
    const bool noMissing = option(optNoMissingPowers) != 0;
    std::vector<int> q;
    for (int draws = 1; draws <= maxRedraws && !stopRequested(); ++draws) {
        if (!randomQuotient(n - 1, gaps, q))
            return false;
        const int r = exact ? 0 : intValue(integerIn(-bound, bound, true));
        bool gap = false;
        for (int i = 0; i <= n; ++i) {
            const int high = i < n ? c1 * q[static_cast<size_t>(i)] : 0;
            const int low = i > 0 ? c2 * q[static_cast<size_t>(i - 1)] : 0;
            gap = gap || high + low + (i == n ? r : 0) == 0;
        }
        if (gaps && !gap && draws < kGapDraws)
            continue;
        if (noMissing && gap)
            continue;
        signature[3] = r;
        dividend = polynomialOf(x, q) * (MExpression(c1) * x + MExpression(c2)) + MExpression(r);
        apply(dividend, MExpression::opSimplify);
        signature[2] = dividend.hash();
        return true;
    }
    return false;
}

bool MDividePolyGenerator::makeBinomialDivision(const MExpression& x, bool exact, bool gaps,
                                                MExpression& dividend, MExpression& divisor,
                                                qint32 signature[6])
{
    const int bound = numberSizeBound();
    const int n = drawAllowedDegree(currentOptions(), optDegree2, 2, 5);
    int c1 = 0;
    int c2 = 0;
    MExpression e1;
    MExpression e2;
    divisor = randomLinearCombination(x, MExpression(1), c1, c2, e1, e2, -bound, bound, kindRandomInteger,
                                      true, option(optLeadCoefOne) != 0, false);
    apply(divisor, MExpression::opSimplify);
    signature[4] = c1;
    signature[5] = c2;
    for (int attempt = 0; attempt < maxRedraws; ++attempt) {
        if (!makeDividend(x, n, c1 / 1000, c2 / 1000, exact, gaps, dividend, signature))
            return false;
        double largest = 0;
        if (largestNumber(dividend, &largest) && largest <= 50.0 * bound)
            return true;
    }
    return false;
}

bool MDividePolyGenerator::makeDivisionProblem(const MExpression& x, MExpression& dividend,
                                               MExpression& divisor, qint32 signature[6])
{
    const bool gaps = option(optNoMissingPowers) == 0 && chance(30);
    const int bound = numberSizeBound();
    switch (complexity()) {
    case byMonomial: {
        const int m = bound > 5 ? randomComposite(bound) : randomInt(1, bound);
        signature[5] = m;
        divisor = MExpression(m) * (x ^ integerIn(0, 3, false));
        apply(divisor, MExpression::opSimplify);
        if (degree(divisor) == 0 && chance(85)) {
            divisor = divisor * (x ^ MExpression(randomInt(1, 3)));
        }
        const int h = bound / 2;
        for (int i = 0; i < 3; ++i)
            signature[i] = randomRelatedNumber(m, h);
        dividend = (MExpression(signature[0]) * (x ^ MExpression(2)) + MExpression(signature[1]) * x +
                    MExpression(signature[2])) *
                   x;
        for (int n = 0; n < maxRedraws && chance(40); ++n)
            dividend = dividend * x;
        apply(dividend, MExpression::opSimplify);
        apply(divisor, MExpression::opSimplify);
        break;
    }
    case factorTest:
        isFactor = chance(50) ? 1 : 0;
        if (!makeBinomialDivision(x, isFactor != 0, gaps, dividend, divisor, signature))
            return false;
        signature[5] = factorTestMark;
        break;
    default:
        if (!makeBinomialDivision(x, option(optNoRemainder) != 0, gaps, dividend, divisor, signature))
            return false;
        break;
    }
    if (option(optStandardForm) != 0 || chance(65)) {
        sortTermsByDegree(divisor);
        sortTermsByDegree(dividend);
    } else {
        shuffleTerms(divisor);
        shuffleTerms(dividend);
    }
    return true;
}

std::unique_ptr<MMathList> MDividePolyGenerator::answerFromQuotient(const MExpression& division) const
{
    if (complexity() == factorTest)
        return std::make_unique<MMathList>(MMathObject(isFactor != 0 ? "Yes" : "No"));
    return std::make_unique<MMathList>(MMathObject(answerForm(division, MExpression::opDivideOut)));
}

std::unique_ptr<MMathList> MDividePolyGenerator::answerFromParts(const MExpression& q, const MExpression& r,
                                                                 const MExpression& divisor) const
{
    const MExpression shownQuotient = answerForm(q, MExpression::opDivideOut);
    const MExpression shownRemainder = answerForm(r, MExpression::opSimplify);
    if (shownRemainder == MExpression(0))
        return std::make_unique<MMathList>(MMathObject(shownQuotient));
    if (option(optRemainderAsValue) == 0) {
        // Quotient plus proper fraction is the form shown and compared: marked
        // simplest, choices are told apart by their structure instead of being
        // put over one denominator (and factored) at every comparison. Equal
        // values are built alike, so no equal choice slips through.
        MExpression sum = shownQuotient + shownRemainder;
        sum.simplifyState = MExpression::stateSimplest;
        return std::make_unique<MMathList>(MMathObject(sum));
    }
    // The remainder is the fraction times the divisor: the fraction may have
    // been reduced (4/(2x + 8) shows as 2/(x + 4)), so its numerator alone
    // would not be the remainder.
    MExpression value = r * divisor;
    apply(value, MExpression::opSimplify);
    auto list = std::make_unique<MMathList>(MMathObject(shownQuotient));
    list->append(MMathObject(", R "));
    list->append(MMathObject(value));
    return list;
}

// Choices 1 to 4 of a division by a monomial or a binomial.
bool MDividePolyGenerator::offerWrongQuotients(MExpQuestion& question, const MExpression& x,
                                               const MExpression& divisor)
{
    int next = 1;
    for (int attempt = 0; next < kChoices; ++attempt) {
        if (attempt >= maxRedraws || stopRequested())
            return false;
        std::unique_ptr<MMathList> candidate;
        if (complexity() == byMonomial) {
            MExpression otherDividend;
            MExpression otherDivisor;
            qint32 unused[6] = {0, 0, 0, 0, 0, 0};
            if (!makeDivisionProblem(x, otherDividend, otherDivisor, unused))
                return false;
            candidate = answerFromQuotient(otherDividend / otherDivisor);
        } else {
            if (chance(10))
                quotient = quotient + MExpression(randomInt(-2, 2, true)) * x;
            const MExpression v = integerIn(-5, 5, false);
            const MExpression w = integerIn(-3, 3, false);
            candidate = answerFromParts(quotient + w, remainder + v / divisor, divisor);
        }
        if (question.setChoiceList(next, *candidate, false))
            ++next;
    }
    return true;
}

MQuestion* MDividePolyGenerator::generateQuestion()
{
    static const char* const kDirections[] = {
        "Divide.", "State if the given binomial is a factor of the given polynomial.", "Divide."};
    static const char* const kTitles[] = {"Dividing Polynomials by Monomials",
                                          "Testing if a Binomial Is a Factor",
                                          "Dividing Polynomials by Binomials"};
    const MExpression x = randomVariable(nullptr);
    MExpression dividend;
    MExpression divisor;
    qint32 s[6] = {0, 0, 0, 0, 0, 0};
    if (!makeDivisionProblem(x, dividend, divisor, s))
        return nullptr;
    MExpression division = dividend / divisor;
    division.setDisplayStyle(MExpression::styleDivisionSign);
    const int kind = complexity();
    std::unique_ptr<MMathList> answer;
    if (kind == byBinomial) {
        quotient = answerForm(division, MExpression::opDivideOut);
        if (!extractFirstQuotient(quotient, remainder))
            remainder = MExpression(0);
        answer = answerFromParts(quotient, remainder, divisor);
    } else {
        answer = answerFromQuotient(division);
    }

    // A factor test asks no division of the student: its directions say what to
    // state, so it carries no "Divide" prompt.
    std::unique_ptr<MExpQuestion> question = startQuestion(kindCode, s, kind == factorTest ? "" : "Divide: ");
    directions = kDirections[kind];
    description = kTitles[kind];
    question->setQuestion(MMathList(MMathObject(division)));
    question->setChoiceList(0, *answer, true);
    if (kind == factorTest) {
        const bool yesTaken = question->setChoice(1, MMathObject("Yes"), false);
        question->setChoice(yesTaken ? 2 : 1, MMathObject("No"), false);
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    } else if (!offerWrongQuotients(*question, x, divisor)) {
        return nullptr;
    }
    finishQuestion(*question, true);
    return question.release();
}
