#include "Topics/AnswerOracleLogarithms.h"

#include <cctype>
#include <cmath>
#include <string>
#include <cstring>
#include <map>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"

namespace oracle {

namespace {

bool numberOf(const MExpression& e, double& out)
{
    return evaluate(e, &out, 0, 0.0) && std::isfinite(out);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * (1.0 + std::fabs(a) + std::fabs(b));
}

// Whether v is x rounded to thousandths; at a tie (within float noise) both
// neighbours pass.
bool roundedToThousandths(double x, double v)
{
    const double scaled = x * 1000.0;
    const double low = std::floor(scaled);
    const double fraction = scaled - low;
    if (std::fabs(fraction - 0.5) < 1e-6)
        return close(v * 1000.0, low) || close(v * 1000.0, low + 1.0);
    return std::fabs(v * 1000.0 - std::round(scaled)) < 1e-6;
}

// An equation's base, exponent and argument, and whether it is written as a
// logarithm; false for any other equation.
struct LogTriple
{
    const MExpression* base = nullptr;
    const MExpression* exponent = nullptr;
    const MExpression* argument = nullptr;
    bool logarithmic = false;
};

bool readTriple(const MMathList& list, LogTriple& out)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindEquation)
        return false;
    const MEquation& e = *list.itemAt(0)->payload<MEquation>();
    const MExpression& left = e.left();
    if (left.childCount() != 2)
        return false;
    out.base = left.child(0);
    if (left.kind == MExpression::kindLogarithm) {
        out.logarithmic = true;
        out.argument = left.child(1);
        out.exponent = &e.right();
        return true;
    }
    if (left.kind == MExpression::kindPower) {
        out.logarithmic = false;
        out.exponent = left.child(1);
        out.argument = &e.right();
        return true;
    }
    return false;
}

bool sameValue(const MExpression& a, const MExpression& b)
{
    std::map<char, double> letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (c != 'e')
            letters[c] = 1.37 + 0.173 * (c - 'a');
    }
    double u = 0;
    double v = 0;
    return valueWith(a, letters, u) && valueWith(b, letters, v) && close(u, v);
}

} // namespace

Verdict checkRewrittenLogEquation(const MExpQuestion& q, int i)
{
    LogTriple given;
    if (!readTriple(q.body, given))
        return Verdict::unknown;
    LogTriple choice;
    if (!readTriple(q.choiceList(i), choice) || choice.logarithmic == given.logarithmic)
        return Verdict::fails;
    const bool same = sameValue(*given.base, *choice.base) && sameValue(*given.exponent, *choice.exponent) &&
                      sameValue(*given.argument, *choice.argument);
    return same ? Verdict::answers : Verdict::fails;
}

bool writtenWithPlaces(const std::string& text, int places)
{
    const size_t point = text.rfind('.');
    if (point == std::string::npos)
        return places == 0;
    int digits = 0;
    for (size_t k = point + 1; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k)
        ++digits;
    return digits == places && point + 1 + size_t(digits) == text.size();
}

Verdict checkLogarithmValue(const MExpQuestion& q, int i)
{
    if (q.body.count() < 1 || q.body.itemAt(0)->kind() != MMathObject::kindExpression)
        return Verdict::unknown;
    const MExpression& logarithm = *q.body.itemAt(0)->payload<MExpression>();
    double base = 0;
    double argument = 0;
    if (logarithm.kind != MExpression::kindLogarithm || logarithm.childCount() != 2 ||
        !numberOf(*logarithm.child(0), base) || !numberOf(*logarithm.child(1), argument))
        return Verdict::unknown;
    const bool defined = base > 0 && std::fabs(base - 1.0) > 1e-12 && argument > 0;
    const MMathList& choice = q.choiceList(i);
    if (choice.count() != 1)
        return Verdict::fails;
    const MMathObject& item = *choice.itemAt(0);
    if (item.kind() == MMathObject::kindText)
        return *item.payload<CString>() == "Undefined" && !defined ? Verdict::answers : Verdict::fails;
    double v = 0;
    if (item.kind() != MMathObject::kindExpression || !numberOf(*item.payload<MExpression>(), v))
        return Verdict::unknown;
    if (!defined)
        return Verdict::fails;
    const double expected = std::log(argument) / std::log(base);
    const bool approximate = std::strncmp(q.prompt.constData(), "Approximate", 11) == 0;
    const bool holds = approximate ? roundedToThousandths(expected, v) : close(expected, v);
    // "To the nearest thousandth" is written with its three places: 2.010.
    if (holds && approximate && !writtenWithPlaces(item.mathText(0).constData(), 3))
        return Verdict::fails;
    return holds ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
