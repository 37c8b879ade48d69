#pragma once

// Adding and subtracting radicals: a sum of two to four numeric radicals of
// one index (or of mixed indexes), two of which share a radicand, is to be
// written in simplest form with like radicals combined. The wrong choices are
// the answer with radicals of the question added to it or taken from it.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MAddRadicalsOptions;
}

class MAddRadicalsOptions : public MClassicFormOptions<Ui::MAddRadicalsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MAddRadicalsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MAddRadicalsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optNumRange,
        optComplexity,
        optHaveCoefficients,
        optLikeTerms,
        optRadicalType,
        optMixRoots,
        optionCount
    };
    enum Complexity { twoRadicals, threeRadicals, fourRadicals };
    enum { kindCode = 150 };

    MAddRadicalsGenerator();

    MQuestion* generateQuestion() override;

    int numberSizeBound() const;
    int pickRootIndex() const;
    // The sum of the question (unsimplified), its simplified form and the
    // reported ints of the radicals in places 1 to 3.
    void buildSum(MExpression& problem, MExpression& answer, qint32 ints[6]);

    // The radicals of the current question in the order of the sum; all four
    // are built whatever the number of radicals.
    int rootIndex = 2;
    MExpression term1 = MExpression(0);
    MExpression term2 = MExpression(0);
    MExpression term3 = MExpression(0);
    MExpression term4 = MExpression(0);

private:
    MExpression& term(int place);
    int drawRadicand(int bound) const;
};
