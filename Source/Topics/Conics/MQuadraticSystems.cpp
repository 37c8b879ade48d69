#include "Topics/Conics/MQuadraticSystems.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "Common/Document/MExpQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MLinearEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Expression/MSolutionSet.h"
#include "Common/Expression/MVerticalList.h"
#include "Topics/Conics/MConicEquationSupport.h"
#include "Topics/Conics/MQuadraticSystemBuilders.h"
#include "Topics/MTopicTexts.h"
#include "ui_MQuadraticSystemsOptions.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/Expression/MExpressionUtilities.h"

namespace {

using G = MQuadraticSystemsGenerator;

const MOptionField kFields[G::optionCount] = {
    {"question type", 0, 0, 1},
    {"system complexity", 2, 0, 2},
    {"include no solution", 1, 0, 1},
    {"solve for x only", 0, 0, 1},
};

const MControlBinding kBindings[] = {
    {MControl::quantity, nullptr, -1},
    {MControl::radioGroup, "freeResponse", G::optMultipleChoice},
    {MControl::radioGroup, "IDC_CHECK", G::optComplexity},
    {MControl::checkBox, "IDC_NOSOLUTION", G::optIncludeNoSolution},
    {MControl::checkBox, "IDC_XONLY", G::optSolveForXOnly},
};

// Easy, Medium and Hard.
const MPresetValue kEasy[] = {
    {G::optComplexity, G::checkPoint}, {G::optIncludeNoSolution, 1}, {G::optSolveForXOnly, 0}};
const MPresetValue kMedium[] = {
    {G::optComplexity, G::lineAndConic}, {G::optIncludeNoSolution, 1}, {G::optSolveForXOnly, 0}};
const MPresetValue kHard[] = {
    {G::optComplexity, G::twoConics}, {G::optIncludeNoSolution, 1}, {G::optSolveForXOnly, 0}};

const MOptionTable kTable = {kFields,   G::optionCount,     nullptr,
                             kBindings, countOf(kBindings), {kEasy, kMedium, kHard}};

constexpr int kBound = 10;
constexpr int kCoefficientLimit = 200;
// Bounds the draws of the wrong-point pool; "Solve for x only" may need many
// to reach three different x-values.
constexpr int kPoolDraws = 500;

// The x-values of the points, each once, in ascending order.
std::set<double> xValues(const MMathSet& points)
{
    std::set<double> values;
    for (int i = 0; i < points.count(); ++i) {
        double x = 0;
        if (evaluate(points.itemAt(i)->payload<MOrderedPair>()->x(), &x, 0, 0.0))
            values.insert(x);
    }
    return values;
}

} // namespace

bool MQuadraticSystemsOptions::applyRules(std::vector<qint32>& values)
{
    if (optionValueAt(values, G::optComplexity) != G::checkPoint)
        return false;
    return changeOptionValueAt(values, G::optSolveForXOnly, 0);
}

MAfterRules MQuadraticSystemsOptions::applyDialogRules()
{
    allowCheckBox("IDC_XONLY", G::optSolveForXOnly, value(G::optComplexity) != G::checkPoint);
    return MAfterRules::readControlsAgain;
}

PLETHIC_TOPIC_RECORD(MQuadraticSystemsGenerator)

MQuadraticSystemsGenerator::MQuadraticSystemsGenerator() : MClassicGenerator(kTable)
{
    attachDialog(newTopicDialog<MQuadraticSystemsOptions>(), kDirectionsNotSet, "DESCRIPTION NOT SET",
                 m_nSpaceTrailing);
}

MQuadraticSystemsGenerator::~MQuadraticSystemsGenerator() = default;

bool MQuadraticSystemsGenerator::repairOptions(std::vector<qint32>& values) const
{
    return MQuadraticSystemsOptions::applyRules(values);
}

int MQuadraticSystemsGenerator::complexity() const
{
    return std::clamp(option(optComplexity), 0, 2);
}

bool MQuadraticSystemsGenerator::xOnly() const
{
    return complexity() != checkPoint && option(optSolveForXOnly) == 1;
}

bool MQuadraticSystemsGenerator::buildSystemQuestion(int& solutionCount)
{
    const bool conics = complexity() == twoConics || (complexity() == checkPoint && chance(70));
    if (option(optIncludeNoSolution) == 1 && chance(10))
        solutionCount = 0;
    else
        solutionCount = conics ? randomInt(1, 4) : randomInt(1, 2);
    const bool built = conics
                           ? makeQuadraticQuadraticSystem(firstEquation, secondEquation, solutionSet,
                                                          solutionCount, kBound, kCoefficientLimit, xOnly())
                           : makeLinearQuadraticSystem(firstEquation, secondEquation, solutionSet,
                                                       solutionCount, kBound, kCoefficientLimit, xOnly());
    if (built && complexity() == checkPoint)
        drawGivenPoint(solutionCount);
    return built;
}

void MQuadraticSystemsGenerator::drawGivenPoint(int solutionCount)
{
    if (solutionCount == 0) {
        givenPoint = MOrderedPair(MExpression(randomInt(-10, 10)), MExpression(randomInt(-10, 10)));
    } else {
        const bool moved = chance(50);
        const int pick = std::min(randomInt(0, solutionCount - 1), solutionSet.count() - 1);
        givenPoint = *solutionSet.itemAt(pick)->payload<MOrderedPair>();
        // The moved point may still be a solution.
        if (moved)
            givenPoint.perturb(3);
    }
    pointIsSolution = solutionSet.contains(MMathObject(givenPoint)) ? 1 : 0;
}

