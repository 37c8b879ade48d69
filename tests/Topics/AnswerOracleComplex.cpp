// The answer oracle's complex numbers: the written math text of a question
// and of its choices is read by a small parser of its own over complex
// doubles (sums, products written side by side or with *, powers, i, letters
// given values, roots of any index and absolute values), apart from the
// engine that built them.

#include <cctype>
#include <cmath>
#include <complex>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

namespace oracle {

namespace {

using Complex = std::complex<double>;

class ComplexText
{
public:
    explicit ComplexText(const std::string& text, char letter = 0, Complex value = Complex())
        : ComplexText(text,
                      letter != 0 ? std::map<char, Complex>{{letter, value}} : std::map<char, Complex>{})
    {
    }
    // Every letter of the map stands for its value; \left and \right are
    // read as the brackets they size.
    ComplexText(const std::string& text, std::map<char, Complex> values) : m_values(std::move(values))
    {
        for (char c : text)
            if (c != ' ')
                m_text += c;
        for (const char* sizing : {"\\left", "\\right"}) {
            const std::string word(sizing);
            for (size_t at = m_text.find(word); at != std::string::npos; at = m_text.find(word, at))
                m_text.erase(at, word.size());
        }
    }

    bool read(Complex& out)
    {
        m_ok = true;
        out = sum();
        return m_ok && m_at == m_text.size();
    }

private:
    char peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool take(char c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    bool takeWord(const char* word)
    {
        const std::string w(word);
        if (m_text.compare(m_at, w.size(), w) != 0)
            return false;
        m_at += w.size();
        return true;
    }

    Complex sum()
    {
        Complex value = product();
        while (m_ok) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                break;
        }
        return value;
    }

    bool startsFactor() const
    {
        const char c = peek();
        return std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == 'i' || c == '\\' || c == '{' ||
               m_values.count(c) != 0;
    }

    Complex product()
    {
        Complex value = signedPower();
        while (m_ok) {
            if (take('*') || takeWord("\\cdot") || takeWord("\\times"))
                value *= signedPower();
            else if (startsFactor())
                value *= power();
            else
                break;
        }
        return value;
    }

    Complex signedPower()
    {
        if (take('-'))
            return -signedPower();
        return power();
    }

    Complex power()
    {
        const Complex base = primary();
        if (!take('^'))
            return base;
        const Complex exponent = primary();
        const double n = exponent.real();
        if (exponent.imag() != 0 || n != std::round(n) || n < 0 || n > 12) {
            m_ok = false;
            return base;
        }
        Complex result(1, 0);
        for (int k = 0; k < static_cast<int>(n); ++k)
            result *= base;
        return result;
    }

    Complex primary()
    {
        if (take('(')) {
            const Complex inner = sum();
            m_ok = m_ok && take(')');
            return inner;
        }
        if (take('|')) {
            const Complex inner = sum();
            m_ok = m_ok && take('|');
            return std::abs(inner);
        }
        if (take('i'))
            return Complex(0, 1);
        if (take('{')) {
            const Complex inner = sum();
            m_ok = m_ok && take('}');
            return inner;
        }
        for (const auto& [letter, value] : m_values) {
            if (take(letter))
                return value;
        }
        if (takeWord("\\sqrt[")) {
            const Complex index = number();
            m_ok = m_ok && take(']');
            return nthRoot(argument(), index.real());
        }
        if (takeWord("\\sqrt"))
            return std::sqrt(argument());
        if (takeWord("\\frac")) {
            const Complex numerator = argument();
            return numerator / argument();
        }
        return number();
    }

    // A braced group, or one character (a digit, i or a letter), as LaTeX reads the
    // argument of \sqrt and \frac.
    Complex argument()
    {
        if (take('{')) {
            const Complex inner = sum();
            m_ok = m_ok && take('}');
            return inner;
        }
        const char c = peek();
        ++m_at;
        if (c == 'i')
            return Complex(0, 1);
        const auto letter = m_values.find(c);
        if (letter != m_values.end())
            return letter->second;
        m_ok = m_ok && std::isdigit(static_cast<unsigned char>(c));
        return Complex(c - '0', 0);
    }

    Complex number()
    {
        const size_t start = m_at;
        while (std::isdigit(static_cast<unsigned char>(peek())) || peek() == '.')
            ++m_at;
        if (start == m_at) {
            m_ok = false;
            return Complex();
        }
        return Complex(std::stod(m_text.substr(start, m_at - start)), 0);
    }

    // An odd root of a negative real number is the real root.
    static Complex nthRoot(const Complex& x, double n)
    {
        if (x.imag() == 0 && x.real() < 0 && std::fmod(n, 2.0) == 1.0)
            return -std::pow(-x.real(), 1.0 / n);
        return std::pow(x, 1.0 / n);
    }

