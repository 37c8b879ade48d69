#include "Topics/ExponentsAndLogarithms/MRewritingLogs.h"

#include <algorithm>
#include <cmath>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "Topics/ExponentsAndLogarithms/MLogarithmDraws.h"
#include "ui_MRewritingLogsOptions.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MRewritingLogsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"number type", G::numeric, 0, 2},
    {"rewrite form", G::toExponential, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_NUMERIC", G::optNumberType},
    {MControl::radioGroup, "IDC_EXPONENTIAL", G::optRewriteForm},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optNumberType, G::numeric}, {G::optRewriteForm, G::toExponential}};
const MPresetValue kMedium[] = {{G::optNumberType, G::either}, {G::optRewriteForm, G::toLogarithmic}};
const MPresetValue kHard[] = {{G::optNumberType, G::either}, {G::optRewriteForm, G::toLogarithmic}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

// The numbers of the triples: bases up to 20, powers up to 1000.
constexpr int kLimit = 20;

double largestNumberOf(const MExpression& e)
{
    double v = 0.0;
    largestNumber(e, &v);
    return v;
}

// An algebraic triple is drawn again while it has one letter, a quotient
// among its members, and numbers whose powers of each other are huge.
bool redrawAlgebraic(const MExpression& b, const MExpression& x, const MExpression& a)
{
    if (variableCount((b + x + a), true, true) != 1)
        return false;
    if (!b.isKind(MExpression::kindQuotient) && !x.isKind(MExpression::kindQuotient) &&
        !a.isKind(MExpression::kindQuotient))
        return false;
    double n[3] = {largestNumberOf(b), largestNumberOf(x), largestNumberOf(a)};
    std::sort(n, n + 3);
    return std::max(std::pow(n[1], n[2]), std::pow(n[2], n[1])) >= 429496729.0;
}

} // namespace

PLETHIC_TOPIC_RECORD(MRewritingLogsGenerator)

MRewritingLogsGenerator::MRewritingLogsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MRewritingLogsOptions>(), "", "", m_nSpaceTrailing);
}

MMathList MRewritingLogsGenerator::formEquation(const MExpression& p, const MExpression& q,
                                                const MExpression& r) const
{
    if (option(optRewriteForm) == toExponential)
        return MMathList(MMathObject(MEquation(p ^ q, r)));
    MExpression logarithm;
    makeLog(logarithm, p, r);
    return MMathList(MMathObject(MEquation(logarithm, q)));
}

bool MRewritingLogsGenerator::drawAlgebraicTriple()
{
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        randomLogFormParts(base, exponent, argument, kLimit);
        if (!redrawAlgebraic(base, exponent, argument))
            return true;
    }
    return false;
}

// The body shows the triple in the form the question starts from, the answer
// in the other.
bool MRewritingLogsGenerator::buildBodyAndAnswer(MMathList& body, MMathList& answer, int signature[3])
{
    const int type = option(optNumberType);
    const bool numericTriple = type == numeric || (type == either && chance(50));
    if (numericTriple)
        randomPowerTriple(base, exponent, argument, kLimit, true, false);
    else if (!drawAlgebraicTriple())
        return false;
    if (option(optRewriteForm) == toExponential) {
        MExpression logarithm;
        makeLog(logarithm, base, argument);
        body = MMathList(MMathObject(MEquation(logarithm, exponent)));
    } else {
        body = MMathList(MMathObject(MEquation(base ^ exponent, argument)));
    }
    answer = formEquation(base, exponent, argument);
    signature[0] = base.hash();
    signature[1] = exponent.hash();
    signature[2] = argument.hash();
    return true;
}

// Codes 2 to 6: the members of the triple in the other five roles.
MMathList MRewritingLogsGenerator::permutedEquation(int code, const MExpression& b, const MExpression& x,
                                                    const MExpression& a) const
{
    switch (code) {
    case 2:
        return formEquation(b, a, x);
    case 3:
        return formEquation(x, b, a);
    case 4:
        return formEquation(x, a, b);
    case 5:
        return formEquation(a, b, x);
    default:
        return formEquation(a, x, b);
    }
}

int MRewritingLogsGenerator::addPermutedWrongAnswers(int next, MExpQuestion& question) const
{
    int codes[5] = {2, 3, 4, 5, 6};
    shuffleInts(codes, 5);
    for (int code : codes) {
        if (next >= 5)
            break;
        if (question.setChoiceList(next, permutedEquation(code, base, exponent, argument), false))
            ++next;
    }
    return next;
}

// Where members coincide the permutations repeat each other, so the argument
// is changed first to keep new equations coming.
MMathList MRewritingLogsGenerator::randomWrongAnswer() const
{
    const MExpression& b = base;
    const MExpression& x = exponent;
    MExpression a = argument;
    if (x == MExpression::constOne() && chance(50))
        a = MExpression(1);
    if (b == x && chance(50)) {
        const MExpression product = b * x;
        a = product != a ? product : MExpression(randomInt(0, 20));
    }
    if ((b == x || b == a || x == a) && chance(50)) {
        if (chance(33))
            a = MExpression(10);
        else if (chance(50))
            a = MExpression("e");
        else
            a = MExpression(randomInt(0, 10));
    }
    return permutedEquation(randomInt(2, 6), b, x, a);
}

void MRewritingLogsGenerator::setDirectionsAndTitle(MExpQuestion& question)
{
    const char* word = numberTypeWord(option(optNumberType));
    if (option(optRewriteForm) == toExponential) {
        question.setPrompt("Rewrite in exponential form: ");
        directions = "Rewrite each equation in exponential form.";
        description = CString("Rewriting ") + word + "Logarithmic Equations in Exponential Form";
    } else {
        question.setPrompt("Rewrite in logarithmic form: ");
        directions = "Rewrite each equation in logarithmic form.";
        description = CString("Rewriting ") + word + "Exponential Equations in Logarithmic Form";
    }
}

MQuestion* MRewritingLogsGenerator::generateQuestion()
{
    MMathList body;
    MMathList answer;
    int hashes[3] = {0, 0, 0};
    if (!buildBodyAndAnswer(body, answer, hashes))
        return nullptr;
    const qint32 signature[6] = {hashes[0], hashes[1], hashes[2], 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setDirectionsAndTitle(*question);
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    const bool filled = placeWrongChoices(*this, addPermutedWrongAnswers(1, *question), [&](int choice) {
        return question->setChoiceList(choice, randomWrongAnswer(), false);
    });
    if (!filled)
        return nullptr;
    finishQuestion(*question, true);
    return question.release();
}
