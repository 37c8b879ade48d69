#pragma once

// Dividing polynomials in one variable: by a monomial, by a binomial with the
// quotient and its remainder as a fraction or as a value, or the question
// whether a binomial is a factor. Wrong quotients are other monomial
// divisions, or the right quotient with its constant and remainder off by a
// little.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDividePolyOptions;
}

class MDividePolyOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MDividePolyOptions(const MOptionTable& table, QWidget* parent);
    ~MDividePolyOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MDividePolyOptions> ui;
};

class MDividePolyGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDividePolyGenerator)

public:
    enum Option {
        optMultipleChoice,
        optComplexity,
        optLeadCoefOne,
        optNoMissingPowers,
        optStandardForm,
        optNoRemainder,
        optNumberSize,
        optRemainderAsValue,
        optDegree2,
        optDegree3,
        optDegree4,
        optDegree5,
        optionCount
    };
    enum Complexity { byMonomial, factorTest, byBinomial };
    enum { kindCode = 121, factorTestMark = 807 };

    MDividePolyGenerator();

    MQuestion* generateQuestion() override;

    // The bound of the "Size of numbers" slider position.
    int numberSizeBound() const;

    // The question's dividend and divisor in x, with the six signature ints;
    // false when a bounded redraw gave up.
    bool makeDivisionProblem(const MExpression& x, MExpression& dividend, MExpression& divisor,
                             qint32 signature[6]);
    // The coefficients, highest first, of a polynomial of degree k whose
    // lower coefficients are non-zero, or with gaps at least one of them 0;
    // false when the redraws gave up.
    bool randomQuotient(int k, bool gaps, std::vector<int>& coefficients) const;
    // The polynomial in x of the coefficients, built in Horner order.
    static MExpression polynomialOf(const MExpression& x, const std::vector<int>& coefficients);

    // Whether the current factor test's binomial divides the dividend.
    qint32 isFactor = 0;
    // The current binomial division's quotient and its remainder fraction (0
    // when it divides evenly).
    MExpression quotient;
    MExpression remainder;

protected:
    void convertOlderOptions(qint32 schema, std::vector<qint32>& values) const override;
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool makeBinomialDivision(const MExpression& x, bool exact, bool gaps, MExpression& dividend,
                              MExpression& divisor, qint32 signature[6]);
    bool makeDividend(const MExpression& x, int n, int c1, int c2, bool exact, bool gaps,
                      MExpression& dividend, qint32 signature[6]);
    std::unique_ptr<MMathList> answerFromQuotient(const MExpression& division) const;
    std::unique_ptr<MMathList> answerFromParts(const MExpression& q, const MExpression& r,
                                               const MExpression& divisor) const;
    // The kind of question; a working copy's value out of range divides by a
    // binomial.
    int complexity() const;
    bool offerWrongQuotients(MExpQuestion& question, const MExpression& x, const MExpression& divisor);
};