    std::map<char, Complex> m_values;
    std::string m_text;
    size_t m_at = 0;
    bool m_ok = true;
};

bool close(const Complex& a, const Complex& b)
{
    return std::abs(a - b) <= 1e-9 * (1 + std::abs(a) + std::abs(b));
}

} // namespace

bool readComplex(const std::string& text, std::complex<double>& out)
{
    return ComplexText(text).read(out);
}

bool readComplexAt(const std::string& text, char letter, double x, std::complex<double>& out)
{
    return ComplexText(text, letter, Complex(x, 0)).read(out);
}

bool readComplexWith(const std::string& text, const std::map<char, std::complex<double>>& values,
                     std::complex<double>& out)
{
    return ComplexText(text, values).read(out);
}

namespace {

std::string withoutSpaces(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

// The values of a written set "\left\{ a, b \right\}".
bool readSet(const std::string& written, std::vector<Complex>& out)
{
    std::string text = withoutSpaces(written);
    const std::string open = "\\left\\{";
    const std::string close = "\\right\\}";
    if (text.compare(0, open.size(), open) != 0 || text.size() < open.size() + close.size() ||
        text.compare(text.size() - close.size(), close.size(), close) != 0)
        return false;
    text = text.substr(open.size(), text.size() - open.size() - close.size());
    int depth = 0;
    std::string part;
    for (size_t k = 0; k <= text.size(); ++k) {
        const char c = k < text.size() ? text[k] : ',';
        depth += (c == '{' || c == '(') ? 1 : ((c == '}' || c == ')') ? -1 : 0);
        if (c != ',' || depth != 0) {
            part += c;
            continue;
        }
        Complex v;
        if (part.empty() || !readComplex(part, v))
            return false;
        out.push_back(v);
        part.clear();
    }
    return true;
}

} // namespace

bool readComplexSet(const std::string& written, std::vector<std::complex<double>>& out)
{
    return readSet(written, out);
}

Verdict checkSquareRootSolutions(const MExpQuestion& q, int i)
{
    const std::string equation = withoutSpaces(q.body.mathText(0).constData());
    const size_t equals = equation.find('=');
    char letter = 0;
    for (char c : equation)
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'i')
            letter = c;
    if (equals == std::string::npos || letter == 0)
        return Verdict::unknown;
    // left - right = A v² + B v + C, read from its values at 0, 1 and -1.
    Complex at[3];
    const double points[3] = {0.0, 1.0, -1.0};
    for (int k = 0; k < 3; ++k) {
        Complex left, right;
        if (!ComplexText(equation.substr(0, equals), letter, points[k]).read(left) ||
            !ComplexText(equation.substr(equals + 1), letter, points[k]).read(right))
            return Verdict::unknown;
        at[k] = left - right;
    }
    const Complex C = at[0];
    const Complex A = (at[1] + at[2]) / 2.0 - C;
    const Complex B = (at[1] - at[2]) / 2.0;
    if (std::abs(B) > 1e-9 || std::abs(A) < 1e-9)
        return Verdict::unknown;
    const Complex root = std::sqrt(-C / A);
    std::vector<Complex> roots = {root};
    if (std::abs(root) > 1e-12)
        roots.push_back(-root);
    return listsExactlyTheRoots(q.choiceList(i).mathText(0).constData(), roots);
}

Verdict checkComplexValue(const MExpQuestion& q, int i)
{
    Complex question;
    Complex choice;
    const std::string written = q.choiceList(i).mathText(0).constData();
    if (!readComplex(q.body.mathText(0).constData(), question) || !readComplex(written, choice))
        return Verdict::unknown;
    // One number in the form a, bi or a + bi with the real part first.
    static const std::regex form("-?\\d*i|-?\\d+|-?\\d+[+-]\\d*i");
    if (!std::regex_match(written, form))
        return Verdict::fails;
    return close(question, choice) ? Verdict::answers : Verdict::fails;
}

Verdict checkComplexModulus(const MExpQuestion& q, int i)
{
    Complex modulus;
    Complex choice;
    std::string written;
    for (char c : std::string(q.choiceList(i).mathText(0).constData()))
        if (c != ' ')
            written += c;
    if (!readComplex(q.body.mathText(0).constData(), modulus) || !readComplex(written, choice))
        return Verdict::unknown;
    // A whole number, or a whole number times the root of a number > 1 that
    // holds no square factor.
    static const std::regex form("(\\d*)(?:\\\\sqrt(?:\\{(\\d+)\\}|(\\d)))?");
    std::smatch m;
    if (written.empty() || !std::regex_match(written, m, form))
        return Verdict::fails;
    if (m[2].matched || m[3].matched) {
        const int radicand = std::stoi(m[2].matched ? m[2].str() : m[3].str());
        if (radicand < 2 || m[1].str() == "1")
            return Verdict::fails;
        for (int k = 2; k * k <= radicand; ++k)
            if (radicand % (k * k) == 0)
                return Verdict::fails;
    }
    const double squared = std::norm(modulus);
    return std::fabs(choice.real() * choice.real() - squared) <= 1e-7 * (1 + squared) && choice.imag() == 0
               ? Verdict::answers
               : Verdict::fails;
}

} // namespace oracle
