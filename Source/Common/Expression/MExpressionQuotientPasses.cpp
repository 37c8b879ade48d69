// Passes that move factors between the numerator and the denominator of
// quotients: negative exponents to denominators and back, cancelling equal
// bases and term factors, and the two quotient rules of the simplifier
// (reducing the term factors of a quotient, adding two quotients of a sum).

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"
#include "Common/Expression/MExpressionFactor.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionProducts.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"

#include <cstdlib>

#include "Common/Expression/MExpressionRuleSupport.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MSimplifyOptions.h"

using namespace rules;

namespace {

bool isPowerNode(const MExpression* node)
{
    return node && node->kind == MExpression::kindPower && node->childCount() == 2;
}

bool isNegativePower(const MExpression* node)
{
    return isPowerNode(node) && startsNegative(*node->child(1));
}

// The exponent of a power multiplied by -1 and run through the code.
void negateExponent(MExpression& power, int code, MSimplifyOptions* options)
{
    multiplyInto(*power.child(1), new MExpression(-1));
    apply(*power.child(1), code, options);
    mark(power);
}

// Takes the side over as a list of owned factors (a product's children, or the
// side itself); a product shell is deleted.
MExpressionArray takeFactors(MExpression* side)
{
    MExpressionArray list;
    if (side->kind == MExpression::kindProduct) {
        list.assign(side->childNodes);
        side->childNodes.clear();
        delete side;
    } else {
        list.append(side);
    }
    return list;
}

// The first term-leaf factor of a side (the side itself when it is one).
MExpression* firstTermFactor(MExpression* side)
{
    if (side->kind == MExpression::kindTerm)
        return side;
    if (side->kind != MExpression::kindProduct)
        return nullptr;
    for (int i = 0; i < side->childCount(); ++i) {
        if (side->child(i)->kind == MExpression::kindTerm)
            return side->child(i);
    }
    return nullptr;
}

void moveNegativePowers(MExpressionArray& from, MExpressionArray& keep, MExpressionArray& arrivals, int code,
                        MSimplifyOptions* options)
{
    for (int i = 0; i < from.count(); ++i) {
        MExpression* factor = from.at(i);
        if (isNegativePower(factor)) {
            negateExponent(*factor, code, options);
            arrivals.append(factor);
        } else {
            keep.append(factor);
        }
    }
}

// numerator *= factor, a numerator equal to 1 being replaced by the factor.
void multiplyNumerator(MExpression& quotient, MExpression* factor)
{
    MExpression& top = *quotient.child(0);
    if (top.kind == MExpression::kindTerm && top.term.isConstant(1))
        become(top, factor);
    else
        multiplyInto(top, factor);
}

// Mode 2 of convertNegativeExponents on a quotient: the denominator's powers
// and variables move up into the numerator with negated exponents.
void denominatorToNegativeExponents(MExpression& node, int code, MSimplifyOptions* options)
{
    const bool numeratorWasSum = node.child(0)->kind == MExpression::kindSum;
    MExpressionArray factors = takeFactors(detachChild(node, 1));
    MExpressionArray kept;
    for (int i = 0; i < factors.count(); ++i) {
        MExpression* t = factors.at(i);
        if (isPowerNode(t)) {
            negateExponent(*t, code, options);
            multiplyNumerator(node, t);
            continue;
        }
        if (t->kind == MExpression::kindTerm) {
            for (MVariableFactor& f : t->term.factorArray(true)) {
                const int k = f.exponent;
                f.exponent = 1;
                multiplyNumerator(node, makePower(new MExpression(MTerm(f)), new MExpression(-k)));
            }
            MTerm rest(t->term.coefficient());
            t->term = rest;
            mark(*t);
            if (rest.isConstant(1)) {
                delete t;
                continue;
            }
        }
        kept.append(t);
    }
    if (kept.isEmpty())
        node.replaceByChild(0);
    else
        node.childNodes.append(kept.toProduct());
    mark(node);
    if (!numeratorWasSum)
        return;
    MExpression& holder = node.kind == MExpression::kindQuotient ? *node.child(0) : node;
    if (holder.kind == MExpression::kindProduct)
        termFirstProductForm(holder, code, options);
}

} // namespace

namespace {

// A power that is a factor of a product is left to the product's own step, so
// that 3·(x + 1)^-2 becomes 3 / (x + 1)^2 rather than 3 · (1 / (x + 1)^2).
void convertInChildren(MExpression& node, int code, int mode, MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindQuotient)
        return;
    for (int i = 0; i < node.childCount(); ++i) {
        MExpression* c = node.child(i);
        if (node.kind == MExpression::kindProduct && isPowerNode(c))
            convertInChildren(*c, code, mode, options);
        else
            convertNegativeExponents(*c, code, mode, options);
    }
}

} // namespace

