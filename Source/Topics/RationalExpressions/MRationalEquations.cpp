#include "Topics/RationalExpressions/MRationalEquations.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MSimplified.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Common/Toolkit/MRandomExpressions.h"
#include "Common/Toolkit/MRandomNumbers.h"
#include "Topics/RationalExpressions/MRationalFactors.h"
#include "ui_MRationalEquationsOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MRationalEquationsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"size of numbers", 3, 0, 10},
    {"quadratic", 0, 0, 1},
    {"binomial denominators", 0, 0, 1},
    {"include problems with expressions with no denominator", 1, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::radioGroup, "IDC_LINEAR", G::optQuadratic},
    {MControl::radioGroup, "IDC_MONOMIALS", G::optBinomialDenominators},
    {MControl::checkBox, "IDC_NODENOM", G::optNoDenominator},
};

// Easy, Medium and Hard: options 1 to 4.
const qint32 kPresets[3][4] = {
    {3, 0, 0, 0},
    {4, 0, 1, 1},
    {4, 1, 1, 1},
};

const MOptionTable kTable = {kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), kPresets};

// The numerator degrees of the three terms.
const int kLinearDegrees[][3] = {{1, 0, 0}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
const int kQuadraticDegrees[][3] = {{0, 1, 2}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 0, 2}, {1, 1, 2},
                                    {1, 2, 0}, {1, 2, 1}, {1, 2, 2}, {2, 0, 0}, {2, 0, 1}, {2, 0, 2},
                                    {2, 1, 0}, {2, 1, 1}, {2, 1, 2}, {2, 2, 0}, {2, 2, 1}, {2, 2, 2}};

constexpr int kChoiceTries = 1000;
constexpr int kTermDraws = 10;
// Quadratic equations over binomial denominators pass about one draw in forty
// (most refused before they are solved, at a tenth of a millisecond each), so
// the bound leaves the chance of running out at next to nothing.
constexpr int kEquationTries = 1000;

// The signature int grows by shifted digits with defined wrap-around.
qint32 appended(qint32 value, int scale, int digit)
{
    return static_cast<qint32>(static_cast<quint32>(value) * static_cast<quint32>(scale) +
                               static_cast<quint32>(digit));
}

bool hasFractionBar(const MExpression& e)
{
    MExpression numerator;
    MExpression denominator;
    splitFraction(e, numerator, denominator);
    return denominator != MExpression::constOne();
}

// The integer value of a polynomial with integer coefficients at x.
bool integerValueAt(const MExpression& p, int x, double& out)
{
    MExpression bound(p);
    substitute(bound, soleVariable(p), MExpression(x), false);
    if (!evaluate(bound, &out, 0, 0.0) || !std::isfinite(out))
        return false;
    out = std::round(out);
    return true;
}

} // namespace

MAfterRules MRationalEquationsOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("\xC2\xB1%1").arg(rationalSizeBound(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MRationalEquationsGenerator)

MRationalEquationsGenerator::MRationalEquationsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MRationalEquationsOptions>(),
                 "Solve each equation.  Remember to check for extraneous solutions.",
                 "Solving Rational Equations", m_nSpaceTrailing);
}

int MRationalEquationsGenerator::numberSizeBound() const
{
    return rationalSizeBound(option(optNumberSize));
}

// c1 x + c2: c2 a nonzero integer of [-B, B], c1 1 with the chance given,
// else an integer of 1 to B.
MExpression MRationalEquationsGenerator::binomial(int unitChance, int& c1Report, int& c2Report) const
{
    const int b = numberSizeBound();
    MExpression c1;
    MExpression c2;
    return randomLinearCombination(m_x, MExpression::constOne(), c1Report, c2Report, c1, c2, -b, b,
                                   kindRandomInteger, true, chance(unitChance), false);
}

void MRationalEquationsGenerator::drawBinomialDenominator(int signature[6])
{
    const int b = numberSizeBound();
    int unused = 0;
    if (chance(15)) {
        m_factor[0] = randomNumberExpressionValue(2, std::max(b / 2, 2), kindRandomInteger, signature[0]);
        m_constant = signature[0] / 1000;
    }
    if (chance(60)) {
        m_structure = 2;
        if (chance(60)) {
            m_factor[1] = m_x;
            m_factor[2] = binomial(90, unused, signature[2]);
            signature[1] = 1;
        } else {
            m_factor[1] = binomial(90, unused, signature[1]);
            m_factor[2] = binomial(90, unused, signature[2]);
        }
    } else {
        m_structure = 1;
        if (chance(60))
            m_factor[1] = binomial(75, signature[0], signature[1]);
        else
            m_factor[1] = randomNumberExpressionValue(1, b, kindRandomInteger, signature[0]) * m_x;
    }
    if (option(optQuadratic) == 1 && chance(14)) {
        m_factor[0] = m_factor[0] * m_x;
        ++m_structure;
    }
}

