#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionCleanUp.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "Common/Expression/MNumber.h"
#include "Common/Expression/MTerm.h"
#include "Common/Expression/MVariableSymbols.h"
#include "Common/Expression/MExpVector.h"
#include "Common/Expression/MMatrix.h"

namespace {

using Node = std::unique_ptr<MExpression>;

MExpression* leaf(int value)
{
    return new MExpression(value);
}

MExpression* letter(char name, int exponent = 1)
{
    return new MExpression(MTerm(name, exponent));
}

MExpression* decimal(double value)
{
    return new MExpression(MTerm(MNumber(value, false)));
}

MExpression* node(int kind, std::initializer_list<MExpression*> children)
{
    auto* n = new MExpression(kind, nullptr, nullptr);
    for (MExpression* c : children)
        n->childNodes.append(c);
    return n;
}

MExpression* matrixNode(int rows, int columns)
{
    return new MExpression(MMatrix(rows, columns));
}

bool isTermLeaf(const MExpression& e, const MTerm& expected)
{
    return e.kind == MExpression::kindTerm && e.term.equals(expected);
}

void expectDefaultStyles(const MExpression& e)
{
    EXPECT_EQ(e.divisionStyle, 101);
    EXPECT_EQ(e.multiplicationSign, 201);
    EXPECT_EQ(e.negativeStyle, 302);
    EXPECT_EQ(e.imaginaryStyle, 402);
    EXPECT_EQ(e.angleUnit, 90);
    EXPECT_EQ(e.layoutValid, 0);
}

const int kE = MExpression::kindTerm;
const int kSum = MExpression::kindSum;
const int kProduct = MExpression::kindProduct;
const int kQuotient = MExpression::kindQuotient;
const int kPower = MExpression::kindPower;

} // namespace

TEST(MExpressionTree, ConstructorsSetKindStateAndDefaultStyles)
{
    const MExpression zero;
    EXPECT_TRUE(isTermLeaf(zero, MTerm(0)));
    EXPECT_EQ(zero.simplifyState, 851);
    expectDefaultStyles(zero);

    const MExpression seven(7);
    EXPECT_TRUE(isTermLeaf(seven, MTerm(7)));
    EXPECT_EQ(seven.simplifyState, 851);

    const MExpression two(2.0);
    EXPECT_EQ(two.kind, kE);
    EXPECT_EQ(two.term.coefficient().kind(), MNumber::Integer);
    EXPECT_EQ(two.simplifyState, 851);

    EXPECT_EQ(MExpression(MNumber(3, false)).simplifyState, 850);
    EXPECT_EQ(MExpression(MTerm('x', 2)).simplifyState, 850);

    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const MExpression invalid(bad);
        EXPECT_EQ(invalid.kind, MExpression::kindInvalid);
        EXPECT_EQ(invalid.childCount(), 0);
        EXPECT_EQ(invalid.simplifyState, 850);
        expectDefaultStyles(invalid);
    }

    MExpression* x = letter('x');
    MExpression* one = leaf(1);
    const MExpression sum(kSum, x, one);
    ASSERT_EQ(sum.childCount(), 2);
    EXPECT_EQ(sum.child(0), x);
    EXPECT_EQ(sum.child(1), one);
    EXPECT_EQ(sum.simplifyState, 850);
}

TEST(MExpressionTree, SubscriptedLetterAndSharedConstants)
{
    const MExpression an('a', MExpression(MTerm('n', 1)), 1);
    ASSERT_EQ(an.kind, kE);
    ASSERT_EQ(an.term.variables.length(), 1);
    EXPECT_EQ(an.term.variables.at(0).letter, 'a');
    EXPECT_TRUE(an.term.variables.at(0).hasSubscript());
    EXPECT_EQ(an.simplifyState, 850);

    EXPECT_TRUE(isTermLeaf(MExpression::constMinusOne(), MTerm(-1)));
    EXPECT_TRUE(isTermLeaf(MExpression::constTen(), MTerm(10)));
    EXPECT_TRUE(MExpression::constI().term.isImaginary());
    EXPECT_EQ(MExpression::constE().term.exponentOfLetter('e'), 1);
}

