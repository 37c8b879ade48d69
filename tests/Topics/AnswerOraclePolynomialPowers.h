#pragma once

// The answer oracle's checks of special products, powers of binomials and
// factoring by grouping.

class MExpQuestion;

namespace oracle {

enum class Verdict;

// A special product multiplied out: equal in value to the body's product,
// every term a monomial and no two of them alike.
Verdict checkSpecialProduct(const MExpQuestion& q, int i);

// A power of a binomial: the coefficient of the named monomial, the named term
// or the whole expansion, from binomial coefficients of its own.
Verdict checkBinomialPower(const MExpQuestion& q, int i);

// A factorization by grouping: multiplied back it is the body's polynomial,
// and it holds at least two factors that are sums.
Verdict checkGrouping(const MExpQuestion& q, int i);

} // namespace oracle