void MRationalEquationsGenerator::drawDenominatorFactors(int signature[6])
{
    for (MExpression& f : m_factor)
        f = MExpression::constOne();
    m_constant = 1;
    if (option(optBinomialDenominators) == 0) {
        const int b = numberSizeBound();
        const MExpression k = randomNumberExpressionValue(1, b, kindRandomInteger, signature[0]);
        m_constant = signature[0] / 1000;
        int power = 1;
        if (option(optQuadratic) == 0)
            power = chance(40) ? 1 : 2;
        else
            power = chance(60) ? 2 : (chance(80) ? 1 : 3);
        m_factor[0] = simplified(k * (m_x ^ MExpression(power)));
        m_structure = degree(m_factor[0]);
        signature[1] = m_structure;
    } else {
        drawBinomialDenominator(signature);
    }
    for (int i = 0; i < 3; ++i) {
        apply(m_factor[i], MExpression::opSimplify);
        m_degree[i] = degree(m_factor[i]);
    }
    m_denominator = simplified(m_factor[0] * m_factor[1] * m_factor[2]);
}

// The factors of the common denominator that a term's complement takes.
void MRationalEquationsGenerator::takeComplement(Term& term, int d) const
{
    const bool withConstant = m_constant > 1;
    if (option(optBinomialDenominators) == 0) {
        term.complement = m_x ^ MExpression(d);
        if (chance(40) && withConstant)
            term.complement = term.complement * MExpression(randomDivisor(m_constant, false));
        return;
    }
    if (chance(25) && withConstant)
        term.complement = term.complement * MExpression(randomDivisor(m_constant, false));
    if (d == 1) {
        if ((chance(45) && m_degree[1] == 1) || m_degree[2] == 0)
            term.complement = term.complement * m_factor[1];
        else if ((chance(82) && m_degree[2] == 1) || m_degree[0] == 0)
            term.complement = term.complement * m_factor[2];
        else
            term.complement = term.complement * m_x;
    } else if (d == 2) {
        if (m_degree[0] == 0 || (m_structure == 3 && chance(33)))
            term.complement = term.complement * m_factor[1] * m_factor[2];
        else if (m_degree[2] == 0 || (m_structure == 3 && chance(50)))
            term.complement = term.complement * m_x * m_factor[1];
        else
            term.complement = term.complement * m_x * m_factor[2];
    }
}

// A term of numerator degree q: d of its factors come from the common
// denominator, the other q - d are x's and binomials.
MRationalEquationsGenerator::Term MRationalEquationsGenerator::drawFractionFactors(int degree,
                                                                                   qint32& report) const
{
    Term term{MExpression::constOne(), MExpression::constOne(), MExpression()};
    report = 0;
    if (chance(33)) {
        int value = 0;
        term.numerator = randomNumberExpressionValue(2, numberSizeBound(), kindRandomInteger, value);
        report = value;
    }
    const int d = randomInt(0, std::min(m_structure, degree));
    int e = degree - d;
    takeComplement(term, d);
    // A power of x only while numerator factors are left, so the degree holds.
    if (chance(10) && e > 0) {
        const int t = randomInt(1, e);
        term.numerator = term.numerator * (m_x ^ MExpression(t));
        e -= t;
        report = appended(report, 10, t);
    }
    for (; e > 0; --e) {
        int unused = 0;
        int c2 = 0;
        term.numerator = term.numerator * binomial(90, unused, c2);
        report = appended(report, 100, c2 / 1000);
    }
    term.product = simplified(term.numerator * term.complement);
    return term;
}

bool MRationalEquationsGenerator::drawTerms(const int degrees[3], int signature[6])
{
    Term* t = m_terms;
    t[0] = drawFractionFactors(degrees[0], signature[3]);
    int draws = 0;
    do {
        t[1] = drawFractionFactors(degrees[1], signature[4]);
        ++draws;
    } while (t[1].product == t[0].product && draws < kTermDraws);
    for (;;) {
        t[2] = drawFractionFactors(degrees[2], signature[5]);
        if (++draws >= kTermDraws)
            return false;
        const bool sameComplements = t[0].complement == t[1].complement && t[1].complement == t[2].complement;
        if (t[2].product != t[0].product && t[2].product != t[1].product && !sameComplements)
            return true;
    }
}

bool MRationalEquationsGenerator::drawNumerators(int signature[6])
{
    const int* degrees =
        option(optQuadratic) == 0 ? kLinearDegrees[randomInt(0, 4)] : kQuadraticDegrees[randomInt(0, 17)];
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        if (!drawTerms(degrees, signature))
            continue;
        MExpression common = greatestCommonFactor(m_terms[0].product, m_terms[1].product);
        common = greatestCommonFactor(common, m_terms[2].product);
        common = greatestCommonFactor(common, m_denominator);
        if (degree(common) == 0)
            return true;
    }
    return false;
}

