#pragma once

// Multiplying and dividing rational expressions: the product or quotient of
// two fractions of polynomials in one variable is simplified, its excluded
// values are stated, or both. The dividing preset starts with division.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/RationalExpressions/MRationalFactors.h"

namespace Ui {
class MMultRationalExpOptions;
}

class MMultRationalExpOptions : public MClassicFormOptions<Ui::MMultRationalExpOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultRationalExpGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultRationalExpGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optOperation,
        optHardFactoring,
        optOppositeFactors,
        optNoDenominator,
        optComplexity,
        optDirectionsMode,
        optionCount
    };
    enum { kindCode = 120 };

    MMultRationalExpGenerator();

    MQuestion* generateQuestion() override;

    // The answer list of an expression for the directions mode; extraValue,
    // when set, joins the excluded values.
    MMathList answerList(const MExpression& expression, const MExpression* extraValue = nullptr) const;

private:
    // The four factor parts: s1 and s2 belong to the overall numerator, s3 and
    // s4 to the overall denominator; counts say how many factors each has had.
    struct Slots
    {
        MExpression s[4];
        int count[4] = {0, 0, 0, 0};
        int withTwo() const;
        bool openForMonomial(int i) const;
    };

    bool buildQuestionExpression(const MExpression& x, MExpression& expression, int signature[6]) const;
    bool acceptable(const Slots& parts, bool division, int target) const;
    void addDistinctFactors(const MExpression& x, Slots& parts) const;
    void addCommonMonomial(const MExpression& x, Slots& parts) const;
    void addCommonBinomial(const MExpression& x, Slots& parts) const;
    void buildMonomialSlots(const MExpression& x, Slots& parts, bool division) const;
    MExpression assembleExpression(Slots& parts, bool division) const;
    bool addWrongChoices(MExpQuestion& question, const MExpression& x) const;
    void setTexts(MExpQuestion& question);
    int bound() const;
};

// The dividing preset: the topic with "Divide" as its operation.
class MDivideRationalExpGenerator : public MMultRationalExpGenerator
{
    PLETHIC_TOPIC_CLASS(MDivideRationalExpGenerator)

public:
    MDivideRationalExpGenerator();
    ~MDivideRationalExpGenerator() override;
};
