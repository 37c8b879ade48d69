#pragma once

// The layouts of each kind and the bracket and sign rules that the layout
// shares with the math-text writers. renderNode (MExpression.h) dispatches to
// them.

#include "Common/Expression/MExpression.h"
// omitSign: the sum around has drawn the minus of the first summand.
MExtent renderSum(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                  bool omitSign, bool measureOnly);
MExtent renderQuotient(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                       bool omitSign, bool measureOnly);
MExtent renderPower(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                    bool measureOnly);

// This node as the superscript of a base already laid out with extent base,
// which it extends in place (and returns).
MExtent renderSuperscript(MExpression& node, QPainter* painter, int position[2], const QFont& font,
                          MExtent& base, bool bracketed, bool measureOnly);
MExtent renderRoot(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                   bool measureOnly);
MExtent renderAbsoluteValue(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                            const QFont& font, bool measureOnly);
MExtent renderGreatestInteger(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                              const QFont& font, bool measureOnly);
MExtent renderFactorial(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                        const QFont& font, bool measureOnly);
MExtent renderProduct(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                      bool omitSign, bool measureOnly);

// Functions and calculus notation (MExpressionLayoutFunctions.cpp). For an
// inverse function the caller passes the direct kind and the exponent -1.
MExtent renderLogarithm(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                        const QFont& font, bool measureOnly);
MExtent renderTrigFunction(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                           const QFont& font, MExpression* exponent, bool measureOnly, int kindOverride);
MExtent renderLimit(MExpression& node, MExtent& out, QPainter* painter, int position[2], const QFont& font,
                    bool measureOnly);
MExtent renderComposition(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                          const QFont& font, bool measureOnly);
MExtent renderLagrangeDerivative(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                                 const QFont& font, bool measureOnly);
MExtent renderLeibnizDerivative(MExpression& node, MExtent& out, QPainter* painter, int position[2],
                                const QFont& font, bool measureOnly);
MExtent renderPermutationOrCombination(MExpression& node, MExtent& out, const QString& letter,
                                       QPainter* painter, int position[2], const QFont& font,
                                       bool measureOnly);

// Display rules of the layout, shared with the math-text writer. A power
// base or factorial argument that is not a bar, matrix, greatest integer,
// i or a plain number or letter goes in brackets.
bool needsBracketsAsBase(const MExpression& node);
bool factorNeedsBrackets(const MExpression& factor, bool isFirst, bool omitSign, int style);

// Whether a sign goes between factor a (at index) and the next factor b;
// leadingUnit: a is a first factor 1 or -1 drawn as a bare sign.
bool needsMultiplicationSign(const MExpression& a, const MExpression& b, int index, bool leadingUnit);
bool isSignOmittedFirstFactor(const MExpression& factor, bool isFirst, bool omitSign);

// Fills the radical sign whose lower left corner is origin, for an em width em
// and a radicand box extent (overbar length, sign height, unused descent).
void drawRadicalSign(QPainter* painter, const QFont& font, const int origin[2], int em,
                     const MExtent& extent);

// Fonts and marks of the function and calculus layouts. The limit row is set
// in limitScriptFont (12/20 of the size) with its arrow in limitArrowFont (the
// symbol family at half the size); the composition ring is stroked with
// thinRingPen (width size / 24, flat caps, mitred joins).
QFont limitScriptFont(const QFont& base);
QFont limitArrowFont(const QFont& base);
QPen thinRingPen(const QFont& font, const QColor& colour);
// Index of a trigonometric or inverse trigonometric kind in the order of
// trigFunctionName (sin, cos, tan, csc, sec, cot); -1 for other kinds.
int trigFunctionIndex(int kind);
