#include "Topics/Radicals/MRadicalAnswers.h"

#include "Common/Printable/MSolutionSet.h"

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
