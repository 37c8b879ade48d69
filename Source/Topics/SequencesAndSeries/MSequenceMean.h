#pragma once

// Arithmetic and geometric means: a stretch of an arithmetic or geometric
// sequence with one to five middle terms blanked out between two known
// terms, and the missing terms to find. The preset class for geometric means
// starts with the geometric type.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MGeometricSequence.h"

class MMathList;

namespace Ui {
class MSequenceMeanOptions;
}

class MSequenceMeanOptions : public MClassicFormOptions<Ui::MSequenceMeanOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MSequenceMeanGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSequenceMeanGenerator)

public:
    enum Option {
        optMultipleChoice,
        optMeanType,
        optIntegers,
        optOne,
        optTwo,
        optThree,
        optFour,
        optFive,
        optionCount
    };
    enum { kindCode = 360 };

    MSequenceMeanGenerator();
    ~MSequenceMeanGenerator() override;

    MQuestion* generateQuestion() override;

    // No missing count on: one term missing, as the dialog keeps it.
    static bool keepOneMissingCount(std::vector<qint32>& values);

    MArithmeticSequence arithmetic;
    MGeometricSequence geometric;
    int missingCount = 1;
    MExpression terms[10];

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool isGeometric() const { return m_current[optMeanType] == 1; }
    // The sequence, the missing count, the body and the signature's hash;
    // false when no sequence fits.
    bool randomizeQuestion(MMathList& body, qint32& hash);
    void computeTerms();
    MMathList makeMissingTermsList() const;
    // A near miss of the question's sequence, or an empty list when its
    // middle terms also fill the blanks between the shown ends.
    MMathList makeWrongChoice(const MExpression& firstShown, const MExpression& lastShown);
    void setTexts(MExpQuestion& question);

    std::vector<qint32> m_current;
};

// The index entry "Geometric mean": the topic with the geometric type.
class MSequenceGeometricMeanGenerator : public MSequenceMeanGenerator
{
    PLETHIC_TOPIC_CLASS(MSequenceGeometricMeanGenerator)

public:
    MSequenceGeometricMeanGenerator();
    ~MSequenceGeometricMeanGenerator() override;
};
