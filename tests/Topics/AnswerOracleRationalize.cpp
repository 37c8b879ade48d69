// The answer oracle's rationalized quotients: the written choice is read
// again as a complex number at positive values of its letters and compared
// with the written question, and its denominators are searched for a root
// or the imaginary unit.

#include <cctype>
#include <complex>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathList.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

namespace oracle {

namespace {

using Complex = std::complex<double>;

// The LaTeX of the list without spaces and without the sizing commands of
// its bars (\\left| v \\right| is read as |v|).
std::string written(const MMathList& list)
{
    std::string text;
    for (char c : std::string(list.mathText(0).constData()))
        if (c != ' ')
            text += c;
    for (const std::string sizing : {"\\left|", "\\right|"}) {
        for (size_t at = text.find(sizing); at != std::string::npos; at = text.find(sizing, at))
            text.replace(at, sizing.size(), "|");
    }
    return text;
}

// The letters are given positive values, so the bars of a power of one
// letter (|v|, |x^3|) change nothing; read as a bracket, they leave no bar
// beside a factor that could be taken for the start of another.
std::string withLetterBarsOpened(const std::string& text)
{
    static const std::regex letterPower("\\|([a-z](\\^(\\d|\\{\\d+\\}))?)\\|");
    return std::regex_replace(text, letterPower, "($1)");
}

// The end of the LaTeX argument starting at from: a braced group or one
// character.
size_t argumentEnd(const std::string& text, size_t from)
{
    if (from >= text.size())
        return from;
    if (text[from] != '{')
        return from + 1;
    int depth = 0;
    for (size_t k = from; k < text.size(); ++k) {
        depth += text[k] == '{' ? 1 : (text[k] == '}' ? -1 : 0);
        if (depth == 0)
            return k + 1;
    }
    return text.size();
}

// The letters of the text outside its commands: i alone, or every other.
std::string lettersOf(const std::string& text, bool imaginaryUnit)
{
    std::string letters;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\') {
            while (k + 1 < text.size() && std::isalpha(static_cast<unsigned char>(text[k + 1])))
                ++k;
            continue;
        }
        const char c = text[k];
        if (std::isalpha(static_cast<unsigned char>(c)) && (c == 'i') == imaginaryUnit &&
            letters.find(c) == std::string::npos)
            letters += c;
    }
    return letters;
}

// Every denominator of a \frac is free of roots and of i.
bool denominatorsAreRational(const std::string& text)
{
    const std::string frac = "\\frac";
    for (size_t at = text.find(frac); at != std::string::npos; at = text.find(frac, at + 1)) {
        const size_t numeratorEnd = argumentEnd(text, at + frac.size());
        const size_t denominatorEnd = argumentEnd(text, numeratorEnd);
        const std::string denominator = text.substr(numeratorEnd, denominatorEnd - numeratorEnd);
        if (denominator.find("\\sqrt") != std::string::npos || !lettersOf(denominator, true).empty())
            return false;
    }
    return true;
}

bool close(const Complex& a, const Complex& b)
{
    return std::abs(a - b) <= 1e-8 * (1 + std::abs(a) + std::abs(b));
}

} // namespace

Verdict checkRationalizedQuotient(const MExpQuestion& q, int i)
{
    const std::string question = written(q.body);
    const std::string choice = withLetterBarsOpened(written(q.choiceList(i)));
    const std::string letters = lettersOf(question, false);
    // Random positive values, drawn afresh for each question text, so that
    // unequal quotients do not agree by chance.
    std::mt19937 draw(static_cast<unsigned int>(std::hash<std::string>()(question)));
    std::uniform_real_distribution<double> positive(0.2, 4.0);
    for (int point = 0; point < 3; ++point) {
        std::map<char, Complex> values;
        for (char letter : letters)
            values[letter] = Complex(positive(draw), 0);
        Complex expected;
        Complex got;
        if (!readComplexWith(question, values, expected))
            return Verdict::unknown;
        if (!readComplexWith(choice, values, got) || !close(expected, got))
            return Verdict::fails;
    }
    if (!denominatorsAreRational(choice))
        return Verdict::fails;
    return Verdict::answers;
}

} // namespace oracle
