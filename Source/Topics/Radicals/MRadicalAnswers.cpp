#include "Topics/Radicals/MRadicalAnswers.h"

MExpression simplifiedRadicalAnswer(MExpression e, bool keepAbsoluteValues)
{
    e.apply(MExpression::opSimplify);
    if (!keepAbsoluteValues) {
        e.removeAbsoluteValues();
        e.apply(MExpression::opSimplify);
    }
    return e;
}
