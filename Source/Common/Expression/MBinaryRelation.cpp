#include "Common/Expression/MBinaryRelation.h"

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <array>
#include <optional>

#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

MBinaryRelation::MBinaryRelation() : m_left(0), m_right(0) {}

MBinaryRelation::MBinaryRelation(const MExpression& left, const MExpression& right)
    : m_left(left), m_right(right)
{
}

MBinaryRelation::MBinaryRelation(const MBinaryRelation& other)
    : MPrintable(other), m_left(other.m_left), m_right(other.m_right)
{
}

// Both sides are copied before either is replaced: the source may be a part of
// one of this relation's own sides.
MBinaryRelation& MBinaryRelation::operator=(const MBinaryRelation& other)
{
    if (this != &other)
        setSides(other.m_left, other.m_right);
    return *this;
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::setLeft(const MExpression& left)
{
    MExpression copy(left);
    m_left = std::move(copy);
}

void MBinaryRelation::setRight(const MExpression& right)
{
    MExpression copy(right);
    m_right = std::move(copy);
}

void MBinaryRelation::setSides(const MExpression& left, const MExpression& right)
{
    MExpression l(left);
    MExpression r(right);
    m_left = std::move(l);
    m_right = std::move(r);
}

bool MBinaryRelation::sidesValid() const
{
    for (const MExpression* side : {&m_left, &m_right}) {
        if (!side->isValid() || side->containsKind(MExpression::kindInvalid))
            return false;
    }
    return true;
}

namespace {

// The stored record of a tree: every field simplify() reads (styles, kinds,
// simplification states, terms, payloads).
QByteArray recordOf(const MExpression& side)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << side;
    ar.close();
    return buffer.data();
}

// The simplified forms of the sides compared last on this thread. A choice
// is compared with every earlier one and drawn again after a clash, so the
// same few trees come back many times; an entry is taken only for a tree
// whose record and shape match the one it was made from, so it is what
// simplify() makes of that tree.
class SimplifiedSides
{
public:
    const MExpression& of(const MExpression& side)
    {
        if (side.simplifyState == MExpression::stateSimplest)
            return side;
        const QByteArray record = recordOf(side);
        for (Entry& entry : m_entries) {
            if (entry.record == record && entry.original.isIdentical(side))
                return entry.simplified;
        }
        Entry& entry = m_entries[m_next];
        m_next = (m_next + 1) % m_entries.size();
        entry.record = record;
        entry.original = side;
        entry.simplified = side;
        simplify(entry.simplified);
        return entry.simplified;
    }

private:
    struct Entry
    {
        QByteArray record;
        MExpression original;
        MExpression simplified;
    };
    std::array<Entry, 16> m_entries;
    size_t m_next = 0;
};

bool sideEqual(const MExpression& a, const MExpression& b)
{
    thread_local SimplifiedSides cache;
    // The first form is copied: taking the second may reuse its entry.
    std::optional<MExpression> simplifiedA;
    return a.equalsGivenSimplified(
        b, [&]() -> const MExpression& { return simplifiedA.emplace(cache.of(a)); },
        [&]() -> const MExpression& { return cache.of(b); });
}

} // namespace

bool MBinaryRelation::sidesEqual(const MBinaryRelation& other) const
{
    return sideEqual(m_left, other.m_left) && sideEqual(m_right, other.m_right);
}

bool MBinaryRelation::containsNodeKind(int nodeKind) const
{
    return m_left.containsKind(nodeKind) || m_right.containsKind(nodeKind);
}

void MBinaryRelation::collectVariables(MVariableList& out) const
{
    ::collectVariables(m_left, out);
    ::collectVariables(m_right, out);
}

int MBinaryRelation::variableCount(bool notE, bool notPi) const
{
    MVariableList variables;
    collectVariables(variables);
    return variables.count(notE, notPi);
}

CString MBinaryRelation::variableLetters(bool notE, bool notPi) const
{
    MVariableList variables;
    collectVariables(variables);
    return variables.letters(notE, notPi);
}

int MBinaryRelation::sidesHash() const
{
    const quint32 h = static_cast<quint32>(m_left.hash()) * 31u + static_cast<quint32>(m_right.hash());
    return static_cast<int>(h);
}

int MBinaryRelation::saltedHash(quint32 salt) const
{
    return static_cast<int>(static_cast<quint32>(sidesHash()) * 7u + salt);
}

CString MBinaryRelation::plainText() const
{
    return CString("[ ") + description() + CString(" ]");
}

MExtent MBinaryRelation::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

void MBinaryRelation::invalidateLayout()
{
    m_left.invalidateLayout();
    m_right.invalidateLayout();
}

QList<const MPrintable*> MBinaryRelation::children() const
{
    return {&m_left, &m_right};
}

int MBinaryRelation::maxDigits() const
{
    return std::max(m_left.maxDigits(), m_right.maxDigits());
}

int MBinaryRelation::maxDecimalPlaces() const
{
    return std::max(m_left.maxDecimalPlaces(), m_right.maxDecimalPlaces());
}

bool MBinaryRelation::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    return sidesValid() && m_left.canWriteMath(notation) && m_right.canWriteMath(notation);
}

MExtent MBinaryRelation::renderWithSign(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                        const QString& sign, bool measureOnly)
{
    MExtent total;
    MExtent piece;
    total += m_left.renderNode(piece, painter, position, font, false, false, false, measureOnly, false);
    const QString spaced = QLatin1Char(' ') + sign + QLatin1Char(' ');
    drawOrMeasureText(&piece, painter, symbolFont(font, QFont::StyleNormal), spaced, position, measureOnly);
    total += piece;
    total += m_right.renderNode(piece, painter, position, font, false, false, false, measureOnly, false);
    out = total;
    return out;
}

CString MBinaryRelation::mathTextWithSign(int notation, const char* latexSign, const char* asciiSign) const
{
    return relationSideMathText(m_left, notation) + CString(notation == 0 ? latexSign : asciiSign) +
           relationSideMathText(m_right, notation);
}

CString MBinaryRelation::sourceWithSign(const char* sign) const
{
    return relationSideSource(m_left) + CString(sign) + relationSideSource(m_right);
}

void MBinaryRelation::writeSides(CArchive& ar) const
{
    ar << m_left << m_right;
}

void MBinaryRelation::readSides(CArchive& ar)
{
    MExpression left;
    MExpression right;
    ar >> left >> right;
    setSides(left, right);
}

void MBinaryRelation::serializeSides(CArchive& ar, qint32 schema)
{
    if (ar.isStoring()) {
        ar << schema;
        writeSides(ar);
        return;
    }
    ar.readSchema(schema);
    readSides(ar);
}

CString relationSideSource(const MExpression& side)
{
    return MExpression(side).writeSource(false, 0);
}

CString relationSideMathText(const MExpression& side, int notation)
{
    return side.canWriteMath(notation) ? side.mathText(notation) : CString();
}
