// Builders of single nodes around copies of their arguments, and the folding
// builders that leave out neutral constant operands.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MExpressionQuery.h"

#include <initializer_list>
#include <utility>

#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpressionRuleSupport.h"

namespace {

// A fresh node is built first and assigned last, so out may be one of the
// arguments or lie inside one.
MExpression& build(MExpression& out, int kind, std::initializer_list<const MExpression*> children)
{
    MExpression node;
    node.kind = kind;
    for (const MExpression* c : children)
        node.childNodes.append(new MExpression(*c));
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
    out = std::move(node);
    return out;
}

} // namespace

MExpression& makeBinaryNode(MExpression& out, int kind, const MExpression& first, const MExpression& second)
{
    return build(out, kind, {&first, &second});
}

MExpression& makeFunctionNode(MExpression& out, int kind, const MExpression& argument)
{
    return build(out, kind, {&argument});
}

MExpression& makeSin(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindSine, {&argument});
}

MExpression& makeCos(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindCosine, {&argument});
}

MExpression& makeTan(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindTangent, {&argument});
}

MExpression& makeSec(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindSecant, {&argument});
}

MExpression& makeCsc(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindCosecant, {&argument});
}

MExpression& makeCot(MExpression& out, const MExpression& argument)
{
    return build(out, MExpression::kindCotangent, {&argument});
}

// The type numbers 0-5 list cosecant before secant, unlike the kinds.
MExpression& makeTrig(MExpression& out, int type, const MExpression& argument)
{
    switch (type) {
    case 0:
    case MExpression::kindSine:
        return makeSin(out, argument);
    case 1:
    case MExpression::kindCosine:
        return makeCos(out, argument);
    case 2:
    case MExpression::kindTangent:
        return makeTan(out, argument);
    case 3:
    case MExpression::kindCosecant:
        return makeCsc(out, argument);
    case 4:
    case MExpression::kindSecant:
        return makeSec(out, argument);
    case 5:
    case MExpression::kindCotangent:
        return makeCot(out, argument);
    default:
        out = MExpression(0);
        return out;
    }
}

MExpression& makePermutations(MExpression& out, const MExpression& n, const MExpression& r)
{
    return build(out, MExpression::kindPermutations, {&n, &r});
}

MExpression& makeCombinations(MExpression& out, const MExpression& n, const MExpression& r)
{
    return build(out, MExpression::kindCombinations, {&n, &r});
}

MExpression& makeComposition(MExpression& out, const MExpression& outer, const MExpression& inner)
{
    return build(out, MExpression::kindComposition, {&outer, &inner});
}

MExpression& makeRoot(MExpression& out, const MExpression& index, const MExpression& radicand)
{
    return build(out, MExpression::kindRoot, {&index, &radicand});
}

MExpression& makeSquareRoot(MExpression& out, const MExpression& radicand)
{
    return makeRoot(out, MExpression::constTwo(), radicand);
}

MExpression& makeLog(MExpression& out, const MExpression& base, const MExpression& argument)
{
    return build(out, MExpression::kindLogarithm, {&base, &argument});
}

MExpression& makeNaturalLog(MExpression& out, const MExpression& argument)
{
    const MExpression base("e");
    return makeLog(out, base, argument);
}

MExpression& makeLimit(MExpression& out, const MExpression& variable, const MExpression& approached,
                       const MExpression& function, int side)
{
    if (side == -1)
        return build(out, MExpression::kindLimit,
                     {&variable, &approached, &function, &MExpression::constMinusOne()});
    if (side == 1)
        return build(out, MExpression::kindLimit,
                     {&variable, &approached, &function, &MExpression::constOne()});
    return build(out, MExpression::kindLimit, {&variable, &approached, &function});
}

MExpression& makeEvaluationBar(MExpression& out, const MExpression& expression, const MExpression& value)
{
    MExpression node(MEvaluation(expression, value, 1));
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
    out = std::move(node);
    return out;
}

// ---------------------------------------------------------------------------
// Folding builders

namespace {

// An operand read once for the folding rules: whether it holds a variable
// (pi and e count as variables) and, when it holds none, whether it equals 0
// or 1 mathematically. The variable walk is the costly part, so each operand
// is walked once however many rules ask.
struct FoldOperand
{
    explicit FoldOperand(const MExpression& operand)
        : node(operand), variable(containsVariable(operand, false))
    {
    }
    bool isZero() const { return !variable && node == MExpression::constZero(); }
    bool isOne() const { return !variable && node == MExpression::constOne(); }

    const MExpression& node;
    const bool variable;
};

} // namespace

MExpression& sumFolding(MExpression& out, const MExpression& a, const MExpression& b)
{
    const bool aZero = FoldOperand(a).isZero();
    const bool bZero = FoldOperand(b).isZero();
    if (aZero && bZero)
        out = MExpression(0);
    else if (aZero)
        out = b;
    else if (bZero)
        out = a;
    else
        out = a + b;
    return out;
}

MExpression& differenceFolding(MExpression& out, const MExpression& a, const MExpression& b)
{
    const bool aZero = FoldOperand(a).isZero();
    const bool bZero = FoldOperand(b).isZero();
    if (aZero && bZero)
        out = MExpression(0);
    else if (aZero)
        out = b.negated();
    else if (bZero)
        out = a;
    else
        out = a - b;
    return out;
}

namespace {

enum class ProductFold { product, zero, one, first, second };

// What a·b folds to.
ProductFold productFold(const MExpression& a, const MExpression& b)
{
    const FoldOperand x(a);
    const FoldOperand y(b);
    if (x.variable && y.variable)
        return ProductFold::product;
    if (x.isZero() || y.isZero())
        return ProductFold::zero;
    if (x.isOne())
        return y.isOne() ? ProductFold::one : ProductFold::second;
    return y.isOne() ? ProductFold::first : ProductFold::product;
}

} // namespace

MExpression& productFolding(MExpression& out, const MExpression& a, const MExpression& b)
{
    switch (productFold(a, b)) {
    case ProductFold::zero:
        out = MExpression(0);
        break;
    case ProductFold::one:
        out = MExpression(1);
        break;
    case ProductFold::second:
        out = MExpression(b);
        break;
    case ProductFold::first:
        out = a;
        break;
    default:
        out = a * b;
        break;
    }
    return out;
}

MExpression rules::foldedProduct(MExpression&& a, MExpression&& b)
{
    switch (productFold(a, b)) {
    case ProductFold::zero:
        return MExpression(0);
    case ProductFold::one:
        return MExpression(1);
    case ProductFold::second:
        return std::move(b);
    case ProductFold::first:
        return std::move(a);
    default:
        return MExpression(MExpression::kindProduct, new MExpression(std::move(a)),
                           new MExpression(std::move(b)));
    }
}

MExpression& quotientFolding(MExpression& out, const MExpression& a, const MExpression& b)
{
    if (FoldOperand(b).isOne())
        out = a;
    else
        out = a / b;
    return out;
}

MExpression& powerFolding(MExpression& out, const MExpression& a, const MExpression& b)
{
    if (FoldOperand(b).isOne())
        out = a;
    else
        out = a ^ b;
    return out;
}
