#pragma once

// MEllipse: the ellipse (x − h)²/a² + (y − k)²/b² = 1 of the ellipse topics,
// held as general-form coefficients. The semi-axes are named by direction (a
// along x, b along y), not by role; the major one is a when the major axis is
// horizontal. Every derived value is exact and computed on first request into
// the axes cache of the base; an ellipse whose shape changes is rebuilt
// through the set operations, which keep that cache in step.

#include "Common/Graphs/MConicSection.h"

class MGeometryGraph;
class MShape;

class MEllipse : public MConicSection
{
    PLETHIC_REGISTERED_CLASS(MEllipse)

public:
    MEllipse();
    MEllipse(const MEllipse& other);
    // From general-form coefficients (normalised by the base).
    MEllipse(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
             const MExpression& f);
    MEllipse(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis);
    MEllipse& operator=(const MEllipse& other);
    ~MEllipse() override;

    // Rebuild from a centre and the semi-axes (or their squares); the squares
    // version keeps the semi-axes themselves to be computed on request. False
    // when the result is not a valid ellipse (its cache is then left empty).
    bool setFromCenterAndSemiAxes(const MOrderedPair& center, MExpression xSemiAxis, MExpression ySemiAxis,
                                  bool clearCache);
    bool setFromCenterAndSquaredSemiAxes(const MOrderedPair& center, MExpression xSquared,
                                         MExpression ySquared, bool clearCache);

    // Cached values.
    MExpression xSemiAxis() const;
    MExpression xSemiAxisSquared() const;
    MExpression ySemiAxis() const;
    MExpression ySemiAxisSquared() const;
    MExpression focalDistance() const;

    bool isValid() const override;
    // x semi-axis squared strictly larger; a circle counts as vertical.
    bool majorAxisHorizontal() const;
    CString kindName() const override;
    CString majorAxisText() const;
    CString minorAxisText() const;

    MExpression majorSemiAxis() const;
    MExpression minorSemiAxis() const;
    MExpression focalDistanceSquared() const;
    MExpression eccentricity() const override;
    MExpression majorAxisLength() const;
    MExpression minorAxisLength() const;
    MExpression xAxisLength() const;
    MExpression yAxisLength() const;
    MExpression width() const { return xAxisLength(); }
    MExpression height() const { return yAxisLength(); }
    MExpression latusRectumLength() const;

    // The point on the plus side first; both left unchanged when not valid.
    void vertices(MOrderedPair& first, MOrderedPair& second) const;
    void coVertices(MOrderedPair& first, MOrderedPair& second) const;
    void foci(MOrderedPair& first, MOrderedPair& second) const;

    MEquation standardForm() const override;
    bool fitsInSquare(int n) const override;

    // Drawn only when the whole ellipse lies inside the plane's window.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    MGeometryGraph* makeFittingGraph(double size) const override;
    // Point elements in the colour (0x00BBGGRR); the flag has no effect.
    void plotCenter(MGeometryGraph* graph, int flag, int colour) const;
    void plotVertices(MGeometryGraph* graph, int flag, int colour) const;
    void plotCoVertices(MGeometryGraph* graph, int flag, int colour) const;
    void plotFoci(MGeometryGraph* graph, int flag, int colour) const;

    // Changes the ellipse into a different, similar one: a wrong answer.
    void makeVariant();
    void perturb() { makeVariant(); }

    // The conic part, then int32 schema 1; a load empties the cache.
    void serialize(CArchive& ar) override;
};

// A random textbook ellipse that fits a -n..n graph (n = 0: no graph), with a
// vertical major axis in verticalPercent of the cases; redrawn while its
// largest coefficient exceeds a limit of 1 or more.
MEllipse& randomEllipse(MEllipse& ellipse, int n, int verticalPercent, bool atOrigin, bool wholeNumbers,
                        int coefficientLimit, bool integerFocalDistance);
