#include "Common/Expression/MCompoundInequality.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MMathFont.h"

PLETHIC_CLASS_RECORD("MCompoundInequality", "CObject", MCompoundInequality)

namespace {

// No compound of a question has more connective words than this.
constexpr size_t kMaxSplitTries = 16;

bool isConnective(int connective)
{
    return connective == MCompoundInequality::connectiveAnd ||
           connective == MCompoundInequality::connectiveOr;
}

const char* connectiveWord(int connective)
{
    return connective == MCompoundInequality::connectiveOr ? "or" : "and";
}

CString compactText(const CString& text)
{
    CString compact(text);
    compact.remove(' ');
    compact.remove('\t');
    compact.remove('\n');
    compact.remove('\r');
    return compact;
}

// Positions of the connective words outside parentheses and square brackets.
std::vector<std::pair<int, int>> connectiveWordsIn(const CString& text)
{
    std::vector<std::pair<int, int>> found;
    const int n = text.getLength();
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.getAt(i);
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        if (depth != 0 || i == 0)
            continue;
        const char* rest = text.constData() + i;
        if (qstrncmp(rest, "and", 3) == 0)
            found.emplace_back(i, 3);
        else if (qstrncmp(rest, "or", 2) == 0)
            found.emplace_back(i, 2);
    }
    return found;
}

} // namespace

MCompoundInequality::MCompoundInequality() : m_connective(connectiveAnd) {}

MCompoundInequality::MCompoundInequality(const MInequality& first, int connective, const MInequality& second)
    : m_first(first), m_second(second), m_connective(isConnective(connective) ? connective : connectiveAnd)
{
}

MCompoundInequality::MCompoundInequality(const MExpression& a, int sign1, const MExpression& middle,
                                         int sign2, const MExpression& b)
    : m_first(a, sign1, middle), m_second(middle, sign2, b), m_connective(connectiveAnd)
{
}

MCompoundInequality::MCompoundInequality(const char* text) : m_connective(connectiveAnd)
{
    readText(CString(text ? text : ""));
}

MCompoundInequality::MCompoundInequality(const CString& text) : m_connective(connectiveAnd)
{
    readText(text);
}

MCompoundInequality::MCompoundInequality(const MCompoundInequality& other)
    : CObject(), MPrintable(other), m_first(other.m_first), m_second(other.m_second),
      m_connective(other.m_connective)
{
}

MCompoundInequality& MCompoundInequality::operator=(const MCompoundInequality& other)
{
    if (this != &other) {
        m_first = other.m_first;
        m_second = other.m_second;
        m_connective = other.m_connective;
    }
    return *this;
}

MCompoundInequality::~MCompoundInequality() = default;

void MCompoundInequality::readText(const CString& text)
{
    const CString compact = compactText(text);
    if (readJoinedText(compact) || readChainText(compact))
        return;
    MExpression invalid;
    invalid.clear();
    m_first = MInequality(invalid, MInequality::invalidSign, invalid);
    m_second = m_first;
}

// "P and Q" / "P or Q": the first connective word with a valid inequality on
// either side. Each try parses both sides, so a long text (outside input) is
// tried at its first few words only.
bool MCompoundInequality::readJoinedText(const CString& compact)
{
    const std::vector<std::pair<int, int>> words = connectiveWordsIn(compact);
    const size_t tries = std::min<size_t>(words.size(), kMaxSplitTries);
    for (size_t i = 0; i < tries; ++i) {
        const int at = words[i].first;
        const int length = words[i].second;
        MInequality first(compact.left(at));
        MInequality second(compact.mid(at + length));
        if (first.isValid() && second.isValid()) {
            m_first = first;
            m_second = second;
            m_connective = length == 3 ? connectiveAnd : connectiveOr;
            return true;
        }
    }
    return false;
}

// "a sign1 middle sign2 b" with exactly two signs.
bool MCompoundInequality::readChainText(const CString& compact)
{
    int at1 = 0;
    int length1 = 0;
    int sign1 = 0;
    int at2 = 0;
    int length2 = 0;
    int sign2 = 0;
    int at3 = 0;
    int length3 = 0;
    int sign3 = 0;
    if (!findInequalitySign(compact, 1, at1, length1, sign1) ||
        !findInequalitySign(compact, at1 + length1 + 1, at2, length2, sign2) ||
        findInequalitySign(compact, at2 + length2 + 1, at3, length3, sign3))
        return false;
    MExpression a;
    MExpression middle;
    MExpression b;
    if (!parseRelationSide(compact.left(at1), a) ||
        !parseRelationSide(compact.mid(at1 + length1, at2 - at1 - length1), middle) ||
        !parseRelationSide(compact.mid(at2 + length2), b))
        return false;
    m_first = MInequality(a, sign1, middle);
    m_second = MInequality(middle, sign2, b);
    m_connective = connectiveAnd;
    return true;
}

bool MCompoundInequality::setConnective(int connective)
{
    if (!isConnective(connective))
        return false;
    m_connective = connective;
    return true;
}