TEST(MExpressionTree, CopiesAreDeepAndCopyOnlyTheKindsPayload)
{
    MExpression original(MMatrix(2, 2));
    original.matrix()->setCell(0, 0, MExpression(5));
    MExpression copy(original);
    ASSERT_TRUE(copy.matrix());
    EXPECT_NE(copy.matrix(), original.matrix());
    copy.matrix()->setCell(0, 0, MExpression(9));
    EXPECT_TRUE(original.matrix()->cell(0, 0)->term.isConstant(5));

    MExpression mismatched(MMatrix(1, 1));
    mismatched.setPayload(std::make_unique<MExpVector2D>(MExpression(1), MExpression(2)));
    ASSERT_TRUE(mismatched.vector2D());
    EXPECT_FALSE(mismatched.heldPayload()) << "a vector does not serve a matrix node";
    const MExpression mismatchedCopy(mismatched);
    EXPECT_FALSE(mismatchedCopy.vector2D()) << "a payload of another kind is not copied";

    Node sum(node(kSum, {letter('x'), node(kProduct, {leaf(2), letter('y')})}));
    const MExpression deep(*sum);
    ASSERT_EQ(deep.childCount(), 2);
    EXPECT_NE(deep.child(1), sum->child(1));
    EXPECT_TRUE(deep.isIdentical(*sum));
}

TEST(MExpressionTree, MovesTakeEverythingAndLeaveAnEmptySource)
{
    MExpression source(MMatrix(1, 2));
    MMatrix* payload = source.matrix();
    MExpression moved(std::move(source));
    EXPECT_EQ(moved.matrix(), payload);
    EXPECT_FALSE(source.matrix());

    Node sum(node(kSum, {letter('x'), leaf(1)}));
    MExpression* firstChild = sum->child(0);
    MExpression target(5);
    target = std::move(*sum);
    EXPECT_EQ(target.kind, kSum);
    EXPECT_EQ(target.child(0), firstChild);
    EXPECT_EQ(sum->childCount(), 0);
    sum.reset();
    EXPECT_TRUE(isTermLeaf(*target.child(0), MTerm('x', 1)));
}

// Assigning a node its own descendant must not read freed nodes.
TEST(MExpressionTree, AssigningADescendantIsSafe)
{
    Node tree(node(kSum, {node(kProduct, {leaf(2), letter('x')}), leaf(1)}));
    *tree = *tree->child(0);
    EXPECT_EQ(tree->kind, kProduct);
    ASSERT_EQ(tree->childCount(), 2);
    EXPECT_TRUE(isTermLeaf(*tree->child(1), MTerm('x', 1)));

    Node other(node(kQuotient, {node(kSum, {letter('y'), leaf(3)}), leaf(4)}));
    *other = std::move(*other->child(0));
    EXPECT_EQ(other->kind, kSum);
    ASSERT_EQ(other->childCount(), 2);
    EXPECT_TRUE(isTermLeaf(*other->child(0), MTerm('y', 1)));

    MExpression a(1);
    MExpression b(MTerm('z', 1));
    swap(a, b);
    EXPECT_TRUE(isTermLeaf(a, MTerm('z', 1)));
    EXPECT_TRUE(isTermLeaf(b, MTerm(1)));
}

TEST(MExpressionArray, GrowsFromTwoInlineSlotsByFour)
{
    MExpressionArray array;
    EXPECT_EQ(array.capacity(), 2);
    std::vector<Node> owned;
    for (int i = 0; i < 7; ++i) {
        owned.emplace_back(leaf(i));
        array.append(owned.back().get());
        if (i == 1) {
            EXPECT_EQ(array.capacity(), 2);
        }
        if (i == 2) {
            EXPECT_EQ(array.capacity(), 6);
        }
    }
    EXPECT_EQ(array.capacity(), 10);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(array.at(i), owned[static_cast<size_t>(i)].get());
    EXPECT_EQ(array.at(-1), nullptr);
    EXPECT_EQ(array.at(7), nullptr);

    const MExpressionArray copy(array);
    EXPECT_EQ(copy.capacity(), 7);
    EXPECT_EQ(copy.at(6), array.at(6));

    MExpressionArray moved(std::move(array));
    EXPECT_EQ(moved.count(), 7);
    EXPECT_EQ(array.count(), 0);
    EXPECT_EQ(array.capacity(), 2);
}

