#include "Topics/Systems/MEqSystemParts.h"

#include <utility>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Expression/MLinearEquation.h"

namespace {

MExpression negatedSimplified(const MExpression& e)
{
    MExpression n = e.negated();
    apply(n, MExpression::opSimplify);
    return n;
}

} // namespace

MMathObject systemAnswer(int caseCode, int x0, int y0, bool xOnly)
{
    if (caseCode == 30)
        return MMathObject("Infinite number of solutions");
    if (caseCode == 35)
        return MMathObject("No solution");
    if (xOnly)
        return MMathObject(MExpression(x0));
    return MMathObject(MOrderedPair(MExpression(x0), MExpression(y0)));
}

void appendStackedRelations(MMathList& body, const MMathObject& first, const MMathObject& second)
{
    MVerticalList stack;
    stack.addLine(first);
    stack.addLine(second);
    body.append(MMathObject(stack));
}

void makeSystemWrongChoice(MOrderedPair& pair, MMathObject& choice, int n, bool xOnly)
{
    MExpression x = pair.x();
    MExpression y = pair.y();
    if (chance(20))
        x = negatedSimplified(x);
    if (chance(20))
        y = negatedSimplified(y);
    if (chance(10))
        x = MExpression(randomInt(-n, n, true));
    if (chance(10))
        y = MExpression(randomInt(-n, n, true));
    if (chance(15))
        std::swap(x, y);
    pair.set(x, y);
    if (chance(5))
        choice = MMathObject(chance(50) ? "No solution" : "Infinite number of solutions");
    else if (xOnly)
        choice = MMathObject(x);
    else
        choice = MMathObject(pair);
}

MOrderedPair randomSeedPair(int n)
{
    const int y = randomInt(-n, n, true);
    const int x = randomInt(-n, n, true);
    return MOrderedPair(MExpression(x), MExpression(y));
}

bool placeSystemWrongChoices(MExpQuestion& question, MOrderedPair seed, int n, bool xOnly,
                             const MGenerator& generator, int bound)
{
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < bound && !placed && !generator.stopRequested(); ++tries) {
            MMathObject choice;
            makeSystemWrongChoice(seed, choice, n, xOnly);
            placed = question.setChoice(i, choice, false);
        }
        if (!placed)
            return false;
    }
    return true;
}

void takeSystemResults(const MSystemCoefficients& s, bool xOnly, MMathObject& answer, MOrderedPair& pair,
                       int& caseCode, qint32 signature[6])
{
    const qint32 ints[6] = {s.a, s.b, s.c, s.d, s.e, s.f};
    for (int i = 0; i < 6; ++i)
        signature[i] = ints[i];
    caseCode = s.caseCode;
    answer = systemAnswer(s.caseCode, s.x0, s.y0, xOnly);
    pair = MOrderedPair(MExpression(s.x0), MExpression(s.y0));
}

MQuestion* MEqSystemGenerator::buildSystemQuestion(int kindCode, const MSystemMethodTexts& texts, bool xOnly,
                                                   int n, const SystemBuild& build)
{
    MMathList body;
    MMathObject answer;
    MOrderedPair pair;
    int caseCode = MLinearEquation::caseOnePoint;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    if (!build(body, answer, pair, caseCode, signature))
        return nullptr;
    return assembleSystemQuestion(kindCode, texts, xOnly, n, body, answer, pair, caseCode, signature)
        .release();
}

std::unique_ptr<MExpQuestion>
MEqSystemGenerator::assembleSystemQuestion(int kindCode, const MSystemMethodTexts& texts, bool xOnly, int n,
                                           const MMathList& body, const MMathObject& answer,
                                           const MOrderedPair& pair, int caseCode, const qint32 signature[6])
{
    std::unique_ptr<MExpQuestion> question =
        startQuestion(kindCode, signature, xOnly ? texts.xOnlyPrompt : texts.prompt);
    directions = xOnly ? texts.xOnlyDirections : texts.directions;
    question->setQuestion(body);
    question->setChoice(0, answer, true);
    const MOrderedPair seed = caseCode == 25 ? pair : randomSeedPair(n);
    if (!placeSystemWrongChoices(*question, seed, n, xOnly, *this, maxRedraws))
        return nullptr;
    finishQuestion(*question, false);
    return question;
}
