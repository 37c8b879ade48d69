#include "Topics/ExponentsAndLogarithms/MLogProperties.h"

#include "Common/Toolkit/MExpressionCompare.h"
#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MNumberHelpers.h"
#include "Common/Toolkit/MRandomChoices.h"
#include "Topics/ExponentsAndLogarithms/MLogTopicSupport.h"
#include "ui_MLogPropertiesOptions.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/Expression/MExpressionQuery.h"
#include "Common/Expression/MExpressionSubstitute.h"
#include "Common/Expression/MExpressionUtilities.h"
#include "Common/Expression/MExpressionBuilders.h"

namespace {

using G = MLogPropertiesGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},       {"number of parts", 2, 0, 3}, {"base", G::anyBase, 0, 3},
    {"number type", G::either, 0, 2}, {"condense", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::slider, "IDC_NUMPARTS", G::optNumParts},
    {MControl::radioGroup, "IDC_0_BASE10", G::optBase},
    {MControl::radioGroup, "IDC_NUMERIC", G::optNumberType},
    {MControl::radioGroup, "IDC_EXPAND", G::optCondense},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optNumParts, 0}, {G::optBase, G::base10}, {G::optNumberType, G::algebraic}, {G::optCondense, 0}};
const MPresetValue kMedium[] = {
    {G::optNumParts, 2}, {G::optBase, G::anyBase}, {G::optNumberType, G::algebraic}, {G::optCondense, 0}};
const MPresetValue kHard[] = {
    {G::optNumParts, 3}, {G::optBase, G::anyBase}, {G::optNumberType, G::either}, {G::optCondense, 1}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

const char* const kPlaceholderTexts[G::placeholderCount] = {"A", "B", "C", "D", "R", "S", "M"};

// Rows of the four template tables; the first table has more rows for the
// wrong answers than for the questions.
const int kRowCounts[4] = {4, 7, 10, 20};
constexpr int kSimplestWrongRows = 9;

constexpr int kSpacing = 900;
constexpr int kMultipleChoiceSpacing = 100;

MExpression root(const MExpression& index, const MExpression& radicand)
{
    MExpression out;
    makeRoot(out, index, radicand);
    return out;
}

// The templates, operands in the order shown; a product or quotient is one
// node of two operands.
MExpression simplestRow(int row, const MExpression* p)
{
    const MExpression &A = p[G::phA], &B = p[G::phB], &R = p[G::phR], &M = p[G::phM];
    switch (row) {
    case 1:
        return A / B;
    case 2:
        return A * B;
    case 3:
        return A ^ R;
    case 4:
        return root(M, A);
    case 5:
        return B / A;
    case 6:
        return A ^ B;
    case 7:
        return B ^ A;
    case 8:
        return R * A;
    case 9:
        return A / M;
    default:
        return MExpression("(");
    }
}

MExpression oneStepRow(int row, const MExpression* p)
{
    const MExpression &A = p[G::phA], &B = p[G::phB], &C = p[G::phC], &R = p[G::phR], &M = p[G::phM];
    switch (row) {
    case 1:
        return A * (B ^ R);
    case 2:
        return A / (B ^ R);
    case 3:
        return (A ^ R) / B;
    case 4:
        return (A * B) * C;
    case 5:
        return (A * B) ^ R;
    case 6:
        return (A / B) ^ R;
    case 7:
        return root(M, A ^ R);
    default:
        return MExpression("(");
    }
}

MExpression twoStepRow(int row, const MExpression* p)
{
    const MExpression &A = p[G::phA], &B = p[G::phB], &C = p[G::phC];
    const MExpression &R = p[G::phR], &S = p[G::phS], &M = p[G::phM];
    switch (row) {
    case 1:
        return (A ^ R) * (B ^ S);
    case 2:
        return (A ^ R) / (B ^ S);
    case 3:
        return ((A ^ R) * B) ^ S;
    case 4:
        return ((A ^ R) / B) ^ S;
    case 5:
        return (A * (B ^ R)) ^ S;
    case 6:
        return (A / (B ^ R)) ^ S;
    case 7:
        return (A * B) * (C ^ R);
    case 8:
        return root(M, (A * B) * C);
    case 9:
        return C * root(M, A * B);
    case 10:
        return (C ^ R) * root(M, A);
    default:
        return MExpression("(");
    }
}

MExpression manyStepRow(int row, const MExpression* p)
{
    const MExpression &A = p[G::phA], &B = p[G::phB], &C = p[G::phC], &D = p[G::phD];
    const MExpression &R = p[G::phR], &S = p[G::phS], &M = p[G::phM];
    switch (row) {
    case 1:
        return (C * (A ^ R)) * (B ^ S);
    case 2:
        return ((A ^ R) * (B ^ S)) * C;
    case 3:
        return (C * (A ^ R)) / (B ^ S);
    case 4:
        return (A ^ R) / (C * (B ^ S));
    case 5:
        return (((A ^ R) * B) * C) ^ S;
    case 6:
        return (C * ((A ^ R) * B)) ^ S;
    case 7:
        return ((A ^ R) / (B * C)) ^ S;
    case 8:
        return (((C * A) ^ R) / B) ^ S;
    case 9:
        return ((A * (B ^ R)) * C) ^ S;
    case 10:
        return (C * (A * (B ^ R))) ^ S;
    case 11:
        return ((A * C) / (B ^ R)) ^ S;
    case 12:
        return (A / (C * (B ^ R))) ^ S;
    case 13:
        return ((A * B) * D) * (C ^ R);
    case 14:
        return (A * (B ^ S)) * (C ^ R);
    case 15:
        return D * root(M, (A * B) * C);
    case 16:
        return root(M, ((A * B) * C) * D);
    case 17:
        return (C * D) * root(M, A * B);
    case 18:
        return ((B * C) * D) * root(M, A);
    case 19:
        return (C ^ R) * root(M, A * B);
    case 20:
        return (B * (C ^ R)) * root(M, A);
    default:
        return MExpression("(");
    }
}

// The list is refused when its hash is that of an earlier choice, and also
// when it equals one: two templates can give one logarithm in two trees
// (log 210 and log of 7 times 30) whose hashes differ.
bool offerWrongAnswer(MExpQuestion& question, MDistinctChoices& choices, int index, const MMathList& list)
{
    return choices.admit(index, list) && question.setChoiceText(index, list, false);
}

} // namespace

