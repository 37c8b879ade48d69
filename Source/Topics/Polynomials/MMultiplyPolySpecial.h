#pragma once

// Special products of polynomials: a binomial times its conjugate or a
// binomial squared, multiplied out. Wrong choices drop the middle term, take
// a square for a difference of squares (or the reverse), square only the last
// term, or are another special product.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MMultiplyPolySpecialOptions;
}

class MMultiplyPolySpecialOptions : public MClassicFormOptions<Ui::MMultiplyPolySpecialOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultiplyPolySpecialGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultiplyPolySpecialGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optTwoVariables,
        optLeadingCoefficientPositive,
        optLeadingCoefficientOne,
        optProductKind,
        optFactorsLinear,
        optVariableLast,
        optionCount
    };
    enum ProductKind { sumTimesDifference, squareOfBinomial, eitherProduct };
    enum { kindCode = 109 };

    MMultiplyPolySpecialGenerator();

    MQuestion* generateQuestion() override;

    // Draws one binomial on v1 and v2 (raising them to powers and exchanging
    // them as the options allow; both changes stay for the next call) and
    // returns its special product as drawn; the coefficients go to p1, p2, q1,
    // q2 and s. An invalid expression when the leading-coefficient rules find
    // no binomial within the redraw bound.
    MExpression buildSpecialProduct();

    MExpression v1;
    MExpression v2;
    MExpression p1, p2, q1, q2;
    qint32 s[6] = {0, 0, 0, 0, 0, 0};

private:
    // Wrong-answer recipes 1 to 4 on the current coefficients.
    MExpression recipe(int number) const;
};
