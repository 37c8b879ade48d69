// The answer oracle's comparison of the choices of a sequence or series
// question with each other, by what they are worth rather than how they are
// written: a formula by the terms it gives, a sum by its terms, a number by
// its value.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSummation.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/AnswerOracleSequences.h"
#include "Topics/AnswerOracleSeries.h"

namespace oracle {

namespace {

// Terms of a stated sequence compared; later ones grow past what doubles
// tell apart.
constexpr size_t kTermsCompared = 10;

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

std::string expressionKey(const MExpression& e)
{
    if (const MSummation* s = summationIn(e)) {
        std::vector<double> terms;
        if (summationTerms(*s, terms) && !terms.empty())
            return valuesKey("sum[", terms, terms.size());
    }
    if (e.kind == MExpression::kindSum) {
        std::string out = "(";
        for (int c = 0; c < e.childCount(); ++c)
            out += expressionKey(*e.child(c)) + "+";
        return out + ")";
    }
    double v = 0;
    if (e.evaluate(&v, 0, 0.0) && std::isfinite(v))
        return numberKey(v);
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

int equalChoicePairs(const MExpQuestion& q)
{
    std::vector<std::string> keys;
    for (int i = 0; i < q.numChoices; ++i)
        keys.push_back(choiceValueKey(q.choiceList(i)));
    int pairs = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j)
            pairs += keys[i] == keys[j] ? 1 : 0;
    }
    return pairs;
}

} // namespace oracle
