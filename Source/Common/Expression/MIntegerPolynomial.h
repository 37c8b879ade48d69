#pragma once

// MIntegerPolynomial: a polynomial in one variable with int32 coefficients, the
// form in which the factoring of sums splits a polynomial over the integers.
// Coefficient i belongs to x^i (constant first). Every sum and product met while
// evaluating or dividing must stay within ±safeLimit; an operation that would
// leave that range reports failure and changes nothing, so factoring never
// aborts: it leaves whole what it cannot split safely.
//
// Factor lists are CPtrLists of heap-allocated MIntegerPolynomials owned by the
// receiver of the list (deleteFactors frees them).

#include <cstdint>
#include <memory>

class CPtrList;
class MExpression;

class MIntegerPolynomial
{
public:
    // Largest magnitude any intermediate value may reach.
    static constexpr int32_t safeLimit = 2147483645;
    // Highest degree a polynomial may have; larger ones are refused as invalid
    // so that neither storage nor the root searches grow without bound.
    static constexpr int32_t maxDegree = 255;
    // The bound that the factoring of a sum (and the solver's integer
    // shortcut) hands to factor: a polynomial with a coefficient of this size
    // or more is left unfactored, and no pattern step looks at such a sum.
    static constexpr int32_t factoringBound = 10000;

    // The polynomial of a term leaf (only when minimumTermCount <= 1) or of a sum
    // of at least minimumTermCount term leaves in at most one variable, each with
    // a real integer coefficient and a degree of 0 or more; otherwise invalid.
    MIntegerPolynomial(const MExpression& expression, int32_t minimumTermCount);
    // slotCount zero coefficients, degree slotCount - 1 (invalid for a count
    // outside 1 to maxDegree + 1).
    explicit MIntegerPolynomial(int32_t slotCount);
    // The coefficients from the highest power down; the degree is that of the
    // highest non-zero one (0 when all are 0).
    MIntegerPolynomial(int32_t a, int32_t b);
    MIntegerPolynomial(int32_t a, int32_t b, int32_t c);
    MIntegerPolynomial(int32_t a, int32_t b, int32_t c, int32_t d);
    MIntegerPolynomial(const MIntegerPolynomial& other);
    MIntegerPolynomial& operator=(const MIntegerPolynomial& other);
    MIntegerPolynomial(MIntegerPolynomial&& other) noexcept;
    MIntegerPolynomial& operator=(MIntegerPolynomial&& other) noexcept;
    ~MIntegerPolynomial();

    // Deletes every polynomial of the list and empties it.
    static void deleteFactors(CPtrList& factors);

    int32_t degree() const { return m_degree; }
    int32_t capacity() const { return m_capacity; }
    // 0 above the degree (and for a negative index).
    int32_t coefficient(int32_t index) const;
    // Writes a slot within the capacity; the degree is not changed.
    bool setCoefficient(int32_t index, int32_t value);
    bool isValid() const { return m_capacity != 0 && m_degree != -1; }
    int32_t nonZeroCount() const;
    void negate();
    // -1 when the constant (leading) coefficient is negative, else 0.
    int32_t constantSign() const;
    int32_t leadingSign() const;

    // Horner's rule; false when a step leaves the safe range.
    bool evaluateAt(int32_t x, int32_t& value) const;
    // Whether a·x - r divides exactly (without leaving the safe range).
    bool isDivisibleByLinear(int32_t a, int32_t r) const;
    // Divide in place; the new factor a·x - r (or a·x² + b·x + c) on success,
    // null with nothing changed otherwise. The caller owns the factor.
    MIntegerPolynomial* divideByLinear(int32_t a, int32_t r);
    MIntegerPolynomial* divideByQuadratic(int32_t a, int32_t b, int32_t c);

    // Splits off g·x^j (the content and the lowest power of x) into the list.
    bool extractContent(CPtrList& factors);
    // Appends the factors found to the list and keeps the unsplit rest; a bound
    // above 0 stops at any coefficient of that size. Always 1.
    int32_t factor(CPtrList& factors, int32_t bound, bool allowMiddleTerm);
    // Divides out the linear factors q·x ∓ p with rational roots ±p/q; true when
    // one was appended.
    bool findRationalRoots(CPtrList& factors);

private:
    void allocate(int32_t slotCount);
    void setFromHighest(const int32_t* highestFirst, int32_t count);
    bool allWithin(int32_t bound) const;
    void shiftDown(int32_t places);
    bool biquadraticStep(CPtrList& factors, int32_t bound, bool allowMiddleTerm);
    bool rootPass(CPtrList& factors, const int32_t* qs, int32_t qCount, const int32_t* ps, int32_t pCount,
                  int32_t sign);
    bool quadraticFactorSearch(CPtrList& factors, bool allowMiddleTerm);
    bool tryQuadraticCandidate(CPtrList& factors, int64_t w, int64_t g, int64_t h, bool allowMiddleTerm);

    std::unique_ptr<int32_t[]> m_coefficients;
    int32_t m_capacity = 0;
    int32_t m_degree = -1;
};
