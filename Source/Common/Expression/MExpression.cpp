#include "Common/Expression/MExpression.h"

#include <cmath>
#include <utility>

#include <QFont>

#include "Common/Expression/MExpressionSimplifySupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableList.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"
#include "Common/Printable/MMathFont.h"

namespace {

template <class T> std::unique_ptr<T> copyPayload(const std::unique_ptr<T>& payload)
{
    return payload ? std::make_unique<T>(*payload) : nullptr;
}

} // namespace

void MExpression::setDefaultFields()
{
    kind = kindTerm;
    divisionStyle = styleFractionBar;
    multiplicationSign = styleDot;
    negativeStyle = styleNegativePlain;
    imaginaryStyle = styleImaginaryPlain;
    angleUnit = styleDegrees;
    simplifyState = stateMaySimplify;
    layoutValid = 0;
    layoutExtent = MExtent();
}

MExpression::MExpression()
{
    setDefaultFields();
    simplifyState = stateSimplest;
}

MExpression::MExpression(int value) : term(value)
{
    setDefaultFields();
    simplifyState = stateSimplest;
}

MExpression::MExpression(double value)
{
    setDefaultFields();
    if (!std::isfinite(value)) {
        kind = kindInvalid;
        return;
    }
    term = MTerm(MNumber(value, false));
    simplifyState = stateSimplest;
}

MExpression::MExpression(const MNumber& number) : term(number)
{
    setDefaultFields();
}

MExpression::MExpression(const MTerm& leafTerm) : term(leafTerm)
{
    setDefaultFields();
}

MExpression::MExpression(char letter, const MExpression& subscript, int exponentValue)
    : term(MVariableFactor(letter, exponentValue, new MMathObject(subscript)))
{
    setDefaultFields();
}

MExpression::MExpression(const MMatrix& payload) : matrix(std::make_unique<MMatrix>(payload))
{
    setDefaultFields();
    kind = kindMatrix;
}

MExpression::MExpression(const MSummation& payload) : summation(std::make_unique<MSummation>(payload))
{
    setDefaultFields();
    kind = kindSummation;
}

MExpression::MExpression(const MEvaluation& payload) : evaluation(std::make_unique<MEvaluation>(payload))
{
    setDefaultFields();
    kind = kindEvaluationBar;
}

MExpression::MExpression(int nodeKind, MExpression* first, MExpression* second)
{
    setDefaultFields();
    kind = nodeKind;
    if (first)
        childNodes.append(first);
    if (second)
        childNodes.append(second);
}

MExpression::MExpression(const MExpression& other)
    : MPrintable(other), kind(other.kind), term(other.term), divisionStyle(other.divisionStyle),
      multiplicationSign(other.multiplicationSign), negativeStyle(other.negativeStyle),
      imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), simplifyState(other.simplifyState),
      layoutValid(other.layoutValid), layoutExtent(other.layoutExtent)
{
    ++simplifying::t_nodesTouched;
    copyPayloadFrom(other);
    childNodes.reserve(other.childNodes.count());
    for (int i = 0; i < other.childNodes.count(); ++i)
        childNodes.append(new MExpression(*other.childNodes.at(i)));
}

MExpression::MExpression(MExpression&& other) noexcept
    : MPrintable(other), kind(other.kind), term(std::move(other.term)), matrix(std::move(other.matrix)),
      summation(std::move(other.summation)), evaluation(std::move(other.evaluation)),
      integral(std::move(other.integral)), vectorVariable(std::move(other.vectorVariable)),
      vector2D(std::move(other.vector2D)), vector3D(std::move(other.vector3D)),
      childNodes(std::move(other.childNodes)), divisionStyle(other.divisionStyle),
      multiplicationSign(other.multiplicationSign), negativeStyle(other.negativeStyle),
      imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), simplifyState(other.simplifyState),
      layoutValid(other.layoutValid), layoutExtent(other.layoutExtent)
{
}

MExpression& MExpression::operator=(const MExpression& other)
{
    if (this == &other)
        return *this;
    // The source may lie inside this tree, which clearing deletes: copy it first
    // and take the copy over.
    MExpression copy(other);
    takeOver(&copy);
    return *this;
}

