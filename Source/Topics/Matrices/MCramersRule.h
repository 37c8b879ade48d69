#pragma once

// Cramer's rule: systems of two or three linear equations with integer
// coefficients and constants, answered by the solution (or x alone), and
// singular systems answered in words.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MCramersRuleOptions;
}

class MCramersRuleOptions : public MClassicFormOptions<Ui::MCramersRuleOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MCramersRuleGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MCramersRuleGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optAmount,
        optComplexity,
        optIntegers,
        optDifferentiate,
        optOnlyXYZ,
        optXOnly,
        optionCount
    };
    enum { kindCode = 311 };

    MCramersRuleGenerator();

    MQuestion* generateQuestion() override;

    // The slider position to the largest coefficient and solution value m;
    // 13 outside 0..9.
    static int largestEntry(int position);
    // The bound on constants and on the numbers of the answers.
    static int constantBound(int m);

    // The working system, rewritten by every question: coefficients row by
    // row (each row as wide as the number of variables), constants, solution
    // values and letters.
    int coefficients[9] = {};
    int constants[3] = {};
    MExpression solution[3];
    MExpression letters[3];
    bool singular = false;
    int numberKind = 0;

private:
    int size() const { return option(optComplexity) == 1 ? 3 : 2; }
    int a(int row, int column) const { return coefficients[row * size() + column]; }
    void chooseCoefficients(int m);
    void drawSolution(int m);
    bool computeConstants(int m);
    bool solveLinearSystem3x3();
    int coefficientDeterminant() const;
    bool givesXDirectly() const;
    bool hasEqualEquations() const;
    // Whether an equation has no variable (0 = c) or a variable is in no
    // equation.
    bool leavesOutATerm() const;
    bool drawSystem(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList buildEquations() const;
    MMathList solutionShape() const;
    MMathList makeAnswer() const;
    MMathList makeWrongChoice();
};
