#pragma once

// Test helpers for the rewrite-rule tests: trees built node by node (the
// parser folds some shapes the rules must see), and a compact prefix text of a
// tree that shows its exact shape, such as "(^ x (* -2 -1))".

#include <cmath>
#include <initializer_list>
#include <string>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MNumber.h"
#include "Common/Expression/MVariableSymbols.h"

namespace shape {

using E = MExpression;

// A temporary tree as an lvalue, for the passes that rewrite a tree in place.
inline E& scratch(E&& e)
{
    return e;
}

inline E num(int n)
{
    return E(n);
}

inline E dec(double d)
{
    return E(MNumber(d, false));
}

// c · letter^exponent as one term leaf.
inline E var(char letter, int exponent = 1, int c = 1)
{
    return E(MTerm(MNumber(c, false), MVariableFactor(letter, exponent)));
}

inline E pi()
{
    return E(MTerm(static_cast<char>(symbolPi), 1, 1));
}

inline E node(int kind, std::initializer_list<E> children)
{
    E n(kind, nullptr, nullptr);
    for (const E& c : children)
        n.childNodes.append(new E(c));
    return n;
}

inline E sum(std::initializer_list<E> c)
{
    return node(E::kindSum, c);
}

inline E prod(std::initializer_list<E> c)
{
    return node(E::kindProduct, c);
}

inline E quot(const E& a, const E& b)
{
    return node(E::kindQuotient, {a, b});
}

inline E pow(const E& a, const E& b)
{
    return node(E::kindPower, {a, b});
}

inline E root(const E& n, const E& x)
{
    return node(E::kindRoot, {n, x});
}

inline E log(const E& b, const E& x)
{
    return node(E::kindLogarithm, {b, x});
}

inline E abs(const E& x)
{
    return node(E::kindAbsoluteValue, {x});
}

inline E fn(int kind, const E& x)
{
    return node(kind, {x});
}

inline std::string text(const E& e)
{
    switch (e.kind) {
    case E::kindInvalid:
        return "invalid";
    case E::kindTerm:
        return e.term.sourceText().constData();
    default:
        break;
    }
    std::string head;
    switch (e.kind) {
    case E::kindSum:
        head = "+";
        break;
    case E::kindProduct:
        head = "*";
        break;
    case E::kindQuotient:
        head = "/";
        break;
    case E::kindPower:
        head = "^";
        break;
    case E::kindAbsoluteValue:
        head = "abs";
        break;
    case E::kindRoot:
        head = "root";
        break;
    case E::kindLogarithm:
        head = "log";
        break;
    case E::kindSine:
        head = "sin";
        break;
    default:
        head = "k" + std::to_string(e.kind);
        break;
    }
    std::string out = "(" + head;
    for (int i = 0; i < e.childCount(); ++i)
        out += " " + text(*e.child(i));
    return out + ")";
}

// The value with the letter set (0 binds nothing); NaN when it fails.
inline double value(const E& e, char letter = 0, double at = 0.0)
{
    double v = 0.0;
    return evaluate(e, &v, letter, at) ? v : std::nan("");
}

} // namespace shape
