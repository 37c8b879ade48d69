#pragma once

// Properties of exponents: a product, quotient or power of monomials (or of
// powers of one base number) is to be simplified by the chosen properties.
// The answer is the engine's simplification; the wrong choices are the
// simplified forms of other expressions built from the same options, with
// the same variables and base number. The preset class starts with
// fractional exponents.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;

// Writes a monomial in the form the directions ask: the coefficient
// evaluated, positive exponents and none of them 1, no factor 1; with
// rationalize, no fractional exponent in the denominator. False, the
// expression unchanged, when it is no monomial. With a placeholder value,
// the numeric mode's placeholder o is written as that number.
bool writeMonomialInForm(MExpression& e, bool rationalize, const MExpression* placeholderValue = nullptr);

namespace Ui {
class MExponentOptions;
}

class MExponentOptions : public MClassicFormOptions<Ui::MExponentOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Some property or negative exponents is always chosen: the product
    // property comes back when none is. True when a value changed.
    static bool keepSomeProperty(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MExponentGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MExponentGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optNumRange,
        optUseProductProperty,
        optUsePowerProperty,
        optUseQuotientProperty,
        optVariablesIndex,
        optUseNegativeExponents,
        optUseZeroExponent,
        optAvoidNegatives,
        optExpressionKind,
        optUseFractionalExponents,
        optionCount
    };
    enum ExpressionKind { numericExpressions, algebraicExpressions };
    enum { kindCode = 146, alteredAfterAttempts = 50, largestAnswerNumber = 10000 };

    MExponentGenerator();

    MQuestion* generateQuestion() override;

    // The number bound of a record of options.
    static int numberSizeBound(const std::vector<qint32>& values);

    // The problem of a newly drawn shape and its simplified answer, with the
    // six signature ints; false when the draws gave up. Without forAnswer
    // the base number of a numeric question stays.
    bool buildProblem(MExpression& problem, MExpression& answer, qint32 signature[6], bool forAnswer);

    // Working state of the question being built.
    MExpression firstVariable = MExpression(1);
    MExpression secondVariable = MExpression(1);
    MExpression thirdVariable = MExpression(1);
    MExpression numericBase = MExpression(0);
    int lastFactorDigest = 0;
    int previousFactorDigest = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int index) const { return option(index) == 1; }
    int bound() const { return numberSizeBound(currentOptions()); }
    MExpression randomExponent(int& value, bool refuseOne) const;
    MExpression randomCoefficient(int& value) const;
    bool randomFactor(MExpression& factor);
    bool chooseShape(MExpression& problem);
    bool buildExpression(MExpression& out, int products, int powers, int quotients, bool nested);
    bool poweredExpression(MExpression& out, int products, int powers, int quotients);
    void drawNumericBase();
    void fillSignature(const MExpression& problem, const MExpression& answer, qint32 signature[6]) const;
    MExpression poweredFactor(const MExpression& base, int& value, bool refuseOne) const;
    void drawVariables();
    void setTexts(MExpQuestion& question);
};

class MSimplifyRationalExponentsGenerator : public MExponentGenerator
{
    PLETHIC_TOPIC_CLASS(MSimplifyRationalExponentsGenerator)

public:
    MSimplifyRationalExponentsGenerator();
    ~MSimplifyRationalExponentsGenerator() override;
};
