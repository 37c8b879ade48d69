#pragma once

// Geometric series: evaluate a finite series, find its number of terms,
// decide whether an infinite series converges, evaluate an infinite series,
// or find the common ratio of one from its sum and first term; the series is
// given by its related sequence, sigma notation, its end terms and ratio, or
// its beginning.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSummation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MGeometricSequence.h"

class MMathList;

namespace Ui {
class MGeometricSeriesOptions;
}

class MGeometricSeriesOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MGeometricSeriesOptions(const MOptionTable& table, QWidget* parent);
    ~MGeometricSeriesOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MGeometricSeriesOptions> ui;
};

class MGeometricSeriesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGeometricSeriesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optQuestionKind,
        optFiniteForm,
        optLengthForm,
        optConvergenceForm,
        optInfiniteForm,
        optIntegers,
        optionCount
    };
    enum Kind { kindEvaluate, kindLength, kindConvergence, kindInfinite, kindRatio };
    enum { kindCode = 357 };
    // Sizes no shown number of a series may exceed.
    static constexpr double largestNumber = 1000000;

    MGeometricSeriesGenerator();
    ~MGeometricSeriesGenerator() override;

    MQuestion* generateQuestion() override;

    // Work members of the question being built.
    MGeometricSequence sequence;
    MSummation summation;
    MExpression beginning;
    MExpression value;
    int termCount = 0;
    char indexLetter = 'i';
    bool converges = false;
    bool givenSigma = false;
    bool givenRelated = false;
    bool givenBeginning = false;

private:
    int kind() const { return m_current[optQuestionKind]; }
    // The form field of the kind (none for the ratio kind: -1).
    int form() const { return kind() == kindRatio ? -1 : m_current[optFiniteForm + kind()]; }
    void setFlags();
    // Draws the series until its numbers are small enough; false when no
    // draw is.
    bool drawSeries();
    // One draw; true when it is too large or its value a long decimal.
    bool drawRefused(bool convergentOnly);
    MMathList makeBody() const;
    MMathList makeAnswer() const;
    bool offerWrongChoices(MExpQuestion& question);
    MMathList makeWrongChoice();
    void setTexts(MExpQuestion& question);

    std::vector<qint32> m_current;
};
