#pragma once

// Logarithmic equations solved without the properties of logarithms: log =
// log with linear arguments, log = log whose arguments make a quadratic
// equation, or a multi-step equation A·log_b(C·x + D) + B = R. With
// extraneous solutions some candidates make an argument non-positive and the
// answer leaves them out.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MLogEquationsSimpleOptions;
}

class MLogEquationsSimpleOptions : public MClassicFormOptions<Ui::MLogEquationsSimpleOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MLogEquationsSimpleGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLogEquationsSimpleGenerator)

public:
    enum Option {
        optMultipleChoice,
        optBase,
        optPrecision,
        optComplexity,
        optStepsInside,
        optStepsOutside,
        optExtraneous,
        optIntegersOnly,
        optionCount
    };
    enum Precision { rounded, exact };
    enum Complexity { linearLogLog, quadraticLogLog, multiStep };
    enum { kindCode = 352 };

    MLogEquationsSimpleGenerator();

    MQuestion* generateQuestion() override;

    // The dialog's rules on a set of option values; true when they changed
    // something.
    static bool applyRules(std::vector<qint32>& values);

    // The working members of the question being built.
    MExpression left;
    MExpression right;
    MSolutionSet answer;
    MExpression variable;
    MExpression base;
    int r1 = 0;
    int r2 = 0;
    MExpression A, B, C, D, R;
    bool extraneousFlag = false;
    MSolutionSet pool;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool buildEquation();
    MExpression numberIn(int lo, int hi, int avoid = 0) const;
    MExpression makeLinearArgument(bool rightSide) const;
    bool buildLinearLogEquation();
    bool linearDrawAccepted(const MExpression& leftArgument, const MExpression& rightArgument,
                            bool nonIntegers);
    bool buildQuadraticLogEquation();
    bool quadraticDraw(bool acceptNoRoot);
    void buildMultiStepLogEquation();
    void wrapInLogarithms();
    void setDirectionsAndTitle(MExpQuestion& question);
    int addSpecialWrongAnswers(MExpQuestion& question);
    MSolutionSet makeWrongAnswer();
};
