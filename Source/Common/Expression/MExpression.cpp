#include "Common/Expression/MExpression.h"

#include <cmath>
#include <utility>

#include <QFont>

#include "Common/Expression/MBlockStore.h"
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

// The payload as its class, when it is the class of the kind.
template <class T> T* payloadAs(const std::unique_ptr<MNodePayload>& payload, int kind)
{
    return payload && payload->nodeKind() == kind ? static_cast<T*>(payload.get()) : nullptr;
}

} // namespace

void* MExpression::operator new(std::size_t size)
{
    if (size == sizeof(MExpression))
        return MBlockStore<sizeof(MExpression)>::take();
    return ::operator new(size);
}

void MExpression::operator delete(void* node, std::size_t size) noexcept
{
    if (node && size == sizeof(MExpression))
        MBlockStore<sizeof(MExpression)>::give(node);
    else
        ::operator delete(node);
}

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

MExpression::MExpression(const MMatrix& payload) : m_payload(std::make_unique<MMatrix>(payload))
{
    setDefaultFields();
    kind = kindMatrix;
}

MExpression::MExpression(const MSummation& payload) : m_payload(std::make_unique<MSummation>(payload))
{
    setDefaultFields();
    kind = kindSummation;
}

MExpression::MExpression(const MEvaluation& payload) : m_payload(std::make_unique<MEvaluation>(payload))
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
    : MPrintable(other), kind(other.kind), divisionStyle(other.divisionStyle),
      multiplicationSign(other.multiplicationSign), negativeStyle(other.negativeStyle),
      imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), simplifyState(other.simplifyState),
      layoutValid(other.layoutValid), layoutExtent(other.layoutExtent), term(other.term)
{
    ++simplifying::t_nodesTouched;
    copyPayloadFrom(other);
    childNodes.reserve(other.childNodes.count());
    for (int i = 0; i < other.childNodes.count(); ++i)
        childNodes.append(new MExpression(*other.childNodes.at(i)));
}

MExpression::MExpression(MExpression&& other) noexcept
    : MPrintable(other), kind(other.kind), divisionStyle(other.divisionStyle),
      multiplicationSign(other.multiplicationSign), negativeStyle(other.negativeStyle),
      imaginaryStyle(other.imaginaryStyle), angleUnit(other.angleUnit), simplifyState(other.simplifyState),
      layoutValid(other.layoutValid), layoutExtent(other.layoutExtent), term(std::move(other.term)),
      childNodes(std::move(other.childNodes)), m_payload(std::move(other.m_payload))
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
    std::unique_ptr<MNodePayload> takenPayload = std::move(other.m_payload);
    const qint16 styles[5] = {other.divisionStyle, other.multiplicationSign, other.negativeStyle,
                              other.imaginaryStyle, other.angleUnit};
    const qint16 state = other.simplifyState;
    const qint8 valid = other.layoutValid;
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
    m_payload = std::move(takenPayload);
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
    m_payload.reset();
}

void MExpression::deleteChildren()
{
    childNodes.deleteAll();
}

// Only the payload that belongs to the source's kind is copied.
void MExpression::copyPayloadFrom(const MExpression& source)
{
    if (const MNodePayload* payload = source.heldPayload())
        m_payload = payload->clone();
}

MNodePayload* MExpression::heldPayload() const
{
    return m_payload && m_payload->nodeKind() == kind ? m_payload.get() : nullptr;
}

MMatrix* MExpression::matrix() const
{
    return payloadAs<MMatrix>(m_payload, kindMatrix);
}

MSummation* MExpression::summation() const
{
    return payloadAs<MSummation>(m_payload, kindSummation);
}

MEvaluation* MExpression::evaluation() const
{
    return payloadAs<MEvaluation>(m_payload, kindEvaluationBar);
}

MIntegral* MExpression::integral() const
{
    return payloadAs<MIntegral>(m_payload, kindIntegral);
}

MVectorVar* MExpression::vectorVariable() const
{
    return payloadAs<MVectorVar>(m_payload, kindVectorVariable);
}

MExpVector2D* MExpression::vector2D() const
{
    return payloadAs<MExpVector2D>(m_payload, kindVector2D);
}

MExpVector3D* MExpression::vector3D() const
{
    return payloadAs<MExpVector3D>(m_payload, kindVector3D);
}

MExpVectorBase* MExpression::vectorPayload() const
{
    if (kind != kindVector2D && kind != kindVector3D)
        return nullptr;
    return static_cast<MExpVectorBase*>(heldPayload());
}

void MExpression::setPayload(std::unique_ptr<MNodePayload> newPayload)
{
    m_payload = std::move(newPayload);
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
