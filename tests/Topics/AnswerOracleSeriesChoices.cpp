// The answer oracle's comparison of the choices of a question with each
// other, by what they are worth rather than how they are written: a formula
// by the terms it gives, a sum by its terms, a number by its value, an
// expression in letters by its values at fixed points, a solution set by its
// members in any order.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MOrderedPair.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleSequences.h"
#include "Topics/AnswerOracleSeries.h"

namespace oracle {

namespace {

// Terms of a stated sequence compared; later ones grow past what doubles
// tell apart.
constexpr size_t kTermsCompared = 10;

// Drawn items have no value read here; the pairs of choices they are in are
// left to the topics' own comparisons.
const char* const kOpaqueKey = "#drawn";

std::string numberKey(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.9g", v + 0.0);
    return text;
}

std::string valuesKey(const char* head, const std::vector<double>& values, size_t count)
{
    std::string out = head;
    for (size_t k = 0; k < values.size() && k < count; ++k)
        out += numberKey(values[k]) + ";";
    return out + "]";
}

// An expression in letters by its values at three fixed points: every
// letter positive, every letter negative (x^(1/2) and (x²)^(1/4) part there),
// and signs mixed; a value that is undefined counts as such.
std::string lettersKey(const MExpression& e, const std::string& letters)
{
    std::string out = "at[";
    bool defined = false;
    for (int point = 0; point < 3; ++point) {
        MExpression bound(e);
        for (char letter : letters) {
            const int code = static_cast<unsigned char>(letter);
            // Near 1, so that neither a high power nor a constant drowns the
            // other terms (x^64 + 14x^32 + 49 and x^64 + 49 part).
            const double magnitude = 0.55 + (code * 37 % 89) / 89.0;
            const bool negative = point == 1 || (point == 2 && code % 2 == 1);
            const double value = negative ? -magnitude : magnitude;
            substitute(bound, letter, MExpression(MNumber(value, false)), false);
        }
        double v = 0;
        const bool valued = evaluate(bound, &v, 0, 0.0) && std::isfinite(v);
        char text[40];
        std::snprintf(text, sizeof text, "%.12g;", v + 0.0);
        out += valued ? text : "undefined;";
        defined = defined || valued;
    }
    // Undefined at every point, it is read by how it is written.
    return defined ? out + "]" : oneLine(MMathList(MMathObject(e)));
}

std::string expressionKey(const MExpression& e)
{
    if (const MSummation* s = summationIn(e)) {
        std::vector<double> terms;
        if (summationTerms(*s, terms) && !terms.empty())
            return valuesKey("sum[", terms, terms.size());
    }
    const std::string letters = variableLettersText(e, true).constData();
    if (e.kind == MExpression::kindSum && letters.empty()) {
        std::string out = "(";
        for (int c = 0; c < e.childCount(); ++c)
            out += expressionKey(*e.child(c)) + "+";
        return out + ")";
    }
    double v = 0;
    if (evaluate(e, &v, 0, 0.0) && std::isfinite(v))
        return numberKey(v);
    if (!letters.empty())
        return lettersKey(e, letters);
    return oneLine(MMathList(MMathObject(e)));
}

std::string itemKey(const MMathObject& item)
{
    std::vector<double> terms;
    if (readStatedSequence(item, terms))
        return valuesKey("seq[", terms, kTermsCompared);
    switch (item.kind()) {
    case MMathObject::kindExpression:
        return expressionKey(*item.expression());
    case MMathObject::kindEquation: {
        const MEquation& e = *item.payload<MEquation>();
        return oneLine(MMathList(MMathObject(e.left()))) + "=" + expressionKey(e.right());
    }
    case MMathObject::kindSolutionSet: {
        const MSolutionSet& set = *item.payload<MSolutionSet>();
        if (set.state() != MSolutionSet::stateList)
            return oneLine(MMathList(item));
        std::vector<std::string> members;
        // A root counted twice is another answer than one counted once.
        for (int k = 0; k < set.count(); ++k)
            members.push_back(expressionKey(*set.solutionAt(k)) + "*" +
                              std::to_string(set.countsMultiplicities() ? set.multiplicity(k) : 1));
        std::sort(members.begin(), members.end());
        std::string out = "set{";
        for (const std::string& member : members)
            out += member + ",";
        return out + "}";
    }
    case MMathObject::kindOrderedPair: {
        const MOrderedPair& pair = *item.payload<MOrderedPair>();
        return "(" + expressionKey(pair.x()) + "," + expressionKey(pair.y()) + ")";
    }
    case MMathObject::kindGraph:
    case MMathObject::kindNumberLine:
    case MMathObject::kindShape:
        return kOpaqueKey;
    case MMathObject::kindVerticalList: {
        const MVerticalList& lines = *item.payload<MVerticalList>();
        std::string out = "{";
        for (int l = 0; l < lines.lineCount(); ++l)
            out += choiceValueKey(*lines.lineAt(l)) + "|";
        return out + "}";
    }
    default:
        return oneLine(MMathList(item));
    }
}

} // namespace

std::string choiceValueKey(const MMathList& choice)
{
    std::string out;
    for (int k = 0; k < choice.count(); ++k)
        out += itemKey(*choice.itemAt(k)) + " ";
    return out;
}

bool choicesAlikeByValue(const std::string& first, const std::string& second)
{
    return first == second && first.find(kOpaqueKey) == std::string::npos;
}

int equalChoicePairs(const MExpQuestion& q)
{
    std::vector<std::string> keys;
    for (int i = 0; i < q.numChoices; ++i)
        keys.push_back(choiceValueKey(q.choiceList(i)));
    int pairs = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j)
            pairs += choicesAlikeByValue(keys[i], keys[j]) ? 1 : 0;
    }
    return pairs;
}

} // namespace oracle
