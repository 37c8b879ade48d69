// Reading function calls, square-bracket payload texts and the word form of a
// limit, the parts of the math-text reader below the operator split.

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Common/Expression/MExpressionParseText.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Expression/MEvaluation.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MIntegral.h"
#include "Common/Expression/MMatrix.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVectorVar.h"

namespace {

using Range = std::pair<size_t, size_t>;
using View = std::string_view;

// The functions that take plain arguments, with their kinds and argument counts.
struct FunctionRow
{
    const char* name;
    int kind;
    int minimum;
    int maximum;
};

const FunctionRow functionRows[] = {
    {"abs", MExpression::kindAbsoluteValue, 1, 1},
    {"root", MExpression::kindRoot, 2, 2},
    {"log", MExpression::kindLogarithm, 2, 2},
    {"compose", MExpression::kindComposition, 2, 1000},
    {"sin", MExpression::kindSine, 1, 1},
    {"cos", MExpression::kindCosine, 1, 1},
    {"tan", MExpression::kindTangent, 1, 1},
    {"sec", MExpression::kindSecant, 1, 1},
    {"csc", MExpression::kindCosecant, 1, 1},
    {"cot", MExpression::kindCotangent, 1, 1},
    {"asin", MExpression::kindArcsine, 1, 1},
    {"arcsin", MExpression::kindArcsine, 1, 1},
    {"acos", MExpression::kindArccosine, 1, 1},
    {"arccos", MExpression::kindArccosine, 1, 1},
    {"atan", MExpression::kindArctangent, 1, 1},
    {"arctan", MExpression::kindArctangent, 1, 1},
    {"asec", MExpression::kindArcsecant, 1, 1},
    {"arcsec", MExpression::kindArcsecant, 1, 1},
    {"acsc", MExpression::kindArccosecant, 1, 1},
    {"arccsc", MExpression::kindArccosecant, 1, 1},
    {"acot", MExpression::kindArccotangent, 1, 1},
    {"arccot", MExpression::kindArccotangent, 1, 1},
    {"lagrange", MExpression::kindLagrangeDerivative, 2, 3},
    {"leibniz", MExpression::kindLeibnizDerivative, 2, 3},
    {"int", MExpression::kindGreatestInteger, 1, 1},
    {"floor", MExpression::kindGreatestInteger, 1, 1},
    {"factorial", MExpression::kindFactorial, 1, 1},
    {"perm", MExpression::kindPermutations, 2, 2},
    {"comb", MExpression::kindCombinations, 2, 2},
    {"norm", MExpression::kindNorm, 1, 1},
    {"magnitude", MExpression::kindNorm, 1, 1},
};

// The text is the lower-case name (any letter case).
bool isNameNoCase(View text, const char* name)
{
    size_t k = 0;
    for (; k < text.size() && name[k]; ++k) {
        char c = text[k];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != name[k])
            return false;
    }
    return k == text.size() && !name[k];
}

// The argument texts of a call, from its first "(" to its last byte (the
// closing parenthesis), split at the top-level commas; false when an argument
// is empty or its brackets do not balance (as in sin(a),g(b)), which the entry
// would refuse.
bool argumentRanges(View text, std::vector<Range>& ranges)
{
    ranges.clear();
    const size_t open = text.find('(');
    if (open == std::string::npos || open + 1 >= text.size())
        return false;
    const size_t last = text.size() - 1;
    size_t start = open;
    for (;;) {
        size_t end = last;
        mathtext::NestingScan scan;
        for (size_t i = start + 1; i < last; ++i) {
            if (scan.topLevel(text[i]) && text[i] == ',') {
                end = i;
                break;
            }
            if (scan.closedTooSoon())
                return false;
        }
        if (end == start + 1 || !scan.balanced())
            return false;
        ranges.emplace_back(start + 1, end);
        if (end >= last)
            return true;
        start = end;
    }
}

void markRead(MExpression& node, int kind)
{
    node.kind = kind;
    node.simplifyState = MExpression::stateMaySimplify;
    node.layoutValid = 0;
}