PLETHIC_TOPIC_RECORD(MLogPropertiesGenerator)

MLogPropertiesGenerator::MLogPropertiesGenerator() : MClassicGenerator(kTable)
{
    for (int i = 0; i < placeholderCount; ++i)
        m_placeholders[i] = MExpression(kPlaceholderTexts[i]);
    attachDialog(newTopicDialog<MLogPropertiesOptions>(), "", "", m_nSpaceTrailing);
}

PLETHIC_TOPIC_RECORD(MCondenseLogsGenerator)

MCondenseLogsGenerator::MCondenseLogsGenerator()
{
    applyPreset({{optCondense, 1}});
}

MCondenseLogsGenerator::~MCondenseLogsGenerator() = default;

MExpression MLogPropertiesGenerator::templateRow(int numParts, int row) const
{
    switch (numParts) {
    case 0:
        return simplestRow(row, m_placeholders);
    case 1:
        return oneStepRow(row, m_placeholders);
    case 2:
        return twoStepRow(row, m_placeholders);
    default:
        return manyStepRow(row, m_placeholders);
    }
}

// Four integers of 2 to 12, no perfect squares, pairwise coprime.
bool MLogPropertiesGenerator::drawNumericArguments()
{
    int drawn[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        bool found = false;
        for (int tries = 0; tries < maxRedraws && !found; ++tries) {
            drawn[k] = randomInt(2, 12);
            found = !isPerfectSquare(drawn[k]);
            for (int j = 0; j < k && found; ++j)
                found = gcd(drawn[k], drawn[j]) == 1;
        }
        if (!found)
            return false;
        values[phA + k] = MExpression(drawn[k]);
    }
    return true;
}

void MLogPropertiesGenerator::drawBaseAndValues()
{
    base = randomLogBase(option(optBase), 9);
    const int type = option(optNumberType);
    if (type == numeric || (type == either && chance(40))) {
        for (int tries = 0; tries < maxRedraws; ++tries) {
            if (!drawNumericArguments())
                continue;
            bool meetsBase = false;
            for (int k = phA; k <= phD; ++k)
                meetsBase = meetsBase || values[k] == base;
            if (!meetsBase)
                break;
        }
    } else {
        randomVariableQuad(values[phA], values[phB], values[phC], values[phD]);
    }
    values[phR] = MExpression(randomInt(2, 6));
    values[phS] = MExpression(randomInt(2, 6));
    values[phM] = MExpression(randomInt(2, 3));
}

void MLogPropertiesGenerator::substituteArguments(MExpression& e) const
{
    for (int k = phA; k <= phD; ++k)
        substitute(e, soleVariable(m_placeholders[k]), values[k], true);
}

