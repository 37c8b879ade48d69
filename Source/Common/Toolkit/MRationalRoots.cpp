#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/Expression/MFancyText.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Toolkit/MNumberHelpers.h"

namespace {

// The default row width of the candidate list, two inches.
constexpr int kDefaultRowWidth = 2880;

// The positive divisors of |n| in ascending order.
std::vector<int> positiveDivisors(int n)
{
    const int64_t m = std::llabs(int64_t(n));
    std::vector<int> small;
    std::vector<int> large;
    for (int64_t i = 1; i * i <= m; ++i) {
        if (m % i != 0)
            continue;
        small.push_back(int(i));
        if (i * i != m)
            large.push_back(int(m / i));
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

int roundedMagnitude(const MExpression& coefficient)
{
    double v = 0.0;
    if (!evaluate(coefficient, &v, 0, 0.0))
        return 0;
    return std::abs(roundToInt(v));
}

// The leading coefficient and the lowest-degree non-zero coefficient of a
// simplified polynomial, as rounded magnitudes; stoppedAt is the degree at
// which the search for the latter stopped. False for a non-polynomial.
bool leadAndConstant(const MExpression& simplified, int& lead, int& constant, int& stoppedAt)
{
    const int d = degree(simplified);
    if (d < 0)
        return false;
    lead = roundedMagnitude(coefficientOfDegree(simplified, d, false, false));
    const int last = d == 0 ? 0 : d - 1;
    stoppedAt = 0;
    constant = 0;
    for (int i = 0; i <= last; ++i) {
        stoppedAt = i;
        constant = roundedMagnitude(coefficientOfDegree(simplified, i, false, false));
        if (constant != 0)
            break;
    }
    return true;
}

MMathObject plusMinusSign(int fontSize)
{
    const CString family = unicodeSymbols() ? "Times New Roman" : "Symbol";
    return MMathObject(MFancyText("\xC2\xB1 ", 0, fontSize / -20, family));
}

// The rows of candidate lines, each row closed once it grows wider than limit.
MVerticalList candidateRows(const MVerticalList& lines, int limit, int fontSize)
{
    MVerticalList rows;
    MMathList row;
    for (int i = 0; i < lines.lineCount(); ++i) {
        if (!row.isEmpty())
            row.append(MMathObject(", "));
        row.appendCopies(*lines.lineAt(i));
        row.setFontSize(fontSize);
        if (row.measure(nullptr).width() > limit) {
            rows.addLine(std::move(row));
            row = MMathList();
        }
    }
    if (!row.isEmpty())
        rows.addLine(std::move(row));
    return rows;
}

int signChanges(const MExpression& polynomial, bool negateOdd)
{
    MExpression copy = polynomial;
    apply(copy, MExpression::opDivideOut);
    pullNumericDenominators(copy, 0);
    const int d = degree(copy);
    int count = 0;
    int previous = 0;
    for (int i = 0; i <= d; ++i) {
        double v = 0.0;
        if (!evaluate(coefficientOfDegree(copy, i, false, false), &v, 0, 0.0) || nearlyEqual(v, 0.0, 4))
            continue;
        if (negateOdd && i % 2 == 1)
            v = -v;
        const int sign = v < 0 ? -1 : 1;
        if (previous != 0 && sign != previous)
            ++count;
        previous = sign;
    }
    return count;
}

} // namespace

int countRationalRootCandidates(int lead, int constant)
{
    if (constant == 0)
        return 1;
    if (lead == 0)
        return 0;
    std::vector<double> kept;
    for (int q : positiveDivisors(lead)) {
        for (int p : positiveDivisors(constant)) {
            const double value = roundToScale(double(p) / double(q), 1000);
            bool seen = false;
            for (double k : kept)
                seen = seen || nearlyEqual(k, value, 4);
            if (!seen)
                kept.push_back(value);
        }
    }
    return 2 * int(kept.size());
}

int rationalRootCandidateCountOf(const MExpression& polynomial)
{
    MExpression copy = polynomial;
    apply(copy, MExpression::opSimplify);
    int lead = 0;
    int constant = 0;
    int stoppedAt = 0;
    if (!leadAndConstant(copy, lead, constant, stoppedAt))
        return 0;
    return countRationalRootCandidates(lead, constant);
}

MMathList& rationalRootCandidatesOf(MMathList& out, const MExpression& polynomial, int maxWidth, int fontSize)
{
    MExpression copy = polynomial;
    apply(copy, MExpression::opSimplify);
    dropDenominator(copy);
    int lead = 0;
    int constant = 0;
    int stoppedAt = 0;
    if (!leadAndConstant(copy, lead, constant, stoppedAt)) {
        out.clear();
        return out;
    }
    return rationalRootCandidatesList(out, lead, constant, maxWidth, fontSize, stoppedAt >= 1);
}

MMathList& rationalRootCandidatesList(MMathList& out, int lead, int constant, int maxWidth, int fontSize,
                                      bool includeZero)
{
    out.clear();
    const int limit = maxWidth > 100 ? maxWidth : kDefaultRowWidth;
    if (constant < 1 || lead == 0) {
        out.append(MMathObject(MExpression(0)));
        out.setFontSize(fontSize);
        return out;
    }
    const MMathObject sign = plusMinusSign(fontSize);
    MVerticalList lines;
    if (includeZero)
        lines.addLine(MMathObject(MExpression(0)));
    // Each value once, in its lowest terms: told apart as reduced fractions, not
    // by comparing every line with every earlier one (a constant and a lead of
    // many divisors give hundreds of values).
    std::set<std::pair<int, int>> values;
    for (int g : positiveDivisors(lead)) {
        for (int h : positiveDivisors(constant)) {
            const int common = gcd(h, g);
            if (!values.insert({h / common, g / common}).second)
                continue;
            MExpression value = MExpression(h) / MExpression(g);
            apply(value, MExpression::opSimplify);
            MMathList line(sign);
            line.append(MMathObject(value));
            lines.addLine(line);
        }
    }
    out.append(MMathObject(candidateRows(lines, limit, fontSize)));
    out.setFontSize(fontSize);
    return out;
}

int signChangesPositiveRoots(const MExpression& polynomial)
{
    return signChanges(polynomial, false);
}

int signChangesNegativeRoots(const MExpression& polynomial)
{
    return signChanges(polynomial, true);
}
