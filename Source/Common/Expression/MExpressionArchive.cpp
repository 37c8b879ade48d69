// The inline archive record of an expression node and its subtree. Stored
// expressions are outside input: every field is checked against the bytes
// that remain, child counts against what those bytes can hold, and nesting is
// bounded, so a damaged record ends in an archive exception.

#include "Common/Expression/MExpression.h"

#include <limits>
#include <memory>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MPayloadSupport.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"

namespace {

constexpr qint32 kRecordMarker = 50;
constexpr qint32 kRecordVersion = 3;
constexpr qint32 kPackedStyleFactor = 1000;
// The smallest child record is the older layout's header: five int32 values.
constexpr qint64 kMinRecordBytes = 20;
// Deepest nesting of expression records read, counting records inside payloads.
constexpr int kMaxReadDepth = 500;

thread_local int t_readDepth = 0;

class ReadDepthGuard
{
public:
    ReadDepthGuard()
    {
        if (t_readDepth >= kMaxReadDepth)
            MArchiveTooDeep().raise();
        ++t_readDepth;
    }
    ~ReadDepthGuard() { --t_readDepth; }
    ReadDepthGuard(const ReadDepthGuard&) = delete;
    ReadDepthGuard& operator=(const ReadDepthGuard&) = delete;
};

qint32 readInt(CArchive& ar)
{
    ar.checkAvailable(4);
    qint32 value = 0;
    ar >> value;
    return value;
}

// A style or state code, stored as int32 and held in 16 bits: every code the
// program knows fits, so a value beyond is a damaged record.
qint16 codeOf(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        payload::throwDamaged();
    return static_cast<qint16>(value);
}

qint16 readCode(CArchive& ar)
{
    return codeOf(readInt(ar));
}

bool hasStoredCount(int kind)
{
    switch (kind) {
    case MExpression::kindSum:
    case MExpression::kindProduct:
    case MExpression::kindLimit:
    case MExpression::kindComposition:
    case MExpression::kindLagrangeDerivative:
        return true;
    default:
        return false;
    }
}

// Child records of the kinds without a stored count.
int fixedChildRecords(int kind)
{
    switch (kind) {
    case MExpression::kindQuotient:
    case MExpression::kindPower:
    case MExpression::kindRoot:
    case MExpression::kindLogarithm:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return 2;
    case MExpression::kindLeibnizDerivative:
        return 3;
    case MExpression::kindAbsoluteValue:
    case MExpression::kindArcsecant:
    case MExpression::kindArccosecant:
    case MExpression::kindArccotangent:
    case MExpression::kindGreatestInteger:
    case MExpression::kindFactorial:
    case MExpression::kindNorm:
        return 1;
    default:
        if (kind >= MExpression::kindSine && kind <= MExpression::kindArctangent)
            return 1;
        return 0;
    }
}

// An empty payload object of the kind; null for the kinds without one.
std::unique_ptr<MNodePayload> emptyPayload(int kind)
{
    switch (kind) {
    case MExpression::kindMatrix:
        return std::make_unique<MMatrix>();
    case MExpression::kindSummation:
        return std::make_unique<MSummation>();
    case MExpression::kindEvaluationBar:
        return std::make_unique<MEvaluation>();
    case MExpression::kindIntegral:
        return std::make_unique<MIntegral>();
    case MExpression::kindVectorVariable:
        return std::make_unique<MVectorVar>();
    case MExpression::kindVector2D:
        return std::make_unique<MExpVector2D>();
    case MExpression::kindVector3D:
        return std::make_unique<MExpVector3D>();
    default:
        return nullptr;
    }
}

// Creates an empty payload object of the node's kind when it has none yet, so
// that reading into a node reuses the object it already owns.
MNodePayload* payloadToRead(MExpression& node)
{
    if (!node.heldPayload()) {
        std::unique_ptr<MNodePayload> created = emptyPayload(node.kind);
        if (!created)
            return nullptr;
        node.setPayload(std::move(created));
    }
    return node.heldPayload();
}

void writePayload(CArchive& ar, const MExpression& node)
{
    if (MNodePayload* payload = node.heldPayload()) {
        payload->serialize(ar);
        return;
    }
    // A payload node without its object writes the record of an empty one.
    emptyPayload(node.kind)->serialize(ar);
}

// The number of child records written for a node: the stored count for the
// kinds that have one, else the fixed count of the kind.
int childRecordsToWrite(const MExpression& node)
{
    return hasStoredCount(node.kind) ? node.childCount() : fixedChildRecords(node.kind);
}

void readHeader(CArchive& ar, MExpression& node)
{
    const qint32 first = readInt(ar);
    if (first == kRecordMarker) {
        const qint32 version = readInt(ar);
        if (version > kRecordVersion)
            throwFutureVersion();
        ar.checkAvailable(5, 4);
        node.divisionStyle = readCode(ar);
        node.multiplicationSign = readCode(ar);
        node.negativeStyle = readCode(ar);
        node.imaginaryStyle = readCode(ar);
        node.angleUnit = readCode(ar);
        return;
    }
    // Older layout: no marker, no angle unit, the negative and imaginary
    // styles packed into one value.
    node.divisionStyle = codeOf(first);
    node.multiplicationSign = readCode(ar);
    const qint32 packed = readInt(ar);
    if (packed > kPackedStyleFactor) {
        const qint32 imaginary = packed % kPackedStyleFactor;
        node.imaginaryStyle = codeOf(imaginary);
        node.negativeStyle = codeOf((packed - imaginary) / kPackedStyleFactor);
    } else {
        node.negativeStyle = codeOf(packed);
    }
}

void readNode(CArchive& ar, MExpression& node);

void readChildren(CArchive& ar, MExpression& node, int count)
{
    node.childNodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto child = std::make_unique<MExpression>();
        readNode(ar, *child);
        node.childNodes.append(child.release());
    }
    // A Leibniz derivative without a variable is stored with an invalid
    // placeholder as its third child; the placeholder is dropped again.
    if (node.kind == MExpression::kindLeibnizDerivative && node.childCount() == 3 &&
        node.child(2)->kind == MExpression::kindInvalid)
        node.childNodes.deleteAt(2);
}

