#include "Common/Graphs/MConicSection.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "Common/Expression/MSimplified.h"
#include "Common/Geometry/MShape.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Geometry/MAngleGeometry.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionOrder.h"

namespace {

constexpr qint32 kConicSchema = 2;
constexpr qint32 kKindSchema = 1;

void simplifyValue(MExpression& value)
{
    apply(value, MExpression::opSimplify);
}

// The value of a coefficient for the keys; one without a value counts as 0.
double valueOf(const MExpression& value)
{
    double out = 0.0;
    if (!evaluate(value, &out, 0, 0.0))
        return 0.0;
    return out;
}

// coefficient · letter · letter (or one letter when twice is false).
MExpression termOf(const MExpression& coefficient, const char* letter, bool twice)
{
    MExpression variable(letter);
    MExpression product = coefficient * variable;
    if (twice)
        product = product * variable;
    return product;
}

} // namespace

void MConicAxesCache::clearFlags()
{
    std::fill(flags, flags + slotCount, 0);
}

void MConicAxesCache::copyFrom(const MConicAxesCache& other)
{
    for (int i = 0; i < slotCount; ++i) {
        flags[i] = other.flags[i];
        if (!other.has(i))
            continue;
        if (i == center)
            centerValue = other.centerValue;
        else
            values[i] = other.values[i];
    }
}

// The given values simplified in place, in the order the builders take them.
static void simplifyInPlace(MExpression& x, MExpression& y, MOrderedPair& centre)
{
    x = simplified(std::move(x));
    y = simplified(std::move(y));
    centre = MOrderedPair(simplified(centre.x()), simplified(centre.y()));
}

MConicAxesCache::Squares MConicAxesCache::storeSquares(bool clearFirst, MExpression xSquared,
                                                       MExpression ySquared, const MOrderedPair& centre)
{
    if (clearFirst)
        clearFlags();
    MOrderedPair c(centre);
    simplifyInPlace(xSquared, ySquared, c);
    values[xSemiAxisSquared] = xSquared;
    values[ySemiAxisSquared] = ySquared;
    centerValue = c;
    flags[xSemiAxisSquared] = 1;
    flags[ySemiAxisSquared] = 1;
    flags[center] = 1;
    return {xSquared, ySquared, c.x(), c.y()};
}

void MConicAxesCache::storeSemiAxes(bool clearFirst, MExpression& x, MExpression& y, MOrderedPair& centre)
{
    if (clearFirst)
        clearFlags();
    simplifyInPlace(x, y, centre);
    values[xSemiAxis] = x;
    values[ySemiAxis] = y;
    centerValue = centre;
    flags[xSemiAxis] = 1;
    flags[ySemiAxis] = 1;
    flags[center] = 1;
}

void MConicAxesCache::forgetSquares()
{
    flags[xSemiAxisSquared] = 0;
    flags[ySemiAxisSquared] = 0;
    flags[center] = 0;
}

void MConicAxesCache::forgetSemiAxes()
{
    flags[xSemiAxis] = 0;
    flags[ySemiAxis] = 0;
    flags[center] = 0;
}

const MExpression& MConicAxesCache::store(int slot, const MExpression& value)
{
    values[slot] = value;
    flags[slot] = 1;
    return values[slot];
}

MConicSection::MConicSection() = default;

MConicSection::MConicSection(const MExpression& a, const MExpression& d, const MExpression& c,
                             const MExpression& e, const MExpression& f)
    : m_A(a), m_D(d), m_C(c), m_E(e), m_F(f), m_B(0)
{
    normalizeCoefficients();
}

MConicSection::MConicSection(const MConicSection& other)
    : CObject(), m_A(other.m_A), m_D(other.m_D), m_C(other.m_C), m_E(other.m_E), m_F(other.m_F),
      m_B(other.m_B)
{
}

MConicSection& MConicSection::operator=(const MConicSection& other)
{
    if (this == &other)
        return *this;
    m_A = other.m_A;
    m_D = other.m_D;
    m_C = other.m_C;
    m_E = other.m_E;
    m_F = other.m_F;
    m_B = other.m_B;
    return *this;
}

MConicSection::~MConicSection() = default;

void MConicSection::clearCoefficients()
{
    m_A = MExpression(0);
    m_D = MExpression(0);
    m_C = MExpression(0);
    m_E = MExpression(0);
    m_F = MExpression(0);
    m_B = MExpression(0);
}

void MConicSection::normalizeCoefficients()
{
    normalizeConicCoefficients(m_A, m_D, m_C, m_E, m_F, m_B);
}

void normalizeConicCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                                MExpression& f, MExpression& b)
{
    MExpression* all[6] = {&a, &d, &c, &e, &f, &b};
    const MExpression zero(0);
    const MExpression one(1);
    MExpression m(1);
    for (MExpression* value : all) {
        simplifyValue(*value);
        if (value->isKind(MExpression::kindQuotient) && value->childCount() == 2) {
            MExpression lcm;
            leastCommonMultiple(lcm, m, *value->child(1));
            m = lcm;
        }
    }
    if (m != one) {
        for (MExpression* value : all) {
            *value *= m;
            simplifyValue(*value);
        }
    }
    // Without an x² term the factor starts at 1 and stays there, so such a
    // conic keeps any common factor of its other coefficients.
    MExpression g(1);
    if (a != zero)
        g = a;
    for (int i = 1; i < 6; ++i) {
        if (*all[i] != zero)
            g = greatestCommonFactor(*all[i], g);
    }
    if (g != one) {
        for (MExpression* value : all) {
            *value /= g;
            simplifyValue(*value);
        }
    }
}

