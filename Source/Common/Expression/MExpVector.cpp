#include "Common/Expression/MExpVector.h"

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MExpVector2D", "CObject", MExpVector2D)
PLETHIC_CLASS_RECORD("MExpVector3D", "CObject", MExpVector3D)

namespace {

constexpr qint32 kVectorSchema = 1;

} // namespace

MExpVectorBase::MExpVectorBase() = default;

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : MNodePayload(other), count(other.count), components(other.components)
{
}

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        count = other.count;
        components = other.components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

void MExpVectorBase::setComponents(const MExpression* const* values, int n)
{
    count = n;
    components = MMatrix(n, 1);
    for (int i = 0; i < n; ++i)
        components.setCell(i, 0, *values[i]);
}

// Record, schema 1: int32 schema, int32 component count, then the component
// matrix's own record (a count x 1 matrix; 0 x 0 for the empty vector). A
// newer schema is refused; a count that does not match the matrix, or that
// the class cannot hold (2 for a 2-D vector, 3 for a 3-D one), is refused as
// damaged, and the vector keeps its value until the whole record is read.
void MExpVectorBase::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kVectorSchema << count;
        components.serialize(ar);
        return;
    }
    payload::readSchema(ar, kVectorSchema);
    const qint32 n = payload::readInt(ar);
    if (n < 0)
        MArchiveTruncated().raise();
    if (n != 0 && storedDimension() != 0 && n != storedDimension())
        payload::throwDamaged();
    MMatrix loaded;
    loaded.serialize(ar);
    if (loaded.rowCount() != n || (n > 0 && loaded.columnCount() != 1) || loaded.determinantFlag != 0)
        payload::throwDamaged();
    count = n;
    components = std::move(loaded);
}

QList<const MPrintable*> MExpVectorBase::children() const
{
    return components.children();
}

bool MExpVectorBase::addVector(const MExpVectorBase& other)
{
    MMatrix result;
    if (!canAdd(other) || !MMatrix::sum(components, other.components, result))
        return false;
    components = std::move(result);
    return true;
}

void MExpVectorBase::timesExpression(const MExpression& scalar)
{
    components.timesExpressionInPlace(scalar);
}

MExpression MExpVectorBase::magnitude() const
{
    if (count < 1 || components.rowCount() != count)
        return MExpression(MExpression::kindInvalid, nullptr, nullptr);
    auto squared = [this](int i) {
        return new MExpression(MExpression::kindPower, new MExpression(*component(i)), new MExpression(2));
    };
    MExpression* radicand = squared(0);
    if (count > 1) {
        radicand = new MExpression(MExpression::kindSum, radicand, nullptr);
        for (int i = 1; i < count; ++i)
            radicand->childNodes.append(squared(i));
    }
    return MExpression(MExpression::kindRoot, new MExpression(2), radicand);
}

bool MExpVectorBase::allComponentsValid() const
{
    return count > 0 && components.allEntriesValid();
}

bool MExpVectorBase::isWellFormed() const
{
    return allComponentsValid();
}

void MExpVectorBase::invalidateLayout()
{
    components.invalidateLayout();
}

bool MExpVectorBase::containsNodeKind(int kind) const
{
    return components.containsNodeKind(kind);
}

bool MExpVectorBase::largestValue(double* out) const
{
    return components.largestValue(out);
}

int MExpVectorBase::hash() const
{
    const quint32 h = static_cast<quint32>(count) * 101u + static_cast<quint32>(components.rowCount()) * 7u +
                      static_cast<quint32>(components.columnCount());
    return static_cast<int>(h);
}

CString MExpVectorBase::plainText() const
{
    CString text = "vector(";
    for (int i = 0; i < count; ++i) {
        if (const MExpression* c = component(i))
            text += (i > 0 ? ", " : "") + payload::sourceText(*c, false);
    }
    return text + ")";
}

CString MExpVectorBase::description() const
{
    CString text = "<";
    for (int i = 0; i < count; ++i) {
        if (const MExpression* c = component(i))
            text += (i > 0 ? ", " : "") + c->toPlainText();
    }
    return text + ">";
}

MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y)
{
    const MExpression* values[] = {&x, &y};
    setComponents(values, 2);
}

MExpVector2D::~MExpVector2D() = default;

int MExpVector2D::nodeKind() const
{
    return MExpression::kindVector2D;
}

MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
{
    const MExpression* values[] = {&x, &y, &z};
    setComponents(values, 3);
}

MExpVector3D::~MExpVector3D() = default;

int MExpVector3D::nodeKind() const
{
    return MExpression::kindVector3D;
}

bool MExpVectorBase::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    return count > 0 && count == components.rowCount() && components.canWriteMath(notation);
}

CString MExpVectorBase::mathText(int notation) const
{
    if (notation == 2 || !canWriteMath(notation))
        return CString();
    CString list;
    bool singleLine = true;
    for (int i = 0; i < count; ++i) {
        const MExpression* c = component(i);
        list += (i > 0 ? ", " : "") + c->mathText(notation);
        singleLine = singleLine && ::isSingleLine(*c);
    }
    if (notation == 1)
        return "(: " + list + " :)";
    if (singleLine)
        return "\\langle " + list + " \\rangle";
    return "\\left\\langle " + list + " \\right\\rangle";
}
