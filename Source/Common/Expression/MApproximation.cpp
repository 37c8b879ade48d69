#include "Common/Expression/MApproximation.h"

#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"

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
    return saltedHash(kApproximationSalt);
}

CString MApproximation::description() const
{
    return sourceWithSign(" ~= ");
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
