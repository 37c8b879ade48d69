#pragma once

// MParabola: a parabola whose axis is parallel to a coordinate axis, held only
// as the general-form coefficients of its conic base. It opens up or down when
// the y² coefficient C is 0 and A is not, left or right when A is 0 and C is
// not. Every property is an exact expression computed from the coefficients;
// an invalid parabola (both squared terms missing) answers with fixed values
// (0, (0, 0), 0 = 0 and its error texts) instead of failing.
//
// For y = a(x − h)² + k the coefficients give a = −A/E and the signed focal
// length p = −E/(4A); for x = a(y − k)² + h, a = −C/D and p = −D/(4C).

#include "Common/Graphs/MConicSection.h"

class MGeometryGraph;
class MLineSegment;
class MPointElement;
class MShape;

class MParabola : public MConicSection
{
    PLETHIC_REGISTERED_CLASS(MParabola)

public:
    // All six coefficients 0: not a valid parabola.
    MParabola();
    MParabola(const MParabola& other) = default;
    // Copies the six coefficients of any conic.
    explicit MParabola(const MConicSection& other);
    // From general-form coefficients (B = 0, normalised by the base).
    MParabola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
              const MExpression& f);
    MParabola& operator=(const MParabola& other) = default;
    MParabola& operator=(const MConicSection& other);
    ~MParabola() override;

    // The conic part, then int32 schema 1; a newer schema throws.
    void serialize(CArchive& ar) override;

    bool isValid() const override;
    bool opensUp() const;
    bool opensDown() const;
    bool opensLeft() const;
    bool opensRight() const;
    CString kindName() const override;
    // Always 1.
    MExpression eccentricity() const override;

    // Properties; an invalid parabola gives 0, (0, 0) or 0 = 0.
    MOrderedPair vertex() const;
    MExpression focalLength() const;
    MOrderedPair focus() const;
    MEquation directrix() const;
    MEquation axisOfSymmetry() const;
    MExpression latusRectumLength() const;
    // Where the curve meets the axis it opens along: x = 0 for a parabola
    // that opens up or down, y = 0 otherwise.
    MExpression intercept() const;
    MExpression extremeValue() const;
    CString extremeKindText() const;
    CString minMaxText() const { return extremeKindText(); }
    CString directionText() const;
    // The real zeros of the expanded form's right side, 0, 1 or 2 of them;
    // the outputs are written only for real zeros.
    int zeros(MExpression& r1, MExpression& r2) const;
    int roots(MExpression& r1, MExpression& r2) const { return zeros(r1, r2); }

    // Written forms.
    MEquation standardForm() const override;
    MEquation focalForm() const;
    MEquation transformationalForm() const { return focalForm(); }
    MEquation expandedForm() const;
    MEquation polynomialForm() const { return expandedForm(); }
    MEquation factoredForm() const;
    MEquation interceptForm() const { return factoredForm(); }

    // Rebuild from y = a(x − h)² + k (vertical) or x = a(y − k)² + h, or
    // from y = a(x − r1)(x − r2) or x = a(y − r1)(y − r2). False, with all
    // coefficients 0, when a is 0.
    bool setFromVertexForm(const MOrderedPair& vertex, const MExpression& a, bool vertical);
    bool setFromIntercepts(const MExpression& r1, const MExpression& r2, const MExpression& a, bool vertical);

    // The curve in doubles, for drawing.
    double yOfX(double x) const;
    double xOfY(double y) const;
    // The real abscissas where the curve meets y = level (ordinates where it
    // meets x = level); nothing is written when there is none.
    void xAtLevel(double level, double& x1, double& x2) const;
    void yAtLevel(double level, double& y1, double& y2) const;

    // Drawing (MParabolaDraw.cpp). The curve is one cubic with arrowheads,
    // owned by the graph; null when not valid, no graph, or the vertex lies
    // outside the window.
    MShape* drawOnGraph(MGeometryGraph* graph) const override;
    MGeometryGraph* makeFittingGraph(double size) const override;
    // The vertex within -n..n, the two places 2 units beside it across the
    // axis within -n..n, and the curve there within -n..n.
    bool fitsInSquare(int n) const override;
    // Marks in the colour (0x00BBGGRR), with a label when asked; null when not
    // valid, no graph, or the mark falls outside the window.
    MPointElement* plotVertex(MGeometryGraph* graph, bool withLabel, int colour) const;
    MPointElement* plotFocus(MGeometryGraph* graph, bool withLabel, int colour) const;
    MLineSegment* plotDirectrix(MGeometryGraph* graph, bool withLabel, int colour) const;
    MLineSegment* plotAxisOfSymmetry(MGeometryGraph* graph, bool withLabel, int colour) const;

    // Random parabolas and variants (MParabolaRandom.cpp). n ≥ 2 keeps the
    // parabola inside -n..n; below 2 there is no fit test.
    static MParabola makeRandom(int n, int verticalPercent, bool atOrigin, bool fromIntercepts,
                                bool allowNoIntercepts, bool limitCoefficient);
    static MParabola& makeRandom(MParabola& out, int n, int verticalPercent, bool atOrigin,
                                 bool fromIntercepts, bool allowNoIntercepts, bool limitCoefficient)
    {
        return out = makeRandom(n, verticalPercent, atOrigin, fromIntercepts, allowNoIntercepts,
                                limitCoefficient);
    }
    // Changes the parabola into a similar wrong one; with allowFlip it may
    // open along the other axis instead.
    void makeWrongVariant(bool allowFlip);
    void perturb(bool allowFlip) { makeWrongVariant(allowFlip); }
    // The point whose coordinate across the axis is the vertex's plus offset
    // (−99: a random offset of ±1 to ±3); the vertex coordinate is rounded
    // half the time unless exactVertex is set.
    MOrderedPair pointAtOffset(int offset, bool exactVertex) const;
    // Three points at different offsets; untouched when not valid.
    void threePoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const;
    void threeRandomPoints(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3) const
    {
        threePoints(p1, p2, p3);
    }

private:
    void factorFromZeros(MExpression& r, const MExpression& t, bool vertical) const;
    MPointElement* plotMarkedPoint(MGeometryGraph* graph, const MOrderedPair& point, bool withLabel,
                                   int colour, bool isVertex) const;
    MLineSegment* plotMarkedLine(MGeometryGraph* graph, const MEquation& line, bool withLabel, int colour,
                                 bool isDirectrix) const;
};