// Arguments taken from a pre-passed text are read as pieces; a call text from
// outside is read through the entry.
bool readArguments(MExpression& node, int kind, View text, int minimum, int maximum, bool prepassed = true)
{
    node.clear();
    std::vector<Range> ranges;
    if (!argumentRanges(text, ranges) || static_cast<int>(ranges.size()) < minimum ||
        static_cast<int>(ranges.size()) > maximum)
        return false;
    node.childNodes.reserve(static_cast<int>(ranges.size()));
    for (const Range& range : ranges) {
        const View piece = text.substr(range.first, range.second - range.first);
        std::unique_ptr<MExpression> argument(prepassed ? mathtext::parsePiece(piece)
                                                        : new MExpression(std::string(piece).c_str()));
        if (!argument->isValid()) {
            node.clear();
            return false;
        }
        node.childNodes.append(argument.release());
    }
    markRead(node, kind);
    return true;
}

int argumentCount(View text)
{
    std::vector<Range> ranges;
    return argumentRanges(text, ranges) ? static_cast<int>(ranges.size()) : 0;
}

void normaliseChildren(MExpression& node)
{
    for (int i = 0; i < node.childCount(); ++i)
        apply(*node.child(i), MExpression::opNormalise);
}

// ln(x) is log(e, x) and sqrt(x) is root(2, x).
bool readWithFirstChild(MExpression& node, int kind, View text, const MExpression& first)
{
    if (!readArguments(node, kind, text, 1, 1))
        return false;
    node.childNodes.append(new MExpression(first));
    node.childNodes.moveToFront(1);
    return true;
}

bool readDeterminant(MExpression& node, View text)
{
    // The matrix text runs from after "det(" to before the final ")".
    auto matrix = std::make_unique<MMatrix>(std::string(text.substr(4, text.size() - 5)).c_str());
    matrix->determinantFlag = 1;
    const bool valid = matrix->isValid();
    node.clear();
    node.setPayload(std::move(matrix));
    markRead(node, MExpression::kindMatrix);
    return valid;
}

bool readEvaluation(MExpression& node, View text)
{
    if (!readArguments(node, MExpression::kindEvaluationBar, text, 2, 3))
        return false;
    normaliseChildren(node);
    if (node.childCount() == 2)
        node.setPayload(std::make_unique<MEvaluation>(*node.child(0), *node.child(1), 1));
    else
        node.setPayload(std::make_unique<MEvaluation>(*node.child(0), *node.child(1), *node.child(2)));
    node.clear();
    markRead(node, MExpression::kindEvaluationBar);
    return true;
}

bool readIntegral(MExpression& node, View text)
{
    const int count = argumentCount(text);
    if (count < 1 || count > 4 || !readArguments(node, MExpression::kindIntegral, text, count, count))
        return false;
    normaliseChildren(node);
    std::unique_ptr<MIntegral> integral;
    if (count == 4) {
        integral =
            std::make_unique<MIntegral>(*node.child(0), *node.child(1), *node.child(2), *node.child(3));
    } else if (count == 3) {
        integral = std::make_unique<MIntegral>(*node.child(0), *node.child(1), *node.child(2));
    } else if (count == 2) {
        integral = std::make_unique<MIntegral>();
        integral->setIntegrand(node.child(0), node.child(1));
        node.childNodes.clear();
    } else {
        integral = std::make_unique<MIntegral>(*node.child(0));
    }
    node.clear();
    node.setPayload(std::move(integral));
    markRead(node, MExpression::kindIntegral);
    return true;
}

bool readVector(MExpression& node, View text)
{
    const size_t length = text.size();
    const int count = argumentCount(text);
    if (length >= 13 && count == 3 && readArguments(node, MExpression::kindVector3D, text, 3, 3)) {
        node.setPayload(std::make_unique<MExpVector3D>(*node.child(0), *node.child(1), *node.child(2)));
        node.clear();
        markRead(node, MExpression::kindVector3D);
        return true;
    }
    if (length >= 11 && count == 2 && readArguments(node, MExpression::kindVector2D, text, 2, 2)) {
        node.setPayload(std::make_unique<MExpVector2D>(*node.child(0), *node.child(1)));
        node.clear();
        markRead(node, MExpression::kindVector2D);
        return true;
    }
    if (length < 9)
        return false;
    // "vector(" is 7 bytes; the name runs to before the final ")".
    MVectorVar variable;
    if (!variable.readName(CString(std::string(text.substr(7, length - 8)).c_str())))
        return false;
    node.clear();
    node.setPayload(std::make_unique<MVectorVar>(variable));
    markRead(node, MExpression::kindVectorVariable);
    return true;
}

