#include "Common/Toolkit/MExpressionCompare.h"

#include <cmath>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MNumber.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEquation.h"

namespace {

bool valueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out, 0, 0.0);
}

bool valueAtPoint(const MExpression& f, double x, double y, double& out)
{
    MExpression at(f);
    at.substitute('x', MExpression(MNumber(x, false)), false);
    at.substitute('y', MExpression(MNumber(y, false)), false);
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
    if (!e.isValid() || !e.isWellFormed()) {
        message = formatText("Invalid expression '%s'", text.constData());
        return false;
    }
    e.setDisplayStyleDeep(angleStyle);
    if (!e.evaluate(&value, 0, 0.0)) {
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
