// Texts and drawing of MNumber: plain text, LaTeX and AsciiMath, digit counts,
// and the render operations.

#include "Common/Expression/MNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QFont>
#include <QPainter>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/MDrawingUnits.h"
#include "Common/Printable/MMathFont.h"

namespace {

const char kInvalidText[] = "ERROR 011.4";

// Texts work in 64 bits so that negating or taking the magnitude of INT_MIN
// prints 2147483648 rather than a wrapped value.
CString decimalText(qint64 value)
{
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof(digits), static_cast<long long>(value));
    return CString(digits, static_cast<int>(written.ptr - digits));
}

// latexInteger for 64-bit values: braced when above 9.
CString latexArgument(qint64 value)
{
    return value > 9 ? CString("{") + decimalText(value) + "}" : decimalText(value);
}

qint64 absolute(qint64 value)
{
    return value < 0 ? -value : value;
}

int digitCount64(qint64 value)
{
    const CString text = decimalText(value);
    return text.getLength() - (value < 0 ? 1 : 0);
}

MExtent textPiece(QPainter* painter, const QFont& font, const QString& text, int position[2],
                  bool measureOnly)
{
    MExtent extent;
    drawOrMeasureText(&extent, painter, font, text, position, measureOnly);
    return extent;
}

} // namespace

int integerDigitCount(int value)
{
    return digitCount64(value);
}

int maxIntegerDigitCount(int a, int b)
{
    return std::max(integerDigitCount(a), integerDigitCount(b));
}

CString MNumber::magnitudeText() const
{
    CString text;
    if (m_places >= 0) {
        text.format("%.*f", static_cast<int>(m_places), std::fabs(m_decimalValue));
        return text;
    }
    text.format("%.12g", std::fabs(m_decimalValue));
    if (text.find('e') < 0 && text.find('.') >= 0) {
        text.trimRight('0');
        text.trimRight('.');
    }
    return text;
}

CString MNumber::toText() const
{
    CString text;
    switch (m_kind) {
    case Decimal:
        text = CString(m_decimalValue < 0 ? "-" : "") + magnitudeText();
        break;
    case Fraction:
        text.format("%d/%d", m_numerator, m_denominator);
        break;
    case Integer:
        if (isImaginary() && m_integerValue == 1)
            break;
        if (isImaginary() && m_integerValue == -1)
            text = "-";
        else
            text = decimalText(m_integerValue);
        break;
    case Mixed: {
        const qint64 n = m_numerator;
        const qint64 d = m_denominator;
        text = decimalText(n / d) + " " + decimalText(absolute(n % d)) + "/" + decimalText(d);
        break;
    }
    default:
        text = kInvalidText;
        break;
    }
    if (isImaginary())
        text += 'i';
    return text;
}

CString MNumber::writeMath(int notation, bool omitSign, bool omitOne) const
{
    const bool latex = notation == 0;
    CString text;
    switch (m_kind) {
    case Decimal:
        text = CString(m_decimalValue < 0 && !omitSign ? "-" : "") + magnitudeText();
        break;
    case Mixed: {
        const qint64 d = m_denominator;
        const qint64 whole = omitSign ? absolute(m_numerator / d) : m_numerator / d;
        const qint64 rest = absolute(m_numerator) % absolute(d);
        if (latex)
            text = decimalText(whole) + "\\frac" + latexArgument(rest) + latexArgument(d);
        else
            text = decimalText(whole) + " " + decimalText(rest) + "/" + decimalText(d);
        break;
    }
    case Fraction: {
        const qint64 n = omitSign ? absolute(m_numerator) : m_numerator;
        const qint64 d = m_denominator;
        if (!latex)
            text = (n < 0 && d < 0 ? "(" + decimalText(n) + ")" : decimalText(n)) + "/" + decimalText(d);
        else if (n < 0 && d > 0)
            text = CString("-\\frac") + latexArgument(-n) + latexArgument(d);
        else
            text = CString("\\frac") + latexArgument(n) + latexArgument(d);
        break;
    }
    case Integer: {
        const qint64 k = m_integerValue;
        if (isImaginary() && k == 1)
            break;
        if (isImaginary() && k == -1) {
            text = omitSign ? "" : "-";
            break;
        }
        if (k < 0) {
            text = omitSign ? "" : "-";
            if (!(omitOne && k == -1))
                text += decimalText(-k);
        } else if (!(omitOne && k == 1)) {
            text = decimalText(k);
        }
        break;
    }
    default:
        break;
    }
    if (isImaginary())
        text += 'i';
    return text;
}

bool MNumber::canWriteMath(int) const
{
    return true;
}

CString MNumber::mathText(int notation) const
{
    return writeMath(notation, false, false);
}