namespace {

// Mode 1 on a product: the powers with negative exponents move, negated, into
// one denominator.
void productPowersToDenominator(MExpression& node, int code, MSimplifyOptions* options)
{
    MExpression* denominator = nullptr;
    for (int i = 0; i < node.childCount(); ++i) {
        if (!isNegativePower(node.child(i)))
            continue;
        MExpression* factor = detachChild(node, i--);
        negateExponent(*factor, code, options);
        if (denominator)
            multiplyInto(*denominator, factor);
        else
            denominator = factor;
    }
    if (!denominator)
        return;
    auto* top = new MExpression(1);
    if (node.childCount() > 0) {
        if (node.childCount() == 1)
            node.replaceByChild(0);
        top->takeOver(&node);
    }
    node.childNodes.deleteAll();
    node.kind = MExpression::kindQuotient;
    node.childNodes.append(top);
    node.childNodes.append(denominator);
    mark(node);
}

// Mode 1 on a quotient: negative powers change sides, negated.
void quotientPowersChangeSides(MExpression& node, int code, MSimplifyOptions* options)
{
    bool any = false;
    for (int side = 0; side < 2 && !any; ++side) {
        for (int i = 0; i < factorCountOf(*node.child(side)) && !any; ++i)
            any = isNegativePower(factorAt(*node.child(side), i));
    }
    if (!any)
        return;
    MExpressionArray n = takeFactors(detachChild(node, 0));
    MExpressionArray m = takeFactors(detachChild(node, 0));
    MExpressionArray top;
    MExpressionArray bottom;
    MExpressionArray toBottom;
    MExpressionArray toTop;
    moveNegativePowers(n, top, toBottom, code, options);
    moveNegativePowers(m, bottom, toTop, code, options);
    top.appendAll(toTop);
    bottom.appendAll(toBottom);
    MExpression* numeratorNode = top.toProduct();
    if (bottom.isEmpty()) {
        become(node, numeratorNode);
    } else {
        node.childNodes.append(numeratorNode);
        node.childNodes.append(bottom.toProduct());
    }
    mark(node);
}

} // namespace

void convertNegativeExponents(MExpression& node, int code, int mode, MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindInvalid)
        return;
    convertInChildren(node, code, mode, options);
    if (mode == 1 && node.kind == MExpression::kindProduct) {
        productPowersToDenominator(node, code, options);
    } else if (mode == 1 && node.kind == MExpression::kindQuotient && node.childNodes.count() == 2) {
        quotientPowersChangeSides(node, code, options);
    } else if (mode == 1 && isNegativePower(&node)) {
        negateExponent(node, code, options);
        auto* power = new MExpression();
        power->takeOver(&node);
        node.kind = MExpression::kindQuotient;
        node.childNodes.append(new MExpression(1));
        node.childNodes.append(power);
        node.markChanged();
    } else if (mode == 2 && node.kind == MExpression::kindQuotient && node.childNodes.count() == 2) {
        denominatorToNegativeExponents(node, code, options);
    }
}

namespace {

// The state of one cancelQuotientFactors run: both factor lists (removed
// factors leave null slots), the mode and the sign counter.
struct CancelRun
{
    MExpressionArray n;
    MExpressionArray d;
    int code;
    int mode;
    MSimplifyOptions* options;
    int sign = 0;