MMathList MQuadraticSystemsGenerator::formatSystem() const
{
    MVerticalList lines;
    lines.addLine(MMathObject(MEquation(firstEquation, MExpression(0))));
    if (degree(secondEquation) == 1 && chance(50))
        lines.addLine(MMathObject(MLinearEquation(secondEquation).standardForm()));
    else
        lines.addLine(MMathObject(MEquation(secondEquation, MExpression(0))));
    if (complexity() == checkPoint) {
        MMathList point{MMathObject("Point: ")};
        point.append(MMathObject(givenPoint));
        lines.addLine(point);
    }
    return MMathList(MMathObject(lines));
}

MMathList MQuadraticSystemsGenerator::formatSolutions(const MMathSet& solutions) const
{
    if (complexity() == checkPoint)
        return MMathList(MMathObject(pointIsSolution ? "Yes" : "No"));
    if (solutions.count() == 0)
        return MMathList(MMathObject("No solution."));
    if (!xOnly())
        return MMathList(solutions, 1);
    MSolutionSet values;
    for (int i = 0; i < solutions.count(); ++i)
        values.addSolution(solutions.itemAt(i)->payload<MOrderedPair>()->x(), 1);
    return MMathList(values, 1);
}

bool MQuadraticSystemsGenerator::buildWrongPointPool()
{
    wrongPointPool.clear();
    MMathSet xs;
    for (int i = 0; i < solutionSet.count(); ++i) {
        wrongPointPool.insert(*solutionSet.itemAt(i));
        xs.insert(MMathObject(solutionSet.itemAt(i)->payload<MOrderedPair>()->x()));
    }
    const int wanted = complexity() == twoConics ? 4 : 3;
    for (int draws = 0; wrongPointPool.count() < wanted || (xOnly() && xs.count() < 3); ++draws) {
        if (draws >= kPoolDraws)
            return false;
        MOrderedPair point;
        if (chance(50) && solutionSet.count() > 0) {
            point = *solutionSet.itemAt(randomInt(0, solutionSet.count() - 1))->payload<MOrderedPair>();
            point.perturb(3);
        } else {
            point = MOrderedPair(MExpression(randomInt(-10, 10)), MExpression(randomInt(-10, 10)));
        }
        wrongPointPool.insert(MMathObject(point));
        xs.insert(MMathObject(point.x()));
    }
    return true;
}

MMathList MQuadraticSystemsGenerator::wrongChoiceFromPool() const
{
    // The index list is as long as the pool, which can pass ten points when
    // x-values are wanted.
    std::vector<int> indexes(static_cast<size_t>(wrongPointPool.count()));
    std::iota(indexes.begin(), indexes.end(), 0);
    shuffleInts(indexes.data(), static_cast<int>(indexes.size()));
    MMathSet subset;
    if (!chance(10)) {
        const int size = randomInt(1, complexity() == lineAndConic ? 2 : 4);
        const int k = std::min(size, static_cast<int>(indexes.size()));
        std::sort(indexes.begin(), indexes.begin() + k);
        for (int i = 0; i < k; ++i)
            subset.insert(*wrongPointPool.itemAt(indexes[static_cast<size_t>(i)]));
    }
    // Other points with the answer's x-values would list the answer again,
    // perhaps in another order.
    if (xOnly() && xValues(subset) == xValues(solutionSet))
        return MMathList();
    return formatSolutions(subset);
}

void MQuadraticSystemsGenerator::setTexts(CString& prompt)
{
    if (complexity() == checkPoint) {
        prompt = "Does the point solve the system?  ";
        directions = "State if the point given is a solution to the system of equations.";
        description = "Checking Solutions to Systems of Quadratic Equations";
        return;
    }
    const std::string kind = complexity() == lineAndConic ? "Linear/Quadratic" : "Quadratic/Quadratic";
    prompt = xOnly() ? "Solve for x: " : "Solve: ";
    directions = xOnly() ? "Solve each system of equations for x only." : "Solve each system of equations.";
    description =
        CString(("Solving " + kind + " Systems of Equations" + (xOnly() ? " (for x Only)" : "")).c_str());
}

MQuestion* MQuadraticSystemsGenerator::generateQuestion()
{
    int solutionCount = 0;
    if (!buildSystemQuestion(solutionCount))
        return nullptr;
    const MMathList body = formatSystem();
    const MMathList answer = formatSolutions(solutionSet);
    CString prompt;
    setTexts(prompt);
    const qint32 signature[6] = {firstEquation.hash(), secondEquation.hash(), solutionCount, 0, 0, 0};
    auto question = startQuestion(kindCode, signature, prompt.constData());
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (complexity() == checkPoint) {
        int n = 1;
        for (const char* word : {"Yes", "No"}) {
            if (question->setChoiceList(n, MMathList(MMathObject(word)), false))
                ++n;
        }
        question->setNumChoices(2);
        question->setNumChoicesShown(2);
    } else if (!buildWrongPointPool() || !fillWrongChoices(
                                             *question, [this] { return wrongChoiceFromPool(); },
                                             [this] { return stopRequested(); }, maxRedraws)) {
        return nullptr;
    }
    finishQuestion(*question, false);
    return question.release();
}
