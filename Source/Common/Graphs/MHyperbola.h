#pragma once

// MHyperbola: the hyperbola (x − h)²/a² − (y − k)²/b² = ±1 of the hyperbola
// topics, held as general-form coefficients. The semi-axes are named by
// direction (a along x, b along y), not by role: a is the transverse one when
// the hyperbola opens left and right. The semi-axes, their squares, the focal
// distance and the centre are exact and computed on first request into the
// axes cache of the base.
//
// Sign convention: every way of building a hyperbola leaves A > 0 > C when it
// opens left and right and A < 0 < C when it opens up and down. The branch
// drawing relies on it: with these signs the curve's tangent direction runs
// the way each branch is drawn.

#include "Common/Graphs/MConicSection.h"
#include "Common/Printable/MPoint.h"

class MBezierFigure;
class MGeometryGraph;
class MRectangle;
class MShape;

class MHyperbola : public MConicSection
{
    PLETHIC_REGISTERED_CLASS(MHyperbola)

public:
    MHyperbola();
    MHyperbola(const MHyperbola& other);
    // From general-form coefficients; normalised, and negated when needed so
    // that the signs follow the convention above.
    MHyperbola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
               const MExpression& f);
    MHyperbola(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis, bool opensLeftRight);
    MHyperbola& operator=(const MHyperbola& other);
    ~MHyperbola() override;

    // Rebuild from a centre and the semi-axes (or their squares); false when
    // the result is not a valid hyperbola (the values given are then not kept
    // in the cache). clearCache forgets every cached value first.
    bool setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis,
                                  bool opensLeftRight, bool clearCache);
    bool setFromCenterAndSquaredSemiAxes(const MOrderedPair& center, MExpression xSquared,
                                         MExpression ySquared, bool opensLeftRight, bool clearCache);

    // Cached values.
    MExpression xSemiAxis() const;
    MExpression xSemiAxisSquared() const;
    MExpression ySemiAxis() const;
    MExpression ySemiAxisSquared() const;
    MExpression focalDistance() const;

    bool isValid() const override;
    bool opensLeftRight() const;
    CString kindName() const override;
    CString openingText() const;
    CString transverseAxisText() const;

    // Lengths; 0 (axes) or −1 (eccentricity, latus rectum) when not valid.
    MExpression transverseAxisLength() const;
    MExpression conjugateAxisLength() const;
    MExpression eccentricity() const override;
    MExpression latusRectumLength() const;
    MExpression centralRectangleWidth() const;
    MExpression centralRectangleHeight() const;
    MExpression centralRectanglePerimeter() const;

    // The point on the plus side first; both left unchanged when not valid.
    void vertices(MOrderedPair& first, MOrderedPair& second) const;
    void coVertices(MOrderedPair& first, MOrderedPair& second) const;
    void conjugateAxisEndpoints(MOrderedPair& first, MOrderedPair& second) const
    {
        coVertices(first, second);
    }
    void foci(MOrderedPair& first, MOrderedPair& second) const;
    // y = (b/a)(x − h) + k and y = −(b/a)(x − h) + k; unchanged when not valid.
    void asymptotes(MEquation& first, MEquation& second) const;

    MEquation standardForm() const override;
    // From the squared semi-axes, the centre and the orientation.
    void duplicateKey(int& k1, int& k2, int& k3) const override;
    // The central rectangle grown by 2 on every side lies strictly inside -n..n.
    bool fitsInSquare(int n) const override;

    // The conic part, then int32 schema 1; a load empties the cache.
    void serialize(CArchive& ar) override;

    // Drawing (MHyperbolaDraw.cpp). The two branches, each a chain of cubics
    // fitted to the exact curve from window edge through the vertex to window
    // edge, as one group owned by the graph; null when not valid, no graph, a
    // vertex on or outside the window's edge, or an edge that does not cut
    // the curve twice.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    MGeometryGraph* makeFittingGraph(double size) const override;
    // The label flags have no effect. Colours are 0x00BBGGRR.
    void plotAsymptotes(MGeometryGraph* graph, int labelFlag, int colour) const;
    MRectangle* plotCentralRectangle(MGeometryGraph* graph, int colour) const;
    void plotVertices(MGeometryGraph* graph, int labelFlag, int colour) const;
    void plotFoci(MGeometryGraph* graph, int labelFlag, int colour) const;

    // The curve in graph units: the gradient turned a quarter turn clockwise,
    // and the real x values at a y (y values at an x), 0, 1 or 2 of them.
    MVector tangentAt(const MPoint& point) const;
    int xValuesAt(double y, double& x1, double& x2) const;
    int yValuesAt(double x, double& y1, double& y2) const;

    // Changes the hyperbola into a similar, different one: a wrong answer.
    void makeVariant(bool mayFlip);
    void perturb(bool mayFlip) { makeVariant(mayFlip); }

private:
    // K = C·D² + A·E² − 4·A·C·F, the numerator of both squared semi-axes.
    MExpression discriminantNumerator() const;
};

// A random hyperbola with small numbers (MHyperbolaRandom.cpp): n is 0 (no
// graph) or the half-width of the graph it must fit, upDownPercent the chance
// that it opens up and down; a limit of 1 or more redraws it while a
// coefficient exceeds the limit. wholeFocus takes the semi-axes from a
// Pythagorean triple so that the focal distance is whole.
MHyperbola randomHyperbola(int n, int upDownPercent, bool atOrigin, bool wholeNumbers, int coefficientLimit,
                           bool wholeFocus);
inline MHyperbola& randomHyperbola(MHyperbola& out, int n, int upDownPercent, bool atOrigin,
                                   bool wholeNumbers, int coefficientLimit, bool wholeFocus)
{
    return out = randomHyperbola(n, upDownPercent, atOrigin, wholeNumbers, coefficientLimit, wholeFocus);
}
