#include "Common/Expression/MEvaluation.h"

#include <string>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/CArchive.h"
#include "Common/Expression/MPayloadSupport.h"

PLETHIC_CLASS_RECORD("MEvaluation", "CObject", MEvaluation)

namespace {

constexpr qint32 kEvaluationSchema = 1;

} // namespace

MEvaluation::MEvaluation() = default;

MEvaluation::MEvaluation(const char* text)
{
    std::string body = payload::trimmed(text ? text : "");
    if (!payload::holdsWord(body, "eval") && !payload::holdsWord(body, "from"))
        return;
    payload::stripEnclosingBrackets(body);
    std::string part;
    if (payload::taggedGroup(body, "evaluate", 0, part) || payload::taggedGroup(body, "eval", 0, part))
        expression = payload::readPart(part);
    size_t fromEnd = 0;
    if (payload::taggedGroup(body, "at", 0, part)) {
        lowerBound = payload::readPart(part);
        mode = 1;
    } else if (payload::taggedGroup(body, "from", 0, part, &fromEnd)) {
        lowerBound = payload::readPart(part);
        mode = 2;
        if (payload::taggedGroup(body, "to", fromEnd + 1, part))
            upperBound = payload::readPart(part);
    }
}

MEvaluation::MEvaluation(const MExpression& body, const MExpression& bound, int evaluationMode)
    : expression(std::make_unique<MExpression>(body)), lowerBound(std::make_unique<MExpression>(bound)),
      mode(evaluationMode)
{
}

MEvaluation::MEvaluation(const MExpression& body, const MExpression& from, const MExpression& to)
    : expression(std::make_unique<MExpression>(body)), lowerBound(std::make_unique<MExpression>(from)),
      upperBound(std::make_unique<MExpression>(to)), mode(2)
{
}

MEvaluation::MEvaluation(const MEvaluation& other)
    : MNodePayloadOf(other), expression(payload::copyOf(other.expression)),
      lowerBound(payload::copyOf(other.lowerBound)), upperBound(payload::copyOf(other.upperBound)),
      mode(other.mode)
{
}

MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    if (this != &other) {
        expression = payload::copyOf(other.expression);
        lowerBound = payload::copyOf(other.lowerBound);
        upperBound = payload::copyOf(other.upperBound);
        mode = other.mode;
    }
    return *this;
}

MEvaluation::~MEvaluation() = default;

int MEvaluation::nodeKind() const
{
    return MExpression::kindEvaluationBar;
}

bool MEvaluation::isWellFormed() const
{
    return isComplete();
}

// Record, schema 1: int32 schema, int32 mode (0 for an empty bar, 1 at a
// bound, 2 from a bound to another), int32 mask of the parts present (bit 0 the
// expression, 1 the first bound, 2 the second bound), then the expression
// record of each part present, in that order. A newer schema is refused, and
// another mode or a mask with other bits is refused as damaged; the bar keeps
// its value until the whole record is read.
void MEvaluation::serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar << kEvaluationSchema << mode;
        payload::writeParts(ar, {expression.get(), lowerBound.get(), upperBound.get()});
        return;
    }
    payload::readSchema(ar, kEvaluationSchema);
    const qint32 storedMode = payload::readInt(ar);
    if (storedMode < 0 || storedMode > 2)
        payload::throwDamaged();
    payload::Part parts[3];
    payload::readParts(ar, 3, parts);
    expression = std::move(parts[0]);
    lowerBound = std::move(parts[1]);
    upperBound = std::move(parts[2]);
    mode = storedMode;
}

QList<const MPrintable*> MEvaluation::children() const
{
    return payload::printables({expression.get(), lowerBound.get(), upperBound.get()});
}

bool MEvaluation::isComplete() const
{
    return expression && lowerBound && (mode == 1 || (mode == 2 && upperBound));
}

bool MEvaluation::canEvaluate() const
{
    return mode == 2 && isComplete() && ::isWellFormed(*expression) && ::isWellFormed(*lowerBound) &&
           ::isWellFormed(*upperBound);
}

namespace {

// The letter the bar substitutes for; 0 when f has no variable, -1 when it
// has several and none of them is x.
int substitutedLetter(const MExpression& f)
{
    if (containsLetter(f, 'x'))
        return 'x';
    const int n = variableCount(f, true, true);
    if (n == 0)
        return 0;
    return n == 1 ? soleVariable(f) : -1;
}

MExpression valueAt(const MExpression& f, int letter, const MExpression& bound)
{
    MExpression e(f);
    if (letter > 0)
        substitute(e, static_cast<char>(letter), bound, false);
    return e;
}

} // namespace