bool MCompoundInequality::isValid() const
{
    return m_first.isValid() && m_second.isValid();
}

bool MCompoundInequality::isDoubleInequality() const
{
    if (m_connective != connectiveAnd)
        return false;
    const bool sameWay =
        (m_first.isLess() && m_second.isLess()) || (m_first.isGreater() && m_second.isGreater());
    return sameWay && m_first.right() == m_second.left();
}

void MCompoundInequality::flipSignsAndConnective()
{
    m_first.flipSign();
    m_second.flipSign();
    m_connective = m_connective == connectiveAnd ? connectiveOr : connectiveAnd;
}

bool MCompoundInequality::isDegenerate() const
{
    MMathObject solved;
    return solve(solved) && solved.kind() != MMathObject::kindCompoundInequality;
}

bool MCompoundInequality::equals(const MCompoundInequality& other) const
{
    return m_connective == other.m_connective && m_first.equals(other.m_first) &&
           m_second.equals(other.m_second);
}

int MCompoundInequality::hash() const
{
    const quint32 h = static_cast<quint32>(m_first.hash()) * 5u + static_cast<quint32>(m_second.hash()) +
                      static_cast<quint32>(m_connective);
    return static_cast<int>(h);
}

bool MCompoundInequality::containsNodeKind(int nodeKind) const
{
    return m_first.containsNodeKind(nodeKind) || m_second.containsNodeKind(nodeKind);
}

bool MCompoundInequality::hasInvalidExpression() const
{
    return m_first.hasInvalidExpression() || m_second.hasInvalidExpression();
}

void MCompoundInequality::invalidateLayout()
{
    m_first.invalidateLayout();
    m_second.invalidateLayout();
}

CString MCompoundInequality::description() const
{
    if (isDoubleInequality())
        return m_first.description() + inequalitySignSource(m_second.sign()) +
               relationSideSource(m_second.right());
    return m_first.description() + " " + connectiveWord(m_connective) + " " + m_second.description();
}

CString MCompoundInequality::plainText() const
{
    return CString("[ ") + description() + CString(" ]");
}

// Record (schema history: 1 only):
//   int32  schema (1)
//   int32  connective: 55 "and", 56 "or"; any other value marks a damaged record
//   the first inequality's record (MInequality::serialize)
//   the second inequality's record
// A damaged record leaves the compound unchanged.
void MCompoundInequality::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_connective;
        m_first.serialize(ar);
        m_second.serialize(ar);
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(4);
    qint32 connective = 0;
    ar >> connective;
    if (!isConnective(connective)) {
        MArchiveException(QCoreApplication::translate("MCompoundInequality",
                                                      "Unknown connective (%1) in a compound inequality.")
                              .arg(connective))
            .raise();
    }
    MInequality first;
    MInequality second;
    first.serialize(ar);
    second.serialize(ar);
    m_first = first;
    m_second = second;
    m_connective = connective;
}

MExtent MCompoundInequality::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

// The double form draws the middle once; the joined form puts the connective
// word, upright and with a blank on either side, between the two parts.
MExtent MCompoundInequality::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                    bool measureOnly)
{
    MExtent total;
    MExtent piece;
    total += m_first.render(piece, painter, position, font, measureOnly);
    if (isDoubleInequality()) {
        const QString sign = QLatin1Char(' ') + inequalitySignGlyph(m_second.sign()) + QLatin1Char(' ');
        drawOrMeasureText(&piece, painter, symbolFont(font, QFont::StyleNormal), sign, position, measureOnly);
        total += piece;
        total += m_second.right().renderNode(piece, painter, position, font, false, false, false, measureOnly,
                                             false);
    } else {
        const QString word = QStringLiteral(" %1 ").arg(QLatin1String(connectiveWord(m_connective)));
        drawOrMeasureText(&piece, painter, uprightFont(font), word, position, measureOnly);
        total += piece;
        total += m_second.render(piece, painter, position, font, measureOnly);
    }
    out = total;
    return out;
}

bool MCompoundInequality::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    return m_first.canWriteMath(notation) && m_second.canWriteMath(notation);
}

CString MCompoundInequality::mathText(int notation) const
{
    if (isDoubleInequality()) {
        return m_first.mathText(notation) + inequalitySignMath(m_second.sign(), notation) +
               relationSideMathText(m_second.right(), notation);
    }
    const CString word = CString(" ") + connectiveWord(m_connective) + " ";
    return m_first.mathText(notation) + mathTextRun(notation, word) + m_second.mathText(notation);
}

QList<const MPrintable*> MCompoundInequality::children() const
{
    return {&m_first, &m_second};
}

int MCompoundInequality::maxDigits() const
{
    return std::max(m_first.maxDigits(), m_second.maxDigits());
}

int MCompoundInequality::maxDecimalPlaces() const
{
    return std::max(m_first.maxDecimalPlaces(), m_second.maxDecimalPlaces());
}