TEST(MExpressionArray, SlotEditsKeepOrderAndIgnoreBadIndexes)
{
    std::vector<Node> owned;
    MExpressionArray array;
    for (int i = 0; i < 4; ++i) {
        owned.emplace_back(leaf(i));
        array.append(owned.back().get());
    }
    MExpression* spare = owned[0].get();
    EXPECT_EQ(array.replaceAt(4, spare), nullptr);
    EXPECT_FALSE(array.removeAt(4));
    array.detachAt(9);
    array.moveToFront(7);
    EXPECT_EQ(array.count(), 4);

    array.moveToFront(2);
    EXPECT_EQ(array.at(0), owned[2].get());
    EXPECT_EQ(array.at(1), owned[0].get());
    EXPECT_EQ(array.at(3), owned[3].get());

    array.detachAt(1);
    EXPECT_EQ(array.compact(), 3);
    EXPECT_EQ(array.at(1), owned[1].get());
    EXPECT_TRUE(array.remove(owned[3].get()));
    EXPECT_FALSE(array.remove(owned[3].get()));
    EXPECT_EQ(array.count(), 2);
}

TEST(MExpressionArray, SpliceAtPutsGrandchildrenInPlace)
{
    Node product(
        node(kProduct, {letter('a'), node(kProduct, {letter('b'), letter('c'), letter('d')}), letter('e')}));
    MExpression* inner = product->child(1);
    product->childNodes.spliceAt(1);
    ASSERT_EQ(product->childCount(), 5);
    const char expected[] = {'a', 'b', 'c', 'd', 'e'};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(isTermLeaf(*product->child(i), MTerm(expected[i], 1))) << i;
    EXPECT_EQ(inner->childCount(), 3) << "the spliced node is not emptied";
    inner->childNodes.clear();
    delete inner;
}

TEST(MExpressionArray, FactorHelpers)
{
    MExpressionArray factors;
    factors.append(node(kPower, {leaf(0), leaf(0)}));
    factors.append(node(kPower, {letter('x'), leaf(0)}));
    factors.append(leaf(1));
    factors.append(node(kPower, {letter('y'), leaf(1)}));
    EXPECT_TRUE(factors.removeUnitFactors());
    ASSERT_EQ(factors.count(), 2);
    EXPECT_EQ(factors.at(0)->kind, kPower) << "0^0 is kept";
    EXPECT_TRUE(factors.unwrapPowersOfOne());
    EXPECT_TRUE(isTermLeaf(*factors.at(1), MTerm('y', 1)));

    factors.negateFactors();
    EXPECT_TRUE(isTermLeaf(*factors.at(1), MTerm(MNumber(-1, false), MVariableFactor('y', 1))));
    factors.deleteAt(1);
    factors.negateFactors();
    ASSERT_EQ(factors.count(), 2);
    EXPECT_TRUE(isTermLeaf(*factors.at(0), MTerm(-1)));

    Node product(factors.toProduct());
    EXPECT_EQ(product->kind, kProduct);
    EXPECT_EQ(product->simplifyState, 850);
    EXPECT_EQ(product->childCount(), 2);
    factors.clear();

    MExpressionArray none;
    Node one(none.toProduct());
    EXPECT_TRUE(isTermLeaf(*one, MTerm(1)));
}

