#pragma once

// Work word problems: two named people do the same task, alone and together.
// A question gives both single times and asks for the joint time, or gives
// one single time and the joint time and asks for the other single time.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MWorkOptions;
}

class MWorkOptions : public MClassicFormOptions<Ui::MWorkOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MWorkGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MWorkGenerator)

public:
    enum Option { optMultipleChoice, optNumberSize, optNumberFormat, optComplexity, optionCount };
    enum { kindCode = 204 };

    MWorkGenerator();

    MQuestion* generateQuestion() override;

    // The largest single time for the size slider of the dialog.
    int maxWorkerTime() const;
    static int maxWorkerTimeOf(int position);

    // Fills the record, the body, the answer and signature ints 1 to 4; false
    // when no task met the size range within the redraw bound.
    bool buildProblem(MMathList& body, MMathList& answer, qint32 signature[6]);
    // Draws the workers, a task and its times.
    bool workTask();
    bool drawWorkerTimes(double shortest, double longest);
    void buildCombinedProblem();
    void buildIndividualProblem();
    MMathList answerText(double value) const;

    // The question record of the question being built.
    double time1 = 0.0;
    double time2 = 0.0;
    double combinedTime = 0.0;
    CString unit;
    CString name1, pronoun1, possessive1, objective1;
    CString name2, pronoun2, possessive2, objective2;
    CString verb;
    CString task;
    CString sameTask;
    CString questionText;
    double answerValue = 0.0;
    double wrongMin = 0.0;
    double wrongMax = 0.0;
};
