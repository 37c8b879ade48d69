#pragma once

// General series: a finite series whose general term is a small expression
// in an index letter, to expand from sigma notation into a sum, to evaluate,
// or to write in sigma notation from the sum.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSummation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MGeneralSeriesOptions;
}

class MGeneralSeriesOptions : public MClassicFormOptions<Ui::MGeneralSeriesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGeneralSeriesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGeneralSeriesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optLongLinear,
        optLongQuadratic,
        optIntegers,
        optStartAtOne,
        optQuestionKind,
        optionCount
    };
    enum Kind { kindExpand, kindEvaluate, kindWrite };
    enum { kindCode = 359 };

    MGeneralSeriesGenerator();
    ~MGeneralSeriesGenerator() override;

    MQuestion* generateQuestion() override;

    // Work members of the question being built.
    MExpression indexVariable;
    MExpression term;
    int lowerBound = 1;
    int upperBound = 1;
    int savedLowerBound = 1;
    int savedUpperBound = 1;
    // The last term drawn has the index in a denominator, so its sum never
    // starts at 0.
    bool termOverIndex = false;
    MSummation summation;
    MExpression expanded;
    MExpression value;

private:
    int kind() const { return m_current[optQuestionKind]; }
    bool isOn(int which) const { return m_current[static_cast<size_t>(which)] != 0; }
    // The general term and the bounds; false when no bounds fit.
    bool drawTermAndBounds();
    bool drawLongSum();
    void drawBounds();
    // The two families of terms; true when the index stands in a denominator.
    bool drawFamilyA();
    bool drawFamilyB();
    // Moves a lower bound of 0 off a term with the index in a denominator.
    bool keepDenominatorsOffZero();
    // A lower bound for the current term: 0 becomes the fallback when the
    // index stands in a denominator.
    int lowerBoundFor(int lower, int fallback) const;
    MSummation summationOf(int lower, int upper) const;
    MExpression expansionOf(int lower, int upper) const;
    bool offerWrongChoices(MExpQuestion& question);
    void offerFirstWrongChoices(MExpQuestion& question, int& place);
    MMathList makeWrongChoice();
    void setTexts(MExpQuestion& question);

    std::vector<qint32> m_current;
};