int MNumber::decimalPlaces() const
{
    if (m_kind != Decimal)
        return 0;
    const CString text = magnitudeText();
    const int point = text.find('.');
    return point < 0 ? 0 : text.getLength() - point - 1;
}

int MNumber::digitCount() const
{
    switch (m_kind) {
    case Decimal: {
        CString text = magnitudeText();
        if (text.startsWith("0"))
            text = text.mid(1);
        return text.getLength() - (text.find('.') >= 0 ? 1 : 0);
    }
    case Fraction:
        return maxIntegerDigitCount(m_numerator, m_denominator);
    case Integer:
        return integerDigitCount(m_integerValue);
    case Mixed: {
        const qint64 n = m_numerator;
        const qint64 d = m_denominator;
        const int rest = std::max(digitCount64(absolute(n) % absolute(d)), integerDigitCount(m_denominator));
        return std::max(digitCount64(n / d), rest);
    }
    default:
        return 1;
    }
}

MExtent MNumber::render(MExtent& out, QPainter* painter, int position[2], bool measureOnly)
{
    return render(out, painter, position, nullptr, false, false, measureOnly);
}

MExtent MNumber::render(MExtent& out, QPainter* painter, int position[2], const QFont* font, bool omitSign,
                        bool omitOne, bool measureOnly)
{
    const QFont& given = font ? *font : defaultMathFont();
    MExtent extent;
    switch (m_kind) {
    case Decimal: {
        const QFont numFont = symbolFont(given, QFont::StyleNormal);
        if (m_decimalValue < 0 && !omitSign)
            extent += textPiece(painter, numFont, symbolCharacter(12), position, measureOnly);
        extent += textPiece(painter, numFont, magnitudeText().toQString(), position, measureOnly);
        break;
    }
    case Fraction:
        extent += renderQuotient(painter, position, given, m_numerator, m_denominator, omitSign, omitOne,
                                 measureOnly);
        break;
    case Mixed:
        extent += renderMixed(painter, position, given, omitSign, measureOnly);
        break;
    case Integer:
        extent += renderInteger(painter, position, given, omitSign, omitOne, measureOnly);
        break;
    default:
        extent += textPiece(painter, given, QString::fromLatin1(kInvalidText), position, measureOnly);
        break;
    }
    if (isImaginary())
        extent += textPiece(painter, italicFont(given), QStringLiteral("i"), position, measureOnly);
    out = extent;
    return extent;
}

MExtent MNumber::renderInteger(QPainter* painter, int position[2], const QFont& font, bool omitSign,
                               bool omitOne, bool measureOnly) const
{
    const QFont numFont = symbolFont(font, QFont::StyleNormal);
    const qint64 k = m_integerValue;
    MExtent extent;
    if (isImaginary() && k == 1)
        return extent;
    if (isImaginary() && k == -1) {
        if (!omitSign)
            extent += textPiece(painter, numFont, symbolCharacter(12), position, measureOnly);
        return extent;
    }
    if (k < 0 && !omitSign)
        extent += textPiece(painter, numFont, symbolCharacter(12), position, measureOnly);
    // A 1 left out still gives the line its text height.
    const bool leaveOut = omitOne && (k == 1 || k == -1);
    const QString digits = leaveOut ? QString() : QString::number(absolute(k));
    extent += textPiece(painter, numFont, digits, position, measureOnly);
    return extent;
}

MExtent MNumber::renderMixed(QPainter* painter, int position[2], const QFont& font, bool omitSign,
                             bool measureOnly) const
{
    const qint64 d = m_denominator;
    const qint64 whole = omitSign ? absolute(m_numerator / d) : m_numerator / d;
    MExtent extent;
    MNumber wholePart(static_cast<int>(whole), false);
    MExtent part;
    extent += wholePart.render(part, painter, position, &font, omitSign, false, measureOnly);
    const int gap = spaceWidth(painter, font) / 2;
    extent.setWidth(extent.width() + gap);
    if (!measureOnly)
        position[0] += gap;
    const int rest = static_cast<int>(absolute(m_numerator) % absolute(d));
    extent += renderQuotient(painter, position, font, rest, m_denominator, false, false, measureOnly);
    return extent;
}

// A fraction is drawn as the quotient of two integer leaves by the expression
// layout, which owns the built-up form (bar, spacing, placement).
MExtent MNumber::renderQuotient(QPainter* painter, int position[2], const QFont& font, int numerator,
                                int denominator, bool omitSign, bool omitOne, bool measureOnly)
{
    MExpression quotient(MExpression::kindQuotient, new MExpression(numerator), new MExpression(denominator));
    MExtent extent;
    return quotient.renderNode(extent, painter, position, font, false, omitSign, omitOne, measureOnly, false);
}