    // a - b as a new exponent, run through the code.
    MExpression* difference(const MExpression& a, const MExpression& b) const
    {
        MExpression* e = makeDifference(new MExpression(a), new MExpression(b));
        ::apply(*e, code, options);
        return e;
    }
    static void setExponent(MExpression* power, MExpression* exponent)
    {
        delete power->childNodes.replaceAt(1, exponent);
        mark(*power);
    }
    static void removeAt(MExpressionArray& list, int i)
    {
        delete list.at(i);
        list.detachAt(i);
    }
    // The factor at list[i] becomes base^exponent.
    static void replaceByPower(MExpressionArray& list, int i, const MExpression& base, MExpression* exponent)
    {
        delete list.replaceAt(i, makePower(new MExpression(base), exponent));
    }
    bool apply(int ni, int di);
    bool bothPowers(int ni, int di);
    bool termAgainstPower(int ni, int di);
    bool factorAgainstPower(int ni, int di);
};

bool isOpposite(const MExpression& a, const MExpression& b)
{
    MExpression negated(MExpression::kindProduct, new MExpression(-1), new MExpression(b));
    simplify(negated);
    return a == negated;
}

int absoluteIntegerValue(const MExpression& e)
{
    int v = 0;
    isIntegerConstant(e, &v);
    return v < 0 ? -v : v;
}

bool CancelRun::bothPowers(int ni, int di)
{
    MExpression* p = n.at(ni);
    MExpression* q = d.at(di);
    const MExpression& en = *p->child(1);
    const MExpression& ed = *q->child(1);
    bool keepTop = mode == 1;
    if (!(*p->child(0) == *q->child(0))) {
        if (!isOpposite(*p->child(0), *q->child(0)))
            return false;
        // (-B)^k = (-1)^k B^k: the factor removed carries its sign away.
        if (mode == 1 && isIntegerConstant(ed)) {
            sign += absoluteIntegerValue(ed);
        } else if (isIntegerConstant(en)) {
            keepTop = false;
            sign += absoluteIntegerValue(en);
        } else {
            return false;
        }
    }
    if (keepTop) {
        setExponent(p, difference(en, ed));
        removeAt(d, di);
    } else {
        setExponent(q, difference(ed, en));
        removeAt(n, ni);
    }
    return true;
}

// A power with a term base against a term leaf on the other side.
bool CancelRun::termAgainstPower(int ni, int di)
{
    MExpression* p = n.at(ni);
    MExpression* q = d.at(di);
    const bool powerOnTop = isPowerNode(p);
    MExpression* power = powerOnTop ? p : q;
    MExpression* t = powerOnTop ? q : p;
    const int k = MTerm::extractPower(t->term, power->child(0)->term);
    mark(*t);
    if (k < 1)
        return false;
    const MExpression counted(k);
    const MExpression& e = *power->child(1);
    const bool keptSideHoldsPower = (mode == 1) == powerOnTop;
    MExpression* exponent = mode == 1 ? (powerOnTop ? difference(e, counted) : difference(counted, e))
                                      : (powerOnTop ? difference(counted, e) : difference(e, counted));
    if (keptSideHoldsPower) {
        setExponent(power, exponent);
        return true;
    }
    MExpressionArray& kept = mode == 1 ? n : d;
    kept.append(makePower(new MExpression(*power->child(0)), exponent));
    if (powerOnTop)
        removeAt(n, ni);
    else
        removeAt(d, di);
    return true;
}

// A factor equal (or opposite) to the base of a power on the other side
// counts as that base to the first power.
bool CancelRun::factorAgainstPower(int ni, int di)
{
    for (int pass = 0; pass < 2; ++pass) {
        const bool powerOnTop = pass == 0;
        MExpression* power = powerOnTop ? n.at(ni) : d.at(di);
        MExpression* other = powerOnTop ? d.at(di) : n.at(ni);
        if (!isPowerNode(power))
            continue;
        const MExpression& base = *power->child(0);
        const bool equal = *other == base;
        if (!equal && !isOpposite(*other, base))
            continue;
        if (!equal)
            sign += 1;
        const MExpression one(1);
        const MExpression& e = *power->child(1);
        if ((mode == 1) == powerOnTop) {
            // The power stays on the kept side with one less in its exponent.
            setExponent(power, difference(e, one));
            if (powerOnTop)
                removeAt(d, di);
            else
                removeAt(n, ni);
        } else {
            // The factor on the kept side becomes base^(1 - e).
            if (mode == 1)
                replaceByPower(n, ni, base, difference(one, e));
            else
                replaceByPower(d, di, base, difference(one, e));
            if (powerOnTop)
                removeAt(n, ni);
            else
                removeAt(d, di);
        }
        return true;
    }
    return false;
}

bool CancelRun::apply(int ni, int di)
{
    MExpression* p = n.at(ni);
    MExpression* q = d.at(di);
    if (isPowerNode(p) && isPowerNode(q) && bothPowers(ni, di))
        return true;
    const bool termCase = (isPowerNode(p) && p->child(0)->isTermLeaf() && q->isTermLeaf()) ||
                          (isPowerNode(q) && q->child(0)->isTermLeaf() && p->isTermLeaf());
    if (termCase && termAgainstPower(ni, di))
        return true;
    if ((isPowerNode(p) || isPowerNode(q)) && factorAgainstPower(ni, di))
        return true;
    if (*p == *q) {
        removeAt(n, ni);
        removeAt(d, di);
        return true;
    }
    if (isOpposite(*p, *q)) {
        removeAt(n, ni);
        removeAt(d, di);
        sign += 1;
        return true;
    }
    return false;
}

} // namespace

