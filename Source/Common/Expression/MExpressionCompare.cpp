// Comparing trees: containment of a kind, exact identity and the structural
// hash. Mathematical equality is in MExpressionOperators.cpp.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionCleanUp.h"

#include "Common/Expression/MNodePayload.h"

namespace {

constexpr quint32 kInvalidHash = 0xF0F0F0F0u;

// The prime that scales a node's hash, chosen by its kind.
quint32 kindPrime(int kind)
{
    static const quint32 primes[] = {17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
                                     67,  71,  73,  79,  83,  97,  101, 103, 107, 109, 113, 127,
                                     131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191};
    if (kind < MExpression::kindSum || kind > MExpression::kindNorm)
        return 1;
    return primes[kind - MExpression::kindSum];
}

quint32 rotateRight1(quint32 value)
{
    return (value >> 1) | (value << 31);
}

} // namespace

bool MExpression::containsKind(int searchedKind) const
{
    if (kind == searchedKind)
        return true;
    if (kind == kindTerm)
        return term.subscriptsContainKind(searchedKind);
    if (isPayloadKind(kind)) {
        const MNodePayload* payload = heldPayload();
        return payload && payload->containsNodeKind(searchedKind);
    }
    for (int i = 0; i < childNodes.count(); ++i) {
        if (childNodes.at(i)->containsKind(searchedKind))
            return true;
    }
    return false;
}

bool MExpression::payloadsIdentical(const MExpression& other) const
{
    const MNodePayload* a = heldPayload();
    const MNodePayload* b = other.heldPayload();
    if (!a || !b)
        return !a && !b;
    return a->equalsPayload(*b);
}

bool MExpression::isIdentical(const MExpression& other) const
{
    if (kind != other.kind || kind == kindInvalid)
        return false;
    if (kind == kindTerm)
        return term.equals(other.term);
    if (isPayloadKind(kind))
        return payloadsIdentical(other);
    if (childNodes.count() != other.childNodes.count())
        return false;
    for (int i = 0; i < childNodes.count(); ++i) {
        if (!childNodes.at(i)->isIdentical(*other.childNodes.at(i)))
            return false;
    }
    return true;
}

namespace {

int payloadHashOf(const MExpression& node)
{
    const MNodePayload* payload = node.heldPayload();
    return payload ? payload->hash() : 0;
}

quint32 flatHash(const MExpression& node);

// The hash body of a node in a tree that is already flattened.
quint32 flatBody(const MExpression& node)
{
    quint32 h = 0;
    const int n = node.childCount();
    if (node.kind == MExpression::kindSum || node.kind == MExpression::kindProduct) {
        for (int i = 0; i < n; ++i)
            h += flatHash(*node.child(i));
    } else if (node.kind == MExpression::kindTerm) {
        h = static_cast<quint32>(node.term.hash());
    } else if (MExpression::isPayloadKind(node.kind)) {
        h = static_cast<quint32>(payloadHashOf(node));
    } else {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                h = rotateRight1(h);
            h ^= flatHash(*node.child(i)) * static_cast<quint32>(i + 1);
        }
    }
    return h;
}

// The full hash of a node of a flattened tree: flattening a copy of a flat
// subtree changes nothing, so no further copies are needed.
quint32 flatHash(const MExpression& node)
{
    if (node.kind == MExpression::kindInvalid)
        return kInvalidHash;
    const quint32 p = kindPrime(node.kind);
    return p * p * p * flatBody(node);
}

} // namespace

int MExpression::hash() const
{
    if (kind == kindInvalid)
        return static_cast<int>(kInvalidHash);
    const quint32 p = kindPrime(kind);
    if (childNodes.isEmpty())
        return static_cast<int>(p * p * p * flatBody(*this));
    MExpression flat(*this);
    flatten(flat);
    return static_cast<int>(p * p * p * flatBody(flat));
}
