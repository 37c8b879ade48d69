#include "Topics/AnswerOracleLogRules.h"

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Printable/MApproximation.h"
#include "Common/Printable/MEquation.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"
#include "Common/Printable/MVerticalList.h"

namespace oracle {

namespace {

bool close(double a, double b, double tolerance = 1e-9)
{
    return std::fabs(a - b) <= tolerance * (1.0 + std::fabs(a) + std::fabs(b));
}

const MExpression* soleExpression(const MMathList& list)
{
    if (list.count() != 1 || list.itemAt(0)->kind() != MMathObject::kindExpression)
        return nullptr;
    return list.itemAt(0)->payload<MExpression>();
}

bool isLogarithmOfCompound(const MExpression& e)
{
    if (e.kind == MExpression::kindLogarithm && e.childCount() == 2) {
        const MExpression& argument = *e.child(1);
        switch (argument.kind) {
        case MExpression::kindProduct:
        case MExpression::kindQuotient:
        case MExpression::kindPower:
        case MExpression::kindRoot:
            return true;
        case MExpression::kindTerm:
            return argument.variableCount(true, true) > 0 && !argument.isSimpleAtom(false, false);
        default:
            break;
        }
    }
    for (int k = 0; k < e.childCount(); ++k) {
        if (isLogarithmOfCompound(*e.child(k)))
            return true;
    }
    return false;
}

} // namespace

Verdict checkLogarithmProperties(const MExpQuestion& q, int i)
{
    const MExpression* body = soleExpression(q.body);
    const MExpression* choice = soleExpression(q.choiceList(i));
    if (!body || !choice)
        return Verdict::unknown;
    const bool condensing = std::string(q.prompt.constData()).rfind("Condense", 0) == 0;
    if (condensing ? choice->kind != MExpression::kindLogarithm : isLogarithmOfCompound(*choice))
        return Verdict::fails;
    std::mt19937 random(31u + static_cast<unsigned int>(i));
    std::uniform_real_distribution<double> draw(1.3, 3.7);
    for (int round = 0; round < 3; ++round) {
        std::map<char, double> letters;
        for (char c = 'a'; c <= 'z'; ++c) {
            if (c != 'e')
                letters[c] = draw(random);
        }
        double expected = 0;
        double got = 0;
        if (!valueWith(*body, letters, expected))
            return Verdict::unknown;
        if (!valueWith(*choice, letters, got) || !close(expected, got))
            return Verdict::fails;
    }
    return Verdict::answers;
}

} // namespace oracle
