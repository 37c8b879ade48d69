#pragma once

// Absolute value equations: solve O(|I(x)|) = c. The answer is the solution
// set; wrong choices are the solution sets of the equation with the bars
// dropped and of other equations of the same kind.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MEquation;
class MExpression;

namespace Ui {
class MAbsValueEquationsOptions;
}

class MAbsValueEquationsOptions : public MClassicFormOptions<Ui::MAbsValueEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MAbsValueEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MAbsValueEquationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optOperationsInside,
        optOperationsOutside,
        optSpecialCases,
        optTenMinusX,
        optDivisionFirst,
        optionCount
    };
    enum { kindCode = 132 };

    MAbsValueEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The question Q, the bars-dropped N and the signature ints; false when
    // the draws gave up.
    bool buildEquation(const MExpression& x, MEquation& q, MEquation& n, int signature[6]) const;

    static int numberSizeBound(const MGenerator* generator);
    static int boundOfPosition(int position);
};
