#pragma once

// Absolute value of complex numbers: |a + bi| with integer parts, answered
// as the simplified square root of a² + b².

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MComplexAbsoluteValueOptions;
}

class MComplexAbsoluteValueOptions : public MClassicFormOptions<Ui::MComplexAbsoluteValueOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MComplexAbsoluteValueGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexAbsoluteValueGenerator)

public:
    enum Option { optMultipleChoice, optNumberSize, optionCount };
    enum { kindCode = 306 };

    MComplexAbsoluteValueGenerator();

    MQuestion* generateQuestion() override;

    // The slider position to the largest part N; 13 outside 0..9.
    static int numberSizeBound(int position);

    // The parts of the current question; the wrong answers move them.
    int realPart = 0;
    int imaginaryPart = 0;

private:
    bool buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList randomWrongAnswer();
};