MEquation MConicSection::generalForm() const
{
    MExpression sum(MExpression::kindSum, nullptr, nullptr);
    sum.childNodes.append(new MExpression(termOf(m_A, "x", true)));
    sum.childNodes.append(new MExpression(termOf(m_C, "y", true)));
    sum.childNodes.append(new MExpression(termOf(m_D, "x", false)));
    sum.childNodes.append(new MExpression(termOf(m_E, "y", false)));
    sum.childNodes.append(new MExpression(m_F));
    sum.childNodes.append(new MExpression(termOf(m_B, "x", false) * MExpression("y")));
    apply(sum, MExpression::opDivideOut);
    pullNumericDenominators(sum, 0);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::scrambledGeneralForm() const
{
    MExpression terms[5] = {termOf(m_A, "x", true), termOf(m_D, "x", false), termOf(m_C, "y", true),
                            termOf(m_E, "y", false), MExpression(m_F)};
    for (MExpression& term : terms)
        simplifyValue(term);
    int order[5] = {0, 1, 2, 3, 4};
    shuffleInts(order, 5);
    MExpression left(0);
    MExpression right(0);
    for (int index : order) {
        if (chance(50))
            left += terms[index];
        else
            right += terms[index].negated();
    }
    simplifyValue(left);
    simplifyValue(right);
    return MEquation(left, right);
}

void MConicSection::duplicateKey(int& k1, int& k2, int& k3) const
{
    k1 = roundToInt(valueOf(m_D) * 100.0 + valueOf(m_A) * 100000.0);
    k2 = roundToInt(valueOf(m_E) * 100.0 + valueOf(m_C) * 100000.0);
    k3 = roundToInt(valueOf(m_F) * 1000.0);
}

double MConicSection::largestCoefficient() const
{
    const MExpression* five[5] = {&m_A, &m_D, &m_C, &m_E, &m_F};
    double largest = 0.0;
    for (const MExpression* value : five)
        largest = std::max(largest, std::fabs(valueOf(*value)));
    return largest;
}

bool MConicSection::opensVertically() const
{
    const MExpression zero(0);
    return m_C == zero && m_A != zero;
}

bool MConicSection::opensHorizontally() const
{
    const MExpression zero(0);
    return m_C != zero && m_A == zero;
}

MOrderedPair MConicSection::center() const
{
    if (m_axes.has(MConicAxesCache::center))
        return m_axes.centerValue;
    if (!isValid())
        return MOrderedPair();
    MExpression h = m_D.negated() / (MExpression(2) * m_A);
    MExpression k = m_E.negated() / (MExpression(2) * m_C);
    simplifyValue(h);
    simplifyValue(k);
    m_axes.centerValue = MOrderedPair(h, k);
    m_axes.flags[MConicAxesCache::center] = 1;
    return m_axes.centerValue;
}

MGeometryGraph* MConicSection::makeSquareGraph(int n, double size) const
{
    return makeGraph(-n, n, -n, n, size, size, 1, 1, 1, 1);
}

MGeometryGraph* MConicSection::makeGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                                         int axisNames, int grid, int equalScale, int tickLabels) const
{
    auto graph = std::make_unique<MGeometryGraph>(xMin, xMax, yMin, yMax, height, width, axisNames, grid,
                                                  equalScale, tickLabels, CString(), 1, 1, 0);
    if (!drawOnGraph(graph.get()))
        return nullptr;
    return graph.release();
}

MGeometryGraph* MConicSection::makeGraphAround(double h, double k, double xReach, double yReach,
                                               double size) const
{
    int xMin = floorToInt(h - xReach);
    int xMax = ceilToInt(h + xReach);
    int yMin = floorToInt(k - yReach);
    int yMax = ceilToInt(k + yReach);
    balanceGraphRange(xMin, xMax, yMin, yMax);
    return makeGraph(xMin, xMax, yMin, yMax, size, size, 1, 1, 1, 1);
}

// Record of the conic part, schema 2:
//     int32       schema
//     MExpression A, D, C, E, F (inline expression records)
//     MExpression B (from schema 2 on)
// Schema history: 1 stored the five coefficients without B, which then reads
// as 0. Nothing is changed until the whole part has been read.
void MConicSection::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kConicSchema;
        ar << m_A << m_D << m_C << m_E << m_F << m_B;
        return;
    }
    const qint32 schema = ar.readSchema(kConicSchema);
    MExpression read[6];
    for (int i = 0; i < 5; ++i)
        ar >> read[i];
    if (schema >= 2)
        ar >> read[5];
    m_A = std::move(read[0]);
    m_D = std::move(read[1]);
    m_C = std::move(read[2]);
    m_E = std::move(read[3]);
    m_F = std::move(read[4]);
    m_B = std::move(read[5]);
}

// Record of a kind's own part after the conic part: int32 schema 1 and
// nothing else; no cached value is ever stored.
bool MConicSection::serializeKindSchema(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kKindSchema;
        return false;
    }
    ar.readSchema(kKindSchema);
    return true;
}

bool sameCoefficients(const MConicSection& first, const MConicSection& second)
{
    return first.A() == second.A() && first.D() == second.D() && first.C() == second.C() &&
           first.E() == second.E() && first.F() == second.F();
}

MExpression squaredDistance(const MOrderedPair& p, const MOrderedPair& q)
{
    MExpression dx = q.x() - p.x();
    MExpression dy = q.y() - p.y();
    return (dx ^ MExpression(2)) + (dy ^ MExpression(2));
}
