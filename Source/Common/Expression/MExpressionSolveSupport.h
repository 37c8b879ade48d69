#pragma once

// Solving an equation whose sides are integer polynomials of degree at most
// two in one letter straight from their integer coefficients: the factors
// are those the factoring of the sum finds, and each factor's roots are
// built as its solver builds them, without the sum's tree being simplified
// and factored first.

#include <cstdint>

class MExpression;
class MSolutionSet;

namespace solving {

// The root of k x + c, k not 0: -c / k in lowest terms over a positive
// denominator, an integer leaf or the quotient of two, as simplifying the
// quotient of the two integers writes it.
MExpression integerLinearRoot(int k, int c);

// p + q (times i when imaginary), p and q integers and q not 0, as
// simplifying the sum of the two integer terms writes it; that sum
// simplified when the shortcuts are off.
MExpression gaussianRoot(int p, int q, bool imaginary);

struct IntegerQuadratic
{
    // The coefficient of letter^i, i from 0 to 2.
    std::int64_t coefficients[3] = {0, 0, 0};
    // 0 when no side holds a letter.
    char letter = 0;
    // The term leaves read.
    int leaves = 0;
};

// left - right read as an integer polynomial: term leaves with integer
// coefficients in one plain letter to the power 0 to 2, in sums and in
// products of integers with at most one polynomial factor, squares on the
// left only. False for any
// other tree, for more than a few leaves or for coefficients out of the
// small range read this way.
bool readIntegerQuadratic(const MExpression& left, const MExpression& right, IntegerQuadratic& out);

// What the general solver finds for p = 0: solutions to check against the
// equation, solutions that the check is known to keep (each imaginary, or a
// fraction over a power of two whose value at the sides is exact), or every
// number. Not handled: the general way is to be taken.
enum class IntegerOutcome { notHandled, roots, exactRoots, everyNumber };
IntegerOutcome solveIntegerQuadratic(const IntegerQuadratic& p, MSolutionSet& found);

} // namespace solving
