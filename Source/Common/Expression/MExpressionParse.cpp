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
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Expression/MExpressionParseText.h"
#include "Common/Expression/MExpressionBuilders.h"
#include "Common/Expression/MTerm.h"
#include "Common/ObjectModel/MTextUtils.h"

using mathtext::isFunctionWord;
using mathtext::parseBracketText;
using mathtext::parseFunctionCall;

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

using View = std::string_view;

// The index of the ")" that closes the "(" at begin, looking before end only;
// npos when it is not closed there. Quoted text is passed over.
size_t closingParenthesis(View s, size_t begin, size_t end)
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
View stripOuterGroups(View text)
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
    return text.substr(begin, end - begin);
}

// A "-" before "(", "[" or a function call stands for -1 times what follows
// (-(x+1) is -1*(x+1)): the "-" at i gets "1*" after it.
bool negatesGroup(View s, size_t i)
{
    // A function name is at most this long, so the "(" after it is near.
    constexpr size_t longestName = 9;
    if (s[i] != '-' || i + 1 >= s.size() || (i > 0 && s[i - 1] == '^'))
        return false;
    if (s[i + 1] == '(' || s[i + 1] == '[')
        return true;
    size_t open = i + 1;
    while (open < s.size() && open - i - 1 <= longestName && s[open] != '(')
        ++open;
    return open < s.size() && s[open] == '(' && isFunctionWord(s, i + 1, open - i - 1);
}

// The entry rewrites every such "-"; a piece needs only its first byte looked
// at, as the entry has seen every other "-" with the same neighbours. The
// text is copied into storage only when a "-" is rewritten.
View explicitNegations(View s, bool firstOnly, std::string& storage)
{
    const size_t count = firstOnly ? (s.empty() ? 0 : 1) : s.size();
    size_t first = 0;
    while (first < count && !negatesGroup(s, first))
        ++first;
    if (first >= count)
        return s;
    std::string out;
    out.reserve(s.size() + 16);
    out.append(s.data(), first);
    for (size_t i = first; i < s.size(); ++i) {
        out += s[i];
        if (i < count && negatesGroup(s, i))
            out += "1*";
    }
    storage = std::move(out);
    return storage;
}

MExpression* invalidNode()
{
    auto* node = new MExpression();
    node->clear();
    return node;
}

// An operand of a split; a missing operand (x+, *y) is invalid rather than 0.
MExpression* parseOperand(View text, size_t begin, size_t end)
{
    if (end <= begin)
        return invalidNode();
    return mathtext::parsePiece(text.substr(begin, end - begin));
}

// Calls visit(i, c) for each top-level "+", "*", "/" and "^" in text order.
template <typename Visit> void forEachTopLevelOperator(View s, Visit visit)
{
    mathtext::NestingScan scan;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (scan.topLevel(c) && (c == '+' || c == '*' || c == '/' || c == '^'))
            visit(i, c);
    }
}

// The top-level operators of a text: how many of each, the last "/", the
// first "^", and where the first signs of a sum or product stand (a longer
// chain is walked again when it is split).
struct OperatorCounts
{
    static constexpr size_t kKept = 16;
    size_t plus = 0;
    size_t times = 0;
    size_t divide = 0;
    size_t power = 0;
    size_t lastDivide = 0;
    size_t firstPower = 0;
    size_t plusAt[kKept];
    size_t timesAt[kKept];
};

OperatorCounts countOperators(View s)
{
    OperatorCounts n;
    forEachTopLevelOperator(s, [&n](size_t i, char c) {
        if (c == '+') {
            if (n.plus < OperatorCounts::kKept)
                n.plusAt[n.plus] = i;
            ++n.plus;
        } else if (c == '*') {
            if (n.times < OperatorCounts::kKept)
                n.timesAt[n.times] = i;
            ++n.times;
        } else if (c == '/') {
            ++n.divide;
            n.lastDivide = i;
        } else if (n.power++ == 0) {
            n.firstPower = i;
        }
    });
    return n;
}

void markOperatorNode(MExpression& node, int kind)
{
    node.kind = kind;
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
}

