#pragma once

// Solving quadratic equations by completing the square: a x² + b x + c = 0
// with b a multiple of 2a (no fractions needed) or not, possibly rearranged,
// answered by its rational, irrational or imaginary solutions, exactly or
// with real values as decimals.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MSolutionSet;

namespace Ui {
class MSolveQuadCompleteSquareOptions;
}

class MSolveQuadCompleteSquareOptions : public MClassicFormOptions<Ui::MSolveQuadCompleteSquareOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MSolveQuadCompleteSquareGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSolveQuadCompleteSquareGenerator)

public:
    enum Option {
        optMultipleChoice,
        optLeadingCoefficient,
        optDecimals,
        optQuadraticOnLeft,
        optImaginary,
        optFractionsRequired,
        optEquationForm,
        optNumberSize,
        optionCount
    };
    enum { kindCode = 115 };

    // A drawn equation a x² + b x + c = 0 in the variable x.
    struct Quadratic
    {
        int a = 1, b = 0, c = 0;
        MExpression x, polynomial;
    };

    MSolveQuadCompleteSquareGenerator();

    MQuestion* generateQuestion() override;

    // Slider position to the bound B; 13 outside 0..8.
    static int numberSizeBound(int position);
    // Draws the variable and coefficients by the options; false when the
    // redraws gave up.
    bool drawQuadratic(Quadratic& out) const;

private:
    bool drawLinear(int a, int n, int& b) const;
    bool drawConstant(int a, int b, int n, int& c) const;
    bool wrongChoice(Quadratic& e, MSolutionSet& out) const;
};
