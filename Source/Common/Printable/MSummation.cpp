#include "Common/Printable/MSummation.h"

#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Printable/MPayloadSupport.h"

namespace {

constexpr qint32 kSummationSchema = 1;

// One letter to the first power, without coefficient or subscript.
bool isIndexLetter(const MExpression& e)
{
    if (e.kind != MExpression::kindTerm || e.term.variables.length() != 1)
        return false;
    const MVariableFactor& f = e.term.variables.at(0);
    return f.exponent == 1 && !f.hasSubscript() && e.term.numberPart.equals(MNumber::one());
}

} // namespace

MSummation::MSummation() = default;

MSummation::MSummation(const char* text)
{
    std::string body = payload::trimmed(text ? text : "");
    if (!payload::holdsWord(body, "the sum") && !payload::holdsWord(body, "thesum") &&
        !payload::holdsWord(body, "from"))
        return;
    payload::stripEnclosingBrackets(body);
    std::string equation;
    std::string upper;
    std::string summand;
    size_t equationEnd = 0;
    if (payload::taggedGroup(body, "from", 0, equation, &equationEnd)) {
        std::vector<std::string> sides;
        if (payload::splitTopLevel(equation, '=', sides) && sides.size() == 2) {
            payload::Part index = payload::readPart(sides[0]);
            payload::Part lower = payload::readPart(sides[1]);
            if (index && lower && isIndexLetter(*index)) {
                indexVariable = std::move(index);
                lowerBound = std::move(lower);
            }
        }
        if (payload::taggedGroup(body, "to", equationEnd + 1, upper))
            upperBound = payload::readPart(upper);
    }
    if (payload::taggedGroup(body, "of", 0, summand))
        this->body = payload::readPart(summand);
}

MSummation::MSummation(const MSummation& other)
    : CObject(), MPrintable(other), indexVariable(payload::copyOf(other.indexVariable)),
      lowerBound(payload::copyOf(other.lowerBound)), upperBound(payload::copyOf(other.upperBound)),
      body(payload::copyOf(other.body))
{
}

MSummation& MSummation::operator=(const MSummation& other)
{
    if (this != &other) {
        indexVariable = payload::copyOf(other.indexVariable);
        lowerBound = payload::copyOf(other.lowerBound);
        upperBound = payload::copyOf(other.upperBound);
        body = payload::copyOf(other.body);
    }
    return *this;
}

MSummation::~MSummation() = default;

// Record, schema 1: int32 schema, int32 mask of the parts present (bit 0 the
// index, 1 the lower bound, 2 the upper bound, 3 the body), then the expression
// record of each part present, in that order. A newer schema is refused, and a
// mask with other bits is refused as damaged; the summation keeps its value
// until the whole record is read.
void MSummation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kSummationSchema;
        payload::writeParts(ar, {indexVariable.get(), lowerBound.get(), upperBound.get(), body.get()});
        return;
    }
    payload::readSchema(ar, kSummationSchema);
    payload::Part parts[4];
    payload::readParts(ar, 4, parts);
    indexVariable = std::move(parts[0]);
    lowerBound = std::move(parts[1]);
    upperBound = std::move(parts[2]);
    body = std::move(parts[3]);
}

QList<const MPrintable*> MSummation::children() const
{
    return payload::printables({indexVariable.get(), lowerBound.get(), upperBound.get(), body.get()});
}

void MSummation::set(const MExpression& index, const MExpression& lower, const MExpression& upper,
                     const MExpression& summand)
{
    setIndexEquation(index, lower);
    setUpperBound(upper);
    body = std::make_unique<MExpression>(summand);
}

void MSummation::setIndexEquation(const MExpression& index, const MExpression& lower)
{
    indexVariable = std::make_unique<MExpression>(index);
    lowerBound = std::make_unique<MExpression>(lower);
}

void MSummation::setUpperBound(const MExpression& upper)
{
    upperBound = std::make_unique<MExpression>(upper);
}

bool MSummation::equals(const MSummation& other) const
{
    if (!isComplete() || !other.isComplete())
        return true;
    return payload::partsEqual(indexVariable, other.indexVariable) &&
           payload::partsEqual(lowerBound, other.lowerBound) &&
           payload::partsEqual(upperBound, other.upperBound) && payload::partsEqual(body, other.body);
}

void MSummation::invalidateLayout()
{
    payload::invalidateAll({indexVariable.get(), lowerBound.get(), upperBound.get(), body.get()});
}

int MSummation::hash() const
{
    const quint32 equation = payload::combinedHash({indexVariable.get(), lowerBound.get()});
    const quint32 upper = payload::combinedHash({upperBound.get()});
    const quint32 summand = payload::combinedHash({body.get()});
    return static_cast<int>(equation * 30000u + upper * 200u + summand);
}

bool MSummation::containsNodeKind(int kind) const
{
    return payload::anyContainsKind({indexVariable.get(), lowerBound.get(), upperBound.get(), body.get()},
                                    kind);
}

bool MSummation::largestValue(double* out) const
{
    return payload::largestOver({lowerBound.get(), upperBound.get(), body.get()}, out);
}

CString MSummation::plainText() const
{
    if (!isComplete())
        return "[Invalid Summation]";
    const CString equation = "[ " + payload::sourceText(*indexVariable, false) + " = " +
                             payload::sourceText(*lowerBound, false) + " ]";
    return "[sum from " + equation + " to " + payload::sourceText(*upperBound, true) + " of " +
           payload::sourceText(*body, true) + "]";
}

CString MSummation::description() const
{
    if (!isComplete())
        return "Invalid Summation";
    return "sum from [" + indexVariable->toPlainText() + " = " + lowerBound->toPlainText() + "] to [" +
           upperBound->toPlainText() + "] of [" + body->toPlainText() + "]";
}