// A key without radicals whose fractions keep denominators up to the bound.
bool MRationalEquationsGenerator::acceptableAnswer(const MSolutionSet& answer) const
{
    if (answer.state() != MSolutionSet::stateList || answer.count() < 1 ||
        !isRadicalFree(*answer.solutionAt(0), 1))
        return false;
    for (int k = 0; k < std::min(answer.count(), 2); ++k) {
        MExpression numerator;
        MExpression denominator;
        splitFraction(*answer.solutionAt(k), numerator, denominator);
        double value = 0;
        if (evaluate(denominator, &value, 0, 0.0) && static_cast<int>(value) > numberSizeBound())
            return false;
    }
    return true;
}

// Cleared of the common denominator the equation is P1 + s P2 - P3 = 0, of
// degree at most 2. A quadratic with a negative or non-square discriminant
// has no rational solution, so its first solution would hold a radical or be
// missing; it is refused here before the costly solving.
bool MRationalEquationsGenerator::clearsToRationalRoots(int sign) const
{
    double n[3] = {0, 0, 0};
    for (int at = -1; at <= 1; ++at) {
        for (int i = 0; i < 3; ++i) {
            double v = 0;
            if (!containsVariable(m_terms[i].product, false))
                evaluate(m_terms[i].product, &v, 0, 0.0);
            else if (!integerValueAt(m_terms[i].product, at, v))
                return true;
            n[at + 1] += (i == 0 ? 1 : i == 1 ? sign : -1) * v;
        }
    }
    const double a = (n[2] + n[0]) / 2 - n[1];
    const double b = (n[2] - n[0]) / 2;
    const double c = n[1];
    if (a == 0)
        return true;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return false;
    const double root = std::round(std::sqrt(discriminant));
    return root * root == discriminant;
}

bool MRationalEquationsGenerator::buildEquation(MEquation& equation, MSolutionSet& answer, int signature[6])
{
    for (int tries = 0; tries < kEquationTries && !stopRequested(); ++tries) {
        drawDenominatorFactors(signature);
        if (!drawNumerators(signature))
            continue;
        MExpression f[3];
        int quotients = 0;
        bool variable = false;
        for (int i = 0; i < 3; ++i) {
            f[i] = simplified(m_terms[i].product / m_denominator);
            quotients += hasFractionBar(f[i]) ? 1 : 0;
            variable = variable || containsVariable(f[i], false);
        }
        if (quotients < (option(optNoDenominator) ? 2 : 3) || !variable)
            continue;
        const bool negated = chance(40);
        if (negated)
            f[1] = simplified(f[1].negated());
        const MExpression sum = f[0] + f[1];
        equation = chance(50) ? MEquation(f[2], sum) : MEquation(sum, f[2]);
        if (clearsToRationalRoots(negated ? -1 : 1) && equation.solve(&answer, nullptr, 1) &&
            acceptableAnswer(answer))
            return true;
    }
    return false;
}

// Wrong sets change the two solutions step by step; a linear equation's
// wrong choices mostly hold one value.
bool MRationalEquationsGenerator::addWrongChoices(MExpQuestion& question, const MSolutionSet& answer) const
{
    const int b = numberSizeBound();
    MExpression s[2];
    for (int k = 0; k < 2; ++k) {
        if (!answer.solution(k, s[k]))
            s[k] = MExpression(randomInt(-b, b));
    }
    for (int place = 1; place <= 4; ++place) {
        bool placed = false;
        for (int tries = 0; tries < kChoiceTries && !placed && !stopRequested(); ++tries) {
            const int k = randomInt(1, 4);
            if (k == 1) {
                MExpression& v = s[chance(50) ? 0 : 1];
                v = v.negated();
            } else if (k == 2) {
                if (chance(50))
                    s[0] = s[1];
                else
                    s[1] = s[0];
            } else {
                MExpression& v = s[chance(50) ? 0 : 1];
                v = chance(30) ? randomNumberExpression(-b, b, kindRandomFractionOrMixed)
                               : MExpression(randomInt(-b, b));
            }
            apply(s[0], MExpression::opSimplify);
            apply(s[1], MExpression::opSimplify);
            MSolutionSet candidate;
            if (option(optQuadratic) == 0 && chance(90)) {
                candidate.addSolution(s[chance(50) ? 0 : 1]);
            } else {
                candidate.addSolution(s[0]);
                candidate.addSolution(s[1]);
            }
            placed = question.setChoice(place, MMathObject(candidate), false);
        }
        if (!placed)
            return false;
    }
    return true;
}

MQuestion* MRationalEquationsGenerator::generateQuestion()
{
    m_x = randomVariable();
    MEquation equation;
    MSolutionSet answer;
    int reports[6] = {0, 0, 0, 0, 0, 0};
    if (!buildEquation(equation, answer, reports))
        return nullptr;
    const qint32 signature[6] = {reports[0], reports[1], reports[2], reports[3], reports[4], reports[5]};
    auto question = startQuestion(kindCode, signature, "Solve: ");
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, MMathObject(answer), true);
    if (!addWrongChoices(*question, answer))
        return nullptr;
    finishQuestion(*question, false);
    return question.release();
}
