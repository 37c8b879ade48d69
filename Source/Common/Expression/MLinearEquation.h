#pragma once

// MLinearEquation: the straight line A x + B y = C with int32 coefficients, as
// the line topics draw, write and vary it. Lines built from numbers or points
// are normalised: the three coefficients are divided by their greatest common
// divisor and negated together when A is negative (with A = 0 the sign of B is
// left as it comes). A line with A = B = 0 is the invalid line; it is what the
// constructors give when their input has no line with integer coefficients.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObject.h"

class CArchive;
class MEquation;
class MGeometryGraph;
class MOrderedPair;

// The coordinate plane a line is drawn on: its size in drawing units (height
// first), the colour of the line, the window and the plane's four switches.
struct MLineGraphRecord
{
    double height = 2160.0;
    double width = 2160.0;
    qint32 colour = 0;
    qint32 xMin = -10;
    qint32 xMax = 10;
    qint32 yMin = -10;
    qint32 yMax = 10;
    qint32 axisNames = 1;
    qint32 grid = 1;
    qint32 equalScale = 1;
    qint32 tickLabels = 1;
    CString name;
};

class MLinearEquation : public CObject
{
    PLETHIC_REGISTERED_CLASS(MLinearEquation)

public:
    // How randomSystemThroughPoint's two lines meet.
    enum SystemCase : int { caseOnePoint = 25, caseSameLine = 30, caseParallel = 35 };

    // 0 x + 0 y = 0.
    MLinearEquation();
    // The coefficients as given (normalise 0) or normalised (normalise 1).
    MLinearEquation(int a, int b, int c, int normalise = 1);
    // y = m x + k: with a numeric slope m, -m x + y = k with the fractions
    // cleared; with a slope that is not a number (such as 1/0) the vertical
    // line x = 0, k being ignored.
    MLinearEquation(const MExpression& slope, const MExpression& k);
    // The line through two points; 1 x + 0 y = x1 when they share x.
    MLinearEquation(const MOrderedPair& first, const MOrderedPair& second);
    // The line through the point with the slope; x = x1 when the slope is not
    // a number.
    MLinearEquation(const MOrderedPair& point, const MExpression& slope);
    // a x + b y = c for three numbers, the fractions cleared.
    MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c);
    // The line E = 0 of an expression E linear in x and y.
    explicit MLinearEquation(const MExpression& linear);
    MLinearEquation(const MLinearEquation& other) = default;
    MLinearEquation& operator=(const MLinearEquation& other) = default;
    ~MLinearEquation() override;

    void coefficients(int& a, int& b, int& c) const;
    int a() const { return m_a; }
    int b() const { return m_b; }
    int c() const { return m_c; }
    // A or B is not 0.
    bool isValid() const { return m_a != 0 || m_b != 0; }
    bool isVertical() const { return m_b == 0 && m_a != 0; }
    // The same A, B and C.
    bool equals(const MLinearEquation& other) const;
    void normalise();

    // -A/B and C/B simplified; the invalid expression when B is 0.
    MExpression slope() const;
    MExpression yIntercept() const;
    // The angle between the two lines in whole degrees, 0 to 90.
    int angleBetween(const MLinearEquation& other) const;

    // Forms (MLinearEquationForms.cpp). A x + B y = C with the left side
    // simplified.
    MEquation standardForm() const;
    // y = m x + b (y = b when m is 0, y = m x when b is 0); a vertical line
    // gives x = C/A. A given expression takes the place of x.
    MEquation slopeInterceptForm(const MExpression* xReplacement = nullptr) const;
    // y - y1 = m (x - x1) through the point, without the factor when m is 1;
    // a horizontal line gives y - y1 = 0, a vertical one 0 = x - x1. Both sides
    // simplified with opDivideOut.
    MEquation pointSlopeForm(const MOrderedPair& point) const;
    // An equation of the same line with its terms scaled and spread over both
    // sides at random, for questions that show a line in no particular form.
    MEquation randomEquivalentEquation() const;
    // A new plane built from the record with the line drawn on it in the
    // record's colour; null for the invalid line. Defined with the planes
    // (Graphs/MLinearEquationGraph.cpp).
    std::unique_ptr<MGeometryGraph> toGraph(const MLineGraphRecord& record) const;

    // Random lines (MLinearEquationRandom.cpp).
    // A wrong line made from this one by exchanging, negating or replacing
    // coefficients; the slope-intercept recipe changes the slope or swaps slope
    // and intercept. The result is normalised and never has A = B = 0.
    MLinearEquation randomWrongLine(bool slopeInterceptRecipe) const;
    // A line through two integer points with coordinates from -bound to bound,
    // the first on the y-axis when firstOnYAxis is set. With chance(axisPercent)
    // the line is vertical or horizontal (even odds), otherwise the second point
    // differs from the first in both coordinates. The points go to first and
    // second when given. A bound below 1 counts as 1.
    static MLinearEquation randomThroughPoints(int axisPercent, bool firstOnYAxis, int bound,
                                               MOrderedPair* first = nullptr, MOrderedPair* second = nullptr);
    static void randomThroughPoints(MLinearEquation& line, MOrderedPair& first, MOrderedPair& second,
                                    int axisPercent, bool firstOnYAxis, int bound);
    // Two lines through the point P with non-zero integer coordinates in
    // [1 - range, range - 1], each also through a point of its own on the
    // y-axis: parallel (no solution) with chance(noSolutionPercent), else the
    // same line with chance(sameLinePercent), else meeting at P at an angle of
    // at least minimumAngle degrees, one of them vertical or horizontal with
    // chance(axisPercent). caseCode tells which. A range below 3 counts as 3;
    // after maxSystemTries draws the last pair of lines is kept whatever its
    // angle. The intercept flag is accepted for the callers; its only form,
    // points on the y-axis, is the one built.
    static void randomSystemThroughPoint(MLinearEquation& first, MLinearEquation& second, int& caseCode,
                                         MOrderedPair& point, int noSolutionPercent, int sameLinePercent,
                                         int axisPercent, bool interceptFlag, int range, int minimumAngle);
    static constexpr int maxSystemTries = 1000;

    // Record, schema 1: int32 schema, int32 A, int32 B, int32 C.
    void serialize(CArchive& ar) override;
    static constexpr qint32 currentSchema = 1;

protected:
    qint32 m_a;
    qint32 m_b;
    qint32 m_c;
};
