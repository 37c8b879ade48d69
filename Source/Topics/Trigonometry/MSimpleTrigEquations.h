#pragma once

// Equations in θ around one trigonometric function, with steps inside the
// function (a coefficient and a shift of the angle) and outside it (a
// coefficient and a constant), a like term on both sides and equations
// without solution; solved over an interval or for all solutions, exactly or
// to hundredths, in degrees or radians.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MSimpleTrigEquationsOptions;
}

class MSimpleTrigEquationsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSimpleTrigEquationsOptions(const MOptionTable& table, QWidget* parent);
    ~MSimpleTrigEquationsOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSimpleTrigEquationsOptions> ui;
};

// The drawn equation: outerConstant + outerCoefficient f(angleCoefficient θ +
// angleShift) = rightSide.
struct MTrigEquationParts
{
    MExpression outerConstant = MExpression(0);
    MExpression outerCoefficient = MExpression(1);
    MExpression angleCoefficient = MExpression(1);
    MExpression angleShift = MExpression(0);
    MExpression rightSide = MExpression(0);
};

class MSimpleTrigEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSimpleTrigEquationsGenerator)

public:
    // Functions are numbered 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot.
    enum Option {
        optMultipleChoice,
        optUseSine,
        optUnits = optUseSine + 6,
        optSolutionInterval,
        optAccuracy,
        optStepsOutside,
        optStepsInside,
        optLikeTerms,
        optIncludeNoSolution,
        optionCount
    };
    enum { kindCode = 371, allSolutions = 0 };

    MSimpleTrigEquationsGenerator();

    MQuestion* generateQuestion() override;
    // No function: sine; all solutions: exact (the dialog's two rules).
    bool repairOptions(std::vector<qint32>& values) const override;

    bool buildEquationQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // Draws one equation into parts and its general solutions into set.
    static void makeEquation(int function, int inside, int outside, bool special, bool inDegrees,
                             int noSolutionPercent, MTrigEquationParts& parts, MSolutionSet& set);
    MMathList equationBody() const;
    void restrictSolutions(MSolutionSet& set) const;
    MMathList solutionSetList(MSolutionSet set) const;
    bool addWrongSolutionPool();
    MMathList wrongChoiceList(bool addExtraFamily) const;

    int functionIndex = 0;
    int specialValue = 1;
    MTrigEquationParts parts;
    MSolutionSet solutions;
    // The answer as shown, and its values over two turns either side of 0.
    MSolutionSet answerSet;
    std::vector<double> answerValues;
    int correctCount = 0;

private:
    bool inDegrees() const { return option(optUnits) == 0; }
    void setTexts(MExpQuestion& question);
    std::vector<double> valuesNearZero(const MSolutionSet& set) const;
    bool sameValuesAsAnswer(const MSolutionSet& set) const;
};
