#pragma once

// Rationalizing denominators: a quotient whose denominator holds i, a square
// root or a cube or fourth root is to be simplified. The answer is the
// engine's simplification, which leaves no root and no i below the bar; the
// wrong choices are the same quotient simplified after a number slipped. The
// square-root quotients come from the shared radical quotient builders.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MRationalizeDenominatorOptions;
}

class MRationalizeDenominatorOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MRationalizeDenominatorOptions(const MOptionTable& table, QWidget* parent);
    ~MRationalizeDenominatorOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MRationalizeDenominatorOptions> ui;
};

class MRationalizeDenominatorGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalizeDenominatorGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumeratorKind,
        optDenominatorKind,
        optDenominatorType,
        optStandardComplexForm,
        optUseVariables,
        optionCount
    };
    enum Kind { monomial, binomial, eitherKind };
    enum DenominatorType { complexDenominator, squareRootDenominator, higherRootDenominator };
    enum { kindCode = 309 };

    MRationalizeDenominatorGenerator();

    MQuestion* generateQuestion() override;

    // The slider position to the size bound B; cube and fourth roots stop
    // at 20.
    static int numberSizeBound(int position, int denominatorType);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool drawQuotient(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool drawSquareRootQuotient(int B, qint32 signature[6]);
    bool drawDenominator(int B);
    bool drawNumerator(int B);
    bool drawHigherRootNumerator(int B);
    MExpression simplifiedQuotient(const MExpression& p, const MExpression& q) const;
    bool wrongAnswer(const MExpression& answer, MExpression& out) const;
    bool isWrongAnswerKind(const MExpression& e) const;

    // The quotient being built and what it is drawn from; never stored.
    MExpression m_numerator;
    MExpression m_denominator;
    MExpression m_s;
    MExpression m_t;
    int m_rootIndex = 2;
    MExpression m_f1;
    MExpression m_f2;
    MExpression m_f3;
    bool m_numeratorBinomial = false;
    bool m_denominatorBinomial = false;
};

// The index entry "Dividing" under "Complex numbers": the topic set to
// divide by a pure imaginary number.
class MComplexDivideGenerator : public MRationalizeDenominatorGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexDivideGenerator)

public:
    MComplexDivideGenerator();
    ~MComplexDivideGenerator() override;
};
