#pragma once

// Dividing radicals: a quotient of radical expressions (a monomial or a
// binomial over a monomial or a binomial) is to be written in simplest form
// with a rationalized denominator. The quotients come from the radical
// quotient builders; the wrong choices are the question's reciprocal and the
// answers or reciprocals of other quotients of the same kind.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MDivideRadicalsOptions;
}

class MDivideRadicalsOptions : public MClassicFormOptions<Ui::MDivideRadicalsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MDivideRadicalsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDivideRadicalsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optNumRange,
        optUseVariables,
        optUseAbsoluteValue,
        optComplexity,
        optCoefficients,
        optMustMultiply,
        optRadicalType,
        optionCount
    };
    enum Complexity {
        monomialOverMonomial,
        binomialOverMonomial,
        monomialOverBinomial,
        binomialOverBinomial
    };
    enum { kindCode = 155 };

    MDivideRadicalsGenerator();

    MQuestion* generateQuestion() override;

    static int boundOf(int position, int radicalType);
    int numberSizeBound() const;
    // One quotient of the options' kind: numerator, denominator, the
    // unsimplified quotient and its simplified form (invalid for a zero
    // denominator); the builders fill the ints. Without drawVariables the
    // quotient has no variables. False when a builder gave up.
    bool buildQuotient(MExpression& numerator, MExpression& denominator, MExpression& problem,
                       MExpression& answer, qint32 ints[6], bool drawVariables);

    // Working state of the current question; the wrong-choice rebuilds leave
    // the variables the constant 1.
    int rootIndex = 2;
    MExpression firstVariable = MExpression(1);
    MExpression secondVariable = MExpression(1);
    MExpression thirdVariable = MExpression(1);
};
