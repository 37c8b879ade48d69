#pragma once

// Vectors with expression components, the payloads of the 2-D and 3-D vector
// nodes (kinds 43 and 44). The components are kept as a one-column matrix.

#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MNodePayload.h"

class MExpression;
class QFont;

class MExpVectorBase : public MNodePayload
{
public:
    MExpVectorBase();
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    void serialize(CArchive& ar) override;
    // Lays the vector out in the default math font or in the given one (null
    // for the default): the components between angle brackets.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                   bool measureOnly) override;
    // The children of the component matrix.
    QList<const MPrintable*> children() const override;

    int componentCount() const { return count; }
    // Counted from 0; null outside the vector.
    MExpression* component(int index) const { return components.cell(index, 0); }

    bool equals(const MExpVectorBase& other) const { return components.equals(other.components); }
    bool canAdd(const MExpVectorBase& other) const { return count == other.count; }
    // Adds the other's components entry by entry, nothing simplified; false when
    // the counts differ.
    bool addVector(const MExpVectorBase& other);
    // Every component multiplied by the scalar, in place, nothing simplified.
    void timesExpression(const MExpression& scalar);
    // The square root of the sum of the squared components, unsimplified; an
    // invalid expression for a vector without components.
    MExpression magnitude() const;
    // Components present and all well formed; also the single-line test.
    bool allComponentsValid() const;
    bool isWellFormed() const override { return allComponentsValid(); }
    bool isSingleLine() const override { return allComponentsValid(); }
    void invalidateLayout() override { components.invalidateLayout(); }
    // From the count and the matrix dimensions.
    int hash() const override;
    bool containsNodeKind(int kind) const override { return components.containsNodeKind(kind); }
    bool largestValue(double* out) const override { return components.largestValue(out); }

    // The source text "vector(x, y)" or "vector(x, y, z)", every component in
    // source syntax.
    CString plainText() const override;
    // The display text "<x, y>" or "<x, y, z>".
    CString description() const override;
    // The components between angle brackets, as drawn: \\langle x, y
    // \\rangle in LaTeX (growing brackets around components that are not on
    // one line) and (: x, y :) in AsciiMath.
    bool canWriteMath(int notation) const override;
    CString mathText(int notation) const override;

    qint32 count = 0;
    MMatrix components;

protected:
    void setComponents(const MExpression* const* values, int n);
    // The component count a stored record of the class must have (besides 0,
    // the empty vector); 0 accepts any.
    virtual int storedDimension() const { return 0; }
};

class MExpVector2D : public MNodePayloadOf<MExpVector2D, MExpVectorBase>
{
    PLETHIC_REGISTERED_CLASS(MExpVector2D)

public:
    MExpVector2D() = default;
    MExpVector2D(const MExpression& x, const MExpression& y);
    MExpVector2D(const MExpVector2D& other) = default;
    MExpVector2D& operator=(const MExpVector2D& other) = default;
    ~MExpVector2D() override;

    int nodeKind() const override;

protected:
    int storedDimension() const override { return 2; }
};

class MExpVector3D : public MNodePayloadOf<MExpVector3D, MExpVectorBase>
{
    PLETHIC_REGISTERED_CLASS(MExpVector3D)

public:
    MExpVector3D() = default;
    MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
    MExpVector3D(const MExpVector3D& other) = default;
    MExpVector3D& operator=(const MExpVector3D& other) = default;
    ~MExpVector3D() override;

    int nodeKind() const override;

protected:
    int storedDimension() const override { return 3; }
};
