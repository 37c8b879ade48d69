#pragma once

// Comparisons of expressions by value, sign tests, the choices of a question
// told apart with each choice simplified once, and the reading of the numbers
// of a graph command's arguments with the messages that the graph command
// language reports.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/ObjectModel/CString.h"

class MEquation;

// Equal expressions, or both evaluate and x is greater (smaller) than y.
bool isGreaterOrEqualExpression(const MExpression& x, const MExpression& y);
bool isLessOrEqualExpression(const MExpression& x, const MExpression& y);
// Two equations that state the same line a x + b y = c in x and y, however
// they are written (y = 5 and -y = -5): their coefficients, read by value,
// are proportional. False when either is not linear in x and y.
bool sameLinearRelation(const MEquation& first, const MEquation& second);
// Both have values, equal relative to their size, with every letter given a
// positive value of its own at each of two points: wrong choices that print
// otherwise than an earlier choice may still equal it once their letters have
// values. High powers leave values far below 1, so no absolute part counts.
bool sameValueAtPositivePoints(const MExpression& a, const MExpression& b);
// Both negative, both positive, or both nearly 0.
bool sameSign(const double& a, const double& b);
// Both negative, both positive, or both 0.
bool sameSignInt(int a, int b);
// Both evaluate and their values have the same sign as sameSign sees it, so
// that two values nearly 0 count as alike.
bool sameSignValues(const MExpression& x, const MExpression& y);
// The value of the math text, with trigonometric arguments in degrees (style
// 90) or radians (91); false with a message for the user when the text does not
// parse or has no value.
bool evaluateText(const CString& text, double& value, CString& message, int angleStyle);
// The values of the arguments of a call such as "circle(0, 0, 5)", with the
// function name; none, with count 0 and the reason in message, on failure.
std::unique_ptr<double[]> parseFunctionCall(const CString& text, CString& name, int& count, CString& message,
                                            int angleStyle);

// The choices of one question as they are told apart: admit refuses a list
// that equals (MMathList::equals) one of the choices before place i and keeps
// it as choice i otherwise. The verdict is the same, but each expression of a
// choice is simplified once, when first compared, instead of on both sides of
// every comparison. A question's choices are admitted here in place order
// (choice 0 first) and set with MExpQuestion::replaceChoice once admitted.
class MDistinctChoices
{
public:
    bool admit(int i, const MMathList& list);

private:
    // Made when first needed: most items are never simplified.
    struct Item
    {
        std::unique_ptr<MExpression> simplified;
        std::unique_ptr<MExpression> tidied;
    };
    struct Choice
    {
        MMathList list;
        std::vector<Item> items;
    };
    static const MExpression& simplifiedOf(const MExpression& e, Item& item);
    static const MExpression& tidiedOf(const MExpression& e, Item& item);
    static bool sameExpression(const MExpression& a, Item& cachedA, const MExpression& b, Item& cachedB);
    static bool sameChoice(Choice& earlier, const MMathList& candidate, std::vector<Item>& items);

    std::vector<Choice> m_choices;
};
