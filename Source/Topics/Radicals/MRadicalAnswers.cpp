#include "Topics/Radicals/MRadicalAnswers.h"

#include <cmath>

#include "Common/Expression/MSolutionSet.h"

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues)
{
    e.apply(MExpression::opSimplify);
    if (!keepAbsoluteValues) {
        e.removeAbsoluteValues();
        e.apply(MExpression::opSimplify);
    }
    return e;
}

bool sameSolutionValues(const MSolutionSet& a, const MSolutionSet& b)
{
    if (a.count() != b.count() || a.state() != b.state())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        bool found = false;
        for (int j = 0; j < b.count() && !found; ++j)
            found = *a.solutionAt(i) == *b.solutionAt(j);
        if (!found)
            return false;
    }
    return true;
}

bool agreeAtPositiveValues(const MExpression& a, const MExpression& b)
{
    const CString letters = a.variableLettersText(true) + b.variableLettersText(true);
    for (double start : {0.7, 1.9, 2.6}) {
        MExpression x = a;
        MExpression y = b;
        for (int k = 0; k < letters.getLength(); ++k) {
            const MExpression value(start + 0.37 * k);
            x.substitute(letters.getAt(k), value, true);
            y.substitute(letters.getAt(k), value, true);
        }
        double u = 0, v = 0;
        if (!x.evaluate(&u, 0, 0.0) || !y.evaluate(&v, 0, 0.0) || !std::isfinite(u) || !std::isfinite(v) ||
            std::fabs(u - v) > 1e-9 * (1.0 + std::fabs(u) + std::fabs(v)))
            return false;
    }
    return true;
}
