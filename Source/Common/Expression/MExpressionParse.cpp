// Reading math text into an expression tree. The reader is a recursive
// splitter: the pre-pass (MExpressionPrepass.cpp) rewrites the text into a
// fully explicit form, then the text is split at its loosest top-level
// operator and each side is read again. What no operator splits is a function
// call, a square-bracket payload text or a term (MExpressionParseCalls.cpp).
//
// Math text comes from users and files, so the reader guards itself: working
// texts grow as needed, every step is linear in its text, nesting is bounded,
// and a budget of entries per outermost text stops texts that would make the
// payload and function readers read the same nested text again and again.
//
// The pieces of a pre-passed text are already in pre-passed form (the pre-pass
// changes nothing in them but a leading plus, which the split removes), so
// pieces skip the pre-pass and the character check that the entry runs.

#include "Common/Expression/MExpression.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Common/Expression/MExpressionParseText.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/MTextUtils.h"

using mathtext::isFunctionWord;
using mathtext::parseBracketText;
using mathtext::parseFunctionCall;
using mathtext::topLevelPositions;

namespace {

// Texts nested inside texts (operands, arguments, subscripts, payload parts)
// deeper than this are refused: far deeper than any worksheet needs, shallow
// enough that the reader and the recursive tree operations keep their stack.
constexpr int maxParseDepth = 200;

// State of the outermost reading on this thread.
struct ParseNesting
{
    int depth = 0;
    int budget = 0;
    bool refused = false;
};
thread_local ParseNesting nesting;

// Counts one entry into the reader; the outermost entry sets the budget.
class NestingGuard
{
public:
    explicit NestingGuard(size_t textLength)
    {
        if (nesting.depth == 0) {
            nesting.refused = false;
            // Clamped so that the budget stays a 32-bit value.
            const size_t counted = textLength < 100000000 ? textLength : 100000000;
            nesting.budget = 10000 + 4 * static_cast<int>(counted);
        }
        ++nesting.depth;
        if (nesting.depth > maxParseDepth || --nesting.budget < 0)
            nesting.refused = true;
    }
    ~NestingGuard() { --nesting.depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    bool refused() const { return nesting.refused; }
};

// The index of the ")" that closes the "(" at begin, looking before end only;
// npos when it is not closed there. Quoted text is passed over.
size_t closingParenthesis(const std::string& s, size_t begin, size_t end)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = begin; i < end; ++i) {
        if (s[i] == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    return std::string::npos;
}

// Removes the parentheses that enclose the whole text (also one never closed),
// and a unary plus that removing them uncovers, as often as they occur. The
// check of the bracket depth at the entry bounds the layers.
void stripOuterGroups(std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end) {
        if (text[begin] == '+') {
            ++begin;
            continue;
        }
        if (text[begin] != '(')
            break;
        const size_t close = closingParenthesis(text, begin, end);
        if (close != std::string::npos && close < end - 1)
            break;
        if (end - begin < 2) {
            begin = end;
            break;
        }
        ++begin;
        --end;
    }
    if (begin > 0 || end < text.size())
        text = text.substr(begin, end - begin);
}

// A "-" before "(", "[" or a function call stands for -1 times what follows
// (-(x+1) is -1*(x+1)). The entry rewrites every such "-"; a piece needs only
// its first byte looked at, as the entry has seen every other "-" with the
// same neighbours.
std::string explicitNegations(const std::string& s, bool firstOnly)
{
    // A function name is at most this long, so the "(" after it is near.
    constexpr size_t longestName = 9;
    const size_t count = firstOnly ? (s.empty() ? 0 : 1) : s.size();
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (i >= count || s[i] != '-' || i + 1 >= s.size() || (i > 0 && s[i - 1] == '^'))
            continue;
        bool negatesGroup = s[i + 1] == '(' || s[i + 1] == '[';
        if (!negatesGroup) {
            size_t open = i + 1;
            while (open < s.size() && open - i - 1 <= longestName && s[open] != '(')
                ++open;
            negatesGroup = open < s.size() && s[open] == '(' && isFunctionWord(s, i + 1, open - i - 1);
        }
        if (negatesGroup)
            out += "1*";
    }
    return out;
}

MExpression* invalidNode()
{
    auto* node = new MExpression();
    node->clear();
    return node;
}

// An operand of a split; a missing operand (x+, *y) is invalid rather than 0.
MExpression* parseOperand(const std::string& text, size_t begin, size_t end)
{
    if (end <= begin)
        return invalidNode();
    return mathtext::parsePiece(text.substr(begin, end - begin));
}

