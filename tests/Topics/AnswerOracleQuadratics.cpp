// The answer oracle's quadratic equations: the equation's written sides are
// read as values in complex doubles, its coefficients recovered from four of
// them, and its roots found by the formula, apart from the topic builders and
// the engine's solvers.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <complex>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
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

// left - right = A v² + B v + C with A not 0, read from its values at 0, 1,
// -1 and checked at 2; false when it is no quadratic or cannot be read.
bool coefficientsOf(const std::string& equation, Complex& A, Complex& B, Complex& C)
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
    C = at[0];
    A = (at[1] + at[2]) / 2.0 - C;
    B = (at[1] - at[2]) / 2.0;
    const Complex predicted = 4.0 * A + 2.0 * B + C;
    return std::abs(A) > 1e-9 && std::abs(predicted - at[3]) <= 1e-6 * (1 + std::abs(at[3]));
}

// The roots of left - right = 0 when it is a quadratic; false otherwise.
bool rootsOf(const std::string& equation, std::vector<Complex>& roots)
{
    Complex A, B, C;
    if (!coefficientsOf(equation, A, B, C))
        return false;
    const Complex root = std::sqrt(B * B - 4.0 * A * C);
    roots = {(-B + root) / (2.0 * A)};
    if (std::abs(root) > 1e-9)
        roots.push_back((-B - root) / (2.0 * A));
    return true;
}

bool isSquareNumber(long long d)
{
    if (d < 0)
        return false;
    const long long r = std::llround(std::sqrt(static_cast<double>(d)));
    return r * r == d;
}

// Whether a phrase such as "two irrational solutions" describes D.
bool phraseFits(const std::string& phrase, long long d)
{
    if (phrase == "two imaginary solutions")
        return d < 0;
    if (phrase == "one real solution" || phrase == "one rational solution")
        return d == 0;
    if (phrase == "two real solutions")
        return d > 0;
    if (phrase == "two rational solutions")
        return d > 0 && isSquareNumber(d);
    if (phrase == "two irrational solutions")
        return d > 0 && !isSquareNumber(d);
    return false;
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

Verdict checkDiscriminant(const MExpQuestion& q, int i)
{
    Complex A, B, C;
    if (!coefficientsOf(plainEquation(q.body.mathText(0).constData()), A, B, C))
        return Verdict::unknown;
    const Complex value = B * B - 4.0 * A * C;
    const long long d = std::llround(value.real());
    if (std::abs(value - Complex(static_cast<double>(d), 0)) > 1e-6)
        return Verdict::unknown;
    const std::string choice = q.choiceList(i).plainText().constData();
    const char* words[3] = {"None", "One", "Two"};
    const bool counts[3] = {d<0, d == 0, d> 0};
    for (int k = 0; k < 3; ++k)
        if (choice == words[k])
            return counts[k] ? Verdict::answers : Verdict::fails;
    // "[ D ]", then "; " and the phrase: the number is the bracketed item.
    const size_t semicolon = choice.find(';');
    std::string number = choice.substr(0, semicolon);
    if (number.size() > 4 && number.compare(0, 2, "[ ") == 0 &&
        number.compare(number.size() - 2, 2, " ]") == 0)
        number = number.substr(2, number.size() - 4);
    char* end = nullptr;
    const long long stated = std::strtoll(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0')
        return Verdict::unknown;
    if (stated != d)
        return Verdict::fails;
    if (semicolon == std::string::npos)
        return Verdict::answers;
    const size_t start = choice.find_first_not_of(' ', semicolon + 1);
    return phraseFits(start == std::string::npos ? std::string() : choice.substr(start), d) ? Verdict::answers
                                                                                            : Verdict::fails;
}

Verdict checkCompletedSquare(const MExpQuestion& q, int i)
{
    std::string body = plainEquation(q.body.mathText(0).constData());
    for (const char* last : {"+\\text{\\_\\_}", "+c"}) {
        const std::string tail(last);
        if (body.size() > tail.size() && body.compare(body.size() - tail.size(), tail.size(), tail) == 0)
            body = body.substr(0, body.size() - tail.size());
    }
    const char letter = letterOf(body);
    Complex at0, at1, atMinus1;
    if (letter == 0 || !readComplexAt(body, letter, 0, at0) || !readComplexAt(body, letter, 1, at1) ||
        !readComplexAt(body, letter, -1, atMinus1) || std::abs(at0) > 1e-9)
        return Verdict::unknown;
    const Complex b = (at1 - atMinus1) / 2.0;
    if (std::abs(at1 - 1.0 - b) > 1e-9)
        return Verdict::unknown;
    const std::string choice = plainEquation(q.choiceList(i).mathText(0).constData());
    const std::string separator = "\\text{;}";
    const size_t split = choice.find(separator);
    Complex value;
    if (!readComplex(choice.substr(0, split), value))
        return Verdict::unknown;
    if (std::abs(value - b * b / 4.0) > 1e-9)
        return Verdict::fails;
    if (split == std::string::npos)
        return Verdict::answers;
    const std::string square = choice.substr(split + separator.size());
    for (double t : {0.0, 1.0, -1.0, 2.0}) {
        Complex shown;
        if (!readComplexAt(square, letter, t, shown))
            return Verdict::unknown;
        if (std::abs(shown - (t * t + b * t + value)) > 1e-9 * (1 + std::abs(shown)))
            return Verdict::fails;
    }
    return Verdict::answers;
}

Verdict checkComplexPoint(const MExpQuestion& q, int i)
{
    const MMathList& choice = q.choiceList(i);
    const bool identify = q.body.count() == 1 && q.body.itemAt(0)->kind() != MMathObject::kindExpression;
    const MMathList& graphed = identify ? q.body : choice;
    const MMathList& written = identify ? choice : q.body;
    std::vector<double> xs;
    std::vector<double> ys;
    Complex number;
    // The complex plane's grid has no labels: its lines are counted.
    if (graphed.count() != 1 || !readPointsByGrid(*graphed.itemAt(0), xs, ys) ||
        !readComplex(written.mathText(0).constData(), number))
        return Verdict::unknown;
    if (xs.size() != 1)
        return Verdict::fails;
    return std::abs(number - Complex(xs[0], ys[0])) < 1e-6 ? Verdict::answers : Verdict::fails;
}

} // namespace oracle
