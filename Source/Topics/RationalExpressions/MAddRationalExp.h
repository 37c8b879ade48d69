#pragma once

// Adding and subtracting rational expressions: two fractions over like or
// unlike denominators (monomials, or products of monomials and linear
// binomials, shown expanded or factored) are combined and simplified. The
// wrong choices combine the same parts the wrong way.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MDistinctChoices;

namespace Ui {
class MAddRationalExpOptions;
}

class MAddRationalExpOptions : public MClassicFormOptions<Ui::MAddRationalExpOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MAddRationalExpGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MAddRationalExpGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optOperation,
        optHardFactoring,
        optNoDenominator,
        optAlreadyFactored,
        optDenominators,
        optDenominatorFactors,
        optionCount
    };
    enum Operation { addition, subtraction, either };
    enum { kindCode = 156, additionCode = 10, subtractionCode = 20 };

    MAddRationalExpGenerator();

    MQuestion* generateQuestion() override;

private:
    int numberSizeBound() const;
    MExpression linearBinomial(bool nonMonic, int& c1Report, int& c2Report) const;
    MExpression monomial(int& report) const;
    MExpression smallMonomial(int& report) const;
    bool drawDenominators(int signature[6]);
    void drawStructure(int structure, int signature[6]);
    bool drawNumerator(MExpression& numerator, const MExpression& avoid, int otherTerms, int& report) const;
    bool buildBodyAndAnswer(MExpression& body, MExpression& answer, int signature[6], bool newVariables);
    MExpression wrongCandidate();
    bool acceptableCandidate(const MExpression& candidate) const;
    bool addWrongChoices(MExpQuestion& question, MDistinctChoices& choices);

    // The parts of the problem being built; the wrong-choice loop changes them.
    MExpression m_x;
    MExpression m_y;
    MExpression m_d1;
    MExpression m_d2;
    MExpression m_n1;
    MExpression m_n2;
    int m_structure = 0;
    int m_operationCode = additionCode;
};
