// The answer oracle's complex numbers: the written math text of a question
// and of its choices is read by a small parser of its own over complex
// doubles (sums, products written side by side or with *, powers, i, roots
// written \sqrt and absolute values), apart from the engine that built them.

#include <cctype>
#include <cmath>
#include <complex>
#include <regex>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Printable/MMathList.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

namespace oracle {

namespace {

using Complex = std::complex<double>;

class ComplexText
{
public:
    explicit ComplexText(const std::string& text)
    {
        for (char c : text)
            if (c != ' ')
                m_text += c;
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
        return std::isdigit(static_cast<unsigned char>(c)) || c == '(' || c == 'i' || c == '\\';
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
        if (takeWord("\\sqrt")) {
            // Without braces the root holds one character.
            if (!take('{')) {
                const char digit = peek();
                m_ok = m_ok && std::isdigit(static_cast<unsigned char>(digit));
                ++m_at;
                return std::sqrt(Complex(digit - '0', 0));
            }
            const Complex inner = sum();
            m_ok = m_ok && take('}');
            return std::sqrt(inner);
        }
        return number();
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
