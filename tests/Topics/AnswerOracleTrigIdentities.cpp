// Exact values of trigonometric functions asked as sin, cos or tan of one
// angle: the choice's value against the C library's function at that angle.

#include <cmath>
#include <regex>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const double kPi = 3.14159265358979323846;

double functionAt(const std::string& name, double radians)
{
    if (name == "sin")
        return std::sin(radians);
    if (name == "cos")
        return std::cos(radians);
    return std::tan(radians);
}

double functionAt(int code, double radians)
{
    const double s = std::sin(radians), c = std::cos(radians);
    switch (code) {
    case 0:
        return s;
    case 1:
        return c;
    case 2:
        return s / c;
    case 3:
        return 1 / s;
    case 4:
        return 1 / c;
    default:
        return c / s;
    }
}

int functionCode(const std::string& name)
{
    static const char* const names[6] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int k = 0; k < 6; ++k)
        if (name == names[k])
            return k;
    return -1;
}

// A measure written as "0", "-45 / 2", "22 1/2" (degrees) or "(5PI / 12)",
// "-PI / 2", "2PI" (radians) in radians; NaN when it is neither.
double measureOf(std::string text, bool inDegrees)
{
    static const std::regex radian("\\(?(-?)(\\d*)PI(?: / (\\d+))?\\)?");
    static const std::regex whole("\\(?(-?\\d+)(?: / (\\d+))?\\)?");
    static const std::regex mixed("\\(?(-?)(\\d+) (\\d+)/(\\d+)\\)?");
    std::smatch m;
    if (std::regex_match(text, m, radian)) {
        const double top = m[2].str().empty() ? 1.0 : std::stod(m[2].str());
        const double bottom = m[3].matched ? std::stod(m[3].str()) : 1.0;
        return (m[1].str().empty() ? 1 : -1) * top * kPi / bottom;
    }
    double value = 0;
    if (std::regex_match(text, m, whole))
        value = std::stod(m[1].str()) / (m[2].matched ? std::stod(m[2].str()) : 1.0);
    else if (std::regex_match(text, m, mixed))
        value = (m[1].str().empty() ? 1 : -1) *
                (std::stod(m[2].str()) + std::stod(m[3].str()) / std::stod(m[4].str()));
    else
        return std::nan("");
    return inDegrees ? value * kPi / 180.0 : value;
}

// The angle in (lower, upper) where f takes the value: every function is
// monotonic within a quadrant, so bisection finds it.
double angleInQuadrant(int code, double value, double lower, double upper)
{
    const double margin = 1e-12;
    double a = lower + margin, b = upper - margin;
    const double fa = functionAt(code, a) - value;
    for (int k = 0; k < 200; ++k) {
        const double mid = (a + b) / 2;
        if ((functionAt(code, mid) - value > 0) == (fa > 0))
            a = mid;
        else
            b = mid;
    }
    return (a + b) / 2;
}

bool choiceValue(const MExpQuestion& q, int i, double& got)
{
    const MExpression* choice = firstExpression(q.choiceList(i));
    return choice && q.choiceList(i).count() == 1 && evaluate(*choice, &got, 0, 0.0) && std::isfinite(got);
}

} // namespace

Verdict checkTrigExactValue(const MExpQuestion& q, int i)
{
    // "[ sin(-105DEGREES) ]" in degrees, the sign with the angle, and
    // "[ cos((-5PI / 12)) ]" in radians.
    static const std::regex degrees("\\s*\\[ (sin|cos|tan)\\((-?\\d+)DEGREES\\) \\]\\s*");
    static const std::regex radians("\\s*\\[ (sin|cos|tan)\\(\\((-?)(\\d*)PI(?: / (\\d+))?\\)\\) \\]\\s*");
    const std::string body = oneLine(q.body);
    std::smatch m;
    double expected = 0;
    if (std::regex_match(body, m, degrees)) {
        expected = functionAt(m[1].str(), std::stod(m[2].str()) * kPi / 180.0);
    } else if (std::regex_match(body, m, radians)) {
        const double top = m[3].str().empty() ? 1.0 : std::stod(m[3].str());
        const double bottom = m[4].matched ? std::stod(m[4].str()) : 1.0;
        expected = functionAt(m[1].str(), (m[2].str().empty() ? 1 : -1) * top * kPi / bottom);
    } else {
        return Verdict::unknown;
    }
    const MExpression* choice = firstExpression(q.choiceList(i));
    double got = 0;
    if (!choice || q.choiceList(i).count() != 1 || !evaluate(*choice, &got, 0, 0.0))
        return Verdict::unknown;
    // An exact answer holds no decimal.
    if (oneLine(q.choiceList(i)).find('.') != std::string::npos)
        return Verdict::fails;
    return verdictOf(std::fabs(got - expected) < 1e-9 * (1 + std::fabs(expected)));
}