TEST(MExpressionEdit, ClearCopyIntoAndTakeOver)
{
    Node sum(node(kSum, {letter('x'), leaf(1)}));
    sum->setDisplayStyle(91);
    sum->clear();
    EXPECT_EQ(sum->kind, MExpression::kindInvalid);
    EXPECT_EQ(sum->childCount(), 0);
    EXPECT_EQ(sum->simplifyState, 850);
    EXPECT_EQ(sum->angleUnit, 91) << "styles stay";

    Node source(node(kQuotient, {letter('x'), leaf(2)}));
    MExpression target(MMatrix(1, 1));
    MMatrix* kept = target.matrix();
    target.clear();
    source->copyInto(&target);
    EXPECT_TRUE(target.isIdentical(*source));
    EXPECT_EQ(target.matrix(), kept) << "a payload of another kind survives";

    MExpression matrixSource(MMatrix(2, 1));
    target.clear();
    matrixSource.copyInto(&target);
    EXPECT_EQ(target.matrix(), kept) << "an existing payload is assigned into";
    EXPECT_EQ(target.matrix()->rowCount(), 2);

    MExpression holder(5);
    MExpression shell(std::move(*source));
    holder.takeOver(&shell);
    EXPECT_EQ(holder.kind, kQuotient);
    EXPECT_EQ(holder.childCount(), 2);
    EXPECT_EQ(shell.childCount(), 0);

    holder.replaceByChild(0);
    EXPECT_TRUE(isTermLeaf(holder, MTerm('x', 1)));
    holder.replaceByChild(3);
    EXPECT_TRUE(isTermLeaf(holder, MTerm('x', 1)));

    EXPECT_TRUE(holder.setKind(kSum));
    EXPECT_EQ(holder.simplifyState, 850);
    EXPECT_FALSE(holder.setKind(kSum));
}

TEST(MExpressionEdit, FlattenMergesNestedSumsAndProducts)
{
    Node product(node(kProduct, {node(kProduct, {letter('a'), letter('b')}), letter('c')}));
    flatten(*product);
    ASSERT_EQ(product->childCount(), 3);
    EXPECT_TRUE(isTermLeaf(*product->child(0), MTerm('a', 1)));
    EXPECT_TRUE(isTermLeaf(*product->child(2), MTerm('c', 1)));

    Node single(node(kSum, {node(kPower, {letter('x'), leaf(2)})}));
    flatten(*single);
    EXPECT_EQ(single->kind, kPower);

    Node invalid(node(MExpression::kindInvalid, {node(kSum, {node(kSum, {leaf(1), leaf(2)}), leaf(3)})}));
    flatten(*invalid);
    EXPECT_EQ(invalid->child(0)->child(0)->kind, kSum) << "below an invalid node nothing changes";
}

TEST(MExpressionEdit, MatrixProductsKeepTheirGrouping)
{
    Node matrices(node(kProduct, {matrixNode(2, 2), node(kProduct, {matrixNode(2, 2), matrixNode(2, 2)})}));
    mergeNested(*matrices);
    ASSERT_EQ(matrices->childCount(), 2);
    EXPECT_EQ(matrices->child(1)->kind, kProduct);

    Node scaled(node(kProduct, {leaf(2), node(kProduct, {leaf(3), matrixNode(2, 2)})}));
    EXPECT_TRUE(mergeNested(*scaled));
    EXPECT_EQ(scaled->childCount(), 3);
}

MTerm monomial(int coefficient, char name)
{
    return MTerm(MNumber(coefficient, false), MVariableFactor(name, 1));
}

// The input, and the kind of the result; a term result is compared with the term.
struct CleanUpCase
{
    const char* name;
    MExpression* input;
    int kind;
    MTerm term;
};

