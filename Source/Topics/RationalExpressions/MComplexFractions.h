#pragma once

// Complex fractions: a fraction whose top and bottom are fractions, sums or
// differences of fractions, or a polynomial, to be simplified. Each question
// draws a small pool of factors (integers, variables, linear binomials); its
// parts are quotients of products of pool entries, and the wrong choices are
// the values of other complex fractions from the same pool.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/RationalExpressions/MLowestTerms.h"

namespace Ui {
class MComplexFractionsOptions;
}

class MComplexFractionsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MComplexFractionsOptions(const MOptionTable& table, QWidget* parent);
    ~MComplexFractionsOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MComplexFractionsOptions> ui;
};

class MComplexFractionsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexFractionsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optBinomialContent,
        optNumVariables,
        optNumParts,
        optionCount
    };
    enum { kindCode = 343 };

    MComplexFractionsGenerator();

    MQuestion* generateQuestion() override;

    // The size bound c of a slider position: 2, 3, 4, 5, 6, 7, 8, 10, 12 or
    // 15 for the positions 0 to 9, and 13 for any other.
    static int boundOfPosition(int position);

    const std::vector<MExpression>& pool() const { return m_pool; }

protected:
    // Binomials need variables: a stored set without variables draws none.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    int numberSizeBound() const;
    bool buildPool();
    MExpression poolEntryCandidate(int c) const;
    MExpression poolFactor() const;
    bool drawPart(bool polynomialAllowed, MExpression& part) const;
    bool drawSides(MExpression& top, MExpression& bottom) const;
    bool buildComplexFraction(MExpression& fraction, MExpression& answer) const;
    bool hasTooManyTerms(const MExpression& fraction) const;
    bool addWrongChoices(MExpQuestion& question) const;
    void setTexts(MExpQuestion& question);

    std::vector<MExpression> m_pool;
    // The pool entries as polynomials, and the places of their letters in them.
    std::vector<MTwoLetterPolynomial> m_poolPolynomials;
    MLetterPair m_poolLetters;
    MExpression m_x;
    MExpression m_y;
};