bool cancelQuotientFactors(MExpression& node, int code, int mode, MSimplifyOptions* options)
{
    if (node.kind == MExpression::kindInvalid)
        return false;
    for (int i = 0; i < node.childNodes.count(); ++i)
        cancelQuotientFactors(*node.child(i), code, mode, nullptr);
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2)
        return false;
    MExpression* top = detachChild(node, 0);
    MExpression* bottom = detachChild(node, 0);
    CancelRun run{takeFactors(top), takeFactors(bottom), code, mode, options};
    bool applied = false;
    // Each rule removes a factor or lowers a term's powers, and factors are
    // appended only in place of removed ones, so the scan ends.
    for (int ni = 0; ni < run.n.count(); ++ni) {
        for (int di = 0; di < run.d.count() && run.n.at(ni); ++di) {
            if (run.d.at(di) && run.apply(ni, di))
                applied = true;
        }
    }
    run.n.compact();
    run.d.compact();
    for (MExpressionArray* list : {&run.n, &run.d}) {
        list->unwrapPowersOfOne();
        list->removeUnitFactors();
    }
    const bool oddSign = run.sign % 2 != 0;
    if (oddSign)
        run.n.negateFactors();
    MExpression* numeratorNode = run.n.toProduct();
    if (run.d.isEmpty()) {
        become(node, numeratorNode);
        node.markChanged();
        return applied;
    }
    node.childNodes.append(numeratorNode);
    node.childNodes.append(run.d.toProduct());
    node.markChanged();
    if (oddSign) {
        MExpression* a = firstTermFactor(node.child(0));
        MExpression* b = firstTermFactor(node.child(1));
        if (a && b) {
            MTerm::cancelCommon(a->term, b->term);
            mark(*a);
            mark(*b);
            cleanUpPass(*node.child(0));
            cleanUpPass(*node.child(1));
        }
    }
    return applied;
}

bool cancelTermFactorsInQuotient(MExpression& node)
{
    if (node.kind != MExpression::kindQuotient || node.childNodes.count() != 2)
        return false;
    MExpression* a = firstTermFactor(node.child(0));
    MExpression* b = firstTermFactor(node.child(1));
    if (!a || !b)
        return false;
    MTerm::cancelCommon(a->term, b->term);
    mark(*a);
    mark(*b);
    node.markChanged();
    cleanUpPass(*node.child(0));
    cleanUpPass(*node.child(1));
    return true;
}

namespace {

// a/b for a quotient of two integer leaves.
bool integerQuotient(const MExpression& q, MNumber& out)
{
    int n = 0;
    int d = 0;
    if (!isIntegerConstant(*q.child(0), &n) || !isIntegerConstant(*q.child(1), &d) || d == 0)
        return false;
    out = MNumber(n, d, false, false);
    return true;
}

// Two quotients of integers are added as exact numbers: the cross products
// may need more than 32 bits although the reduced sum does not.
MExpression* exactQuotientSum(const MExpression& q1, const MExpression& q2)
{
    MNumber a;
    MNumber b;
    MNumber sum;
    if (!integerQuotient(q1, a) || !integerQuotient(q2, b) || !MNumber::add(a, b, sum) ||
        sum.kind() == MNumber::Invalid)
        return nullptr;
    if (sum.kind() == MNumber::Integer)
        return new MExpression(sum.integerValue());
    return makeQuotient(new MExpression(sum.numerator()), new MExpression(sum.denominator()));
}

} // namespace

bool addFirstTwoQuotients(MExpression& node, MSimplifyOptions* options)
{
    if (node.kind != MExpression::kindSum)
        return false;
    int first = -1;
    int second = -1;
    for (int i = 0; i < node.childNodes.count() && second < 0; ++i) {
        if (node.child(i)->kind != MExpression::kindQuotient || node.child(i)->childCount() != 2)
            continue;
        (first < 0 ? first : second) = i;
    }
    if (second < 0)
        return false;
    if (MExpression* exact = exactQuotientSum(*node.child(first), *node.child(second))) {
        delete detachChild(node, second);
        delete node.childNodes.replaceAt(first, exact);
        node.markChanged();
        unwrapSingleChild(node);
        return true;
    }
    MExpression* q1 = node.child(first);
    MExpression* q2 = detachChild(node, second);
    MExpression bPrime(*q1->child(1));
    MExpression dPrime(*q2->child(1));
    simplifyAndFactor(bPrime, options);
    simplifyAndFactor(dPrime, options);
    cancelCommonFactor(bPrime, dPrime);
    // (A·D′ + C·B′) / (B·D′), with B alone when D′ is 1.
    MExpression* a = detachChild(*q1, 0);
    MExpression* b = detachChild(*q1, 0);
    MExpression* c = detachChild(*q2, 0);
    delete q2;
    const bool dPrimeIsOne = isConstantValue(dPrime, 1);
    MExpression* top =
        makeSum(makeProduct(a, new MExpression(dPrime)), makeProduct(c, new MExpression(bPrime)));
    MExpression* bottom = dPrimeIsOne ? b : makeProduct(b, new MExpression(std::move(dPrime)));
    q1->childNodes.append(top);
    q1->childNodes.append(bottom);
    mark(*q1);
    if (!containsVariable(*q1, true))
        simplify(*q1);
    node.markChanged();
    unwrapSingleChild(node);
    return true;
}
