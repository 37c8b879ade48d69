#include "Common/Expression/MInequality.h"

#include <QCoreApplication>

#include "Common/Expression/MVariableList.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/ObjectModel/MException.h"
#include "Common/Printable/MMathFont.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

// Symbol codes of the math layout.
constexpr int kLessSymbol = 15;
constexpr int kGreaterSymbol = 14;
constexpr int kLessOrEqualSymbol = 3;
constexpr int kGreaterOrEqualSymbol = 4;
constexpr int kNotEqualSymbol = 78;

// Non-null flags of MExpression::degree: pi and e count as constants.
const char kConstant[] = "constant";

struct SignTexts
{
    int sign;
    const char* source;
    const char* latex;
    const char* ascii;
};

const SignTexts kSignTexts[] = {
    {MInequality::less, " < ", " < ", " < "},
    {MInequality::greater, " > ", " > ", " > "},
    {MInequality::lessOrEqual, " <= ", " \\le ", " <= "},
    {MInequality::greaterOrEqual, " >= ", " \\ge ", " >= "},
    {MInequality::notEqual, " <> ", " \\ne ", " != "},
};

const SignTexts* textsOf(int sign)
{
    for (const SignTexts& row : kSignTexts) {
        if (row.sign == sign)
            return &row;
    }
    return nullptr;
}

} // namespace

int flippedInequalitySign(int sign)
{
    switch (sign) {
    case MInequality::less:
        return MInequality::greater;
    case MInequality::greater:
        return MInequality::less;
    case MInequality::lessOrEqual:
        return MInequality::greaterOrEqual;
    case MInequality::greaterOrEqual:
        return MInequality::lessOrEqual;
    default:
        return MInequality::invalidSign;
    }
}

bool isInequalitySign(int sign)
{
    return textsOf(sign) != nullptr;
}

QString inequalitySignGlyph(int sign)
{
    switch (sign) {
    case MInequality::less:
        return symbolCharacter(kLessSymbol);
    case MInequality::greater:
        return symbolCharacter(kGreaterSymbol);
    case MInequality::lessOrEqual:
        return symbolCharacter(kLessOrEqualSymbol);
    case MInequality::greaterOrEqual:
        return symbolCharacter(kGreaterOrEqualSymbol);
    case MInequality::notEqual:
        return symbolCharacter(kNotEqualSymbol);
    default:
        return QStringLiteral("?");
    }
}

CString inequalitySignSource(int sign)
{
    const SignTexts* texts = textsOf(sign);
    return CString(texts ? texts->source : " ? ");
}

CString inequalitySignMath(int sign, int notation)
{
    const SignTexts* texts = textsOf(sign);
    if (!texts)
        return CString();
    return CString(notation == 0 ? texts->latex : texts->ascii);
}

bool findInequalitySign(const CString& text, int from, int& at, int& length, int& sign)
{
    const int n = text.getLength();
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < n; ++i) {
        const char c = text.getAt(i);
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        if (depth != 0 || i < from || (c != '<' && c != '>'))
            continue;
        const char next = i + 1 < n ? text.getAt(i + 1) : '\0';
        at = i;
        length = next == '=' || (c == '<' && next == '>') ? 2 : 1;
        if (c == '<')
            sign = next == '=' ? MInequality::lessOrEqual
                               : (next == '>' ? MInequality::notEqual : MInequality::less);
        else
            sign = next == '=' ? MInequality::greaterOrEqual : MInequality::greater;
        return true;
    }
    return false;
}

bool parseRelationSide(const CString& text, MExpression& out)
{
    CString compact(text);
    compact.remove(' ');
    if (compact.isEmpty())
        return false;
    MExpression parsed(compact.constData());
    if (!parsed.isValid() || parsed.containsKind(MExpression::kindInvalid) ||
        parsed.containsKind(MExpression::kindUnparsedBracket))
        return false;
    out = std::move(parsed);
    return true;
}

MInequality::MInequality() : m_sign(lessOrEqual) {}

MInequality::MInequality(const MExpression& left, int sign, const MExpression& right)
    : MBinaryRelation(left, right), m_sign(isInequalitySign(sign) ? sign : invalidSign)
{
}

MInequality::MInequality(const char* text) : m_sign(invalidSign)
{
    readText(CString(text ? text : ""));
}

MInequality::MInequality(const CString& text) : m_sign(invalidSign)
{
    readText(text);
}

MInequality::~MInequality() = default;

// An unreadable side is kept as an invalid node, so the inequality reports
// itself invalid rather than passing for 0 <= 0.
void MInequality::readText(const CString& text)
{
    CString compact(text);
    compact.remove(' ');
    compact.remove('\t');
    compact.remove('\n');
    compact.remove('\r');
    int at = 0;
    int length = 0;
    int sign = invalidSign;
    if (!findInequalitySign(compact, 1, at, length, sign)) {
        m_sign = invalidSign;
        return;
    }
    MExpression invalid;
    invalid.clear();
    MExpression l;
    MExpression r;
    if (!parseRelationSide(compact.left(at), l))
        l = invalid;
    if (!parseRelationSide(compact.mid(at + length), r))
        r = invalid;
    setSides(l, r);
    m_sign = sign;
}

