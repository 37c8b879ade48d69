#pragma once

// Operations on complex numbers: sums, differences, products and powers of
// numbers written with i, in short, medium and long forms, to be simplified to
// one complex number with its real part first. Preset classes derive from the
// generator and change its options after construction.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MComplexOperationsOptions;
}

class MComplexOperationsOptions : public MClassicFormOptions<Ui::MComplexOperationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MComplexOperationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexOperationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optOperationKind,
        optLengthKind,
        optImaginaryInParentheses,
        optionCount
    };
    enum { kindCode = 308 };

    MComplexOperationsGenerator();

    MQuestion* generateQuestion() override;

    // The size table shared with other topics: the slider position to the
    // largest part N; 13 for a position outside 0..9.
    static int numberSizeBound(int position);

    // The expression of the question being built; never stored.
    MExpression problem;

protected:
    // Builds a new problem by the dialog's options into body and answer, and
    // the hashes of both into the first two signature ints.
    bool buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);

private:
    enum OperandKind { imaginaryAny, imaginaryPositive, singleAny, singlePositive, complexPart };

    int bound() const;
    MExpression randomOperand(int realPercent, int imaginaryPercent, bool positive) const;
    MExpression shownOperand(const MExpression& x) const;
    MExpression operand(OperandKind kind) const;
    void makeSumProblem(int length);
    void makeProductProblem(int length);
    void makeMixedProblem(int length);
    MExpression mediumSumForm();
    MExpression longSumForm();
    MExpression mixedShortForm();
    MExpression mixedMediumForm();
    bool wrongChoice(MExpression& out) const;
};

// The index entry "Multiplying" under "Complex numbers": the topic set to
// products of medium length.
class MComplexMultiplyGenerator : public MComplexOperationsGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexMultiplyGenerator)

public:
    MComplexMultiplyGenerator();
    ~MComplexMultiplyGenerator() override;
};
