#include "Common/Printable/MEquation.h"

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MMathFont.h"

namespace {

// The equals sign of the math layout.
constexpr int kEqualsSymbol = 13;
// Keeps equation hashes apart from those of other relations with the same sides.
constexpr quint32 kEquationSalt = 208u;

} // namespace

MEquation::MEquation() = default;

MEquation::MEquation(const MExpression& left, const MExpression& right) : MBinaryRelation(left, right) {}

MEquation::~MEquation() = default;

int MEquation::hash() const
{
    return static_cast<int>(static_cast<quint32>(sidesHash()) * 7u + kEquationSalt);
}

CString MEquation::description() const
{
    return sourceWithSign(" = ");
}

CString MEquation::plainText() const
{
    return CString("[ ") + description() + CString(" ]");
}

// Record (schema history: 1 only):
//   int32  schema (1)
//   the left side's expression record
//   the right side's expression record
void MEquation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema;
        writeSides(ar);
        return;
    }
    ar.readSchema(currentSchema);
    MExpression left;
    MExpression right;
    readSides(ar, left, right);
    setSides(left, right);
}

MExtent MEquation::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

MExtent MEquation::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                          bool measureOnly)
{
    return renderWithSign(out, painter, position, font, symbolCharacter(kEqualsSymbol), measureOnly);
}

CString MEquation::mathText(int notation) const
{
    return mathTextWithSign(notation, " = ", " = ");
}
