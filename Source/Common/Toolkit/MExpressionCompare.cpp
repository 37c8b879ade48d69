#include "Common/Toolkit/MExpressionCompare.h"

#include <algorithm>
#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSimplify.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MPointValues.h"

namespace {

bool valueOf(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0);
}

// The value with every letter given a positive value of its own, at one of
// two points; false where it has none.
bool valueAtPositivePoint(const MExpression& e, int point, double& out)
{
    return valueWithLetters(
        e,
        [point](char letter) {
            const int offset = letter - 'a';
            const double value = point == 0 ? 1.3 + 0.113 * offset : 2.7 + 0.071 * offset;
            return MExpression(MNumber(value, false));
        },
        out);
}

bool valueAtPoint(const MExpression& f, double x, double y, double& out)
{
    MExpression at(f);
    substitute(at, 'x', MExpression(MNumber(x, false)), false);
    substitute(at, 'y', MExpression(MNumber(y, false)), false);
    return valueOf(at, out);
}

// left - right as a x + b y + c, read at three points and confirmed at a
// fourth so that a curve does not pass for a line.
bool linearCoefficients(const MEquation& e, double abc[3])
{
    const MExpression f = e.left() - e.right();
    double origin = 0.0, atX = 0.0, atY = 0.0, check = 0.0;
    if (!valueAtPoint(f, 0, 0, origin) || !valueAtPoint(f, 1, 0, atX) || !valueAtPoint(f, 0, 1, atY) ||
        !valueAtPoint(f, 3, -2, check))
        return false;
    abc[0] = atX - origin;
    abc[1] = atY - origin;
    abc[2] = origin;
    const double scale = std::fabs(abc[0]) + std::fabs(abc[1]) + std::fabs(abc[2]) + 1.0;
    return std::fabs(3 * abc[0] - 2 * abc[1] + abc[2] - check) <= 1e-9 * scale;
}

} // namespace

bool sameValueAtPositivePoints(const MExpression& a, const MExpression& b)
{
    for (int point = 0; point < 2; ++point) {
        double va = 0;
        double vb = 0;
        if (!valueAtPositivePoint(a, point, va) || !valueAtPositivePoint(b, point, vb) ||
            std::fabs(va - vb) > 1e-9 * std::max(std::fabs(va), std::fabs(vb)))
            return false;
    }
    return true;
}

bool isGreaterOrEqualExpression(const MExpression& x, const MExpression& y)
{
    if (x == y)
        return true;
    double a = 0.0;
    double b = 0.0;
    return valueOf(x, a) && valueOf(y, b) && a > b;
}

bool isLessOrEqualExpression(const MExpression& x, const MExpression& y)
{
    if (x == y)
        return true;
    double a = 0.0;
    double b = 0.0;
    return valueOf(x, a) && valueOf(y, b) && a < b;
}

bool sameSign(const double& a, const double& b)
{
    if ((a < 0.0 && b < 0.0) || (a > 0.0 && b > 0.0))
        return true;
    return nearlyEqual(a, 0.0, 4) && nearlyEqual(b, 0.0, 4);
}

bool sameSignInt(int a, int b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

bool sameSignValues(const MExpression& x, const MExpression& y)
{
    double a = 0.0;
    double b = 0.0;
    return valueOf(x, a) && valueOf(y, b) && sameSign(a, b);
}

bool evaluateText(const CString& text, double& value, CString& message, int angleStyle)
{
    MExpression e(text.constData());
    if (!e.isValid() || !isWellFormed(e)) {
        message = formatText("Invalid expression '%s'", text.constData());
        return false;
    }
    e.setDisplayStyleDeep(angleStyle);
    if (!evaluate(e, &value, 0, 0.0)) {
        message = formatText("Could not approximate '%s'", e.toPlainText().constData());
        return false;
    }
    return true;
}

std::unique_ptr<double[]> parseFunctionCall(const CString& text, CString& name, int& count, CString& message,
                                            int angleStyle)
{
    count = 0;
    message = CString();
    name = checkFunctionCall(text, &message);
    if (name.isEmpty())
        return nullptr;
    // The argument splitter's own complaint ("Two commas with nothing between
    // them") is reported as it is; the list reader would replace it by its
    // message for an empty list.
    CStringArray items;
    splitArguments(text, &items, &message);
    if (!message.isEmpty())
        return nullptr;
    int found = 0;
    std::unique_ptr<double[]> values = parseNumberList(text, found, message, angleStyle);
    if (values)
        count = found;
    return values;
}

bool sameLinearRelation(const MEquation& first, const MEquation& second)
{
    double p[3];
    double q[3];
    if (!linearCoefficients(first, p) || !linearCoefficients(second, q))
        return false;
    const double np = std::fabs(p[0]) + std::fabs(p[1]) + std::fabs(p[2]);
    const double nq = std::fabs(q[0]) + std::fabs(q[1]) + std::fabs(q[2]);
    if (np == 0.0 || nq == 0.0)
        return np == nq;
    const double tolerance = 1e-9 * np * nq;
    return std::fabs(p[0] * q[1] - p[1] * q[0]) <= tolerance &&
           std::fabs(p[0] * q[2] - p[2] * q[0]) <= tolerance &&
           std::fabs(p[1] * q[2] - p[2] * q[1]) <= tolerance;
}

const MExpression& MDistinctChoices::simplifiedOf(const MExpression& e, Item& item)
{
    if (!item.simplified) {
        item.simplified = std::make_unique<MExpression>(e);
        simplify(*item.simplified);
    }
    return *item.simplified;
}

const MExpression& MDistinctChoices::tidiedOf(const MExpression& e, Item& item)
{
    if (!item.tidied) {
        item.tidied = std::make_unique<MExpression>(e);
        apply(*item.tidied, MExpression::opSimplify);
    }
    return *item.tidied;
}

// Two choice expressions are equal as the expression equality has it, or
// else when their tidied copies are, as a list compares its expressions; the
// simplified and tidied forms of each are made once, when first needed.
bool MDistinctChoices::sameExpression(const MExpression& a, Item& cachedA, const MExpression& b,
                                      Item& cachedB)
{
    if (a.equalsGivenSimplified(
            b, [&]() -> const MExpression& { return simplifiedOf(a, cachedA); },
            [&]() -> const MExpression& { return simplifiedOf(b, cachedB); }))
        return true;
    return tidiedOf(a, cachedA) == tidiedOf(b, cachedB);
}

bool MDistinctChoices::sameChoice(Choice& earlier, const MMathList& candidate, std::vector<Item>& items)
{
    const int n = earlier.list.count();
    if (n != candidate.count())
        return false;
    for (int k = 0; k < n; ++k) {
        const MMathObject& a = *earlier.list.itemAt(k);
        const MMathObject& b = *candidate.itemAt(k);
        const bool same = a.kind() == MMathObject::kindExpression && b.kind() == MMathObject::kindExpression
                              ? sameExpression(*a.expression(), earlier.items[static_cast<size_t>(k)],
                                               *b.expression(), items[static_cast<size_t>(k)])
                              : a.equals(b);
        if (!same)
            return false;
    }
    return true;
}

bool MDistinctChoices::admit(int i, const MMathList& list)
{
    if (i < 0 || i > static_cast<int>(m_choices.size()))
        return false;
    // The list is copied only once it is kept.
    std::vector<Item> items(static_cast<size_t>(list.count()));
    for (int k = 0; k < i; ++k) {
        if (sameChoice(m_choices[static_cast<size_t>(k)], list, items))
            return false;
    }
    m_choices.resize(static_cast<size_t>(i));
    m_choices.push_back(Choice{list, std::move(items)});
    return true;
}
