#pragma once

// Factoring polynomials in quadratic form, F·(a·X′ + b·Y′)(c·X′ + d·Y′) with X′
// a square, cube or fourth power of a letter, multiplied out; or a trinomial
// in X′ that does not factor, answered "Not factorable" or as its common
// factor times the trinomial. Wrong choices keep the outer products or the
// middle coefficient, but not both.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MFactorQuadraticFormOptions;
}

class MFactorQuadraticFormOptions : public MClassicFormOptions<Ui::MFactorQuadraticFormOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFactorQuadraticFormGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFactorQuadraticFormGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optCommonFactor,
        optLeadingCoefficientKind,
        optCommonFactorCanBeVariable,
        optCommonFactorNewVariable,
        optTwoVariables,
        optCanBeBinomial,
        optLeadingCoefficientCanBeNegative,
        optIncludeUnfactorable,
        optAvoidFurtherFactoring,
        optHigherDegrees,
        optionCount
    };
    enum LeadingCoefficientKind { leadingOne, leadingPrime, leadingComposite };
    enum { kindCode = 335 };

    MFactorQuadraticFormGenerator();

    MQuestion* generateQuestion() override;

    // The current question.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    MExpression commonFactor;
    MExpression x;
    MExpression y;
    MExpression g;
    MExpression xPart;
    MExpression yPart;
    int degree = 4;
    bool unfactorable = false;

private:
    int bound() const;
    void chooseCommonFactor();
    bool chooseFactorableIntegers();
    bool chooseUnfactorableIntegers();
    bool binomialSplits(int p, int q) const;
    // Body and answer, with the signature; false when a bounded redraw gave up.
    bool buildBodyAndAnswer(MExpression& body, std::unique_ptr<MMathList>& answer, qint32 signature[6]);
    MExpression quadraticFormProduct(int p, int q, int r, int s, bool withFactor) const;
    std::unique_ptr<MMathList> answerList(const MExpression& product) const;
    MExpression randomWrongAnswer() const;
};
