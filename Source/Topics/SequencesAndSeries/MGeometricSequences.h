#pragma once

// Geometric sequences: the geometric twin of the arithmetic sequences topic,
// with the common ratio for the difference, the 8th term for the 52nd, a
// named term between the 9th and the 12th, and a size bound on the terms the
// answer shows.

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MGeometricSequence.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"

namespace Ui {
class MGeometricSequencesOptions;
}

class MGeometricSequencesOptions : public MSequenceTopicOptions
{
    Q_OBJECT

public:
    MGeometricSequencesOptions(const MOptionTable& table, QWidget* parent);
    ~MGeometricSequencesOptions() override;

private:
    std::unique_ptr<Ui::MGeometricSequencesOptions> ui;
};

class MGeometricSequencesGenerator : public MSequenceTopicOn<MGeometricSequence>
{
    PLETHIC_TOPIC_CLASS(MGeometricSequencesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optGiven,
        optRecursiveForm,
        optIntegers,
        optState,
        optRatio,
        optFirstFive,
        optNextThree,
        opt8th,
        optRandomTerm,
        optExplicit,
        optRecursive,
        optionCount
    };
    // The code of the arithmetic sequences topic too, as that topic's text
    // gives it: a set holds one topic, so its signatures tell questions apart.
    enum { kindCode = 354 };

    MGeometricSequencesGenerator();

    // The highest term index the answer shows, for the size bound.
    int maxIndex = 1;

protected:
    bool buildQuestionParts() override;
    MExpression commonValue() const override;
    MMathList explicitLine() const override;
    MMathList recursiveLine() const override;
    void adoptDrawnTerms() override;
    int farIndex() const override { return 8; }

private:
    void drawGeometric();
};
