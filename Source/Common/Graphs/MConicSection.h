#pragma once

// MConicSection: the general conic A·x² + D·x + C·y² + E·y + F + B·x·y = 0 as
// six exact coefficients, the base of the four conic kinds (parabola, circle,
// ellipse, hyperbola). The base owns what the kinds share: building and
// normalising the coefficients, the general form and its scrambled variant,
// the duplicate key, the largest coefficient, the archive record and the
// making of a coordinate plane with the conic drawn on it. Conics are value
// objects: each kind computes its derived values on first request and keeps
// them in a cache that is never stored.
//
// Every path that builds a conic from values leaves B at 0; only a loaded
// archive can hold another B, and no property of any kind reads it.

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CObject.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MOrderedPair.h"

class CArchive;
class MGeometryGraph;
class MShape;

// The derived values that the ellipse and the hyperbola keep, each with a flag
// that says whether it is current. The two kinds use the same block and the
// same rules for copying, clearing and loading it.
struct MConicAxesCache
{
    enum Slot : int { xSemiAxis = 0, xSemiAxisSquared, ySemiAxis, ySemiAxisSquared, focalDistance, center };
    static constexpr int slotCount = 6;

    MExpression values[5];
    MOrderedPair centerValue;
    qint32 flags[slotCount] = {0, 0, 0, 0, 0, 0};

    bool has(int slot) const { return flags[slot] != 0; }
    void clearFlags();
    // The flags and every value whose flag is set.
    void copyFrom(const MConicAxesCache& other);
    // What a builder was given, simplified and stored with its flags set
    // (after every flag is cleared, when asked): the squares with the centre's
    // coordinates come back, the semi-axes and centre are simplified in place.
    // The forget operations clear those flags again when the result is not
    // valid.
    struct Squares
    {
        MExpression xSquared;
        MExpression ySquared;
        MExpression h;
        MExpression k;
    };
    Squares storeSquares(bool clearFirst, MExpression xSquared, MExpression ySquared,
                         const MOrderedPair& centre);
    void storeSemiAxes(bool clearFirst, MExpression& x, MExpression& y, MOrderedPair& centre);
    void forgetSquares();
    void forgetSemiAxes();
    // The value stored in the slot, with its flag set.
    const MExpression& store(int slot, const MExpression& value);
};

class MConicSection : public CObject
{
public:
    // All six coefficients the integer 0.
    MConicSection();
    // The five given coefficients, B = 0, then normalised.
    MConicSection(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                  const MExpression& f);
    MConicSection(const MConicSection& other);
    // Copies the six coefficients only; kinds copy their caches after it.
    MConicSection& operator=(const MConicSection& other);
    ~MConicSection() override;

    // Record: int32 schema (2), then the coefficient records A, D, C, E, F and,
    // from schema 2 on, B. Schema 1 had no B (it reads as 0). Coefficients are
    // not normalised on load. Kinds append their own part after it.
    void serialize(CArchive& ar) override;

    // Three ints that tell conics apart in a question set.
    virtual void duplicateKey(int& k1, int& k2, int& k3) const;
    virtual bool isValid() const = 0;
    // The conic's relevant points lie in the window -n..n on both axes.
    virtual bool fitsInSquare(int n) const = 0;
    virtual CString kindName() const = 0;
    virtual MEquation standardForm() const = 0;
    virtual MExpression eccentricity() const = 0;
    // A new plane of -n..n on both axes with the conic drawn on it; null (and
    // no plane left behind) when the conic does not draw.
    virtual MGeometryGraph* makeSquareGraph(int n, double size) const;
    // A new plane with the given window, size (height first) and switches,
    // number labels, with the conic drawn on it; null when it does not draw.
    virtual MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                                      int axisNames, int grid, int equalScale, int tickLabels) const;
    // Draws the conic on the plane (blue, pen width 20) as one group, which
    // the plane owns and which is returned; null when nothing is drawn.
    virtual MShape* drawOnGraph(MGeometryGraph* graph) const = 0;
    // A new plane whose window holds the whole curve; null when not valid.
    virtual MGeometryGraph* makeFittingGraph(double size) const = 0;

    // Coefficients, in storage order.
    const MExpression& A() const { return m_A; }
    const MExpression& D() const { return m_D; }
    const MExpression& C() const { return m_C; }
    const MExpression& E() const { return m_E; }
    const MExpression& F() const { return m_F; }
    const MExpression& B() const { return m_B; }

    void clearCoefficients();
    void normalizeCoefficients();

    // A·x² + C·y² + D·x + E·y + F + B·x·y = 0, with the numbers divided out.
    MEquation generalForm() const;
    // The five terms without B·x·y spread at random over both sides.
    MEquation scrambledGeneralForm() const;
    // The largest absolute value of A, D, C, E and F (B is not included).
    double largestCoefficient() const;

    // The squared-term tests of the parabola: C = 0 and A ≠ 0, or the reverse.
    bool opensVertically() const;
    bool opensHorizontally() const;

    // The centre (−D/(2A), −E/(2C)) of an ellipse or a hyperbola, cached in
    // the axes block when the conic is valid; (0, 0) when it is not.
    MOrderedPair center() const;

    // A new conic of the kind the coefficients make (MConicFactory.cpp), or
    // null when that kind finds them not valid. The caller owns the result.
    static MConicSection* fromCoefficients(const MExpression& a, const MExpression& d, const MExpression& c,
                                           const MExpression& e, const MExpression& f);
    // The same for a polynomial in x and y that has no terms beyond the five
    // of the general form; null otherwise.
    static MConicSection* fromExpression(MExpression p);

protected:
    // The kinds' own record after the conic part: int32 schema 1; a newer
    // stored schema throws the future-version exception. True after a load,
    // so that the caller clears its cache.
    static bool serializeKindSchema(CArchive& ar);
    // A square plane (balanced by the graph units) that holds (h ± xReach,
    // k ± yReach), with the conic drawn on it; null when it does not draw.
    MGeometryGraph* makeGraphAround(double h, double k, double xReach, double yReach, double size) const;

    MExpression m_A;
    MExpression m_D;
    MExpression m_C;
    MExpression m_E;
    MExpression m_F;
    MExpression m_B;
    // Used by the ellipse and the hyperbola only; the other kinds keep it
    // empty. Mutable because the values fill on first request.
    mutable MConicAxesCache m_axes;
};

// Normalises the six coefficients in place: simplified, numeric denominators
// cleared, and (when A is not 0) the common factor divided out.
void normalizeConicCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                                MExpression& f, MExpression& b);

// A, D, C, E and F equal (B is not compared).
bool sameCoefficients(const MConicSection& first, const MConicSection& second);
// (q.x − p.x)² + (q.y − p.y)², not simplified.
MExpression squaredDistance(const MOrderedPair& p, const MOrderedPair& q);

// Factory name used by the topics.
inline MConicSection* conicFromExpression(MExpression p)
{
    return MConicSection::fromExpression(std::move(p));
}
