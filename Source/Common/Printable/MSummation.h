#pragma once

// MSummation: a sigma summation, the payload of a summation node (kind 19): an
// index equation (the index letter = the lower bound), an upper bound and a
// body. The index equation is kept as its two sides, the index and the lower
// bound. Any part may be missing; a summation is complete when all are present.

#include <memory>

#include "Common/ObjectModel/CObject.h"
#include "Common/Printable/MPrintable.h"

class MExpression;
class QFont;

class MSummation : public CObject, public MPrintable
{
    PLETHIC_REGISTERED_CLASS(MSummation)

public:
    MSummation();
    // Reads a summation text such as [sum from [i = 1] to [n] of [i^2]]: a text
    // holding "the sum", "thesum" or "from", with the index equation in the
    // square brackets after "from", the upper bound after the "to" that
    // follows it and the body after "of". Parts that are missing, blank or not
    // well formed are left out; an index equation needs a single letter and "=".
    explicit MSummation(const char* text);
    MSummation(const MSummation& other);
    MSummation& operator=(const MSummation& other);
    ~MSummation() override;

    void serialize(CArchive& ar) override;
    // Lays the summation out in the default math font or in the given one
    // (null for the default): the sigma with the index equation below and the
    // upper bound above it, then the body; "Invalid Summation" when incomplete.
    MExtent render(MExtent& out, QPainter* painter, int position[2], bool measureOnly) override;
    MExtent render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool measureOnly);
    // The index, lower bound, upper bound and body present.
    QList<const MPrintable*> children() const override;

    // Each replaces parts by copies.
    void set(const MExpression& index, const MExpression& lower, const MExpression& upper,
             const MExpression& summand);
    void setIndexEquation(const MExpression& index, const MExpression& lower);
    void setUpperBound(const MExpression& upper);

    bool isComplete() const { return indexVariable && lowerBound && upperBound && body; }
    // An incomplete summation counts as equal to any; complete ones compare
    // their parts as trees.
    bool equals(const MSummation& other) const;
    void invalidateLayout();
    // hash(index equation) x 30000 + hash(upper bound) x 200 + hash(body),
    // the index equation's hash made from its two sides; wraps.
    int hash() const;
    bool containsNodeKind(int kind) const;
    bool largestValue(double* out) const;

    // The source text: "[sum from [ i = 1 ] to [ n ] of [ body ]]", every part
    // in source syntax, or "[Invalid Summation]" when incomplete.
    CString plainText() const;
    // The display text: "sum from [i = 1] to [n] of [body]", or "Invalid Summation".
    CString description() const;

    std::unique_ptr<MExpression> indexVariable;
    std::unique_ptr<MExpression> lowerBound;
    std::unique_ptr<MExpression> upperBound;
    std::unique_ptr<MExpression> body;
};
