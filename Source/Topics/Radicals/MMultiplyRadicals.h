#pragma once

// Multiplying radicals: a radical times a radical, a radical times a
// binomial, or a product of two binomials of radicals (or of a radical and a
// number) is to be written in simplest form. The typical wrong answers (the
// radicands multiplied without coefficients, the radicands added, the
// product without its root, a product of binomials without its middle terms)
// come first among the wrong choices; random expressions of the same shape
// fill the others.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MMultiplyRadicalsOptions;
}

class MMultiplyRadicalsOptions : public MClassicFormOptions<Ui::MMultiplyRadicalsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultiplyRadicalsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultiplyRadicalsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optNumRange,
        optCoefficients,
        optUseVariables,
        optUseAbsoluteValue,
        optComplexity,
        optRadicalType,
        optionCount
    };
    enum Complexity { monomialTimesMonomial, monomialTimesBinomial, binomialTimesBinomial };
    enum { kindCode = 151, typicalSlots = 4, questionSpacing = 800 };

    MMultiplyRadicalsGenerator();

    MQuestion* generateQuestion() override;

    static int boundOfPosition(int position);
    int numberSizeBound() const;
    // The product of the question (unsimplified), its simplified form and the
    // six signature ints; false when a draw gave up.
    bool buildProduct(MExpression& problem, MExpression& answer, qint32 ints[6]);

    // Working state of the current question.
    int rootIndex = 2;
    MExpression variable = MExpression(1);
    int coefficientPercent = 0;
    // Typical wrong answers, 0 where the product has none.
    MExpression wrongAnswers[typicalSlots];

private:
    bool buildMonomialProduct(MExpression& problem, qint32 ints[6], int bound);
    void buildMonomialBinomialProduct(MExpression& problem, qint32 ints[6], int bound);
    void buildBinomialProduct(MExpression& problem, qint32 ints[6], int bound);
    MExpression squareRoot(int fixedPart, int factor, int maxExponent, qint32& first, qint32& second) const;
    MExpression randomWrongChoice(int bound) const;
    // The key's treatment: simplified, without absolute values unless the
    // options keep them.
    MExpression finished(MExpression e) const;
};
