#pragma once

// Systems of quadratic equations: a line and a conic, or two conics, built
// backwards from chosen integer intersection points, to be solved (the
// points, or only their x-values, or "No solution."), or at the lowest
// complexity a point to check against the system. Wrong choices are subsets
// of a pool of the solutions and nearby points, listed in pool order.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MMathList;

namespace Ui {
class MQuadraticSystemsOptions;
}

class MQuadraticSystemsOptions : public MClassicFormOptions<Ui::MQuadraticSystemsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Checking a point asks for no x-values. True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MQuadraticSystemsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MQuadraticSystemsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option { optMultipleChoice, optComplexity, optIncludeNoSolution, optSolveForXOnly, optionCount };
    enum Complexity { checkPoint, lineAndConic, twoConics };
    enum { kindCode = 334 };

    MQuadraticSystemsGenerator();
    ~MQuadraticSystemsGenerator() override;

    MQuestion* generateQuestion() override;

    // The wrong-point pool for the current solutions; false when the draws
    // reached their bound.
    bool buildWrongPointPool();
    // A wrong choice: "No solution." or up to two (line and conic) or four
    // points of the pool, in pool order.
    MMathList wrongChoiceFromPool() const;

    MMathSet solutionSet;
    MExpression firstEquation;
    MExpression secondEquation;
    MOrderedPair givenPoint;
    int pointIsSolution = 0;
    MMathSet wrongPointPool;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    int complexity() const;
    bool xOnly() const;
    bool buildSystemQuestion(int& solutionCount);
    void drawGivenPoint(int solutionCount);
    MMathList formatSystem() const;
    MMathList formatSolutions(const MMathSet& solutions) const;
    void setTexts(CString& prompt);
};
