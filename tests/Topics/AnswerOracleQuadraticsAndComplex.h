#pragma once

// The answer oracle's checks of the factoring, square-root and complex-number
// topics, each solving the question again from what it shows.

#include <complex>
#include <map>
#include <string>
#include <vector>

#include "Topics/AnswerOracleSolve.h"

namespace oracle {

// A factored choice multiplies out to the question's polynomial and leaves no
// factor that splits over the integers; "Not factorable" answers exactly when
// the polynomial has no factorization over the integers.
Verdict checkFactoring(const MExpQuestion& q, int i);

// A complex choice a + bi (real part first) has the value of the question's
// expression, evaluated from its written form.
Verdict checkComplexValue(const MExpQuestion& q, int i);

// The absolute value of a + bi: the choice squared is a² + b², written as a
// whole number or a whole number times a root with no square factor left.
Verdict checkComplexModulus(const MExpQuestion& q, int i);

// Square roots of a v² + c = k: the set lists both roots (one when it is 0),
// exactly, or rounded to thousandths when written as decimals.
Verdict checkSquareRootSolutions(const MExpQuestion& q, int i);

// The value of a written complex expression; false when the text is outside
// what the oracle reads.
bool readComplex(const std::string& text, std::complex<double>& out);
// The same with the letter standing for x.
bool readComplexAt(const std::string& text, char letter, double x, std::complex<double>& out);
// The same with every letter of the map standing for its value.
bool readComplexWith(const std::string& text, const std::map<char, std::complex<double>>& values,
                     std::complex<double>& out);
// The values of a written set "\left\{ a, b \right\}".
bool readComplexSet(const std::string& written, std::vector<std::complex<double>>& out);

// The written set lists each root once and nothing else: exactly, or to
// thousandths when written as decimals.
Verdict listsExactlyTheRoots(const std::string& written, const std::vector<std::complex<double>>& roots);

// A quotient simplified with its denominator rationalized: the choice has
// the question's value (at positive values of its letters), no root or i in
// a denominator, and no absolute-value bars where letters stand.
Verdict checkRationalizedQuotient(const MExpQuestion& q, int i);

// A complex number and the point of the complex plane plotted for it: the
// point of a graphed choice sits at (a, b), or the number read from a
// graphed question is a + bi.
Verdict checkComplexPoint(const MExpQuestion& q, int i);

// A quadratic equation in one letter, read from its written sides as
// A v² + B v + C = 0: the set lists every root once and nothing else,
// exactly, or rounded to thousandths when written as decimals.
Verdict checkQuadraticSolutions(const MExpQuestion& q, int i);

// The discriminant B² - 4AC of the equation read as A v² + B v + C = 0, the
// number of real solutions it gives, or both with a type phrase that fits it.
Verdict checkDiscriminant(const MExpQuestion& q, int i);

// x² + b x + c: the value is b²/4 (so x² + b x + value has a double root), and
// a square written after it expands back to x² + b x + value.
Verdict checkCompletedSquare(const MExpQuestion& q, int i);

} // namespace oracle
