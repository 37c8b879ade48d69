#pragma once

// MNodePayload: the printable math object that a payload node of an
// expression tree owns (a matrix, summation, evaluation bar, integral, vector
// variable, 2-D or 3-D vector). A node holds at most one, and reaches it only
// through this interface; each class names the node kind it belongs to.

#include <memory>

#include "Common/ObjectModel/CObject.h"
#include "Common/Printable/MPrintable.h"

class QFont;

class MNodePayload : public CObject, public MPrintable
{
public:
    using MPrintable::render;

    // The node kind that holds this class of payload (an MExpression::Kind).
    virtual int nodeKind() const = 0;
    virtual std::unique_ptr<MNodePayload> clone() const = 0;
    // Becomes a copy of other, which has the same nodeKind.
    virtual void assignPayload(const MNodePayload& other) = 0;
    // Equality as the class defines it (equals); other has the same nodeKind.
    virtual bool equalsPayload(const MNodePayload& other) const = 0;
    // Every part the node needs is present and well formed.
    virtual bool isWellFormed() const = 0;
    // Drawn on one line at text height.
    virtual bool isSingleLine() const { return false; }

    virtual int hash() const = 0;
    virtual bool containsNodeKind(int kind) const = 0;
    virtual bool largestValue(double* out) const = 0;
    virtual void invalidateLayout() = 0;
    // The source text the math-text reader reads back, and the display text.
    virtual CString plainText() const = 0;
    virtual CString description() const = 0;
    // Lays the payload out in the given font (null for the default math font).
    virtual MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font,
                           bool measureOnly) = 0;
};

// Declares, in a payload class's public part, the members every payload
// defines for itself: its record (serialize), its layout in the default math
// font and in a given one (null for the default), and the queries, source and
// display texts and math text of the interfaces above. The class declares
// beside it only what is its own: nodeKind, and children or isSingleLine
// where they differ from the defaults.
#define PLETHIC_NODE_PAYLOAD_MEMBERS                                                                         \
    void serialize(CArchive& ar) override;                                                                   \
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;             \
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool measureOnly)    \
        override;                                                                                            \
    bool isWellFormed() const override;                                                                      \
    void invalidateLayout() override;                                                                        \
    int hash() const override;                                                                               \
    bool containsNodeKind(int kind) const override;                                                          \
    bool largestValue(double* out) const override;                                                           \
    CString plainText() const override;                                                                      \
    CString description() const override;                                                                    \
    bool canWriteMath(int notation) const override;                                                          \
    CString mathText(int notation) const override;

// The copying and comparing members of a payload class T, from its copy
// constructor, its copy assignment and equals(const T&). T derives from
// MNodePayloadOf<T>, or from MNodePayloadOf<T, Base> for a Base that is a
// payload class itself.
template <class T, class Base = MNodePayload> class MNodePayloadOf : public Base
{
public:
    using Base::Base;

    std::unique_ptr<MNodePayload> clone() const override { return std::make_unique<T>(self()); }
    void assignPayload(const MNodePayload& other) override
    {
        static_cast<T&>(*this) = static_cast<const T&>(other);
    }
    bool equalsPayload(const MNodePayload& other) const override
    {
        return self().equals(static_cast<const T&>(other));
    }

private:
    const T& self() const { return static_cast<const T&>(*this); }
};
