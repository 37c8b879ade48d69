// The answer oracle's quadratic equations: the equation's written sides are
// read as values in complex doubles, its coefficients recovered from four of
// them, and its roots found by the formula, apart from the topic builders and
// the engine's solvers.

#include <cctype>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Printable/MMathList.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

namespace oracle {

namespace {

using Complex = std::complex<double>;

// The equation's text without spaces and without the \left and \right of
// its brackets.
std::string plainEquation(const std::string& written)
{
    std::string out;
    for (size_t k = 0; k < written.size(); ++k) {
        if (written.compare(k, 5, "\\left") == 0) {
            k += 4;
            continue;
        }
        if (written.compare(k, 6, "\\right") == 0) {
            k += 5;
            continue;
        }
        if (written[k] != ' ')
            out += written[k];
    }
    return out;
}

char letterOf(const std::string& text)
{
    char letter = 0;
    bool inCommand = false;
    for (char c : text) {
        if (c == '\\')
            inCommand = true;
        else if (!std::isalpha(static_cast<unsigned char>(c)))
            inCommand = false;
        else if (!inCommand && c != 'i')
            letter = c;
    }
    return letter;
}

// The roots of left - right = 0 when it is a quadratic; false otherwise.
bool rootsOf(const std::string& equation, std::vector<Complex>& roots)
{
    const size_t equals = equation.find('=');
    const char letter = letterOf(equation);
    if (equals == std::string::npos || letter == 0)
        return false;
    const double points[4] = {0.0, 1.0, -1.0, 2.0};
    Complex at[4];
    for (int k = 0; k < 4; ++k) {
        Complex left, right;
        if (!readComplexAt(equation.substr(0, equals), letter, points[k], left) ||
            !readComplexAt(equation.substr(equals + 1), letter, points[k], right))
            return false;
        at[k] = left - right;
    }
    const Complex C = at[0];
    const Complex A = (at[1] + at[2]) / 2.0 - C;
    const Complex B = (at[1] - at[2]) / 2.0;
    const Complex predicted = 4.0 * A + 2.0 * B + C;
    if (std::abs(A) < 1e-9 || std::abs(predicted - at[3]) > 1e-6 * (1 + std::abs(at[3])))
        return false;
    const Complex root = std::sqrt(B * B - 4.0 * A * C);
    roots = {(-B + root) / (2.0 * A)};
    if (std::abs(root) > 1e-9)
        roots.push_back((-B - root) / (2.0 * A));
    return true;
}

} // namespace

Verdict listsExactlyTheRoots(const std::string& written, const std::vector<std::complex<double>>& roots)
{
    std::vector<Complex> listed;
    if (!readComplexSet(written, listed))
        return Verdict::unknown;
    if (listed.size() != roots.size())
        return Verdict::fails;
    const bool decimals = written.find('.') != std::string::npos;
    std::vector<bool> used(roots.size(), false);
    for (const Complex& value : listed) {
        bool found = false;
        for (size_t k = 0; k < roots.size() && !found; ++k) {
            const double tolerance = decimals ? 0.0005 + 1e-9 : 1e-9 * (1 + std::abs(roots[k]));
            if (!used[k] && std::abs(value - roots[k]) <= tolerance) {
                used[k] = true;
                found = true;
            }
        }
        if (!found)
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkQuadraticSolutions(const MExpQuestion& q, int i)
{
    std::vector<Complex> roots;
    if (!rootsOf(plainEquation(q.body.mathText(0).constData()), roots))
        return Verdict::unknown;
    return listsExactlyTheRoots(q.choiceList(i).mathText(0).constData(), roots);
}

} // namespace oracle
