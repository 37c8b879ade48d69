#pragma once

// Adding and subtracting polynomials: two or three addends built from a small
// set of monomials they share, so that like terms meet across them, shown in
// parentheses or as one string of terms, to be simplified. Wrong choices add
// stray terms to the answer one at a time.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MAddPolynomialOptions;
}

class MAddPolynomialOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MAddPolynomialOptions(const MOptionTable& table, QWidget* parent);
    ~MAddPolynomialOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MAddPolynomialOptions> ui;
};

class MAddPolynomialGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MAddPolynomialGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optOperations,
        optLeadingCoefficientPositive,
        optUseParentheses,
        optTwoVariables,
        optMaxDegreeIndex,
        optFirstTermCount,
        optSecondTermCount,
        optThirdTermCount,
        optionCount
    };
    enum Operations { additionOnly, subtractionOnly, bothOperations };
    enum { kindCode = 110 };

    MAddPolynomialGenerator();

    MQuestion* generateQuestion() override;

    // One variable with the largest exponent 2 has only three monomials, so
    // no addend may have four terms: a four becomes a three. True when it
    // changed a value.
    static bool keepTermsWithinMonomials(std::vector<qint32>& values);

    // The distinct monomials the addends are made of.
    std::vector<MExpression> monomials;

protected:
    void convertOlderOptions(qint32 schema, std::vector<qint32>& values) const override;
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    struct Draw;
    // The signed coefficient each addend gives to each monomial.
    struct Share
    {
        MExpression monomial;
        MExpression coefficient;
    };
    int slotCount(const Draw& d) const;
    void makeMonomialSlots(const Draw& d);
    MExpression randomAddend(const Draw& d, int terms, std::vector<qint32>& signature,
                             std::vector<Share>& shares);
    MExpression buildSum(const Draw& d, std::vector<qint32>& signature, std::vector<Share>& shares);
    // The simplified sum of fraction coefficients, like terms added first.
    MExpression sumOfLikeTerms(const std::vector<Share>& shares) const;
};
