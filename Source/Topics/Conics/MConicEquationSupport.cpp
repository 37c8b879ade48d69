#include "Topics/Conics/MConicEquationSupport.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Graphs/MParabola.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MWrongChoiceDraws.h"

MConicEquationTexts conicEquationTexts(const char* titleHead, const char* singular, const char* formName,
                                       const char* givenTitle)
{
    CString lower(formName);
    lower.makeLower();
    const std::string form(lower.constData());
    MConicEquationTexts texts;
    texts.title =
        CString((std::string(titleHead) + ": Finding " + formName + " Given " + givenTitle).c_str());
    texts.prompt = CString(("Write the " + form + " equation of the " + singular + " described: ").c_str());
    texts.directions =
        CString(("Use the information provided to write the " + form + " equation of each " + singular + ".")
                    .c_str());
    return texts;
}

const char* tableName(const char* const* names, int count, int index)
{
    return index >= 0 && index < count ? names[index] : names[0];
}

void drawTranslation(int& dx, int& dy)
{
    dx = randomInt(-5, 5);
    dy = randomInt(-5, 5);
    while (dx == 0 && dy == 0)
        dy = randomInt(-5, 5);
}

void spoilTranslation(int& dx, int& dy)
{
    if (chance(50))
        dx = -dx;
    if (chance(50))
        dy = -dy;
    if (chance(30))
        std::swap(dx, dy);
}

CString translationText(int dx, int dy)
{
    std::string text = "Translated ";
    if (dx != 0)
        text += std::to_string(std::abs(dx)) + (dx < 0 ? " left" : " right");
    if (dx != 0 && dy != 0)
        text += ", ";
    if (dy != 0)
        text += std::to_string(std::abs(dy)) + (dy < 0 ? " down" : " up");
    return CString(text.c_str());
}

namespace {

bool valueAt(const MExpression& e, double x, double y, double& out)
{
    MExpression bound(e);
    substitute(bound, 'x', MExpression(MNumber(x, false)), false);
    substitute(bound, 'y', MExpression(MNumber(y, false)), false);
    return evaluate(bound, &out, 0, 0.0);
}

// v as a fraction with a denominator up to 10000, when it is one.
bool smallFraction(double v, MExpression& out)
{
    for (int d = 1; d <= 10000; ++d) {
        const double n = std::round(v * d);
        if (std::fabs(n / d - v) <= 1e-9 * (1 + std::fabs(v)) && std::fabs(n) < 1e9) {
            out = MExpression(MNumber(static_cast<int>(n), d, false, false));
            return true;
        }
    }
    return false;
}

} // namespace

bool parabolaWithValuesOf(const MExpression& difference, MParabola& out)
{
    double f[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!valueAt(difference, i - 1, j - 1, f[i][j]))
                return false;
    const double F = f[1][1];
    const double values[5] = {(f[2][1] + f[0][1]) / 2 - F, (f[2][1] - f[0][1]) / 2,
                              (f[1][2] + f[1][0]) / 2 - F, (f[1][2] - f[1][0]) / 2, F};
    const double xy = (f[2][2] - f[2][0] - f[0][2] + f[0][0]) / 4;
    MExpression c[5];
    for (int k = 0; k < 5; ++k)
        if (!smallFraction(values[k], c[k]))
            return false;
    if (std::fabs(xy) > 1e-9 || (std::fabs(values[0]) < 1e-12) == (std::fabs(values[2]) < 1e-12))
        return false;
    // A check away from the nine points read: no cube or other term left out.
    double at = 0;
    const double x = 1.75, y = -2.5;
    if (!valueAt(difference, x, y, at) ||
        std::fabs(at - (values[0] * x * x + values[1] * x + values[2] * y * y + values[3] * y + F)) >
            1e-9 * (1 + std::fabs(at)))
        return false;
    out = MParabola(c[0], c[1], c[2], c[3], c[4]);
    return out.isValid();
}

bool sameEquationInXY(const MExpression& first, const MExpression& second)
{
    const double points[3][2] = {{1.25, -0.75}, {2.5, 0.5}, {-1.75, 2.25}};
    double ratio = 0;
    bool ratioKnown = false;
    for (const auto& p : points) {
        double a = 0;
        double b = 0;
        if (!valueAt(first, p[0], p[1], a) || !valueAt(second, p[0], p[1], b))
            return false;
        const double tolerance = 1e-9 * (1 + std::fabs(a) + std::fabs(b));
        if (std::fabs(b) <= tolerance) {
            if (std::fabs(a) > tolerance)
                return false;
            continue;
        }
        if (!ratioKnown) {
            ratio = a / b;
            ratioKnown = ratio != 0;
            if (!ratioKnown)
                return false;
        } else if (std::fabs(a - ratio * b) > tolerance * (1 + std::fabs(ratio))) {
            return false;
        }
    }
    return true;
}

bool fillWrongChoices(MExpQuestion& question, const std::function<MMathList()>& make,
                      const std::function<bool()>& stop, int bound)
{
    MWrongChoiceRule rule;
    rule.bound = bound;
    rule.boundShared = true;
    rule.emptyDraw = MWrongChoiceRule::emptySkipped;
    rule.invalidSkipped = true;
    return drawWrongChoices(question, stop, make, rule);
}
