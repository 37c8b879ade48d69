#pragma once

// Simplifying rational expressions: a quotient of polynomials in one variable
// is put in lowest factored terms, its excluded values are stated, or both.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/RationalExpressions/MRationalFactors.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MSimplifyRationalExpOptions;
}

class MSimplifyRationalExpOptions : public MClassicFormOptions<Ui::MSimplifyRationalExpOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MSimplifyRationalExpGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSimplifyRationalExpGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optDirectionsMode,
        optOppositeFactors,
        optCantBeSimplified,
        optHardFactoring,
        optComplexity,
        optionCount
    };
    enum DirectionsMode { modeSimplify, modeExcludedValues, modeBoth };
    enum { kindCode = 119 };

    MSimplifyRationalExpGenerator();

    MQuestion* generateQuestion() override;

    // The question's quotient N / D (N and D simplified, the quotient not) and
    // the six signature ints of N and D; invalid when no draw could be factored.
    MExpression buildExpression(const MExpression& x, int signature[6]) const;
    // The answer list of an expression for the directions mode.
    MMathList buildAnswer(const MExpression& expression) const;

private:
    // Numerator and denominator of the expression being built.
    struct Sides
    {
        MExpression n;
        MExpression d;
    };

    // N and D by the complexity, simplified.
    void buildSides(const MExpression& x, Sides& s) const;
    void buildMonomialQuotient(const MExpression& x, Sides& s) const;
    void buildOneSideFactorable(const MExpression& x, Sides& s) const;
    void buildBothSidesFactorable(const MExpression& x, Sides& s, bool forceUnsimplifiable) const;
    void buildManyFactors(const MExpression& x, Sides& s) const;
    MExpression randomFactor(const MExpression& x, int flag) const;
    static void addExtraFactor(const MExpression& x, MExpression& side);
    bool addWrongChoices(MExpQuestion& question, const MExpression& x, const MExpression& expression) const;

    // Factor shapes over the size bound.
    MExpression linear(const MExpression& x, MLinearShape shape, int* constant = nullptr) const;
    MExpression monomial(const MExpression& x, int maxDegree, bool signedCoefficient = false) const;
    int bound() const;
};