void MLogPropertiesGenerator::substituteCounts(MExpression& e) const
{
    for (int k = phR; k <= phM; ++k)
        substitute(e, soleVariable(m_placeholders[k]), values[k], true);
}

// A condensed answer must not hide a root that is a whole number, an
// absolute value, or a plain number among the expanded terms.
bool MLogPropertiesGenerator::refusedForCondensing() const
{
    MExpression firstRoot;
    if (findFirstOfKind(condensed, MExpression::kindRoot, firstRoot, false)) {
        apply(firstRoot, MExpression::opSimplify);
        if (isIntegerConstant(firstRoot))
            return true;
    }
    if (condensed.containsKind(MExpression::kindAbsoluteValue))
        return true;
    // The expanded form is looked at simplified and also as the body shows
    // it: dividing out can turn a quotient such as (log 3 + 3)/3 into a term 1.
    for (int operation : {int(MExpression::opSimplify), int(MExpression::opDivideOut)}) {
        MExpression sum = expanded;
        apply(sum, operation);
        if (sum.isKind(MExpression::kindSum) && hasChildOfKind(sum, MExpression::kindTerm))
            return true;
    }
    return false;
}

bool MLogPropertiesGenerator::buildForms(bool wrongAnswer)
{
    const int numParts = option(optNumParts);
    const int table = numParts >= 0 && numParts <= 3 ? numParts : 3;
    const int rows = wrongAnswer && table == 0 ? kSimplestWrongRows : kRowCounts[table];
    // A wrong answer needs only the form the answer is shown in.
    const bool condense = option(optCondense) == 1;
    const bool needExpanded = !wrongAnswer || !condense;
    const bool needCondensed = !wrongAnswer || condense;
    for (int tries = 0; tries < maxRedraws && !stopRequested(); ++tries) {
        const MExpression pattern = templateRow(table, randomInt(1, rows));
        if (!wrongAnswer)
            drawBaseAndValues();
        makeLog(single, base, pattern);
        if (needExpanded) {
            expanded = single;
            expandLogarithm(expanded);
            substituteArguments(expanded);
            substituteCounts(expanded);
        }
        if (needCondensed) {
            condensed = single;
            substituteCounts(condensed);
            apply(condensed, MExpression::opSimplify);
            substituteArguments(condensed);
            apply(condensed, MExpression::opNormaliseProducts);
        }
        if (!wrongAnswer) {
            substituteArguments(single);
            substituteCounts(single);
        }
        if (wrongAnswer || !condense || !refusedForCondensing())
            return true;
    }
    return false;
}

MMathList MLogPropertiesGenerator::answerList() const
{
    if (option(optCondense) == 1)
        return MMathList(MMathObject(condensed));
    MExpression answer = expanded;
    apply(answer, MExpression::opDivideOut);
    return MMathList(MMathObject(answer));
}

void MLogPropertiesGenerator::setTexts(MExpQuestion& question)
{
    const char* word = numberTypeWord(option(optNumberType));
    if (option(optCondense) != 1) {
        question.setPrompt("Expand: ");
        directions = "Expand each logarithm.";
        description = CString("Expanding ") + word + "Logarithms";
    } else {
        question.setPrompt("Condense: ");
        directions = "Condense each expression to a single logarithm.";
        description = CString("Condensing ") + word + "Logarithms";
    }
}

MQuestion* MLogPropertiesGenerator::generateQuestion()
{
    if (!buildForms(false))
        return nullptr;
    MExpression body = single;
    if (option(optCondense) == 1) {
        body = expanded;
        apply(body, MExpression::opDivideOut);
    }
    const qint32 signature[6] = {single.hash(), expanded.hash(), condensed.hash(), 0, 0, 0};
    auto question = startQuestion(kindCode, signature, "");
    setTexts(*question);
    question->setQuestion(MMathList(MMathObject(body)));
    const MMathList answer = answerList();
    MDistinctChoices choices;
    choices.admit(0, answer);
    question->replaceChoice(0, answer, true);
    const bool filled = placeWrongChoices(*this, 1, [&](int choice) {
        return buildForms(true) && offerWrongAnswer(*question, choices, choice, answerList());
    });
    if (!filled)
        return nullptr;
    m_nSpaceTrailing = option(optMultipleChoice) == 1 ? kMultipleChoiceSpacing : kSpacing;
    finishQuestion(*question, true);
    return question.release();
}
