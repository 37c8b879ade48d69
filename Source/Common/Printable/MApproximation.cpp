#include "Common/Printable/MApproximation.h"

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Toolkit/MMathFont.h"

namespace {

// The approximately-equals sign of the math layout.
constexpr int kApproximatelySymbol = 49;
constexpr quint32 kApproximationSalt = 1408u;

} // namespace

MApproximation::MApproximation() = default;

MApproximation::MApproximation(const MExpression& left, const MExpression& right)
    : MBinaryRelation(left, right)
{
}

MApproximation::~MApproximation() = default;

int MApproximation::hash() const
{
    return static_cast<int>(static_cast<quint32>(sidesHash()) * 7u + kApproximationSalt);
}

CString MApproximation::description() const
{
    return sourceWithSign(" ~= ");
}

CString MApproximation::plainText() const
{
    return CString("[ ") + description() + CString(" ]");
}

// Record (schema history: 1 only):
//   int32  schema (1)
//   the left side's expression record
//   the right side's expression record
void MApproximation::serialize(CArchive& ar)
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

MExtent MApproximation::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

MExtent MApproximation::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                               bool measureOnly)
{
    return renderWithSign(out, painter, position, font, symbolCharacter(kApproximatelySymbol), measureOnly);
}

CString MApproximation::mathText(int notation) const
{
    return mathTextWithSign(notation, " \\approx ", " ~~ ");
}
