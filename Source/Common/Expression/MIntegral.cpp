#include "Common/Expression/MIntegral.h"

#include <string>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MIntegral", "CObject", MIntegral)

namespace {

constexpr qint32 kIntegralSchema = 1;

} // namespace

MIntegral::MIntegral() = default;

MIntegral::MIntegral(const char* text)
{
    std::string body = payload::trimmed(text ? text : "");
    if (!payload::holdsWord(body, "integrate") && !payload::holdsWord(body, "integral") &&
        !payload::holdsWord(body, "respect to") && !payload::holdsWord(body, "from"))
        return;
    payload::stripEnclosingBrackets(body);
    std::string part;
    if (payload::taggedGroup(body, "of", 0, part) || payload::taggedGroup(body, "integrate", 0, part) ||
        payload::taggedGroup(body, "integral", 0, part))
        integrand = payload::readPart(part);
    // The bounds are looked for with the variable's part blanked out, so that
    // the "to" of "respect to" is not taken for the upper bound.
    std::string bounds = body;
    size_t variableAt = 0;
    size_t variableEnd = 0;
    if (payload::taggedGroup(body, "respect to", 0, part, &variableEnd, &variableAt)) {
        variable = payload::readPart(part);
        bounds.replace(variableAt, variableEnd - variableAt + 1, variableEnd - variableAt + 1, ' ');
    }
    size_t fromEnd = 0;
    if (payload::taggedGroup(bounds, "from", 0, part, &fromEnd)) {
        lowerBound = payload::readPart(part);
        if (payload::taggedGroup(bounds, "to", fromEnd + 1, part))
            upperBound = payload::readPart(part);
    }
}

MIntegral::MIntegral(const MExpression& integrandValue)
    : integrand(std::make_unique<MExpression>(integrandValue))
{
}

MIntegral::MIntegral(const MExpression& integrandValue, const MExpression& variableValue,
                     const MExpression& lower)
    : integrand(std::make_unique<MExpression>(integrandValue)),
      variable(std::make_unique<MExpression>(variableValue)), lowerBound(std::make_unique<MExpression>(lower))
{
}

MIntegral::MIntegral(const MExpression& integrandValue, const MExpression& variableValue,
                     const MExpression& lower, const MExpression& upper)
    : integrand(std::make_unique<MExpression>(integrandValue)),
      variable(std::make_unique<MExpression>(variableValue)),
      lowerBound(std::make_unique<MExpression>(lower)), upperBound(std::make_unique<MExpression>(upper))
{
}

MIntegral::MIntegral(const MIntegral& other)
    : MNodePayloadOf(other), integrand(payload::copyOf(other.integrand)),
      variable(payload::copyOf(other.variable)), lowerBound(payload::copyOf(other.lowerBound)),
      upperBound(payload::copyOf(other.upperBound))
{
}

MIntegral& MIntegral::operator=(const MIntegral& other)
{
    if (this != &other) {
        integrand = payload::copyOf(other.integrand);
        variable = payload::copyOf(other.variable);
        lowerBound = payload::copyOf(other.lowerBound);
        upperBound = payload::copyOf(other.upperBound);
    }
    return *this;
}

MIntegral::~MIntegral() = default;

int MIntegral::nodeKind() const
{
    return MExpression::kindIntegral;
}

bool MIntegral::isWellFormed() const
{
    return isComplete();
}

// Record, schema 1: int32 schema, int32 mask of the parts present (bit 0 the
// integrand, 1 the variable, 2 the lower bound, 3 the upper bound), then the
// expression record of each part present, in that order. A newer schema is
// refused, and a mask with other bits is refused as damaged; the integral
// keeps its value until the whole record is read.
void MIntegral::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kIntegralSchema;
        payload::writeParts(ar, {integrand.get(), variable.get(), lowerBound.get(), upperBound.get()});
        return;
    }
    payload::readSchema(ar, kIntegralSchema);
    payload::Part parts[4];
    payload::readParts(ar, 4, parts);
    integrand = std::move(parts[0]);
    variable = std::move(parts[1]);
    lowerBound = std::move(parts[2]);
    upperBound = std::move(parts[3]);
}

QList<const MPrintable*> MIntegral::children() const
{
    return payload::printables({integrand.get(), variable.get(), lowerBound.get(), upperBound.get()});
}

void MIntegral::setIntegrand(MExpression* integrandNode, MExpression* variableNode)
{
    integrand.reset(integrandNode);
    variable.reset(variableNode);
}

bool MIntegral::equivalent(const MIntegral& other) const
{
    return payload::partsIdentical(integrand, other.integrand) &&
           payload::partsIdentical(variable, other.variable);
}

void MIntegral::invalidateLayout()
{
    payload::invalidateAll({integrand.get(), variable.get(), lowerBound.get(), upperBound.get()});
}

int MIntegral::hash() const
{
    // Equivalent integrals must hash alike, so only the parts that equivalence
    // compares enter.
    return static_cast<int>(payload::combinedHash({integrand.get(), variable.get()}));
}

bool MIntegral::containsNodeKind(int kind) const
{
    return payload::anyContainsKind({integrand.get(), variable.get(), lowerBound.get(), upperBound.get()},
                                    kind);
}

bool MIntegral::largestValue(double* out) const
{
    return payload::largestOver({integrand.get(), lowerBound.get(), upperBound.get()}, out);
}

CString MIntegral::plainText() const
{
    if (!integrand)
        return "[Invalid Integral]";
    CString text = "integral(" + payload::sourceText(*integrand, false);
    const MExpression* rest[] = {variable.get(), lowerBound.get(), upperBound.get()};
    for (const MExpression* part : rest) {
        if (!part)
            break;
        text += ", " + payload::sourceText(*part, false);
    }
    return text + ")";
}

CString MIntegral::description() const
{
    if (!integrand)
        return "Invalid integral (AM77)";
    CString text = "Integral of " + integrand->toPlainText();
    if (variable)
        text += " with respect to " + variable->toPlainText();
    if (lowerBound)
        text += " from [" + lowerBound->toPlainText() + "]";
    if (upperBound)
        text += " to [" + upperBound->toPlainText() + "]";
    return text;
}

bool MIntegral::canWriteMath(int notation) const
{
    return integrand && payload::partsWriteMath(
                            {integrand.get(), variable.get(), lowerBound.get(), upperBound.get()}, notation);
}

// The differential is d and the variable; a variable that is no single unit
// goes in brackets so that d applies to all of it. AsciiMath knows dt, dx,
// dy and dz as differentials and draws them without a gap, as the layout does.
CString MIntegral::mathText(int notation) const
{
    if (notation == 2 || !canWriteMath(notation))
        return CString();
    const bool latex = notation == 0;
    CString text = latex ? "\\int" : "int";
    if (lowerBound)
        text += payload::scriptMath(notation, "_", lowerBound->mathText(notation));
    if (upperBound)
        text += payload::scriptMath(notation, "^", upperBound->mathText(notation));
    text += " " + payload::partMath(*integrand, notation, true);
    if (!variable)
        return text;
    CString v = variable->mathText(notation);
    const bool atomic = latex ? isAtomicLatex(v) : isAtomicMath(v, true, true);
    if (!atomic)
        v = latex ? "\\left(" + v + "\\right)" : "(" + v + ")";
    const bool asciiDifferential = !latex && v.getLength() == 1 && CString("txyz").find(v.getAt(0)) >= 0;
    const CString dv = asciiDifferential ? "d" + v : joinMath(notation, "d", v);
    return text + (latex ? " \\," : " ") + dv;
}
