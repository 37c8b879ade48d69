#pragma once

// MConicCircle: the circle (x − h)² + (y − k)² = r² of the circle topics, held
// as general-form coefficients with A = C. The radius, its square and the
// centre are exact and computed on first request; the set operations store
// them at once, so a circle built from a centre keeps the values it was given.

#include "Common/Graphs/MConicSection.h"

class MGeometryGraph;
class MPointElement;
class MShape;

class MConicCircle : public MConicSection
{
    PLETHIC_REGISTERED_CLASS(MConicCircle)

public:
    MConicCircle();
    MConicCircle(const MConicCircle& other);
    // From general-form coefficients (normalised by the base).
    MConicCircle(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                 const MExpression& f);
    MConicCircle(const MOrderedPair& center, const MExpression& radiusSquared);
    MConicCircle& operator=(const MConicCircle& other);
    ~MConicCircle() override;

    void setFromCenterAndSquaredRadius(const MOrderedPair& center, const MExpression& radiusSquared);
    // False, leaving the all-zero conic, when the points lie on one line or
    // two of them coincide.
    bool setThroughThreePoints(const MOrderedPair& p1, const MOrderedPair& p2, const MOrderedPair& p3);
    void translate(MExpression dx, MExpression dy);

    // Cached values.
    MExpression radius() const;
    MExpression radiusSquared() const;
    // (0, 0) when the circle is not valid.
    MOrderedPair center() const;

    bool isValid() const override;
    CString kindName() const override;
    MExpression eccentricity() const override;
    MExpression area() const;
    MExpression circumference() const;
    CString centerLocationText() const;
    // upper: y = k + r, else y = k − r.
    MEquation horizontalTangent(bool upper) const;
    // left: x = h − r, else x = h + r.
    MEquation verticalTangent(bool left) const;
    MEquation horizontalTangentLine(bool upper) const { return horizontalTangent(upper); }
    MEquation verticalTangentLine(bool left) const { return verticalTangent(left); }

    MEquation standardForm() const override;
    bool fitsInSquare(int n) const override;

    // Drawn only when the whole circle lies inside the plane's window.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    MGeometryGraph* makeFittingGraph(double size) const override;
    // The centre as a point element of the colour when it lies in the window.
    MPointElement* plotCenter(MGeometryGraph* graph, int colour) const;

    // Changes the circle into a different, similar one: a wrong answer.
    void makeVariant();
    void perturb() { makeVariant(); }

    // The conic part, then int32 schema 1; a load empties the cache.
    void serialize(CArchive& ar) override;

private:
    void copyCache(const MConicCircle& other);
    void clearCache();

    enum Slot : int { slotRadius = 0, slotRadiusSquared, slotCenter, slotCount };
    mutable MExpression m_radius;
    mutable MExpression m_radiusSquared;
    mutable MOrderedPair m_center;
    mutable qint32 m_flags[slotCount] = {0, 0, 0};
};

// Random textbook circles for a -n..n graph (n below 3 draws for a 20-unit
// window); each is redrawn while its largest coefficient exceeds a limit of 1
// or more. The points used go to the output pairs.
MConicCircle& randomCircle(MConicCircle& circle, int n, bool atOrigin, bool wholeCenter, bool wholeRadius,
                           int coefficientLimit, bool radicalCenter);
MConicCircle& randomCircleFromCenterAndPoint(MConicCircle& circle, MOrderedPair& point, int n, bool atOrigin,
                                             bool wholeCenter, int coefficientLimit, bool radicalCenter);
MConicCircle& randomCircleFromDiameter(MConicCircle& circle, MOrderedPair& first, MOrderedPair& second, int n,
                                       bool symmetric, bool wholeCenter, int coefficientLimit);
MConicCircle& randomCircleThroughPoints(MConicCircle& circle, MOrderedPair& p1, MOrderedPair& p2,
                                        MOrderedPair& p3, int n, bool atOrigin, bool wholeCenter,
                                        bool integerDistance, int coefficientLimit);
// Two more offsets at the distance of (a, b) from a centre, by sign changes
// and swaps of (a, b) or, when c and d are both non-zero, of (c, d); all three
// offsets differ.
void otherPointsOnCircle(int a, int b, int c, int d, int& x2, int& y2, int& x3, int& y3);

inline MConicCircle& randomCircleThroughPoint(MConicCircle& circle, MOrderedPair& point, int n, bool atOrigin,
                                              bool wholeCenter, int coefficientLimit, bool radicalCenter)
{
    return randomCircleFromCenterAndPoint(circle, point, n, atOrigin, wholeCenter, coefficientLimit,
                                          radicalCenter);
}

inline MConicCircle& randomCircleThroughThreePoints(MConicCircle& circle, MOrderedPair& p1, MOrderedPair& p2,
                                                    MOrderedPair& p3, int n, bool atOrigin, bool wholeCenter,
                                                    bool integerDistance, int coefficientLimit)
{
    return randomCircleThroughPoints(circle, p1, p2, p3, n, atOrigin, wholeCenter, integerDistance,
                                     coefficientLimit);
}
