#pragma once

// Rational equations: F1 + F2 = F3 in one variable, which becomes linear or
// quadratic once the denominators are cleared. Every term is a product of
// numerator factors over one common denominator of up to three factors,
// simplified; solutions that make a denominator zero are left out.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MEquation;

namespace Ui {
class MRationalEquationsOptions;
}

class MRationalEquationsOptions : public MClassicFormOptions<Ui::MRationalEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MRationalEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalEquationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optQuadratic,
        optBinomialDenominators,
        optNoDenominator,
        optionCount
    };
    enum { kindCode = 157 };

    MRationalEquationsGenerator();

    MQuestion* generateQuestion() override;

private:
    // One term's numerator part and the factors of the common denominator
    // that it takes into its numerator.
    struct Term
    {
        MExpression numerator;
        MExpression complement;
        MExpression product;
    };

    int numberSizeBound() const;
    MExpression binomial(int unitChance, int& c1Report, int& c2Report) const;
    void drawDenominatorFactors(int signature[6]);
    void drawBinomialDenominator(int signature[6]);
    Term drawFractionFactors(int degree, qint32& report) const;
    void takeComplement(Term& term, int d) const;
    bool drawTerms(const int degrees[3], int signature[6]);
    bool drawNumerators(int signature[6]);
    bool buildEquation(MEquation& equation, MSolutionSet& answer, int signature[6]);
    bool clearsToRationalRoots(int sign) const;
    bool acceptableAnswer(const MSolutionSet& answer) const;
    bool addWrongChoices(MExpQuestion& question, const MSolutionSet& answer) const;

    MExpression m_x;
    MExpression m_factor[3];
    int m_degree[3] = {0, 0, 0};
    MExpression m_denominator;
    int m_structure = 0;
    int m_constant = 1;
    Term m_terms[3];
};
