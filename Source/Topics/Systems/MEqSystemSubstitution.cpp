#include "Topics/Systems/MEqSystemSubstitution.h"

#include <cstdlib>

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGeneratorSettings.h"
#include "Common/Expression/MExpressionApply.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MTopicTexts.h"
#include "Topics/Systems/MEqSystemElimination.h"
#include "ui_MEqSystemSubstitutionOptions.h"

namespace {

using G = MEqSystemSubstitutionGenerator;

// Every field is stored from schema 0 on: the first release's files have the
// layout of schema 1.
const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1, 0},         {"complexity", 2, 0, 3, 0},
    {"size of numbers", 2, 0, 8, 0},       {"solve for x only", 0, 0, 1, 0},
    {"include special cases", 1, 0, 1, 0}, {"include equations like y = 5", 1, 0, 1, 0},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_BOTH", G::optComplexity},
    {MControl::slider, "numRange", G::optNumberSize},
    {MControl::checkBox, "IDC_XONLY", G::optXOnly},
    {MControl::checkBox, "IDC_INCLUDESPECIAL", G::optIncludeSpecial},
    {MControl::checkBox, "IDC_HORIZONTAL", G::optIncludeHorizontal},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {{G::optComplexity, G::bothSolved},
                              {G::optNumberSize, 0},
                              {G::optIncludeSpecial, 0},
                              {G::optIncludeHorizontal, 1}};
const MPresetValue kMedium[] = {{G::optComplexity, G::coefficientOne},
                                {G::optNumberSize, 2},
                                {G::optIncludeSpecial, 1},
                                {G::optIncludeHorizontal, 1}};
const MPresetValue kHard[] = {{G::optComplexity, G::noneSolved},
                              {G::optNumberSize, 2},
                              {G::optIncludeSpecial, 1},
                              {G::optIncludeHorizontal, 1}};

const MOptionTable kTable = {
    kFields, G::optionCount, nullptr, kBindings, countOf(kBindings), {kEasy, kMedium, kHard}, 1, 0};

constexpr int kHorizontalPercent = 9;
constexpr int kSpecialPercent = 14;

// A coefficient in [-n, n] that is neither 0 nor +1.
int coefficient(int n)
{
    int v = randomInt(-n, n, true);
    for (int i = 0; v == 1 && i < 1000; ++i)
        v = randomInt(-n, n, true);
    return v == 1 ? -1 : v;
}

MMathObject shownEquation(const MLinearEquation& line, bool solvedForY)
{
    const MEquation standard = line.standardForm();
    MEquation solved;
    if (solvedForY && standard.solveFor('y', solved, MExpression::opDivideOut))
        return MMathObject(solved);
    return MMathObject(standard);
}

} // namespace

MAfterRules MEqSystemSubstitutionOptions::applyDialogRules()
{
    setRangeText(QString::fromUtf8("±%1").arg(
        MEqSystemEliminationGenerator::numberSizeBound(value(G::optNumberSize))));
    allowCheckBox("IDC_INCLUDESPECIAL", G::optIncludeSpecial, value(G::optComplexity) != G::bothSolved);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MEqSystemSubstitutionGenerator)

MEqSystemSubstitutionGenerator::MEqSystemSubstitutionGenerator() : MEqSystemGenerator(kTable)
{
    attachDialog(newTopicDialog<MEqSystemSubstitutionOptions>(), kDirectionsNotSet,
                 "Solving Systems of Equations by Substitution", 480);
}