bool MInequality::isValid() const
{
    return isInequalitySign(m_sign) && sidesValid();
}

bool MInequality::setSign(int sign)
{
    if (sign != less && sign != greater && sign != lessOrEqual && sign != greaterOrEqual)
        return false;
    m_sign = sign;
    return true;
}

void MInequality::flipSign()
{
    const int flipped = flippedInequalitySign(m_sign);
    if (flipped != invalidSign)
        m_sign = flipped;
}

void MInequality::swapSides()
{
    MExpression oldLeft(left());
    MExpression oldRight(right());
    setSides(oldRight, oldLeft);
    flipSign();
}

bool MInequality::direction(int& out) const
{
    if (isLess())
        out = 1;
    else if (isGreater())
        out = 0;
    else
        return false;
    return true;
}

// left - right = a·x + b with a and b free of the variable, so the inequality
// reads a·x + b (sign) 0, that is x (sign) -b/a, the sign turned over for a
// negative a.
bool MInequality::solveLinear(MInequality& out) const
{
    if (!isValid() || m_sign == notEqual)
        return false;
    MExpression difference = left() - right();
    // A side rewritten for display, such as (1/3)x with its fraction pulled in
    // front, keeps the simplifier's "simplest" mark; against a side of 0 the
    // difference would stay that product, from which no coefficient is read.
    difference.setSimplifyState(MExpression::stateMaySimplify, true);
    apply(difference, MExpression::opSimplify);
    if (!difference.isValid() || difference.containsKind(MExpression::kindInvalid))
        return false;
    int sign = m_sign;
    // The simplifier writes x/2 + 1 as (x + 2)/2; a constant denominator only
    // scales the inequality, turning the sign over when it is negative.
    if (difference.kind == MExpression::kindQuotient && difference.childCount() == 2 &&
        !containsVariable(*difference.child(1), false)) {
        double denominator = 0.0;
        if (!evaluate(*difference.child(1), &denominator, 0, 0.0) || denominator == 0.0)
            return false;
        if (denominator < 0.0)
            sign = flippedInequalitySign(sign);
        MExpression numerator(*difference.child(0));
        difference = std::move(numerator);
    }
    MVariableFactor variable;
    if (!soleVariableFactor(difference, variable, true, true, true))
        return false;
    if (degree(difference, kConstant, kConstant) != 1)
        return false;
    MExpression a = coefficientOfDegree(difference, 1, true, true);
    const MExpression b = coefficientOfDegree(difference, 0, true, true);
    apply(a, MExpression::opSimplify);
    double aValue = 0.0;
    if (!evaluate(a, &aValue, 0, 0.0) || aValue == 0.0)
        return false;
    MExpression value = b.negated() / a;
    apply(value, MExpression::opSimplify);
    if (!value.isValid() || value.containsKind(MExpression::kindInvalid))
        return false;
    if (aValue < 0.0)
        sign = flippedInequalitySign(sign);
    out = MInequality(MExpression(MTerm(variable)), sign, value);
    return true;
}

bool MInequality::equals(const MInequality& other) const
{
    return m_sign == other.m_sign && sidesEqual(other);
}

int MInequality::hash() const
{
    return saltedHash(static_cast<quint32>(m_sign));
}

CString MInequality::description() const
{
    return sourceWithSign(inequalitySignSource(m_sign).constData());
}

// Record (schema history: 1 only):
//   int32  schema (1)
//   int32  sign code: 40, 50, 60, 70, 100, or 80 for an inequality without a
//          valid sign; any other code marks a damaged record
//   the left side's expression record
//   the right side's expression record
void MInequality::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << currentSchema << m_sign;
        writeSides(ar);
        return;
    }
    ar.readSchema(currentSchema);
    ar.checkAvailable(4);
    qint32 sign = 0;
    ar >> sign;
    if (!isInequalitySign(sign) && sign != invalidSign) {
        MArchiveException(
            QCoreApplication::translate("MInequality", "Unknown relation code (%1) in an inequality.")
                .arg(sign))
            .raise();
    }
    readSides(ar);
    m_sign = sign;
}

MExtent MInequality::render(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                            bool measureOnly)
{
    return renderWithSign(out, painter, position, font, inequalitySignGlyph(m_sign), measureOnly);
}

bool MInequality::canWriteMath(int notation) const
{
    return isInequalitySign(m_sign) && MBinaryRelation::canWriteMath(notation);
}

CString MInequality::mathText(int notation) const
{
    const SignTexts* texts = textsOf(m_sign);
    if (!texts)
        return CString();
    return mathTextWithSign(notation, texts->latex, texts->ascii);
}