void readNode(CArchive& ar, MExpression& node)
{
    ReadDepthGuard depth;
    node.clear();
    readHeader(ar, node);
    node.kind = readInt(ar);
    node.simplifyState = readCode(ar);
    const int count = hasStoredCount(node.kind) ? readInt(ar) : fixedChildRecords(node.kind);
    if (node.kind == MExpression::kindTerm) {
        ar >> node.term;
        return;
    }
    if (MNodePayload* payload = payloadToRead(node)) {
        payload->serialize(ar);
        return;
    }
    ar.checkAvailable(count, kMinRecordBytes);
    readChildren(ar, node, count);
}

} // namespace

// Record of a node, current layout: int32 marker 50, int32 version 3, the five
// styles (division, multiplication sign, negative, imaginary, angle unit),
// int32 kind, int32 simplification state; for sums, products, limits,
// compositions and Lagrange derivatives an int32 child count; then the body:
// the term record for a term leaf, the payload's own record for a payload
// kind, else the child records. The other kinds have a fixed number of child
// records (Leibniz derivatives 3, quotients, powers, roots, logarithms,
// permutations and combinations 2, the one-argument functions 1, others 0).
// Version history: records without the marker (older layout) start with the
// division style and the multiplication sign, then one value holding the
// negative style, or negative style x 1000 + imaginary style when above 1000;
// they store no angle unit. Versions 1 to 3 of the current layout read alike.
// A style or state code outside the 16-bit range marks a damaged record.
CArchive& operator<<(CArchive& ar, const MExpression& node)
{
    ar << kRecordMarker << kRecordVersion << qint32(node.divisionStyle) << qint32(node.multiplicationSign)
       << qint32(node.negativeStyle) << qint32(node.imaginaryStyle) << qint32(node.angleUnit) << node.kind
       << qint32(node.simplifyState);
    if (hasStoredCount(node.kind))
        ar << static_cast<qint32>(node.childCount());
    if (node.kind == MExpression::kindTerm) {
        ar << node.term;
        return ar;
    }
    if (MExpression::isPayloadKind(node.kind)) {
        writePayload(ar, node);
        return ar;
    }
    // Exactly as many child records as the reader takes for the kind; a
    // missing child (a Leibniz derivative without its variable) is written as
    // an invalid placeholder.
    const int records = childRecordsToWrite(node);
    for (int i = 0; i < records; ++i) {
        if (const MExpression* child = node.child(i))
            ar << *child;
        else
            ar << MExpression(MExpression::kindInvalid, nullptr, nullptr);
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MExpression& node)
{
    readNode(ar, node);
    return ar;
}
