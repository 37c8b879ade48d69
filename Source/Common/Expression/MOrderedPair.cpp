#include "Common/Expression/MOrderedPair.h"

#include <utility>

#include <QFont>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathSequenceLayout.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"

PLETHIC_CLASS_RECORD("MOrderedPair", "CObject", MOrderedPair)

namespace {

// One step of perturb on a coordinate, simplified as the other changes are.
void simplifyValue(MExpression& value)
{
    apply(value, MExpression::opSimplify);
}

bool xValue(const MOrderedPair& pair, double& out)
{
    double v = 0.0;
    if (!evaluate(pair.x(), &v, 0, 0.0))
        return false;
    out = v;
    return true;
}

} // namespace

MOrderedPair::MOrderedPair() = default;

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y) : MBinaryRelation(x, y) {}

MOrderedPair::MOrderedPair(const MOrderedPair& other) : CObject(), MBinaryRelation(other) {}

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    MBinaryRelation::operator=(other);
    return *this;
}

MOrderedPair::~MOrderedPair() = default;

int MOrderedPair::hash() const
{
    return int(quint32(x().hash()) * 5u + quint32(y().hash()));
}

void MOrderedPair::perturb(int k)
{
    const int range = k < 1 ? 1 : k;
    bool changed = false;
    while (!changed) {
        if (chance(25) && x() != y()) {
            MExpression first(x());
            setSides(y(), first);
            changed = true;
        }
        if (chance(20) && !isConstantValue(x(), 0)) {
            x() = x().negated();
            simplifyValue(x());
            changed = true;
        }
        if (chance(20) && !isConstantValue(y(), 0)) {
            y() = y().negated();
            simplifyValue(y());
            changed = true;
        }
        if (chance(15)) {
            x() += MExpression(randomInt(-range, range, true));
            simplifyValue(x());
            changed = true;
        }
        if (chance(15)) {
            y() += MExpression(randomInt(-range, range, true));
            simplifyValue(y());
            changed = true;
        }
    }
}

CString MOrderedPair::description() const
{
    return "(" + x().toPlainText() + ", " + y().toPlainText() + ")";
}

CString MOrderedPair::plainText() const
{
    return "[(" + relationSideSource(x()) + ", " + relationSideSource(y()) + ")]";
}

// Record, schema 1 (the only one so far): int32 schema, then the records of x
// and of y.
void MOrderedPair::serialize(CArchive& ar)
{
    serializeSides(ar, currentSchema);
}

MExtent MOrderedPair::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                             bool measureOnly)
{
    using sequencelayout::Segment;
    const std::vector<Segment> segments{Segment{&x(), QString()}, Segment{nullptr, QStringLiteral(", ")},
                                        Segment{&y(), QString()}};
    out = sequencelayout::render(painter, position, font, segments, sequencelayout::fenceParentheses,
                                 measureOnly);
    return out;
}

CString MOrderedPair::mathText(int notation) const
{
    const CString inner = relationSideMathText(x(), notation) + ", " + relationSideMathText(y(), notation);
    return notation == 1 ? "(" + inner + ")" : "\\left(" + inner + "\\right)";
}

// ---------------------------------------------------------------------------
// Lists of pairs

bool orderedPairsHaveDuplicate(const MOrderedPair* pairs, int n)
{
    for (int i = 0; pairs && i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (pairs[i].x() == pairs[j].x() && pairs[i].y() == pairs[j].y())
                return true;
        }
    }
    return false;
}

bool orderedPairsShareX(const MOrderedPair* pairs, int n)
{
    for (int i = 0; pairs && i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (pairs[i].x() == pairs[j].x())
                return true;
        }
    }
    return false;
}

void sortOrderedPairsByX(MOrderedPair* pairs, int n)
{
    for (int i = 0; pairs && i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            double a = 0.0;
            double b = 0.0;
            if (xValue(pairs[i], a) && xValue(pairs[j], b) && a > b)
                std::swap(pairs[i], pairs[j]);
        }
    }
}
