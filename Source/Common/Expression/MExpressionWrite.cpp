// The two one-line writers of an expression tree: the math source syntax that
// the math-text reader reads back (writeSource), and a display form for
// messages and descriptions (writePlainText, toPlainText). Every operator node
// is written in parentheses with its children joined by the operator; the
// redundant signs and parentheses are removed from the finished text only.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"

#include <string>
#include <vector>

#include "Common/Expression/MExpressionParseText.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MNodePayload.h"

namespace {

const char* const invalidSourceText = "# Illegal expression-Error 86 # ";
const char* const unknownSourceText = "# UNKNOWN NODE-ERROR 87 #";
const char* const invalidPlainText = "Illegal expression 62.7";
const char* const unknownPlainText = "UNKNOWN TYPE OF NODE.  E6656.";

enum class Form { Source, Plain };

std::string toStd(const CString& text)
{
    return std::string(text.constData(), static_cast<size_t>(text.getLength()));
}

CString toCString(const std::string& text)
{
    return CString(text.c_str(), static_cast<int>(text.size()));
}

std::string writeNode(MExpression& node, Form form, int depth);

std::string writeChild(MExpression& node, int index, Form form, int depth)
{
    MExpression* child = node.child(index);
    return child ? writeNode(*child, form, depth + 1) : std::string();
}

std::string joinChildren(MExpression& node, const char* separator, Form form, int depth)
{
    std::string text;
    for (int i = 0; i < node.childCount(); ++i) {
        if (i > 0)
            text += separator;
        text += writeChild(node, i, form, depth);
    }
    return text;
}

// name(child, child, ...).
std::string writeCall(MExpression& node, const char* name, Form form, int depth)
{
    return std::string(name) + "(" + joinChildren(node, ", ", form, depth) + ")";
}

// The variable part of a term writes a power by repeating its variable, at
// most this many times.
constexpr int longestRepetition = 1000;

bool isRepeatable(const MVariableFactor& factor)
{
    return factor.exponent >= 0 && factor.exponent <= longestRepetition;
}

bool allRepeatable(const MTerm& term)
{
    for (int k = 0; k < term.variables.length(); ++k) {
        if (!isRepeatable(term.variables.at(k)))
            return false;
    }
    return true;
}

// A term leaf. Repetition cannot express a negative power, and a power beyond
// the repetition limit would be cut short, so such a term is written as the
// quotient of its positive part by its negative part, (2 / x) for 2x^-1, with
// powers beyond the limit as power nodes; the text reads back to an equal value.
std::string termText(const MTerm& term)
{
    if (allRepeatable(term))
        return toStd(term.sourceText());
    MTerm numerator(term.numberPart);
    MTerm denominator(1);
    std::vector<std::string> powers;
    for (int k = 0; k < term.variables.length(); ++k) {
        MVariableFactor factor = term.variables.at(k);
        if (isRepeatable(factor)) {
            numerator.variables.append(factor);
            continue;
        }
        if (factor.exponent < 0 && factor.exponent >= -longestRepetition) {
            factor.exponent = -factor.exponent;
            denominator.variables.append(factor);
            continue;
        }
        const int exponent = factor.exponent;
        factor.exponent = 1;
        powers.push_back("((" + toStd(MTerm(factor).sourceText()) + ") ^ " + std::to_string(exponent) + ")");
    }
    std::string text = toStd(numerator.sourceText());
    if (!powers.empty()) {
        if (!numerator.variables.isEmpty() || !numerator.numberPart.equals(MNumber::one()))
            powers.insert(powers.begin(), text);
        text = powers.front();
        for (size_t i = 1; i < powers.size(); ++i)
            text += " * " + powers[i];
        if (powers.size() > 1)
            text = "(" + text + ")";
    }
    if (denominator.variables.isEmpty())
        return text;
    std::string under = toStd(denominator.sourceText());
    if (under.find_first_of("*/ ") != std::string::npos)
        under = "(" + under + ")";
    return "(" + text + " / " + under + ")";
}

bool isNonNegativeRealConstant(const MTerm& term, Form form)
{
    if (term.numberPart.isNegative() || term.isImaginary())
        return false;
    if (form == Form::Plain)
        return term.isVariableFree(true, true);
    // The reader brackets only the one letter or number before "^", so a bare
    // base must be a plain number or e itself: PI ^ x or 3e ^ x would read back
    // as P·I^x and 3·e^x.
    if (term.variables.isEmpty())
        return true;
    return term.variables.length() == 1 && term.variables.at(0).isPlain('e') &&
           term.variables.at(0).exponent == 1 && term.numberPart.equals(MNumber::one());
}

// A term whose text holds an operator of its own (x1*y, PI*x, a fraction) is
// not one operand for the reader.
bool isCompoundText(const std::string& text)
{
    return text.find_first_of("*/ ") != std::string::npos;
}

bool baseIsBare(const MExpression& base, const std::string& text, Form form)
{
    switch (base.kind) {
    case MExpression::kindSum:
        return true;
    case MExpression::kindAbsoluteValue:
    case MExpression::kindNorm:
    case MExpression::kindRoot:
    case MExpression::kindLogarithm:
    case MExpression::kindGreatestInteger:
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return form == Form::Source;
    case MExpression::kindTerm:
        return isNonNegativeRealConstant(base.term, form) && (form == Form::Plain || !isCompoundText(text));
    default:
        return false;
    }
}

bool exponentIsBare(const MExpression& exponent, const std::string& text, Form form)
{
    switch (exponent.kind) {
    case MExpression::kindSum:
        return true;
    case MExpression::kindTerm:
        return form == Form::Plain || !isCompoundText(text);
    case MExpression::kindFactorial:
    case MExpression::kindPermutations:
    case MExpression::kindCombinations:
        return form == Form::Source;
    default:
        return false;
    }
}

std::string writePower(MExpression& node, Form form, int depth)
{
    std::string text = "(";
    if (MExpression* base = node.child(0)) {
        const std::string baseText = writeNode(*base, form, depth + 1);
        text += baseIsBare(*base, baseText, form) ? baseText : "(" + baseText + ")";
    }
    text += " ^ ";
    if (MExpression* exponent = node.child(1)) {
        const std::string exponentText = writeNode(*exponent, form, depth + 1);
        text += exponentIsBare(*exponent, exponentText, form) ? exponentText : "(" + exponentText + ")";
    }
    return text + ")";
}

// The denominator, and in the source form also the numerator, in parentheses
// when it is a term whose text holds an operator: 2 / x*PI would read back as
// (2 / x)·π.
std::string writeQuotient(MExpression& node, Form form, int depth)
{
    std::string text = "(";
    for (int i = 0; i < node.childCount(); ++i) {
        std::string part = writeChild(node, i, form, depth);
        const MExpression* child = node.child(i);
        if (form == Form::Source && child && child->isTermLeaf() && isCompoundText(part))
            part = "(" + part + ")";
        text += (i > 0 ? " / " : "") + part;
    }
    return text + ")";
}

bool isSideConstant(const MExpression* node, int value)
{
    return node && node->isTermLeaf() && node->term.isConstant(value);
}

std::string limitSide(MExpression& node)
{
    if (node.childCount() < 4)
        return std::string();
    if (isSideConstant(node.child(3), -1))
        return " from the left";
    if (isSideConstant(node.child(3), 1))
        return " from the right";
    return std::string();
}

// The source form writes each part as a whole bracketed text so that the reader
// finds the parts whole; the display form uses an arrow.
std::string writeLimit(MExpression& node, Form form, int depth)
{
    std::string part[3];
    for (int i = 0; i < 3; ++i) {
        MExpression* child = node.child(i);
        if (!child)
            continue;
        part[i] =
            form == Form::Source ? toStd(child->writeSource(true, 0)) : writeNode(*child, form, depth + 1);
    }
    const std::string side = limitSide(node);
    if (form == Form::Source)
        return "lim(as " + part[0] + " approaches " + part[1] + side + " of " + part[2] + ")";
    return "lim(" + part[0] + " --> " + part[1] + side + " of " + part[2] + ")";
}

// The payload classes write their own texts: the source text, and the
// description for the display form.
std::string writePayload(MExpression& node, Form form)
{
    const MNodePayload* payload = node.heldPayload();
    if (!payload)
        return form == Form::Source ? invalidSourceText : invalidPlainText;
    return toStd(form == Form::Source ? payload->plainText() : payload->description());
}

const char* functionName(int kind)
{
    switch (kind) {
    case MExpression::kindRoot:
        return "root";
    case MExpression::kindLogarithm:
        return "log";
    case MExpression::kindSine:
        return "sin";
    case MExpression::kindCosine:
        return "cos";
    case MExpression::kindTangent:
        return "tan";
    case MExpression::kindSecant:
        return "sec";
    case MExpression::kindCosecant:
        return "csc";
    case MExpression::kindCotangent:
        return "cot";
    case MExpression::kindArcsine:
        return "asin";
    case MExpression::kindArccosine:
        return "acos";
    case MExpression::kindArctangent:
        return "atan";
    case MExpression::kindArcsecant:
        return "asec";
    case MExpression::kindArccosecant:
        return "acsc";
    case MExpression::kindArccotangent:
        return "acot";
    case MExpression::kindComposition:
        return "compose";
    case MExpression::kindLagrangeDerivative:
        return "lagrange";
    case MExpression::kindLeibnizDerivative:
        return "leibniz";
    case MExpression::kindGreatestInteger:
        return "int";
    case MExpression::kindFactorial:
        return "factorial";
    case MExpression::kindPermutations:
        return "perm";
    case MExpression::kindCombinations:
        return "comb";
    case MExpression::kindNorm:
        return "norm";
    default:
        return nullptr;
    }
}

std::string writeNode(MExpression& node, Form form, int depth)
{
    if (MExpression::isPayloadKind(node.kind))
        return writePayload(node, form);
    switch (node.kind) {
    case MExpression::kindSum:
        return "(" + joinChildren(node, " + ", form, depth) + ")";
    case MExpression::kindProduct:
        return "(" + joinChildren(node, " * ", form, depth) + ")";
    case MExpression::kindQuotient:
        return writeQuotient(node, form, depth);
    case MExpression::kindPower:
        return writePower(node, form, depth);
    case MExpression::kindTerm:
        return termText(node.term);
    case MExpression::kindAbsoluteValue:
        if (form == Form::Plain)
            return "|" + writeChild(node, 0, form, depth) + "|";
        return writeCall(node, "abs", form, depth);
    case MExpression::kindLimit:
        return writeLimit(node, form, depth);
    case MExpression::kindInvalid:
        return form == Form::Source ? invalidSourceText : invalidPlainText;
    default:
        break;
    }
    if (const char* name = functionName(node.kind))
        return writeCall(node, name, form, depth);
    return form == Form::Source ? unknownSourceText : unknownPlainText;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        out.append(text, start, found - start);
        out += to;
        start = found + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

// Whether the reader puts a multiplication sign back between the text before
// the position and a following "(": after a digit, after ")", and after a
// letter unless the letters there end in a function name (x abs (y) would read
// back as x·abs(y)).
bool readerRestoresSign(const std::string& text, size_t end)
{
    const char last = text[end - 1];
    if (isDigit(last) || last == ')')
        return true;
    if (!isLetter(last))
        return false;
    size_t begin = end;
    while (begin > 0 && isLetter(text[begin - 1]))
        --begin;
    for (size_t from = begin; from < end; ++from) {
        if (mathtext::isFunctionWord(text, from, end - from))
            return false;
    }
    return true;
}

// "a * (" becomes "a (" where the reader restores the sign.
void dropSignsBeforeGroups(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (i >= 2 && text.compare(i, 3, "* (") == 0 && text[i - 1] == ' ' &&
            readerRestoresSign(text, i - 1)) {
            i += 2; // the "(" is looked at again
            continue;
        }
        out += text[i++];
    }
    text = std::move(out);
}

void stripOneOuterGroup(std::string& text)
{
    if (isOpenParenthesized(text.c_str()) && text.size() >= 2)
        text = text.substr(1, text.size() - 2);
}

} // namespace

CString MExpression::writeSource(bool bracketed, int depth)
{
    if (depth == 0)
        expandFractionCoefficients(*this);
    std::string text = writeNode(*this, Form::Source, depth);
    if (depth == 0) {
        replaceAll(text, "+ -", "- ");
        dropSignsBeforeGroups(text);
        stripOneOuterGroup(text);
    }
    if (bracketed)
        text = "[ " + text + " ]";
    return toCString(text);
}

CString MExpression::writePlainText() const
{
    // The display writer changes nothing; the non-const walk is shared with
    // the source writer, whose only change happens before the walk.
    return toCString(writeNode(const_cast<MExpression&>(*this), Form::Plain, 0));
}

CString MExpression::toPlainText() const
{
    std::string text = toStd(writePlainText());
    replaceAll(text, "+ -", "- ");
    replaceAll(text, "* (", "(");
    stripOneOuterGroup(text);
    return toCString(text);
}
