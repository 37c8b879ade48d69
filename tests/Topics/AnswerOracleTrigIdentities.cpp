// Exact values of trigonometric functions asked as sin, cos or tan of one
// angle: the choice's value against the C library's function at that angle.

#include <cmath>
#include <regex>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MMathList.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {

namespace {

const double kPi = 3.14159265358979323846;

Verdict verdictOf(bool holds)
{
    return holds ? Verdict::answers : Verdict::fails;
}

double functionAt(const std::string& name, double radians)
{
    if (name == "sin")
        return std::sin(radians);
    if (name == "cos")
        return std::cos(radians);
    return std::tan(radians);
}

} // namespace

Verdict checkTrigExactValue(const MExpQuestion& q, int i)
{
    // "[ sin(-105) ]°" in degrees, "[ cos((-5PI / 12)) ]" in radians.
    static const std::regex degrees("\\s*\\[ (sin|cos|tan)\\((-?\\d+)\\) \\]\xc2\xb0\\s*");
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
    if (!choice || q.choiceList(i).count() != 1 || !choice->evaluate(&got, 0, 0.0))
        return Verdict::unknown;
    // An exact answer holds no decimal.
    if (oneLine(q.choiceList(i)).find('.') != std::string::npos)
        return Verdict::fails;
    return verdictOf(std::fabs(got - expected) < 1e-9 * (1 + std::fabs(expected)));
}

} // namespace oracle