void makeOperatorNode(MExpression& node, int kind, const std::string& text, const std::vector<size_t>& cuts)
{
    node.clear();
    node.childNodes.reserve(static_cast<int>(cuts.size()) + 1);
    size_t begin = 0;
    for (size_t cut : cuts) {
        node.childNodes.append(parseOperand(text, begin, cut));
        begin = cut + 1;
    }
    node.childNodes.append(parseOperand(text, begin, text.size()));
    node.kind = kind;
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
}

// A chain of quotients or powers nests one level per operator; a chain longer
// than the nesting left is refused before it is read.
bool chainFits(size_t operators)
{
    return static_cast<size_t>(nesting.depth) + operators <= static_cast<size_t>(maxParseDepth);
}

// The sum, product, quotient and power splits; false when no operator splits.
// Sums and products are split at every top-level sign at once: the flattened
// tree is the same as splitting at the first sign and reading the rest again.
bool splitAtOperator(MExpression& node, const std::string& text)
{
    const mathtext::TopLevelOperators found = topLevelPositions(text);
    if (!found.plus.empty()) {
        makeOperatorNode(node, MExpression::kindSum, text, found.plus);
        return true;
    }
    if (!found.times.empty()) {
        makeOperatorNode(node, MExpression::kindProduct, text, found.times);
        return true;
    }
    const std::vector<size_t>& chain = !found.divide.empty() ? found.divide : found.power;
    if (chain.empty())
        return false;
    if (!chainFits(chain.size())) {
        nesting.refused = true;
        node.clear();
        return true;
    }
    if (!found.divide.empty())
        makeOperatorNode(node, MExpression::kindQuotient, text, {found.divide.back()});
    else
        makeOperatorNode(node, MExpression::kindPower, text, {found.power.front()});
    return true;
}

bool parseTerm(MExpression& node, const std::string& text)
{
    MTerm parsed(1);
    const bool read = parsed.parse(text.c_str());
    node.clear();
    if (read) {
        node.term = std::move(parsed);
        node.kind = MExpression::kindTerm;
    }
    return true;
}

bool parseStep(MExpression& node, std::string& text, bool piece)
{
    stripOuterGroups(text);
    // A piece only has its first byte looked at, so one that does not start
    // with "-" stays as it is.
    if (!piece || (!text.empty() && text[0] == '-'))
        text = explicitNegations(text, piece);
    if (splitAtOperator(node, text))
        return true;
    bool result = false;
    if (parseFunctionCall(node, text, result))
        return result;
    if (!text.empty() && text[0] == '[')
        return parseBracketText(node, text);
    return parseTerm(node, text);
}

// The deepest nesting of parentheses and square brackets outside quotes.
int bracketDepth(const char* text)
{
    int depth = 0;
    int deepest = 0;
    bool quoted = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '"')
            quoted = !quoted;
        else if (!quoted && (*p == '(' || *p == '['))
            deepest = std::max(deepest, ++depth);
        else if (!quoted && (*p == ')' || *p == ']'))
            --depth;
    }
    return deepest;
}

// The state every parsed node starts with; a refused text leaves an invalid
// node. Flattening is recursive, so the entry flattens the whole tree once and
// the pieces below it are left as they are read.
void finishNode(MExpression& node, const NestingGuard& guard, bool flatten)
{
    if (guard.refused())
        node.clear();
    else if (flatten)
        node.flatten();
    node.simplifyState = MExpression::stateMaySimplify;
    node.divisionStyle = MExpression::styleFractionBar;
    node.multiplicationSign = MExpression::styleDot;
    node.negativeStyle = MExpression::styleNegativePlain;
    node.imaginaryStyle = MExpression::styleImaginaryPlain;
    node.angleUnit = MExpression::styleDegrees;
    node.layoutValid = 0;
}

} // namespace

MExpression* mathtext::parsePiece(std::string text)
{
    auto* node = new MExpression();
    NestingGuard guard(text.size());
    if (!guard.refused())
        parseStep(*node, text, true);
    finishNode(*node, guard, false);
    return node;
}

MExpression::MExpression(const char* text) : MExpression()
{
    if (!text || !*text)
        return;
    const size_t length = std::strlen(text);
    NestingGuard guard(length);
    if (guard.refused() || !checkExpressionText(text) || bracketDepth(text) > maxParseDepth) {
        clear();
    } else {
        std::string buffer(text, length);
        mathtext::preprocess(buffer);
        parseStep(*this, buffer, false);
    }
    finishNode(*this, guard, true);
}

bool MExpression::parseInto(CString& text)
{
    std::string buffer(text.constData(), static_cast<size_t>(text.getLength()));
    const bool result = parseStep(*this, buffer, false);
    for (int i = 0; i < childCount(); ++i)
        child(i)->flatten();
    text = CString(buffer.c_str(), static_cast<int>(buffer.size()));
    return result;
}

void MExpression::cleanUp()
{
    apply(opCleanUp);
}