TEST(MExpressionCleanUp, PassResults)
{
    const MExpression twoPi(MTerm(symbolPi, 1, 2));
    const MExpression pointFivePi(MTerm(MNumber(2.5, false), MVariableFactor(symbolPi, 1)));
    const int invalid = MExpression::kindInvalid;
    const CleanUpCase cases[] = {
        {"0 + x", node(kSum, {leaf(0), letter('x')}), kE, MTerm('x', 1)},
        {"0 (x + 1)", node(kProduct, {leaf(0), node(kSum, {letter('x'), leaf(1)})}), kE, MTerm(0)},
        {"0 M scales the matrix", node(kProduct, {leaf(0), matrixNode(2, 2)}), MExpression::kindMatrix,
         MTerm()},
        {"x / 0", node(kQuotient, {letter('x'), leaf(0)}), invalid, MTerm()},
        {"0 / x", node(kQuotient, {leaf(0), letter('x')}), kE, MTerm(0)},
        {"2 x 3", node(kProduct, {leaf(2), letter('x'), leaf(3)}), kE, monomial(6, 'x')},
        {"x / 1", node(kQuotient, {letter('x'), leaf(1)}), kE, MTerm('x', 1)},
        {"1 / x", node(kQuotient, {leaf(1), letter('x')}), kQuotient, MTerm()},
        {"2.5 / 2", node(kQuotient, {decimal(2.5), leaf(2)}), kE, MTerm(MNumber(1.25, false))},
        {"5 / 2", node(kQuotient, {leaf(5), leaf(2)}), kQuotient, MTerm()},
        {"2.5 pi / pi",
         node(kQuotient, {new MExpression(pointFivePi), new MExpression(MTerm(symbolPi, 1, 1))}), kE,
         MTerm(MNumber(2.5, false))},
        {"2.5 / (2 pi) keeps its value", node(kQuotient, {decimal(2.5), new MExpression(twoPi)}), kQuotient,
         MTerm()},
        {"0^0", node(kPower, {leaf(0), leaf(0)}), invalid, MTerm()},
        {"0^-2 divides by zero", node(kPower, {leaf(0), leaf(-2)}), invalid, MTerm()},
        {"0^(-1/2) divides by zero", node(kPower, {leaf(0), node(kQuotient, {leaf(-1), leaf(2)})}), invalid,
         MTerm()},
        {"0^2", node(kPower, {leaf(0), leaf(2)}), kE, MTerm(0)},
        {"0^x", node(kPower, {leaf(0), letter('x')}), kE, MTerm(0)},
        {"x^0", node(kPower, {letter('x'), leaf(0)}), kE, MTerm(1)},
        {"1^x", node(kPower, {leaf(1), letter('x')}), kE, MTerm(1)},
        {"(x + 1)^1", node(kPower, {node(kSum, {letter('x'), leaf(1)}), leaf(1)}), kSum, MTerm()},
    };
    for (const CleanUpCase& c : cases) {
        Node e(c.input);
        cleanUpPass(*e);
        EXPECT_EQ(e->kind, c.kind) << c.name;
        if (c.kind == kE) {
            EXPECT_TRUE(e->term.equals(c.term)) << c.name;
        }
    }

    Node like(node(kSum, {new MExpression(monomial(3, 'x')), new MExpression(monomial(2, 'y')),
                          new MExpression(monomial(4, 'x'))}));
    cleanUpPass(*like);
    ASSERT_EQ(like->childCount(), 2);
    EXPECT_TRUE(isTermLeaf(*like->child(0), monomial(7, 'x'))) << "the first term keeps its place";
    EXPECT_TRUE(isTermLeaf(*like->child(1), monomial(2, 'y')));
}

