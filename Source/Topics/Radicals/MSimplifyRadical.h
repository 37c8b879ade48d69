#pragma once

// Simplifying radicals: one radical (a square root or a root of index 3 to
// 7, with an optional coefficient and up to three variables in the radicand)
// is to be written in simplest form. The answer is the engine's
// simplification; the wrong choices are further radicals of the same kind,
// simplified the same way.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MSimplifyRadicalOptions;
}

class MSimplifyRadicalOptions : public MClassicFormOptions<Ui::MSimplifyRadicalOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MSimplifyRadicalGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSimplifyRadicalGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optVariableCount,
        optNumRange,
        optHaveCoefficients,
        optIncludeUnsimplified,
        optUseAbsoluteValue,
        optRadicalType,
        optionCount
    };
    enum RadicalType { squareRootsOnly, higherRootsOnly, anyRoot };
    enum { kindCode = 149, anyVariableCount = 4 };

    MSimplifyRadicalGenerator();

    MQuestion* generateQuestion() override;

    // The size bound of the dialog's current "Size of numbers" position.
    int numberSizeBound() const;
    static int boundOfPosition(int position);

    // One radical of the question's index with the question's variables; the
    // builder's two signature ints go to the outputs. Past the first 30
    // attempts of the wrong choices every radical is one in simplest form.
    MExpression drawRadical(int index, int bound, int attempt, qint32& first, qint32& second) const;
    // The engine's simplification, without absolute values unless the
    // options keep them.
    MExpression simplified(const MExpression& radical) const;

    MExpression firstVariable = MExpression(1);
    MExpression secondVariable = MExpression(1);
    MExpression thirdVariable = MExpression(1);

private:
    int drawIndex() const;
    void drawVariables();
};
