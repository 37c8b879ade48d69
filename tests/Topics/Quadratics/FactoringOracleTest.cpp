// The answer oracle's own factoring judgement on hand-made questions: a sum of
// squares that splits (x⁴ + 4), a factor left with a common divisor, and
// products that do or do not multiply out to the question.

#include <string>

#include <gtest/gtest.h>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/AnswerOracleQuadraticsAndComplex.h"

namespace {

using oracle::Verdict;

Verdict judge(const char* question, const char* choice)
{
    MExpQuestion q;
    q.setQuestion(MMathList(MMathObject(MExpression(question))));
    if (std::string(choice) == "Not factorable")
        q.setChoice(0, MMathObject(choice), true);
    else
        q.setChoice(0, MMathObject(MExpression(choice)), true);
    return oracle::checkFactoring(q, 0);
}

TEST(FactoringOracle, JudgesSplittingAndCompleteness)
{
    struct Case
    {
        const char* question;
        const char* choice;
        Verdict verdict;
    };
    const Case cases[] = {
        {"x^2 + 4", "Not factorable", Verdict::answers},
        {"x^4 + 4", "Not factorable", Verdict::fails},
        {"4x^4 + 1", "Not factorable", Verdict::fails},
        {"x^4 + 9", "Not factorable", Verdict::answers},
        {"x^6 + 8", "Not factorable", Verdict::fails},
        {"2x^2 + 3x + 5", "Not factorable", Verdict::answers},
        {"4x^2 + 6x + 2", "Not factorable", Verdict::fails},
        {"x^2 + 5xy + 6y^2", "Not factorable", Verdict::fails},
        {"x^2 + 5xy + 6y^2", "(x + 2y)(x + 3y)", Verdict::answers},
        {"2x^2 + 6x + 4", "(2x + 4)(x + 1)", Verdict::fails},
        {"2x^2 + 6x + 4", "2(x + 2)(x + 1)", Verdict::answers},
        {"2x^2 + 6x + 4", "2(x - 2)(x + 1)", Verdict::fails},
        {"x^4 - 16", "(x^2 + 4)(x^2 - 4)", Verdict::fails},
        {"x^4 - 16", "(x^2 + 4)(x + 2)(x - 2)", Verdict::answers},
        {"3x^3 - 12x", "3x(x + 2)(x - 2)", Verdict::answers},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judge(c.question, c.choice), c.verdict) << c.question << " -> " << c.choice;
}

} // namespace
