#include "Common/Expression/MOrderedNTuple.h"

#include <string>

#include <QFont>

#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MBinaryRelation.h"
#include "Common/Expression/MMathSequenceLayout.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MPayloadSupport.h"
#include "Common/Printable/MMathFont.h"

PLETHIC_CLASS_RECORD("MOrderedNTuple", "CObject", MOrderedNTuple)

namespace {

// Drops one pair of round brackets that encloses the whole text.
void stripEnclosingParentheses(std::string& text)
{
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0 && i + 1 < text.size())
            return;
    }
    text = text.substr(1, text.size() - 2);
}

} // namespace

MOrderedNTuple::MOrderedNTuple() = default;

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b) : m_elements{a, b} {}

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
    : m_elements{a, b, c}
{
}

MOrderedNTuple::MOrderedNTuple(const std::vector<MExpression>& elements) : m_elements(elements) {}

MOrderedNTuple::MOrderedNTuple(const char* text)
{
    readText(CString(text ? text : ""));
}

MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject(), MPrintable(other), m_elements(other.m_elements)
{
}

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this != &other) {
        std::vector<MExpression> copy(other.m_elements);
        m_elements = std::move(copy);
    }
    return *this;
}

MOrderedNTuple::~MOrderedNTuple() = default;

bool MOrderedNTuple::readText(const CString& text)
{
    std::string body = payload::trimmed(std::string(text.constData(), size_t(text.getLength())));
    stripEnclosingParentheses(body);
    std::vector<std::string> parts;
    if (!payload::splitTopLevel(body, ',', parts) || parts.size() < 2)
        return false;
    std::vector<MExpression> elements;
    elements.reserve(parts.size());
    for (const std::string& part : parts) {
        payload::Part e = payload::readPart(part);
        if (!e)
            return false;
        elements.push_back(std::move(*e));
    }
    m_elements = std::move(elements);
    return true;
}

const MExpression* MOrderedNTuple::elementAt(int index) const
{
    return index >= 0 && index < count() ? &m_elements[static_cast<size_t>(index)] : nullptr;
}

MExpression* MOrderedNTuple::elementAt(int index)
{
    return index >= 0 && index < count() ? &m_elements[static_cast<size_t>(index)] : nullptr;
}

void MOrderedNTuple::append(const MExpression& element)
{
    m_elements.push_back(element);
}

void MOrderedNTuple::clear()
{
    m_elements.clear();
}

bool MOrderedNTuple::toOrderedPair(MOrderedPair& out) const
{
    if (count() != 2)
        return false;
    out.set(m_elements[0], m_elements[1]);
    return true;
}

bool MOrderedNTuple::isValid() const
{
    return !m_elements.empty() && !hasInvalidExpression();
}

bool MOrderedNTuple::hasInvalidExpression() const
{
    for (const MExpression& e : m_elements) {
        if (!e.isValid() || e.containsKind(MExpression::kindInvalid))
            return true;
    }
    return false;
}

bool MOrderedNTuple::containsNodeKind(int nodeKind) const
{
    for (const MExpression& e : m_elements) {
        if (e.containsKind(nodeKind))
            return true;
    }
    return false;
}

bool MOrderedNTuple::equals(const MOrderedNTuple& other) const
{
    if (count() != other.count())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (!(m_elements[static_cast<size_t>(i)] == other.m_elements[static_cast<size_t>(i)]))
            return false;
    }
    return true;
}

int MOrderedNTuple::hash() const
{
    quint32 h = 0;
    for (const MExpression& e : m_elements)
        h = quint32(e.hash()) + 5u * h;
    return int(h);
}

void MOrderedNTuple::invalidateLayout()
{
    for (MExpression& e : m_elements)
        e.invalidateLayout();
}

CString MOrderedNTuple::description() const
{
    CString text("(");
    for (int i = 0; i < count(); ++i)
        text += (i > 0 ? ", " : "") + m_elements[static_cast<size_t>(i)].toPlainText();
    return text + ")";
}

CString MOrderedNTuple::plainText() const
{
    CString text("[(");
    for (int i = 0; i < count(); ++i)
        text += (i > 0 ? ", " : "") + relationSideSource(m_elements[static_cast<size_t>(i)]);
    return text + ")]";
}

// Record, schema 1 (the only one so far): int32 schema, int32 element count n,
// then n expression records. The elements are taken over only once all of
// them have been read.
void MOrderedNTuple::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << qint32(m_elements.size());
        for (const MExpression& e : m_elements)
            ar << e;
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(1, 4);
    qint32 n = 0;
    ar >> n;
    // Every expression record takes at least four bytes.
    ar.checkAvailable(n, 4);
    std::vector<MExpression> elements(static_cast<size_t>(n));
    for (MExpression& e : elements)
        ar >> e;
    m_elements = std::move(elements);
}

MExtent MOrderedNTuple::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, defaultMathFont(), measureOnly);
}

MExtent MOrderedNTuple::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                               bool measureOnly)
{
    using sequencelayout::Segment;
    std::vector<Segment> segments;
    for (int i = 0; i < count(); ++i) {
        if (i > 0)
            segments.push_back(Segment{nullptr, QStringLiteral(", ")});
        segments.push_back(Segment{&m_elements[static_cast<size_t>(i)], QString()});
    }
    out = sequencelayout::render(painter, position, font, segments, sequencelayout::fenceParentheses,
                                 measureOnly);
    return out;
}

bool MOrderedNTuple::canWriteMath(int notation) const
{
    if (notation == 2)
        return canWriteMath(0) || canWriteMath(1);
    for (const MExpression& e : m_elements) {
        if (!e.canWriteMath(notation))
            return false;
    }
    return true;
}

CString MOrderedNTuple::mathText(int notation) const
{
    CString inner;
    for (int i = 0; i < count(); ++i)
        inner += (i > 0 ? ", " : "") + relationSideMathText(m_elements[static_cast<size_t>(i)], notation);
    return notation == 1 ? "(" + inner + ")" : "\\left(" + inner + "\\right)";
}

QList<const MPrintable*> MOrderedNTuple::children() const
{
    QList<const MPrintable*> result;
    for (const MExpression& e : m_elements)
        result.append(&e);
    return result;
}
