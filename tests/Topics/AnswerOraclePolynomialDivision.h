#pragma once

// The answer oracle's checks of dividing polynomials, the remainder theorem
// and polynomial functions written from their zeros.

class MExpQuestion;

namespace oracle {

enum class Verdict;

// dividend ÷ divisor: a quotient times the divisor plus the remainder gives
// the dividend back as a polynomial (with the remainder as a fraction over
// the divisor or as a value after ", R "), and the factor test says "Yes"
// exactly when the divisor's zero is a zero of the dividend.
Verdict checkPolynomialDivision(const MExpQuestion& q, int i);

// f(x) = P at x = c: the choice is P(c), computed exactly for a fraction c.
Verdict checkRemainderValue(const MExpQuestion& q, int i);

// Zeros given, possibly with " mult. k": a written polynomial function has
// exactly those zeros with their multiplicities (the conjugates of the
// non-rational ones added), and integral coefficients or a leading
// coefficient 1; the additional zeros asked for are the missing
// conjugates, each as often as its partner.
Verdict checkPolynomialFromZeros(const MExpQuestion& q, int i);

} // namespace oracle
