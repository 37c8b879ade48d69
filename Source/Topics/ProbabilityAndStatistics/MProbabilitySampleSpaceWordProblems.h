#pragma once

// Sample spaces and the Fundamental Counting Principle: one random experiment
// of one, two or many stages. With one or two stages the student writes the
// sample space in set notation or counts its outcomes; with many stages only
// the count is asked. The topic fills every choice itself: wrong sample spaces
// from the scenario's own list of slips, or counts near the true one.

#include <memory>

#include "Common/ObjectModel/CString.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MProbabilitySampleSpaceWordProblemsOptions;
}

class MProbabilitySampleSpaceWordProblemsOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option { stages, complexity, count };

    explicit MProbabilitySampleSpaceWordProblemsOptions(QWidget* parent = nullptr);
    ~MProbabilitySampleSpaceWordProblemsOptions() override;

protected:
    // Many stages have no sample space to write: the dialog moves complexity
    // to counting and locks the other button until fewer stages are chosen.
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MProbabilitySampleSpaceWordProblemsOptions> ui;
};

// One drawn experiment: its text, its number within the stage's table, its
// sample space (empty for many stages), its number of outcomes and the numbers
// drawn for a many-stage text (0 where there are none).
struct MSampleSpaceScenario
{
    CString text;
    int scenario = 0;
    MMathList sampleSpace;
    int outcomeCount = 0;
    int firstParameter = 0;
    int secondParameter = 0;
};

class MProbabilitySampleSpaceWordProblemsGenerator
    : public MModernTopic<MProbabilitySampleSpaceWordProblemsOptions>
{
    PLETHIC_TOPIC_CLASS(MProbabilitySampleSpaceWordProblemsGenerator)

public:
    using Opt = MProbabilitySampleSpaceWordProblemsOptions;
    enum { kindCode = 381 };
    enum Stages { oneStage, twoStages, manyStages };
    enum Complexity { represent, countOutcomes };

    MProbabilitySampleSpaceWordProblemsGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;
    MMathList makeWrongAnswer() override;

    // The complexity generation uses: many stages always count, whatever a
    // stored set says.
    static int effectiveComplexity(int stages, int complexity);

    // The scenario tables.
    static MSampleSpaceScenario drawScenario(int stages);
    // Appends the k-th wrong sample space of the scenario to the list (for two
    // stages the list is rewritten); nothing for one stage beyond k = 4 and
    // nothing at all for many stages.
    static void makeWrongSampleSpace(int k, int stages, int scenario, MMathList& list);
    // A sample space of ordered pairs from two comma-separated element lists:
    // mode 0 is the correct form, one line per row element; modes 1 to 8 and
    // above are the typical slips.
    static void buildPairSampleSpace(const CString& rows, const CString& columns, MMathList& list, int mode);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    static void drawManyStages(MSampleSpaceScenario& s);
    void offerSampleSpaces(int stages, int scenario);
    void offerCounts(int stages, int count);
};
