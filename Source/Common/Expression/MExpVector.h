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

    // render: the components between angle brackets.
    // hash: from the count and the matrix dimensions.
    // plainText: "vector(x, y)" or "vector(x, y, z)", every component in
    // source syntax.
    // description: "<x, y>" or "<x, y, z>".
    // mathText: the components between angle brackets, as drawn: \\langle x,
    // y \\rangle in LaTeX (growing brackets around components that are not
    // on one line) and (: x, y :) in AsciiMath.
    // isWellFormed: allComponentsValid. invalidateLayout, containsNodeKind
    // and largestValue: the component matrix's. Each vector class names its
    // own nodeKind.
    PLETHIC_NODE_PAYLOAD_MEMBERS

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
    bool isSingleLine() const override { return allComponentsValid(); }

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
