// The tidy form of every shown choice, read from its LaTeX: a wrong choice in
// an odd form (a fraction over a negative number, a coefficient or power 1
// written out, two signs in a row) gives itself away beside a tidy key.

#include <numeric>
#include <regex>
#include <string>

#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleShownForm.h"

namespace oracle {

namespace {

struct Pattern
{
    const char* fault;
    std::regex pattern;
};

// A fraction of whole numbers not in lowest terms (\\frac{5}{15}).
bool unreducedFraction(const std::string& math)
{
    static const std::regex fraction(R"(\\frac\{([0-9]+)\}\{([0-9]+)\})");
    for (std::sregex_iterator it(math.begin(), math.end(), fraction), end; it != end; ++it) {
        const long top = std::stol((*it)[1].str()), bottom = std::stol((*it)[2].str());
        if (top > 0 && bottom > 0 && std::gcd(top, bottom) > 1)
            return true;
    }
    return false;
}

const std::vector<Pattern>& patterns()
{
    // A sign: -, +, the minus sign, or plus-minus.
    static const std::string sign = R"((?:[-+]|\\pm|−))";
    static const std::vector<Pattern> table = {
        {"a negative denominator", std::regex(R"(\\frac\{[^{}]*\}\{\s*)" + sign + R"([^-+{}]*\})")},
        {"a denominator 1", std::regex(R"(\\frac\{[^{}]*\}\{1\})")},
        {"two signs in a row", std::regex(sign + R"(\s*)" + sign)},
        {"a coefficient 1", std::regex(R"((?:^|[^0-9.}_^])1\s*(?:[a-zA-Z]|\\sqrt|\\frac|\\pi|\\theta|\())")},
        // Not e¹, the number e to a power (e¹ = 9 rewrites ln 9 = 1).
        {"a power 1", std::regex(R"([a-df-zA-Z]\^\s*(?:\{1\}|1(?![0-9.])))")},
        {"a term 0", std::regex(R"([-+]\s*0(?![0-9.]))")},
    };
    return table;
}

// LaTeX without the text runs, whose words and numbers are no math.
std::string mathOnly(std::string latex)
{
    static const std::regex text(R"(\\(?:text|mathrm|operatorname)\{[^{}]*\})");
    latex = std::regex_replace(latex, text, ";");
    static const std::regex spaces(R"(\\[,;:! ]|\\quad|\\left|\\right)");
    latex = std::regex_replace(latex, spaces, "");
    // \frac 1x and \frac 1{2x} written out in braces.
    static const std::regex shortBoth(R"(\\frac\s*([0-9a-zA-Z])\s*([0-9a-zA-Z]))");
    static const std::regex shortTop(R"(\\frac\s*([0-9a-zA-Z])\s*\{)");
    static const std::regex shortBottom(R"(\\frac\{([^{}]*)\}\s*([0-9a-zA-Z]))");
    latex = std::regex_replace(latex, shortBoth, "\\frac{$1}{$2}");
    latex = std::regex_replace(latex, shortTop, "\\frac{$1}{");
    latex = std::regex_replace(latex, shortBottom, "\\frac{$1}{$2}");
    // A story's formula shows its data as given (\ln\frac{2391}{3090}).
    static const std::regex dataQuotient(R"(\\ln\s*\\frac\{[^{}]*\}\{[^{}]*\})");
    latex = std::regex_replace(latex, dataQuotient, "\\ln;");
    return latex;
}

} // namespace

std::string shownFormFault(const std::string& latex)
{
    const std::string math = mathOnly(latex);
    for (const Pattern& p : patterns()) {
        if (std::regex_search(math, p.pattern))
            return p.fault;
    }
    if (unreducedFraction(math))
        return "a fraction not in lowest terms";
    return {};
}

std::string shownFormFault(const MMathList& choice)
{
    for (int k = 0; k < choice.count(); ++k) {
        const MMathObject& item = *choice.itemAt(k);
        if (item.kind() == MMathObject::kindText)
            continue;
        const std::string fault = shownFormFault(std::string(item.mathText(0).constData()));
        if (!fault.empty())
            return fault;
    }
    return {};
}

} // namespace oracle
