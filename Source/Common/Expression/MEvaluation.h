#pragma once

// MEvaluation: the payload of kind 31: an expression evaluated at one bound
// (mode 1, written in function notation, f(a)) or from a first bound to a
// second (mode 2, the evaluation bar). The first bound is lowerBound in both
// modes.

#include <memory>

#include "Common/Expression/MNodePayload.h"

class MExpression;
class QFont;

class MEvaluation : public MNodePayloadOf<MEvaluation>
{
    PLETHIC_REGISTERED_CLASS(MEvaluation)

public:
    MEvaluation();
    // Reads an evaluation text such as [eval [x^2] at [3]] or
    // [evaluate [x^2] from [1] to [3]]: a text holding "eval", "evaluate" or
    // "from", the expression in the square brackets after "evaluate" or "eval",
    // the bound after "at" (mode 1), or the bounds after "from" and the "to"
    // that follows it (mode 2). Parts that are missing, blank or not well
    // formed are left out, and the result is then incomplete.
    explicit MEvaluation(const char* text);
    // Copies; the mode is taken as given (1: evaluated at the bound).
    MEvaluation(const MExpression& body, const MExpression& bound, int evaluationMode);
    // Mode 2: from the first bound to the second.
    MEvaluation(const MExpression& body, const MExpression& from, const MExpression& to);
    MEvaluation(const MEvaluation& other);
    MEvaluation& operator=(const MEvaluation& other);
    ~MEvaluation() override;

    // A term, a power or a derivative stands before the argument's brackets
    // as it is; any other function is bracketed in function notation.
    static bool isFunctionName(const MExpression& function);
    // The expression and the bounds present.
    QList<const MPrintable*> children() const override;

    // Expression and first bound present, mode 1 or 2, and in mode 2 the second bound.
    bool isComplete() const;
    // An incomplete evaluation bar counts as equal to any.
    bool equals(const MEvaluation& other) const;

    int nodeKind() const override;

    // The from-to form with its expression and both bounds present and well formed.
    bool canEvaluate() const;
    // The value the bar stands for, substituted and simplified: f(a) in mode
    // 1, f(b) - f(a) in mode 2, where the letter replaced is x when f holds
    // it, else f's only variable (f without variables is its own value).
    // False, out unchanged, when the bar is incomplete, a part is not well
    // formed, or f has several variables but no x.
    bool evaluated(MExpression& out) const;
    // The evaluated expression's number at letter = value
    // (MExpression::evaluate); false when it cannot be formed or has no number.
    bool numericValue(double* out, char letter, double value) const;
    // Mode 1 with its expression and bound drawn on one line.
    bool isSingleLine() const override;

    // render: in mode 1 the function and the bound in brackets after it; in
    // mode 2 the expression, a vertical bar, and the bounds centred on its
    // lower and upper ends; "Invalid Evaluation" when incomplete.
    // plainText: "eval(f, a)" or "eval(f, a, b)", every part in source
    // syntax; "[Invalid Evaluation]" when incomplete.
    // description: "eval f at [a]" or "eval f from [a] to [b]"; "Invalid
    // Evaluation" when incomplete.
    // mathText: as drawn, in mode 1 f(a) in both notations (LaTeX grows the
    // brackets around a bound of several lines); in mode 2 LaTeX
    // \\left. f \\right|_{a}^{b} and AsciiMath f|_(a)^(b), f in brackets
    // when it is a sum; only a complete one.
    PLETHIC_NODE_PAYLOAD_MEMBERS

    std::unique_ptr<MExpression> expression;
    std::unique_ptr<MExpression> lowerBound;
    std::unique_ptr<MExpression> upperBound;
    qint32 mode = 0;

private:
    MExtent renderFunctionNotation(MExtent& out, QPainter* painter, int position[2], const QFont& font,
                                   bool measureOnly);
};