bool MEvaluation::evaluated(MExpression& out) const
{
    if (!isComplete() || !::isWellFormed(*expression) || !::isWellFormed(*lowerBound) ||
        (mode == 2 && !::isWellFormed(*upperBound)))
        return false;
    const int letter = substitutedLetter(*expression);
    if (letter < 0)
        return false;
    MExpression result =
        mode == 1 ? valueAt(*expression, letter, *lowerBound)
                  : valueAt(*expression, letter, *upperBound) - valueAt(*expression, letter, *lowerBound);
    apply(result, MExpression::opSimplify);
    if (!::isWellFormed(result))
        return false;
    out = std::move(result);
    return true;
}

bool MEvaluation::numericValue(double* out, char letter, double value) const
{
    MExpression e;
    return evaluated(e) && evaluate(e, out, letter, value);
}

bool MEvaluation::equals(const MEvaluation& other) const
{
    if (!isComplete() || !other.isComplete())
        return true;
    return mode == other.mode && payload::partsEqual(expression, other.expression) &&
           payload::partsEqual(lowerBound, other.lowerBound) &&
           (mode == 1 || payload::partsEqual(upperBound, other.upperBound));
}

bool MEvaluation::isSingleLine() const
{
    return mode == 1 && expression && lowerBound && ::isSingleLine(*expression) &&
           ::isSingleLine(*lowerBound);
}

void MEvaluation::invalidateLayout()
{
    payload::invalidateAll({expression.get(), lowerBound.get(), upperBound.get()});
}

int MEvaluation::hash() const
{
    const MExpression* upper = mode == 2 ? upperBound.get() : nullptr;
    return static_cast<int>(static_cast<quint32>(mode) * 7919u +
                            payload::combinedHash({expression.get(), lowerBound.get(), upper}));
}

bool MEvaluation::containsNodeKind(int kind) const
{
    return payload::anyContainsKind({expression.get(), lowerBound.get(), upperBound.get()}, kind);
}

bool MEvaluation::largestValue(double* out) const
{
    return payload::largestOver({expression.get(), lowerBound.get(), upperBound.get()}, out);
}

CString MEvaluation::plainText() const
{
    if (!isComplete())
        return "[Invalid Evaluation]";
    CString text =
        "eval(" + payload::sourceText(*expression, false) + ", " + payload::sourceText(*lowerBound, false);
    if (mode == 2)
        text += ", " + payload::sourceText(*upperBound, false);
    return text + ")";
}

CString MEvaluation::description() const
{
    if (!isComplete())
        return "Invalid Evaluation";
    if (mode == 1)
        return "eval " + expression->toPlainText() + " at [" + lowerBound->toPlainText() + "]";
    return "eval " + expression->toPlainText() + " from [" + lowerBound->toPlainText() + "] to [" +
           upperBound->toPlainText() + "]";
}

bool MEvaluation::isFunctionName(const MExpression& function)
{
    using K = MExpression::Kind;
    switch (function.kind) {
    case K::kindTerm:
    case K::kindPower:
    case K::kindLagrangeDerivative:
    case K::kindLeibnizDerivative:
        return true;
    default:
        return false;
    }
}

bool MEvaluation::canWriteMath(int notation) const
{
    const MExpression* upper = mode == 2 ? upperBound.get() : nullptr;
    return isComplete() && payload::partsWriteMath({expression.get(), lowerBound.get(), upper}, notation);
}

CString MEvaluation::mathText(int notation) const
{
    if (notation == 2 || !canWriteMath(notation))
        return CString();
    if (mode == 1)
        return expression->writeMathText(notation, !isFunctionName(*expression)) +
               lowerBound->writeMathText(notation, true);
    CString bounds = payload::scriptMath(notation, "_", lowerBound->mathText(notation));
    if (mode == 2)
        bounds += payload::scriptMath(notation, "^", upperBound->mathText(notation));
    const CString f = payload::partMath(*expression, notation, true);
    if (notation == 0)
        return "\\left. " + f + " \\right|" + bounds;
    return f + "|" + bounds;
}