MExpression& MExpression::operator=(MExpression&& other) noexcept
{
    if (this == &other)
        return *this;
    // Everything is taken from the source before this node's children are
    // deleted, since the source may be one of them or lie below them.
    const int newKind = other.kind;
    MExpressionArray takenChildren(std::move(other.childNodes));
    auto takenMatrix = std::move(other.matrix);
    auto takenSummation = std::move(other.summation);
    auto takenEvaluation = std::move(other.evaluation);
    auto takenIntegral = std::move(other.integral);
    auto takenVectorVariable = std::move(other.vectorVariable);
    auto takenVector2D = std::move(other.vector2D);
    auto takenVector3D = std::move(other.vector3D);
    const qint32 styles[5] = {other.divisionStyle, other.multiplicationSign, other.negativeStyle,
                              other.imaginaryStyle, other.angleUnit};
    const qint32 state = other.simplifyState;
    const qint32 valid = other.layoutValid;
    const MExtent extent = other.layoutExtent;
    MTerm takenTerm;
    if (newKind == kindTerm)
        takenTerm = std::move(other.term);

    deleteChildren();
    deletePayloads();
    kind = newKind;
    simplifyState = state;
    layoutValid = valid;
    layoutExtent = extent;
    divisionStyle = styles[0];
    multiplicationSign = styles[1];
    negativeStyle = styles[2];
    imaginaryStyle = styles[3];
    angleUnit = styles[4];
    matrix = std::move(takenMatrix);
    summation = std::move(takenSummation);
    evaluation = std::move(takenEvaluation);
    integral = std::move(takenIntegral);
    vectorVariable = std::move(takenVectorVariable);
    vector2D = std::move(takenVector2D);
    vector3D = std::move(takenVector3D);
    childNodes = std::move(takenChildren);
    if (newKind == kindTerm)
        term = std::move(takenTerm);
    return *this;
}

MExpression::~MExpression()
{
    deletePayloads();
    deleteChildren();
}

void swap(MExpression& a, MExpression& b)
{
    MExpression temporary(std::move(a));
    a = std::move(b);
    b = std::move(temporary);
}

void MExpression::deletePayloads()
{
    evaluation.reset();
    matrix.reset();
    summation.reset();
    integral.reset();
    vectorVariable.reset();
    vector2D.reset();
    vector3D.reset();
}

void MExpression::deleteChildren()
{
    childNodes.deleteAll();
}

// Only the payload that belongs to the source's kind is copied.
void MExpression::copyPayloadFrom(const MExpression& source)
{
    switch (source.kind) {
    case kindMatrix:
        matrix = copyPayload(source.matrix);
        break;
    case kindSummation:
        summation = copyPayload(source.summation);
        break;
    case kindEvaluationBar:
        evaluation = copyPayload(source.evaluation);
        break;
    case kindIntegral:
        integral = copyPayload(source.integral);
        break;
    case kindVectorVariable:
        vectorVariable = copyPayload(source.vectorVariable);
        break;
    case kindVector2D:
        vector2D = copyPayload(source.vector2D);
        break;
    case kindVector3D:
        vector3D = copyPayload(source.vector3D);
        break;
    default:
        break;
    }
}

bool MExpression::isPayloadKind(int k)
{
    switch (k) {
    case kindMatrix:
    case kindSummation:
    case kindEvaluationBar:
    case kindIntegral:
    case kindVectorVariable:
    case kindVector2D:
    case kindVector3D:
        return true;
    default:
        return false;
    }
}

void MExpression::markChanged()
{
    simplifyState = stateMaySimplify;
    layoutValid = 0;
}

// The shared constants are function-local statics: built on first use (thread
// safe) and only read afterwards.
const MExpression& MExpression::constZero()
{
    static const MExpression value(0);
    return value;
}

const MExpression& MExpression::constOne()
{
    static const MExpression value(1);
    return value;
}

const MExpression& MExpression::constTwo()
{
    static const MExpression value(2);
    return value;
}

const MExpression& MExpression::constThree()
{
    static const MExpression value(3);
    return value;
}

const MExpression& MExpression::constFour()
{
    static const MExpression value(4);
    return value;
}

const MExpression& MExpression::constTen()
{
    static const MExpression value(10);
    return value;
}

const MExpression& MExpression::constMinusOne()
{
    static const MExpression value(-1);
    return value;
}

const MExpression& MExpression::constI()
{
    static const MExpression value{MTerm(MNumber(1, true))};
    return value;
}

const MExpression& MExpression::constE()
{
    static const MExpression value{MTerm(MVariableFactor('e', 1))};
    return value;
}
