#pragma once

// Solving equations by taking square roots: a v² + c = k with integer a, c
// and k, answered by the solution set ±√((k − c)/a), exact or as decimals, with
// rational, irrational or imaginary solutions.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MSolutionSet;

namespace Ui {
class MSolveQuadWithRootsOptions;
}

class MSolveQuadWithRootsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSolveQuadWithRootsOptions(const MOptionTable& table, QWidget* parent);
    ~MSolveQuadWithRootsOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSolveQuadWithRootsOptions> ui;
};

class MSolveQuadWithRootsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSolveQuadWithRootsGenerator)

public:
    // Field order; the record stores the size first, then the question type.
    enum Option {
        optMultipleChoice,
        optSize,
        optReserved,
        optDecimals,
        optComplexity,
        optFractions,
        optRational,
        optIrrational,
        optImaginary,
        optionCount
    };
    enum AnswerKind { rational, irrational, imaginary };
    enum { kindCode = 116 };

    // One equation a v² + c = k as written, with its ints.
    struct Equation
    {
        int a = 1, c = 0, k = 0;
        MExpression left, right;
    };

    MSolveQuadWithRootsGenerator();

    MQuestion* generateQuestion() override;

    // Slider position to the bound N; 13 outside 0..8.
    static int numberSizeBound(int position);
    // Draws an equation by the dialog's options; false when a draw gave up.
    bool buildEquation(Equation& e);

    // The answer kind of the current question.
    int answerKind = rational;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool kindAllowed(int kind) const;
    int drawIrrationalValue(int n) const;
    void drawTwoStep(Equation& e, int n, int m) const;
    void drawThreeStep(Equation& e, int n, int m, bool& constantFirst) const;
    MSolutionSet solutionSet(const MExpression& radicand, bool both) const;
    bool wrongChoice(Equation& e, MSolutionSet& out);
};
