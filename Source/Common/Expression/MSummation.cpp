#include "Common/Expression/MSummation.h"

#include <string>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MSummation", "CObject", MSummation)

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
    : MNodePayloadOf(other), indexVariable(payload::copyOf(other.indexVariable)),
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

int MSummation::nodeKind() const
{
    return MExpression::kindSummation;
}

bool MSummation::isWellFormed() const
{
    return isComplete();
}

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

bool MSummation::canWriteMath(int notation) const
{
    return isComplete() &&
           payload::partsWriteMath({indexVariable.get(), lowerBound.get(), upperBound.get(), body.get()},
                                   notation);
}

CString MSummation::mathText(int notation) const
{
    if (notation == 2 || !canWriteMath(notation))
        return CString();
    const CString index = indexVariable->mathText(notation) + "=" + lowerBound->mathText(notation);
    const CString sign = notation == 0 ? "\\sum" : "sum";
    return sign + payload::scriptMath(notation, "_", index) +
           payload::scriptMath(notation, "^", upperBound->mathText(notation)) + " " +
           payload::partMath(*body, notation, true);
}

void MSummation::set(const MEquation& indexEquation, const MExpression& upper, const MExpression& summand)
{
    set(indexEquation.left(), indexEquation.right(), upper, summand);
}

void MSummation::setIndexEquation(const MEquation& indexEquation)
{
    setIndexEquation(indexEquation.left(), indexEquation.right());
}

namespace {

// The body with the index letter replaced by each of the values, in order,
// each term normalised on its own and a summand of its own: the outer sum is
// not flattened, so a term that is itself a sum stays one summand.
MExpression sumOfTerms(const MExpression& body, char index, const std::vector<int>& values, int operation)
{
    if (values.empty())
        return MExpression(0);
    MExpression sum(MExpression::kindSum, nullptr, nullptr);
    for (int value : values) {
        auto* term = new MExpression(body);
        substitute(*term, index, MExpression(value), false);
        if (operation != 0)
            apply(*term, operation);
        apply(*term, MExpression::opNormalise);
        sum.childNodes.append(term);
    }
    if (sum.childCount() == 1) {
        MExpression only(*sum.child(0));
        return only;
    }
    return sum;
}

bool integerBound(const std::unique_ptr<MExpression>& bound, int& out)
{
    return bound && isIntegerConstant(*bound, &out);
}

// mode 0 is the true expansion, 1 to 3 the wrong ones of expandWithIndex.
bool expandSummation(const MSummation& sum, MExpression& out, int mode, int operation)
{
    int lower = 0;
    int upper = 0;
    if (!sum.isComplete() || !integerBound(sum.lowerBound, lower) || !integerBound(sum.upperBound, upper) ||
        !isIndexLetter(*sum.indexVariable))
        return false;
    std::vector<int> values;
    qint64 first = lower;
    qint64 last = upper;
    if (mode == 1)
        values = {lower, upper};
    else if (mode == 2)
        first = 1;
    else if (mode == 3)
        last = qint64(upper) + lower - 1;
    if (mode != 1) {
        if (last - first + 1 > MSummation::maxExpandedTerms)
            return false;
        for (qint64 v = first; v <= last; ++v)
            values.push_back(static_cast<int>(v));
    }
    const char index = sum.indexVariable->term.variables.at(0).letter;
    out = sumOfTerms(*sum.body, index, values, operation);
    return true;
}

} // namespace

bool MSummation::expandWithIndex(MExpression& out, int mode, int operation, bool) const
{
    return mode >= 1 && mode <= 3 && expandSummation(*this, out, mode, operation);
}

bool MSummation::expand(MExpression& out, int operation, bool) const
{
    return expandSummation(*this, out, 0, operation);
}
