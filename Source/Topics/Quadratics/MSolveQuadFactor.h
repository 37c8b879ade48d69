#pragma once

// Solving quadratic equations by factoring: k (p1 x + q1)(p2 x + q2) shown
// factored or multiplied out, equal to 0 or rearranged across both sides,
// answered by the solution set {-q1/p1, -q2/p2}.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MSolutionSet;

namespace Ui {
class MSolveQuadFactorOptions;
}

class MSolveQuadFactorOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSolveQuadFactorOptions(const MOptionTable& table, QWidget* parent);
    ~MSolveQuadFactorOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSolveQuadFactorOptions> ui;
};

class MSolveQuadFactorGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSolveQuadFactorGenerator)

public:
    enum Option {
        optMultipleChoice,
        optCommonFactor,
        optNoLinearTerm,
        optQuadraticOnLeft,
        optFactoringKind,
        optEquationForm,
        optNumberSize,
        optionCount
    };
    enum { kindCode = 113 };

    // One drawn product k (p1 x + q1)(p2 x + q2), simplified as the options ask.
    struct Quadratic
    {
        int p1 = 1, q1 = 0, p2 = 1, q2 = 0, k = 1;
        MExpression product;
    };

    MSolveQuadFactorGenerator();

    MQuestion* generateQuestion() override;

    // The bound of every number drawn, from the topic's own size slider.
    int numberBound() const;
    // Draws a quadratic in x by the options; false when the redraws gave up.
    bool makeFactoredQuadratic(const MExpression& x, Quadratic& out) const;

private:
    void drawFactors(Quadratic& out, int bound) const;
    bool wrongChoice(const MExpression& x, const Quadratic& e, MSolutionSet& out) const;
};
