// The answer oracle's check of polynomial functions written from their zeros:
// the zeros are read from their written form (complex values, a non-rational
// zero's conjugate by changing the sign of its roots or of i), the least
// polynomial is the product of (x − z) over them with their multiplicities,
// and a written function must be a multiple of it with the coefficients its
// directions promise.

#include <cmath>
#include <cstdio>
#include <complex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionFactorList.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOraclePolynomialDivision.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"
#include "Topics/AnswerOracleSolve.h"

namespace oracle {
namespace {

using Complex = std::complex<double>;

struct Zero
{
    Complex value;
    Complex conjugate;
    bool rational = true;
    int multiplicity = 1;
};

bool near(const Complex& a, const Complex& b)
{
    return std::abs(a - b) <= 1e-7 * (1 + std::abs(a) + std::abs(b));
}

void negateRoots(MExpression& e)
{
    if (e.isKind(MExpression::kindRoot)) {
        e = e.negated();
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        negateRoots(*e.child(k));
}

bool readZero(const MMathObject& item, Zero& out)
{
    const MExpression* e = item.expression();
    const std::string latex = MMathList(item).mathText(0).constData();
    if (!e || !readComplex(latex, out.value))
        return false;
    const bool radical = latex.find("\\sqrt") != std::string::npos;
    out.rational = !radical && out.value.imag() == 0;
    out.conjugate = std::conj(out.value);
    if (radical) {
        MExpression flipped(*e);
        negateRoots(flipped);
        double v = 0;
        if (!evaluate(flipped, &v, 0, 0.0))
            return false;
        out.conjugate = Complex(v, 0);
    }
    return true;
}

// A list of zeros separated by ",   ", each with " mult. k" behind it when repeated.
bool readZeros(const MMathList& list, std::vector<Zero>& out)
{
    for (int k = 0; k < list.count(); ++k) {
        const MMathObject& item = *list.itemAt(k);
        if (item.kind() == MMathObject::kindText) {
            const std::string text = item.payload<CString>()->constData();
            if (text == ",   ")
                continue;
            int m = 0;
            if (out.empty() || std::sscanf(text.c_str(), " mult. %d", &m) != 1 || m < 2)
                return false;
            out.back().multiplicity = m;
            continue;
        }
        Zero z;
        if (!readZero(item, z))
            return false;
        out.push_back(z);
    }
    // A value listed twice counts twice.
    std::vector<Zero> merged;
    for (const Zero& z : out) {
        bool found = false;
        for (Zero& m : merged) {
            if (near(m.value, z.value)) {
                m.multiplicity += z.multiplicity;
                found = true;
            }
        }
        if (!found)
            merged.push_back(z);
    }
    out = merged;
    return !out.empty();
}

int countOf(const std::vector<Zero>& zeros, const Complex& v)
{
    for (const Zero& z : zeros) {
        if (near(z.value, v))
            return z.multiplicity;
    }
    return 0;
}

// The zeros a polynomial with rational coefficients must have beyond the
// given ones: each non-rational zero's conjugate as often as the zero.
std::vector<Zero> missingConjugates(const std::vector<Zero>& given)
{
    std::vector<Zero> missing;
    for (const Zero& z : given) {
        if (z.rational)
            continue;
        const int lacking = z.multiplicity - countOf(given, z.conjugate) - countOf(missing, z.conjugate);
        if (lacking > 0)
            missing.push_back({z.conjugate, z.value, false, lacking});
    }
    return missing;
}

bool sameZeros(const std::vector<Zero>& a, const std::vector<Zero>& b)
{
    if (a.size() != b.size())
        return false;
    for (const Zero& z : a) {
        if (countOf(b, z.value) != z.multiplicity)
            return false;
    }
    return true;
}

Verdict judgeFunction(const MMathList& choice, const std::vector<Zero>& given)
{
    if (choice.count() != 1 || choice.itemAt(0)->kind() != MMathObject::kindEquation)
        return Verdict::unknown;
    const MExpression& p = choice.itemAt(0)->payload<MEquation>()->right();
    std::vector<Zero> all = given;
    for (const Zero& z : missingConjugates(given))
        all.push_back(z);
    std::vector<Complex> least{1.0};
    for (const Zero& z : all) {
        for (int t = 0; t < z.multiplicity; ++t) {
            std::vector<Complex> next(least.size() + 1, 0.0);
            for (size_t j = 0; j < least.size(); ++j) {
                next[j + 1] += least[j];
                next[j] -= least[j] * z.value;
            }
            least = next;
        }
    }
    const int n = static_cast<int>(least.size()) - 1;
    if (degree(p) != n)
        return Verdict::fails;
    std::vector<double> coefficients;
    for (int j = 0; j <= n; ++j) {
        double v = 0;
        if (!evaluate(coefficientOfDegree(p, j, false, false), &v, 0, 0.0))
            return Verdict::unknown;
        coefficients.push_back(v);
    }
    for (int j = 0; j <= n; ++j) {
        if (!near(Complex(coefficients[static_cast<size_t>(j)] / coefficients.back(), 0),
                  least[static_cast<size_t>(j)]))
            return Verdict::fails;
    }
    // The directions ask for integral coefficients or for a leading
    // coefficient of 1; the question alone does not say which.
    bool integral = true;
    for (double c : coefficients)
        integral = integral && std::fabs(c - std::round(c)) < 1e-9;
    return integral || std::fabs(coefficients.back() - 1.0) < 1e-12 ? Verdict::answers : Verdict::fails;
}

} // namespace

Verdict checkPolynomialFromZeros(const MExpQuestion& q, int i)
{
    std::vector<Zero> given;
    if (!readZeros(q.body, given))
        return Verdict::unknown;
    const MMathList& choice = q.choiceList(i);
    const std::string prompt = q.prompt.constData();
    if (prompt.rfind("Write a polynomial function", 0) == 0)
        return judgeFunction(choice, given);
    if (prompt.rfind("Find additional zeros", 0) != 0)
        return Verdict::unknown;
    const std::vector<Zero> missing = missingConjugates(given);
    if (choice.count() == 1 && choice.itemAt(0)->kind() == MMathObject::kindText)
        return std::string(choice.itemAt(0)->payload<CString>()->constData()) == "None"
                   ? (missing.empty() ? Verdict::answers : Verdict::fails)
                   : Verdict::unknown;
    std::vector<Zero> listed;
    if (!readZeros(choice, listed))
        return Verdict::unknown;
    return sameZeros(listed, missing) ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