// A sum or product split at every top-level sign of its kind at once: the
// flattened tree is the same as splitting at the first sign and reading the
// rest again. kept holds the first signs' positions.
void makeChainNode(MExpression& node, int kind, View text, char sign, size_t signs, const size_t* kept)
{
    node.clear();
    node.childNodes.reserve(static_cast<int>(signs) + 1);
    size_t begin = 0;
    const auto cut = [&](size_t i) {
        node.childNodes.append(parseOperand(text, begin, i));
        begin = i + 1;
    };
    if (signs <= OperatorCounts::kKept) {
        for (size_t k = 0; k < signs; ++k)
            cut(kept[k]);
    } else {
        forEachTopLevelOperator(text, [&](size_t i, char c) {
            if (c == sign)
                cut(i);
        });
    }
    node.childNodes.append(parseOperand(text, begin, text.size()));
    markOperatorNode(node, kind);
}

// A quotient or power split at one sign.
void makeBinaryNode(MExpression& node, int kind, View text, size_t cut)
{
    node.clear();
    node.childNodes.reserve(2);
    node.childNodes.append(parseOperand(text, 0, cut));
    node.childNodes.append(parseOperand(text, cut + 1, text.size()));
    markOperatorNode(node, kind);
}

// A chain of quotients or powers nests one level per operator; a chain longer
// than the nesting left is refused before it is read.
bool chainFits(size_t operators)
{
    return static_cast<size_t>(nesting.depth) + operators <= static_cast<size_t>(maxParseDepth);
}

// The sum, product, quotient and power splits; false when no operator splits.
bool splitAtOperator(MExpression& node, View text)
{
    const OperatorCounts found = countOperators(text);
    if (found.plus > 0) {
        makeChainNode(node, MExpression::kindSum, text, '+', found.plus, found.plusAt);
        return true;
    }
    if (found.times > 0) {
        makeChainNode(node, MExpression::kindProduct, text, '*', found.times, found.timesAt);
        return true;
    }
    const size_t chain = found.divide > 0 ? found.divide : found.power;
    if (chain == 0)
        return false;
    if (!chainFits(chain)) {
        nesting.refused = true;
        node.clear();
        return true;
    }
    if (found.divide > 0)
        makeBinaryNode(node, MExpression::kindQuotient, text, found.lastDivide);
    else
        makeBinaryNode(node, MExpression::kindPower, text, found.firstPower);
    return true;
}

bool parseTerm(MExpression& node, View text)
{
    // The term reader takes a terminated text; a short one is copied on the
    // stack.
    char shortText[64];
    std::string longText;
    const char* terminated = shortText;
    if (text.size() < sizeof shortText) {
        std::memcpy(shortText, text.data(), text.size());
        shortText[text.size()] = '\0';
    } else {
        longText.assign(text.data(), text.size());
        terminated = longText.c_str();
    }
    MTerm parsed(1);
    const bool read = parsed.parse(terminated);
    node.clear();
    if (read) {
        node.term = std::move(parsed);
        node.kind = MExpression::kindTerm;
    }
    return true;
}

// Reads text into node. text is left as the view that was split (outer
// groups stripped, negations rewritten); storage holds it when rewritten.
bool parseStep(MExpression& node, View& text, std::string& storage, bool piece)
{
    text = stripOuterGroups(text);
    // A piece only has its first byte looked at, so one that does not start
    // with "-" stays as it is.
    if (!piece || (!text.empty() && text[0] == '-'))
        text = explicitNegations(text, piece, storage);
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
        ::flatten(node);
    node.simplifyState = MExpression::stateMaySimplify;
    node.divisionStyle = MExpression::styleFractionBar;
    node.multiplicationSign = MExpression::styleDot;
    node.negativeStyle = MExpression::styleNegativePlain;
    node.imaginaryStyle = MExpression::styleImaginaryPlain;
    node.angleUnit = MExpression::styleDegrees;
    node.layoutValid = 0;
}

} // namespace

MExpression* mathtext::parsePiece(std::string_view text)
{
    auto* node = new MExpression();
    NestingGuard guard(text.size());
    if (!guard.refused()) {
        std::string storage;
        parseStep(*node, text, storage, true);
    }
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
        std::string storage;
        View view = buffer;
        parseStep(*this, view, storage, false);
    }
    finishNode(*this, guard, true);
}

bool MExpression::parseInto(CString& text)
{
    const std::string buffer(text.constData(), static_cast<size_t>(text.getLength()));
    std::string storage;
    View view = buffer;
    const bool result = parseStep(*this, view, storage, false);
    for (int i = 0; i < childCount(); ++i)
        flatten(*child(i));
    text = CString(std::string(view).c_str(), static_cast<int>(view.size()));
    return result;
}

void cleanUp(MExpression& node)
{
    apply(node, MExpression::opCleanUp);
}
