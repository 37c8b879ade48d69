#pragma once

// Small tree edits shared by the rewrite rules and the product, quotient and
// power passes. Unlike the arithmetic operators, the builders here take over
// the nodes they are given instead of copying them, which keeps the rules from
// copying whole subtrees on every step.

#include <cstdint>
#include <vector>

class MExpression;
class MSimplifyOptions;

namespace rules {

// simplifyState 850 and the layout invalidated.
void mark(MExpression& node);
// The tidying step of a rule: mode 800 runs simplify-and-factor, any other
// mode simplify.
void tidyByMode(MExpression& node, int mode, MSimplifyOptions* options);
// A new node of the kind over the given children (either may be null), marked.
MExpression* makeNode(int kind, MExpression* first, MExpression* second);
MExpression* makeSum(MExpression* a, MExpression* b);
MExpression* makeProduct(MExpression* a, MExpression* b);
MExpression* makeQuotient(MExpression* a, MExpression* b);
MExpression* makePower(MExpression* base, MExpression* exponent);
// (-1)·a.
MExpression* makeNegation(MExpression* a);
// a + (-1)·b, the form of subtraction.
MExpression* makeDifference(MExpression* a, MExpression* b);
// a·b with the folding of MExpression::productFolding (a 0 gives 0, a 1
// leaves the other operand), taking over the operands instead of copying them.
MExpression foldedProduct(MExpression&& a, MExpression&& b);
// node *= factor: unless node is a product, a new node takes over node's
// content and becomes its only factor; then factor is appended.
void multiplyInto(MExpression& node, MExpression* factor);
// The first factor of the kind at or after start; -1 when there is none.
int findFactor(const MExpression& product, int kind, int start = 0);
// The rest of a product once one factor has been taken out: its only factor,
// or the product's content moved into a new, marked node.
MExpression* takeRestOfProduct(MExpression& product);
// The values the signed factor-pair stepping gives d for n = d·m: the
// positive divisors of value ascending, then their negatives in the same
// order; only 1 for zero.
std::vector<int32_t> signedDivisorsOfInteger(int32_t value);
// Removes the child at index from node and hands it to the caller.
MExpression* detachChild(MExpression& node, int index);
// node takes over source's content; source is deleted.
void become(MExpression& node, MExpression* source);
// node becomes a copy of the constant.
void becomeConstant(MExpression& node, const MExpression& constant);
// The factors of a product, or the node itself, as a view.
int factorCountOf(const MExpression& node);
MExpression* factorAt(MExpression& node, int index);
// A term leaf without variable factors (pi and e count) and not imaginary.
bool isRealConstantLeaf(const MExpression* node);
// Has a variable other than plain pi and e.
bool hasVariableBesidesPiE(const MExpression& node);

} // namespace rules
