#include "Common/Toolkit/MExpressionCompare.h"

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CStringArray.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MTextUtils.h"

namespace {

bool valueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out, 0, 0.0);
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
