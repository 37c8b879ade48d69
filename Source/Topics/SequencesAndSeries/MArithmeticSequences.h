#pragma once

// Arithmetic sequences: a sequence given by its first four terms, a formula,
// two terms or a term and the common difference, and the parts asked about
// it (is it arithmetic, the difference, terms, the 52nd or a named term, the
// explicit and the recursive formula).

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MSequenceTopic.h"

namespace Ui {
class MArithmeticSequencesOptions;
}

class MArithmeticSequencesOptions : public MSequenceTopicOptions
{
    Q_OBJECT

public:
    MArithmeticSequencesOptions(const MOptionTable& table, QWidget* parent);
    ~MArithmeticSequencesOptions() override;

private:
    std::unique_ptr<Ui::MArithmeticSequencesOptions> ui;
};

class MArithmeticSequencesGenerator : public MSequenceTopicOn<MArithmeticSequence>
{
    PLETHIC_TOPIC_CLASS(MArithmeticSequencesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optGiven,
        optRecursiveForm,
        optExplicitForm,
        optIntegers,
        optState,
        optDifference,
        optFirstFive,
        optNextThree,
        opt52nd,
        optRandomTerm,
        optExplicit,
        optRecursive,
        optionCount
    };
    enum { kindCode = 354 };

    MArithmeticSequencesGenerator();

protected:
    bool buildQuestionParts() override;
    MExpression commonValue() const override;
    MMathList explicitLine() const override;
    MMathList recursiveLine() const override;
    void adoptDrawnTerms() override;
    int farIndex() const override { return 52; }
};
