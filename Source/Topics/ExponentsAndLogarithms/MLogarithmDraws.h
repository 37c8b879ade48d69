#pragma once

// The random logarithm triples that the logarithm topics share: a base, an
// exponent (the logarithm's value) and an argument with base^exponent equal
// to the argument, and the looser triples of numbers and letters that the
// rewriting topic puts into exponential or logarithmic form.

class MExpression;

// A power s^r of a base s from 2 to the limit, with r up to the base's
// largest exponent and s^r at most 50 times the limit, written in one of five
// forms: log_s(s^r) = r, log_s(1/s^r) = -r and, with allowFractions,
// log_q(s^p) = p/r, log_q(1/s) = -1/r and log_(1/s)(1/q) = r for q = s^r.
// Exponents 0 and 1 come only after their own one-in-ten draws. With
// undefined the logarithm is then spoilt: nine times in ten its argument is
// negated, else its base becomes 0 or 1 (value left as it was). All three
// members are simplified.
void randomPowerTriple(MExpression& base, MExpression& value, MExpression& argument, int limit,
                       bool allowFractions, bool undefined);

// A base of 2 to the limit, an exponent of -limit to limit (neither 0 nor 1)
// and a result of 2 to 10 times the limit, each an integer four times in five
// and else a fraction; then one, two or three of them, in a random order, are
// replaced by letters. The members need not satisfy base^exponent = result.
void randomLogFormParts(MExpression& base, MExpression& exponent, MExpression& result, int limit);