TEST(MExpressionCleanUp, SumsOfMatricesAndVectorsAreAdded)
{
    MMatrix a(1, 2);
    a.setCell(0, 0, MExpression(1));
    a.setCell(0, 1, MExpression(2));
    Node sum(node(kSum, {new MExpression(a), new MExpression(a), new MExpression(MMatrix(2, 2))}));
    cleanUpPass(*sum);
    ASSERT_EQ(sum->childCount(), 2) << "only the matrices of the same size are added";
    // The entry is 2 + 2, or 4 once the sum is simplified.
    const MExpression* entry = sum->child(0)->matrix()->cell(0, 1);
    const bool added = isTermLeaf(*entry, MTerm(4)) || (entry->kind == kSum && entry->childCount() == 2 &&
                                                        isTermLeaf(*entry->child(1), MTerm(2)));
    EXPECT_TRUE(added);

    // Determinants are numbers: neither added nor multiplied entry by entry.
    MMatrix det(a);
    det.determinantFlag = 1;
    Node determinants(node(kSum, {new MExpression(det), new MExpression(det)}));
    cleanUpPass(*determinants);
    EXPECT_EQ(determinants->childCount(), 2);
    Node scaled(node(kProduct, {leaf(2), new MExpression(det)}));
    cleanUpPass(*scaled);
    ASSERT_EQ(scaled->kind, kProduct);
    EXPECT_TRUE(scaled->child(1)->matrix()->equals(det));

    auto* v = new MExpression(MTerm(0));
    v->clear();
    v->kind = MExpression::kindVector2D;
    v->setPayload(std::make_unique<MExpVector2D>(MExpression(1), MExpression(2)));
    Node vectors(node(kSum, {v, new MExpression(*v)}));
    cleanUpPass(*vectors);
    ASSERT_EQ(vectors->kind, MExpression::kindVector2D);
    const MExpression* first = vectors->vector2D()->component(0);
    EXPECT_TRUE(isTermLeaf(*first, MTerm(2)) || (first->kind == kSum && first->childCount() == 2));
}

TEST(MExpressionApply, NormaliseAndCleanUpCodes)
{
    const MTerm twoThirdsX(MNumber(2, 3, false, false), MVariableFactor('x', 1));
    MExpression normalised(twoThirdsX);
    apply(normalised, MExpression::opNormalise);
    EXPECT_EQ(normalised.kind, kE) << "605 keeps fraction coefficients";

    for (int code : {0, 645, 610}) {
        MExpression expanded(twoThirdsX);
        apply(expanded, code);
        ASSERT_EQ(expanded.kind, kQuotient) << code;
        EXPECT_TRUE(isTermLeaf(*expanded.child(0), MTerm(MNumber(2, false), MVariableFactor('x', 1))));
        EXPECT_TRUE(isTermLeaf(*expanded.child(1), MTerm(3)));
    }

    MExpression productForm(twoThirdsX);
    apply(productForm, MExpression::opProductForm);
    EXPECT_EQ(productForm.kind, kE) << "630 returns before the expansion";

    Node nested(node(kSum, {node(kSum, {letter('x'), leaf(1)}), letter('y')}));
    nested->setDisplayStyle(91, true);
    apply(*nested, MExpression::opProductForm);
    EXPECT_EQ(nested->child(1)->angleUnit, 90) << "630 keeps mixed units";
    apply(*nested, MExpression::opNormalise);
    EXPECT_EQ(nested->childCount(), 3);
    EXPECT_EQ(nested->child(2)->angleUnit, 91) << "the root's angle unit reaches every node";

    Node imaginary(new MExpression(MTerm(MNumber(3, false), MVariableFactor('i', 2))));
    apply(*imaginary, MExpression::opNormalise);
    EXPECT_TRUE(isTermLeaf(*imaginary, MTerm(-3)));

    Node clean(node(kProduct, {leaf(2), letter('x'), leaf(3)}));
    apply(*clean, MExpression::opCleanUp);
    EXPECT_TRUE(isTermLeaf(*clean, MTerm(MNumber(6, false), MVariableFactor('x', 1))));
}

TEST(MExpressionApply, FractionCoefficientsBecomeQuotients)
{
    MExpression threeQuarters(MTerm(MNumber(3, 4, false, false), MVariableFactor('x', 2)));
    EXPECT_TRUE(expandFractionCoefficients(threeQuarters));
    ASSERT_EQ(threeQuarters.kind, kQuotient);
    EXPECT_TRUE(isTermLeaf(*threeQuarters.child(0), MTerm(MNumber(3, false), MVariableFactor('x', 2))));
    EXPECT_TRUE(isTermLeaf(*threeQuarters.child(1), MTerm(4)));

    MExpression twoThirdsI(MTerm(MNumber(2, 3, false, true)));
    EXPECT_TRUE(expandFractionCoefficients(twoThirdsI));
    ASSERT_EQ(twoThirdsI.kind, kQuotient);
    const MExpression* top = twoThirdsI.child(0);
    ASSERT_EQ(top->kind, kProduct);
    EXPECT_TRUE(isTermLeaf(*top->child(0), MTerm(2)));
    EXPECT_TRUE(top->child(1)->term.isImaginary());

    MExpression integer(MTerm('x', 1));
    EXPECT_FALSE(expandFractionCoefficients(integer));
}

