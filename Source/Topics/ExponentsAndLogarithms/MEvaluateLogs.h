#pragma once

// Evaluating logarithms: the value of log_b(a), exact for logarithms of
// powers (also with fractional bases, arguments and values) or to the nearest
// thousandth with a calculator; optionally some logarithms are undefined and
// their answer is the text "Undefined". The change-of-base preset starts with
// calculator approximations to any base.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MEvaluateLogsOptions;
}

class MEvaluateLogsOptions : public MClassicFormOptions<Ui::MEvaluateLogsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MEvaluateLogsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MEvaluateLogsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optComplexity,
        optUndefined,
        optBase,
        optNumberSize,
        optFractions,
        optionCount
    };
    enum Complexity { exact, approximate };
    enum Base { base10, baseE, base10OrE, anyBase };
    enum { kindCode = 344 };

    MEvaluateLogsGenerator();

    MQuestion* generateQuestion() override;

    // The largest number of the size position: 3 to 15 for positions 0 to 12,
    // 20 for 13, and 13 for any other position.
    static int numberSizeBound(int position);

    // One logarithm into the working members: base, value and argument, and
    // whether it is undefined.
    void drawLogParts();

    MExpression base;
    MExpression value;
    MExpression argument;
    bool undefined = false;

private:
    void drawApproximateParts(int limit);
    void addTypicalWrongAnswers(MExpQuestion& question, int& next) const;
    bool fillWrongAnswers(MExpQuestion& question, int next);
    void setDirectionsAndTitle();
};

// The change-of-base preset: approximations with a calculator to any base,
// with no undefined expressions.
class MLogsChangeOfBaseGenerator : public MEvaluateLogsGenerator
{
    PLETHIC_TOPIC_CLASS(MLogsChangeOfBaseGenerator)

public:
    MLogsChangeOfBaseGenerator();
    ~MLogsChangeOfBaseGenerator() override;
};