Verdict checkDoubleHalfAngle(const MExpQuestion& q, int i)
{
    double expected = 0;
    if (q.body.lineCount() == 2) {
        // "[ cos(THETA) = 4 / 5 ] and <bounds>" then "Find [ f(2THETA) ]".
        const MMathList first = q.body.line(0);
        if (first.count() < 1 || first.itemAt(0)->kind() != MMathObject::kindEquation)
            return Verdict::unknown;
        const MEquation& given = *first.itemAt(0)->payload<MEquation>();
        double value = 0;
        if (!evaluate(given.right(), &value, 0, 0.0))
            return Verdict::unknown;
        static const std::regex head("\\s*\\[ (sin|cos|tan|csc|sec|cot)\\(THETA\\) = .*\\] and (.*)");
        static const std::regex degreeBounds(
            "\\[ (-?\\d+) \\]\xc2\xb0 < \\[ THETA \\] < \\[ (-?\\d+) \\]\xc2\xb0\\s*");
        static const std::regex radianBounds("\\[ (.*) < THETA < (.*) \\]\\s*");
        static const std::regex find(
            "\\s*Find \\[ (sin|cos|tan|csc|sec|cot)\\((2THETA|\\(THETA / 2\\))\\) \\]\\s*");
        const std::string line = oneLine(first);
        const std::string asked = oneLine(q.body.line(1));
        std::smatch m, b, f;
        if (!std::regex_match(line, m, head) || !std::regex_match(asked, f, find))
            return Verdict::unknown;
        const std::string bounds = m[2].str();
        double lower = 0, upper = 0;
        if (std::regex_match(bounds, b, degreeBounds)) {
            lower = std::stod(b[1].str()) * kPi / 180.0;
            upper = std::stod(b[2].str()) * kPi / 180.0;
        } else if (std::regex_match(bounds, b, radianBounds)) {
            lower = measureOf(b[1].str(), false);
            upper = measureOf(b[2].str(), false);
        } else {
            return Verdict::unknown;
        }
        if (!(upper - lower > 1.5 && upper - lower < 1.6))
            return Verdict::unknown;
        const double theta = angleInQuadrant(functionCode(m[1].str()), value, lower, upper);
        if (std::fabs(functionAt(functionCode(m[1].str()), theta) - value) > 1e-7 * (1 + std::fabs(value)))
            return Verdict::unknown;
        const double argument = f[2].str() == "2THETA" ? 2 * theta : theta / 2;
        expected = functionAt(functionCode(f[1].str()), argument);
    } else {
        // "[ sec(-60DEGREES) ]", "[ tan((225DEGREES / 2)) ]" in degrees, the
        // degree sign with the angle; "[ cos((PI / 8)) ]" in radians.
        static const std::regex atAngle("\\s*\\[ (sin|cos|tan|csc|sec|cot)\\((.*)\\) \\]\\s*");
        std::smatch m;
        const std::string body = oneLine(q.body);
        if (!std::regex_match(body, m, atAngle))
            return Verdict::unknown;
        std::string measure = m[2].str();
        const size_t degreeSign = measure.find("DEGREES");
        if (degreeSign != std::string::npos)
            measure.erase(degreeSign, 7);
        const double argument = measureOf(measure, degreeSign != std::string::npos);
        if (std::isnan(argument))
            return Verdict::unknown;
        expected = functionAt(functionCode(m[1].str()), argument);
    }
    double got = 0;
    if (!choiceValue(q, i, got))
        return Verdict::unknown;
    if (oneLine(q.choiceList(i)).find('.') != std::string::npos)
        return Verdict::fails;
    return verdictOf(std::fabs(got - expected) < 1e-8 * (1 + std::fabs(expected)));
}

} // namespace oracle
