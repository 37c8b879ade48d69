#include "Topics/Systems/MEqSystemElimination.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MTopicTexts.h"
#include "ui_MEqSystemEliminationOptions.h"

namespace {

using G = MEqSystemEliminationGenerator;

// Every field is stored from schema 0 on: the first release's files have the
// layout of schema 1.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},         {"complexity", 2, 0, 3, 0},
    {"size of numbers", 3, 0, 8, 0},       {"solve for x only", 0, 0, 1, 0},
    {"include special cases", 1, 0, 1, 0}, {"equations require arranging terms", 0, 0, 1, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_ADDONLY", G::optComplexity},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::checkBox, "IDC_XONLY", G::optXOnly},
    {MControl::checkBox, "IDC_INCLUDESPECIAL", G::optIncludeSpecial},
    {MControl::checkBox, "IDC_ARRANGE", G::optArrangeTerms},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::addOnly},
                              {G::optNumberSize, 1},
                              {G::optIncludeSpecial, 0},
                              {G::optArrangeTerms, 0}};
const MPresetValue kMedium[] = {{G::optComplexity, G::multiplyOne},
                                {G::optNumberSize, 3},
                                {G::optIncludeSpecial, 1},
                                {G::optArrangeTerms, 0}};
const MPresetValue kHard[] = {{G::optComplexity, G::multiplyBoth},
                              {G::optNumberSize, 4},
                              {G::optIncludeSpecial, 1},
                              {G::optArrangeTerms, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 1, 0};

constexpr int kSpecialPercent = 14;

// Neither number divides the other (and neither is 1 or -1), so that both
// equations must be multiplied to eliminate that variable.
bool needsBothMultiplied(int p, int q)
{
    const int g = gcd(p, q);
    return std::abs(p) != 1 && std::abs(q) != 1 && g != std::abs(p) && g != std::abs(q);
}

int floorDiv(int p, int q)
{
    const int d = p / q;
    return (p % q != 0 && (p < 0) != (q < 0)) ? d - 1 : d;
}

// Narrows [lo, hi] to the y with |offset + coefficient·y| <= limit.
void narrowToLimit(int coefficient, int offset, int limit, int& lo, int& hi)
{
    if (coefficient == 0) {
        if (std::abs(offset) > limit)
            hi = lo - 1;
        return;
    }
    int first = -limit - offset;
    int last = limit - offset;
    if (coefficient < 0)
        std::swap(first, last);
    lo = std::max(lo, -floorDiv(-first, coefficient));
    hi = std::min(hi, floorDiv(last, coefficient));
}

// The y in [-n, n] that keep both constants of the system within the limit
// for the given x.
void fittingYs(const MSystemCoefficients& s, int x, int n, int limit, int& lo, int& hi)
{
    lo = -n;
    hi = n;
    narrowToLimit(s.b, s.a * x, limit, lo, hi);
    narrowToLimit(s.e, s.d * x, limit, lo, hi);
}

// A solution in [-n, n] whose constants stay within the limit, every such
// pair equally likely, as redrawing the pair until the constants fit would
// give. Built directly for a system of two multiples of one line, whose
// constants are multiples of one sum: with large multipliers hardly one
// pair in a hundred fits. (0, 0) always does.
void drawFittingSolution(MSystemCoefficients& s, int n, int limit)
{
    int count = 0;
    int lo = 0;
    int hi = 0;
    for (int x = -n; x <= n; ++x) {
        fittingYs(s, x, n, limit, lo, hi);
        count += std::max(0, hi - lo + 1);
    }
    int pick = randomInt(0, count - 1);
    for (int x = -n; x <= n; ++x) {
        fittingYs(s, x, n, limit, lo, hi);
        const int width = std::max(0, hi - lo + 1);
        if (pick < width) {
            s.x0 = x;
            s.y0 = lo + pick;
            return;
        }
        pick -= width;
    }
}

// A non-zero shift of at most n that keeps the constant within the limit.
int fittingShift(int constant, int n, int limit)
{
    const int lo = std::max(-n, -limit - constant);
    const int hi = std::min(n, limit - constant);
    const int shift = randomInt(lo, hi - 1);
    return shift >= 0 ? shift + 1 : shift;
}

// The exchanges of the variables and of the equations, the solution and the
// constants; false when a constant leaves the limit. With fit (and for the
// special cases) the solution is drawn among those that keep the constants
// within it, so the pass cannot fail there.
bool placeSolution(MSystemCoefficients& s, int n, bool special, bool fit)
{
    if (chance(50)) {
        std::swap(s.a, s.b);
        std::swap(s.d, s.e);
    }
    if (chance(50)) {
        std::swap(s.a, s.d);
        std::swap(s.b, s.e);
    }
    const int limit = 3 * n;
    if (special || fit) {
        drawFittingSolution(s, n, limit);
    } else {
        s.x0 = randomInt(-n, n);
        s.y0 = randomInt(-n, n);
    }
    s.c = s.a * s.x0 + s.b * s.y0;
    s.f = s.d * s.x0 + s.e * s.y0;
    s.caseCode = MLinearEquation::caseOnePoint;
    if (special) {
        s.caseCode = MLinearEquation::caseSameLine;
        if (chance(50)) {
            s.c += fittingShift(s.c, n, limit);
            s.caseCode = MLinearEquation::caseParallel;
        }
    }
    return std::abs(s.c) <= limit && std::abs(s.f) <= limit;
}

} // namespace

MAfterRules MEqSystemEliminationOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("±%1").arg(G::numberSizeBound(value(G::optNumberSize))));
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEqSystemEliminationGenerator)

