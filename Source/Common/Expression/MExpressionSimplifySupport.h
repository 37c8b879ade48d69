#pragma once

// What the simplification driver and the simplify-and-factor pass share: the
// nesting guard both take on entry, the quotient and root steps they have in
// common, and the size estimate that keeps the expansion of products and
// powers of sums within bounds.

#include <optional>

class MExpression;
class MSimplifyOptions;
class MTerm;

namespace simplifying {

// Terms read from math text are not yet in normal form ("3i" still holds i as
// a variable factor); the queries read the normal form: the term itself when
// it is in it, else a normalised copy made in scratch, which stays empty
// otherwise.
using TermScratch = std::optional<MTerm>;
const MTerm& normalForm(const MTerm& t, TermScratch& scratch);

// Deepest nesting of simplify and simplifyAndFactor calls on one thread. The
// options' stepBudget is unlimited by default, so without this bound a rewrite
// that keeps handing a node back would end in a stack overflow; a node met
// deeper than this is cleared to the invalid kind instead.
constexpr int kMaxNesting = 1800;

// Most terms an expansion may produce: multiplying out a product or power of
// sums whose result could exceed this is left undone, so that inputs such as
// (a + b + c + d)^200 finish in bounded time and memory.
constexpr double kMaxExpandedTerms = 2500.0;

// Nodes copied or searched on this thread: every MExpression copy counts each
// node it makes, and every search through a tree for a kind of node each node
// it looks at. A few texts make passes so heavy that their number does not
// bound them (sums of thousands of summands copied, searched and compared
// again and again); the nodes touched since the outermost pass began bound
// them instead. The heaviest texts of the tests touch under 50,000 nodes in
// one simplification, questions of the topics about 3,000.
inline thread_local unsigned long long t_nodesTouched = 0;
constexpr unsigned long long kMaxNodesTouched = 1000000ULL;

// True while a simplification runs on this thread that has gone over its cap
// of passes or of nodes touched: every further pass is refused, clearing its
// node to the invalid kind, the outermost node ends invalid, and loops that
// would go on comparing parts stop early.
bool workExhausted();

// Whether passes nested up to levels below the current one would run in full:
// no nesting guard, step budget or spent work would cut them short. A shortcut
// that leaves such passes out is taken only then, so that the caps keep their
// effect on the result.
bool nestedPassesFit(const MSimplifyOptions* options, int levels);

// The levels a shortcut reserves for passes that run no budgeted options.
constexpr int kShortcutLevels = 16;

// One level of nesting for the lifetime of the object; entered() is false
// when the level is beyond kMaxNesting (the level is still counted, and given
// back by the destructor).
class NestingGuard
{
public:
    NestingGuard();
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool entered() const { return m_entered; }

private:
    bool m_entered;
};

// Takes one unit of the options' step budget. False, with the node cleared to
// the invalid kind, when the budget is exhausted; took tells whether a unit
// must be given back.
bool takeBudget(MExpression& node, MSimplifyOptions* options, bool& took);
void giveBudget(MSimplifyOptions* options, bool took);

// The node marked as possibly unsimplified and run through simplify, or
// through simplifyAndFactor.
void simplifyAgain(MExpression& node, MSimplifyOptions* options);
void factorAgain(MExpression& node, MSimplifyOptions* options);

// A sum or product left with one child is replaced by it.
void collapse(MExpression& node);

// One run of either pass over node: nothing when node already has doneState;
// otherwise the pipeline within the nesting bound and the step budget, and
// node given doneState. 1 when the pipeline ran.
int runPass(MExpression& node, MSimplifyOptions* options, int doneState,
            void (*pipeline)(MExpression&, MSimplifyOptions*));
// The children of node through simplify (factorPass false) or
// simplifyAndFactor; node is cleared when a child ends invalid.
void passChildren(MExpression& node, MSimplifyOptions* options, bool factorPass);
bool isQuotientOfTwo(const MExpression& node);

// The per-kind steps alike in both passes (factorPass as above).
void normaliseTermLeaf(MExpression& node);
// A matrix or vector node has the operation applied to its entries.
void applyToPayload(MExpression& node, int code);
void logarithmStep(MExpression& node, MSimplifyOptions* options, bool factorPass);
void greatestIntegerStep(MExpression& node, MSimplifyOptions* options, bool factorPass);
// The steps of a power before and after the ones where the passes differ.
void powerLeadingSteps(MExpression& power, MSimplifyOptions* options);
void powerTrailingSteps(MExpression& power, int mode, MSimplifyOptions* options);
// The merging steps of a product, ending with productToQuotient, and the
// factor order both passes finish with.
void productMergeSteps(MExpression& product, int mode, MSimplifyOptions* options);
void productOrderSteps(MExpression& product);

// The quotient steps shared by the driver (factorPass false) and the pass.
// The radicals (or i) of the denominator multiplied away; false when the
// node was made invalid because a radical remained.
bool rationaliseDenominator(MExpression& quotient, MSimplifyOptions* options, bool factorPass);
// A term denominator whose coefficient is not positive changes sign together
// with the numerator.
void makeDenominatorPositive(MExpression& quotient, MSimplifyOptions* options);

// The root steps shared by the driver (factorPass false) and the pass.
// Nested roots merged into one; true when something merged.
bool mergeNestedRoots(MExpression& root);
// The perfect n-th powers of the radicand taken out; true when the node has
// become outside · root(n, inside) (or invalid).
bool extractRootPowers(MExpression& root, int n, MSimplifyOptions* options, bool factorPass);
// The root identities, fraction coefficients, and a root of a quotient split.
void finishRoot(MExpression& root, MSimplifyOptions* options, bool factorPass);

// An upper bound on the number of terms of the product of the factors of node
// (a product) once multiplied out, or of base^n. A first bound from the
// numbers of summands alone that is at most enough is given as it is, without
// the finer bound from the degrees and variables: a caller that only asks
// whether the expansion stays within enough passes it.
double productExpansionBound(const MExpression& product, double enough = 0.0);
double powerExpansionBound(const MExpression& base, int n, double enough = 0.0);

// The opposite of a simplified sum of integer-coefficient term leaves
// (or of one such leaf), made by negating each coefficient: the terms
// simplifying -1 times node gives, in node's order, for comparing with other
// trees (the summands keep their states). False, with out untouched, for any
// other node.
bool negatedTermwise(const MExpression& node, MExpression& out);

// True when a and b, rational functions of at most one plain letter with
// real coefficients, differ from being opposites at a sample point where
// both are defined: then no simplified form of -b equals a, and the
// opposite need not be built. False whenever that cannot be told.
bool clearlyNotOpposite(const MExpression& a, const MExpression& b);

// What values at sample points tell of two rational functions of at most
// one plain letter with real coefficients, each value with a bound on its
// rounding error. sizes: |a| and |b| differ at a point where both are
// defined, so no simplified forms of them are equal or opposite. bases:
// besides, no simplified forms of them are powers of one base (at two
// points, ln|a| / ln|b| differs). Both false whenever that cannot be told.
struct SampledApart
{
    bool sizes = false;
    bool bases = false;
};
SampledApart sampledApart(const MExpression& a, const MExpression& b);

// A quotient of Gaussian integers, its numerator a variable-free integer term
// or a sum of a real and an imaginary one and its denominator such a sum with
// both parts non-zero: the numerator times the denominator's conjugate and
// the square of its modulus, each simplified as rationaliseDenominator leaves
// them. False, with the outputs untouched, for any other quotient or when a
// part has no 32-bit value.
bool gaussianQuotientParts(const MExpression& quotient, MExpression& numerator, MExpression& denominator,
                           MSimplifyOptions* options);

// A quotient whose sides, simplified, are Gaussian integers as
// gaussianQuotientParts takes them gets the parts that gives; true when it
// did. Any other quotient is left as it was.
bool rationaliseGaussianQuotient(MExpression& quotient, MSimplifyOptions* options);

// k x + c (in either order) with real integers k (not 0) and c, x a plain
// letter other than e: true with k and c read.
bool integerLinear(const MExpression& e, int& k, int& c);

// The shortcuts that work numbers out in exact integer arithmetic instead of
// through the trees (Gaussian quotients, row operations on rational
// matrices, linear equations solved without factoring); they can be turned
// off on a thread to compare them with the general way.
inline thread_local bool t_numberShortcuts = true;

} // namespace simplifying