bool readLimit(MExpression& node, View text)
{
    if (readArguments(node, MExpression::kindLimit, text, 3, 4))
        return true;
    if (text.size() <= 21)
        return false;
    MExpression limit;
    parseLimit(limit, CString(std::string(text).c_str()));
    node = std::move(limit);
    return true;
}

} // namespace

namespace mathtext {

bool parseFunctionCall(MExpression& node, View text, bool& result)
{
    if (text.size() < 2 || text.back() != ')')
        return false;
    const size_t open = text.find('(');
    if (open == std::string::npos || open == 0)
        return false;
    const View name = text.substr(0, open);
    for (const FunctionRow& row : functionRows) {
        if (isNameNoCase(name, row.name)) {
            result = readArguments(node, row.kind, text, row.minimum, row.maximum);
            return true;
        }
    }
    const size_t length = text.size();
    if (isNameNoCase(name, "det") && length >= 10) {
        result = readDeterminant(node, text);
        return true;
    }
    if (isNameNoCase(name, "lim")) {
        if (!readLimit(node, text))
            return false;
        result = node.kind == MExpression::kindLimit;
        return true;
    }
    if ((isNameNoCase(name, "ln") && length >= 5) || (isNameNoCase(name, "sqrt") && length >= 7)) {
        if (isNameNoCase(name, "ln"))
            result = readWithFirstChild(node, MExpression::kindLogarithm, text, MExpression::constE());
        else
            result = readWithFirstChild(node, MExpression::kindRoot, text, MExpression(2));
        return true;
    }
    if (isNameNoCase(name, "eval") && length >= 9) {
        result = readEvaluation(node, text);
        return true;
    }
    if (isNameNoCase(name, "integral") && length >= 8 && readIntegral(node, text)) {
        result = true;
        return true;
    }
    if (isNameNoCase(name, "vector") && readVector(node, text)) {
        result = true;
        return true;
    }
    return false;
}

bool parseBracketText(MExpression& node, View text)
{
    const std::string terminated(text);
    const char* data = terminated.c_str();
    node.clear();
    auto matrix = std::make_unique<MMatrix>(data);
    if (matrix->isValid()) {
        node.setPayload(std::move(matrix));
        markRead(node, MExpression::kindMatrix);
        return true;
    }
    matrix.reset();
    auto summation = std::make_unique<MSummation>(data);
    if (summation->isComplete()) {
        node.setPayload(std::move(summation));
        markRead(node, MExpression::kindSummation);
        return true;
    }
    summation.reset();
    auto evaluation = std::make_unique<MEvaluation>(data);
    if (evaluation->isComplete()) {
        node.setPayload(std::move(evaluation));
        markRead(node, MExpression::kindEvaluationBar);
        return true;
    }
    evaluation.reset();
    auto integral = std::make_unique<MIntegral>(data);
    if (integral->isComplete()) {
        node.setPayload(std::move(integral));
        markRead(node, MExpression::kindIntegral);
        return true;
    }
    node.kind = MExpression::kindUnparsedBracket;
    return false;
}

} // namespace mathtext

bool MExpression::parseArguments(int nodeKind, const CString& callText, int minimum, int maximum)
{
    const std::string text(callText.constData(), static_cast<size_t>(callText.getLength()));
    return readArguments(*this, nodeKind, text, minimum, maximum, false);
}

void parseLimit(MExpression& result, const CString& text)
{
    CString body = text;
    body.trim(' ');
    if (body.startsWith("[") && body.endsWith("]"))
        body = body.mid(1, body.getLength() - 2);
    result.clear();
    int open[3] = {0, 0, 0};
    int close[3] = {0, 0, 0};
    const char* const tags[3] = {"as", "approaches", "of"};
    for (int k = 0; k < 3; ++k) {
        if (!findBracketTag(body, tags[k], &open[k], &close[k], 0))
            return;
    }
    for (int k = 0; k < 3; ++k) {
        auto part = new MExpression(body.mid(open[k] + 1, close[k] - open[k] - 1).constData());
        apply(*part, MExpression::opNormalise);
        result.childNodes.append(part);
    }
    CString lower = body;
    lower.makeLower();
    if (lower.find("fromtheleft") >= 0)
        result.childNodes.append(new MExpression(MExpression::constMinusOne()));
    else if (lower.find("fromtheright") >= 0)
        result.childNodes.append(new MExpression(MExpression::constOne()));
    markRead(result, MExpression::kindLimit);
}