TEST(MExpressionApply, NodeCountAndSimplifyState)
{
    Node sum(node(kSum, {new MExpression(MTerm(MNumber(5, false), MVariableFactor('x', 1))), leaf(1)}));
    EXPECT_EQ(sum->nodeCount(), 1 + 2 + 1);
    sum->setSimplifyState(851, true);
    EXPECT_EQ(sum->child(0)->simplifyState, 851);
    EXPECT_TRUE(sum->child(0)->term.isNormalised());
    sum->setSimplifyState(850, true);
    EXPECT_FALSE(sum->child(1)->term.isNormalised());
}

TEST(MExpressionStyle, DisplayStylesAndLayoutInvalidation)
{
    Node tree(node(kSum, {node(kProduct, {leaf(2), letter('x')}), matrixNode(1, 1)}));
    tree->setDisplayStyle(91);
    EXPECT_EQ(tree->child(0)->child(1)->angleUnit, 91);
    EXPECT_EQ(tree->child(1)->matrix()->cell(0, 0)->angleUnit, 91);

    tree->setDisplayStyle(202, true);
    EXPECT_EQ(tree->multiplicationSign, 202);
    EXPECT_EQ(tree->child(0)->multiplicationSign, 201);

    tree->setDisplayStyleDeep(401);
    EXPECT_EQ(tree->child(0)->child(0)->imaginaryStyle, 401);
    tree->setDisplayStyle(150);
    EXPECT_EQ(tree->divisionStyle, 101);
    EXPECT_EQ(tree->multiplicationSign, 202);

    tree->layoutValid = 1;
    tree->child(0)->child(0)->layoutValid = 1;
    tree->child(0)->child(0)->term.layoutValid = 1;
    tree->invalidateLayout();
    EXPECT_EQ(tree->layoutValid, 0);
    EXPECT_EQ(tree->child(0)->child(0)->layoutValid, 0);
    EXPECT_EQ(tree->child(0)->child(0)->term.layoutValid, 0);
}

TEST(MExpressionCompare, EqualityIdentityAndHash)
{
    Node xy(node(kSum, {letter('x'), letter('y')}));
    Node yx(node(kSum, {letter('y'), letter('x')}));
    EXPECT_TRUE(*xy == *yx);
    EXPECT_FALSE(xy->isIdentical(*yx));
    EXPECT_EQ(xy->hash(), yx->hash());

    Node xMinusY(node(kSum, {letter('x'), node(kProduct, {leaf(-1), letter('y')})}));
    Node yMinusX(node(kSum, {letter('y'), node(kProduct, {leaf(-1), letter('x')})}));
    EXPECT_FALSE(*xMinusY == *yMinusX);

    Node twoXY(node(kProduct, {leaf(2), letter('x'), letter('y')}));
    Node yTwoX(node(kProduct, {letter('y'), leaf(2), letter('x')}));
    EXPECT_TRUE(*twoXY == *yTwoX);

    Node quotient(node(kQuotient, {letter('x'), leaf(2)}));
    Node swapped(node(kQuotient, {leaf(2), letter('x')}));
    EXPECT_FALSE(*quotient == *swapped);
    EXPECT_NE(quotient->hash(), swapped->hash());

    const MExpression invalid(std::nan(""));
    EXPECT_EQ(static_cast<quint32>(invalid.hash()), 0xF0F0F0F0u);
    EXPECT_FALSE(invalid.isIdentical(invalid));

    Node nested(node(kProduct, {node(kProduct, {letter('x'), letter('y')}), leaf(2)}));
    EXPECT_EQ(nested->hash(), twoXY->hash()) << "hashed on the flattened tree";
    EXPECT_TRUE(nested->containsKind(kProduct));
    EXPECT_FALSE(nested->containsKind(kSum));
}
