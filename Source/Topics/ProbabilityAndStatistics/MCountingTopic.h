#pragma once

// The frame the permutations and combinations topics share: a dialog whose
// size slider follows the kind of question, and a generator that holds the
// parts of the question being built and assembles it the same way for both.
// Both keep the size as option 1 and the kind as option 2.

#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/ProbabilityAndStatistics/MCountingLists.h"

class QSlider;

class MCountingOptions : public MClassicOptions
{
    Q_OBJECT

public:
    enum { optSize = 1, optComplexity = 2 };

    MCountingOptions(const MOptionTable& table, QWidget* parent);

    // The size rescaled from the slider's range to the kind's (0..3 for
    // listing, 0..9 otherwise), which the slider takes.
    void rescaleSizeSlider();
    // The kind's range, the size left as it is.
    void fitSizeSlider();

protected:
    // The topic's constructor calls this after setupUi.
    void finishCountingSetUp();
    // After a preset: the slider takes the range of the preset's kind, so
    // that it can show the preset's size.
    void fitControlsToValues() override;

private:
    QSlider* m_slider = nullptr;
};

class MCountingGenerator : public MClassicPoolGenerator
{
public:
    void optionsToDialog() override;

    int bound = 0;
    qint32 signature[6] = {};
    MCountingItems itemSet;
    int n = 0;
    int r = 0;
    MMathList body;
    MMathList answer;
    int answerValue = 0;

protected:
    explicit MCountingGenerator(const MOptionTable& table);

    // Clears the parts for a new question.
    void startParts(int sizeBound);
    // The question from the parts: its type, signature and texts (set by the
    // topic before), the answer, the pool's candidates and the wrong counts,
    // the working space. Null when the wrong counts gave up.
    MQuestion* assemble(int kindCode, bool listing, const MWrongCountRule& rule);
};
