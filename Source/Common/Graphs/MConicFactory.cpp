// Making a conic of the right kind when the kind is not known in advance:
// from five coefficients, or from a polynomial in x and y.

#include <memory>

#include "Common/Graphs/MConicCircle.h"
#include "Common/Graphs/MConicSection.h"
#include "Common/Graphs/MEllipse.h"
#include "Common/Graphs/MHyperbola.h"
#include "Common/Graphs/MParabola.h"
#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Expression/MExpressionFactorList.h"

MConicSection* MConicSection::fromCoefficients(const MExpression& a, const MExpression& d,
                                               const MExpression& c, const MExpression& e,
                                               const MExpression& f)
{
    const MExpression zero(0);
    const bool noXSquared = a == zero;
    const bool noYSquared = c == zero;
    if (noXSquared && noYSquared)
        return nullptr;
    std::unique_ptr<MConicSection> conic;
    if (noXSquared || noYSquared)
        conic = std::make_unique<MParabola>(a, d, c, e, f);
    else if (a == c)
        conic = std::make_unique<MConicCircle>(a, d, c, e, f);
    else if (sameSignValues(a, c))
        conic = std::make_unique<MEllipse>(a, d, c, e, f);
    else
        conic = std::make_unique<MHyperbola>(a, d, c, e, f);
    if (!conic->isValid())
        return nullptr;
    return conic.release();
}

MConicSection* MConicSection::fromExpression(MExpression p)
{
    static const char* const divisors[5] = {"xx", "x", "yy", "y", "1"};
    MExpression coefficients[5];
    for (int i = 0; i < 5; ++i) {
        if (!constantPartOfQuotient(p, MExpression(divisors[i]), &coefficients[i]))
            return nullptr;
    }
    const MExpression x("x");
    const MExpression y("y");
    const MExpression& a = coefficients[0];
    const MExpression& d = coefficients[1];
    const MExpression& c = coefficients[2];
    const MExpression& e = coefficients[3];
    const MExpression& f = coefficients[4];
    // Anything the five terms do not cover (an x·y term, a higher power)
    // makes the rebuilt polynomial differ from the given one.
    const MExpression rebuilt = ((((a * x) * x + d * x) + (c * y) * y) + e * y) + f;
    if (p != rebuilt)
        return nullptr;
    return fromCoefficients(a, d, c, e, f);
}
