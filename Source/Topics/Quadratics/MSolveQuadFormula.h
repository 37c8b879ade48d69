#pragma once

// Solving quadratic equations with the quadratic formula: a x² + b x + c = 0
// with integer coefficients, possibly rearranged across both sides, whose
// solutions are rational, irrational or imaginary as the options allow,
// answered exactly or with real values as decimals.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MSolutionSet;

namespace Ui {
class MSolveQuadFormulaOptions;
}

class MSolveQuadFormulaOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSolveQuadFormulaOptions(const MOptionTable& table, QWidget* parent);
    ~MSolveQuadFormulaOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSolveQuadFormulaOptions> ui;
};

class MSolveQuadFormulaGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSolveQuadFormulaGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNoLinearTerm,
        optQuadraticOnLeft,
        optDecimals,
        optEquationForm,
        optNegativeLeading,
        optRational,
        optIrrational,
        optImaginary,
        optionCount
    };
    enum SolutionKind { rational, irrational, imaginary };
    enum { kindCode = 114 };

    // A drawn equation a x² + b x + c = 0 in the variable x.
    struct Quadratic
    {
        int a = 1, b = 0, c = 0;
        MExpression x, polynomial;
    };

    MSolveQuadFormulaGenerator();

    MQuestion* generateQuestion() override;

    int numberBound() const;
    // Draws the variable and coefficients by the options; false when the
    // redraws gave up.
    bool drawQuadratic(Quadratic& out) const;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool kindAllowed(int kind) const;
    bool drawCoefficients(int kind, Quadratic& out) const;
    bool wrongChoice(Quadratic& e, MSolutionSet& out) const;
};
