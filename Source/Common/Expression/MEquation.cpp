#include "Common/Expression/MEquation.h"

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"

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
    return saltedHash(kEquationSalt);
}

CString MEquation::description() const
{
    return sourceWithSign(" = ");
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
