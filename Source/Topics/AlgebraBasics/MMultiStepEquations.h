#pragma once

// Multi-step equations: solve a linear equation in one variable that takes
// combining like terms, distributing and collecting the variable; the answer is
// the solution set (one value, no solution, or all real numbers).

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MMultiStepEquationsOptions;
}

class MMultiStepEquationsOptions : public MClassicFormOptions<Ui::MMultiStepEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultiStepEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultiStepEquationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optSideOfVariable,
        optComplexity,
        optVariableOnBothSides,
        optSpecialCases,
        optionCount
    };
    enum { kindCode = 125 };

    MMultiStepEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The size-of-numbers table of the multi-step topics: the slider kept as the
    // second option int of the generator's dialog (0 to 13) as the bound of the
    // random numbers; 13 for any other position.
    static int numberSizeBound(const MGenerator* generator);
    static int boundOfPosition(int position);
};

// The preset rows (Easy, Medium, Hard) both multi-step topics share: size,
// format, side, complexity, variable on both sides and special cases.
extern const qint32 kMultiStepPresets[3][6];