MEqSystemEliminationGenerator::MEqSystemEliminationGenerator() : MEqSystemGenerator(kTable)
{
    attachDialog(newTopicDialog<MEqSystemEliminationOptions>(), kDirectionsNotSet,
                 "Solving Systems of Equations by Elimination", 480);
}

int MEqSystemEliminationGenerator::numberSizeBound(int position)
{
    static const int kBounds[9] = {4, 6, 8, 10, 12, 14, 20, 50, 100};
    return position >= 0 && position <= 8 ? kBounds[position] : 13;
}

int MEqSystemEliminationGenerator::numberSizeBound() const
{
    return numberSizeBound(option(optNumberSize));
}

// One pass of the draw from the coefficients on; false asks for a new pass.
bool MEqSystemEliminationGenerator::drawCoefficientsOnce(MSystemCoefficients& s, int n, bool special,
                                                         int complexity, bool fit) const
{
    s.a = randomInt(-n, n, true);
    s.b = randomInt(-n, n, true);
    s.d = randomInt(-n, n, true);
    s.e = randomInt(-n, n, true);
    if (complexity == addOnly) {
        s.a = -s.d;
        if (special)
            s.b = -s.e;
    } else if (complexity == subtractOnly) {
        s.a = s.d;
        if (special)
            s.b = s.e;
        for (int i = 0; !special && s.b == -s.e && i < maxRedraws; ++i)
            s.b = randomInt(-n, n, true);
        if (!special && s.b == -s.e)
            return false;
    } else if (complexity == multiplyOne) {
        const int k = n / std::abs(s.d) + 1;
        int m = randomInt(-k, k, true);
        for (int i = 0; std::abs(m) == 1 && i < maxRedraws; ++i)
            m = randomInt(-k, k, true);
        if (std::abs(m) == 1)
            return false;
        s.a = m * s.d;
        for (int i = 0; std::abs(s.b) == std::abs(s.e) && i < maxRedraws; ++i)
            s.b = randomInt(-n, n, true);
        if (special)
            s.b = m * s.e;
        else if (std::abs(s.b) == std::abs(s.e))
            return false;
    } else if (special) {
        int p = 0;
        int q = 0;
        for (int i = 0;; ++i) {
            if (i == maxRedraws)
                return false;
            p = randomInt(2, n);
            q = randomInt(2, n);
            if (chance(50))
                p = -p;
            if (chance(50))
                q = -q;
            if (needsBothMultiplied(p, q))
                break;
        }
        s.d = q * s.a;
        s.e = q * s.b;
        s.a = p * s.a;
        s.b = p * s.b;
    } else {
        for (int i = 0; !needsBothMultiplied(s.a, s.d); ++i) {
            if (i == maxRedraws)
                return false;
            s.a = randomInt(-n, n, true);
            s.d = randomInt(-n, n, true);
        }
        for (int i = 0; !needsBothMultiplied(s.b, s.e); ++i) {
            if (i == maxRedraws)
                return false;
            s.b = randomInt(-n, n, true);
            s.e = randomInt(-n, n, true);
        }
        if (s.a * s.e == s.d * s.b)
            return false;
    }
    if (!special && s.a * s.e == s.d * s.b)
        return false;
    return placeSolution(s, n, special, fit);
}

bool MEqSystemEliminationGenerator::buildCoefficients(MSystemCoefficients& s) const
{
    const int n = numberSizeBound();
    const bool special = option(optIncludeSpecial) != 0 && chance(kSpecialPercent);
    // A complexity the dialog cannot give (a damaged working copy) is read as
    // the default, so that every system drawn has the case it claims.
    int complexity = option(optComplexity);
    if (complexity < addOnly || complexity > multiplyBoth)
        complexity = multiplyOne;
    // At the largest sizes hardly one solution in a thousand keeps both
    // constants within 3N: after maxRedraws passes each further pass draws
    // its solution among those that do, so every size gives its questions.
    for (int pass = 0; pass < 2 * maxRedraws && !stopRequested(); ++pass) {
        if (drawCoefficientsOnce(s, n, special, complexity, pass >= maxRedraws))
            return true;
    }
    return false;
}

bool MEqSystemEliminationGenerator::buildSystem(MMathList& body, MMathObject& answer, MOrderedPair& pair,
                                                int& caseCode, qint32 signature[6]) const
{
    MSystemCoefficients s;
    if (!buildCoefficients(s))
        return false;
    const MLinearEquation first(s.a, s.b, s.c, 0);
    const MLinearEquation second(s.d, s.e, s.f, 0);
    const bool arrange = option(optArrangeTerms) != 0;
    appendStackedRelations(body,
                           MMathObject(arrange ? first.randomEquivalentEquation() : first.standardForm()),
                           MMathObject(arrange ? second.randomEquivalentEquation() : second.standardForm()));
    takeSystemResults(s, option(optXOnly) != 0, answer, pair, caseCode, signature);
    return true;
}

MQuestion* MEqSystemEliminationGenerator::generateQuestion()
{
    static const MSystemMethodTexts kTexts = {
        "Solve each system by elimination.",
        "Solve by elimination: ", "Use elimination to find the x-coordinate of the solution to each system.",
        "Find x by elimination: "};
    return buildSystemQuestion(
        kindCode, kTexts, option(optXOnly) != 0, numberSizeBound(),
        [this](MMathList& body, MMathObject& answer, MOrderedPair& pair, int& caseCode, qint32 signature[6]) {
            return buildSystem(body, answer, pair, caseCode, signature);
        });
}