// One pass from the horizontal draw on: the coefficients (drawn again while
// the lines are parallel), the solution and the constants; false when the
// constants pass 3N or the coefficient draws gave up.
bool MEqSystemSubstitutionGenerator::drawSystem(MSystemCoefficients& s, int n, int complexity) const
{
    const bool horizontal = option(optIncludeHorizontal) != 0 && chance(kHorizontalPercent);
    bool crossing = false;
    for (int i = 0; i < maxRedraws && !crossing; ++i) {
        s.a = coefficient(n);
        s.b = coefficient(n);
        s.d = coefficient(n);
        s.e = coefficient(n);
        if (horizontal) {
            s.a = 0;
            s.b = 1;
        }
        if (complexity == bothSolved) {
            s.b = 1;
            s.e = 1;
        } else if (complexity == oneSolved) {
            s.b = 1;
        } else if (complexity == coefficientOne) {
            if (chance(50))
                s.a = 1;
            else
                s.b = 1;
        }
        crossing = s.a * s.e != s.b * s.d;
    }
    if (!crossing)
        return false;
    s.x0 = randomInt(-n, n);
    s.y0 = randomInt(-n, n);
    s.c = s.a * s.x0 + s.b * s.y0;
    s.f = s.d * s.x0 + s.e * s.y0;
    s.caseCode = MLinearEquation::caseOnePoint;
    return std::abs(s.c) <= 3 * n && std::abs(s.f) <= 3 * n;
}

// The second equation becomes k times the first, with its constant moved
// off the multiple (no solution) or kept on it (infinitely many).
void MEqSystemSubstitutionGenerator::makeSpecial(MSystemCoefficients& s, int n) const
{
    int k = randomInt(-3, 3, true);
    for (int i = 0; k == 1 && i < maxRedraws; ++i)
        k = randomInt(-3, 3, true);
    if (k == 1)
        k = 2;
    s.d = k * s.a;
    s.e = k * s.b;
    if (chance(50)) {
        s.caseCode = MLinearEquation::caseParallel;
        s.c = randomInt(-n, n);
        s.f = randomInt(-n, n);
        for (int i = 0; s.f == k * s.c && i < maxRedraws; ++i)
            s.f = randomInt(-n, n);
        // Only one constant of [-n, n] is refused, so a neighbour of it is not.
        if (s.f == k * s.c)
            s.f = s.f < n ? s.f + 1 : s.f - 1;
    } else {
        s.caseCode = MLinearEquation::caseSameLine;
        s.c = s.a * s.x0 + s.b * s.y0;
        s.f = k * s.c;
    }
}

bool MEqSystemSubstitutionGenerator::buildSystem(MMathList& body, MMathObject& answer, MOrderedPair& pair,
                                                 int& caseCode, qint32 signature[6]) const
{
    const int n = MEqSystemEliminationGenerator::numberSizeBound(option(optNumberSize));
    const int complexity = option(optComplexity);
    MSystemCoefficients s;
    bool drawn = false;
    for (int pass = 0; pass < maxRedraws && !drawn && !stopRequested(); ++pass)
        drawn = drawSystem(s, n, complexity);
    if (!drawn)
        return false;
    const bool firstIsHorizontal = s.a == 0 && s.b == 1;
    if (option(optIncludeSpecial) != 0 && complexity != bothSolved && !firstIsHorizontal &&
        chance(kSpecialPercent))
        makeSpecial(s, n);
    const MLinearEquation first(s.a, s.b, s.c, 0);
    const MLinearEquation second(s.d, s.e, s.f, 0);
    MMathObject shown[2] = {shownEquation(first, complexity == bothSolved || complexity == oneSolved),
                            shownEquation(second, complexity == bothSolved)};
    if (chance(50))
        appendStackedRelations(body, shown[1], shown[0]);
    else
        appendStackedRelations(body, shown[0], shown[1]);
    takeSystemResults(s, option(optXOnly) != 0, answer, pair, caseCode, signature);
    return true;
}

MQuestion* MEqSystemSubstitutionGenerator::generateQuestion()
{
    static const MSystemMethodTexts kTexts = {
        "Solve each system by substitution.", "Solve by substitution: ",
        "Use substitution to find the x-coordinate of the solution to each system.",
        "Find x by substitution: "};
    return buildSystemQuestion(
        kindCode, kTexts, option(optXOnly) != 0,
        MEqSystemEliminationGenerator::numberSizeBound(option(optNumberSize)),
        [this](MMathList& body, MMathObject& answer, MOrderedPair& pair, int& caseCode, qint32 signature[6]) {
            return buildSystem(body, answer, pair, caseCode, signature);
        });
}
