#pragma once

// Arithmetic series: a finite arithmetic series described by its related
// sequence, sigma notation, its end terms, its first term and difference or
// its beginning, to evaluate; or described with its value, to find its
// number of terms.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSummation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"

class MMathList;

namespace Ui {
class MArithmeticSeriesOptions;
}

class MArithmeticSeriesOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MArithmeticSeriesOptions(const MOptionTable& table, QWidget* parent);
    ~MArithmeticSeriesOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MArithmeticSeriesOptions> ui;
};

class MArithmeticSeriesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MArithmeticSeriesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optQuestionKind,
        optEvaluateGiven,
        optLengthGiven,
        optIntegers,
        optSigmaStartsAtOne,
        optionCount
    };
    enum Kind { kindEvaluate, kindLength };
    enum { kindCode = 356 };

    MArithmeticSeriesGenerator();
    ~MArithmeticSeriesGenerator() override;

    MQuestion* generateQuestion() override;

    // Work members of the question being built.
    MArithmeticSequence sequence;
    MSummation sigmaForm;
    MExpression beginning;
    MExpression value;
    char indexLetter = 'i';
    int startIndex = 1;
    int endIndex = 1;
    int termCount = 1;
    bool sigmaGiven = false;
    bool relatedGiven = false;
    bool endTermsGiven = false;
    bool differenceGiven = false;
    bool beginningGiven = false;

private:
    int kind() const { return m_current[optQuestionKind]; }
    int givenForm() const
    {
        return kind() == kindEvaluate ? m_current[optEvaluateGiven] : m_current[optLengthGiven];
    }
    void setFlags();
    // The series, the body, the answer and the signature; false when the
    // series cannot be written out.
    bool randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList makeBody() const;
    // The sum of the first count terms of the series.
    MExpression sumOfTerms(int count) const;
    MMathList makeWrongChoice();
    void setTexts(MExpQuestion& question);

    std::vector<qint32> m_current;
};
