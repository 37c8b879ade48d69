#pragma once

// Polynomial functions and their zeros: the polynomial of least degree
// written from given zeros (integer, fraction, irrational a ± √n, imaginary
// a ± bi, possibly repeated), or the conjugate zeros a polynomial with
// rational coefficients must also have. Two preset classes list the topic
// again for non-rational and for rational zeros.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MWritingPolyFunctionsOptions;
}

class MWritingPolyFunctionsOptions : public MClassicFormOptions<Ui::MWritingPolyFunctionsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MWritingPolyFunctionsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MWritingPolyFunctionsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optRealCoefficients,
        optComplexity,
        optIntegerZeros,
        optFractionZeros,
        optIrrationalZeros,
        optImaginaryZeros,
        optRationalMultiplicities,
        optNonRationalMultiplicities,
        optGiveConjugates,
        optionCount
    };
    enum Complexity { findAdditionalZeros, writeFunction };
    enum { kindCode = 337 };

    MWritingPolyFunctionsGenerator();

    MQuestion* generateQuestion() override;

    // The zeros shown, the conjugates not shown, and the product of the
    // zero factors, of the current question.
    std::vector<MExpression> givenZeros;
    std::vector<MExpression> hiddenZeros;
    MExpression polynomial;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    // One draw of the zeros and the polynomial; false when a bounded redraw
    // gave up.
    bool makeZeros();
    bool addRationalZeros(int count);
    bool addPairs(int count);
    void placeConjugate(const MExpression& conjugate, int conjugateChance);
    void normalise(MExpression& p) const;
    std::unique_ptr<MMathList> givenZerosList() const;
    std::unique_ptr<MMathList> answerList() const;
    int addListedWrongAnswers(MExpQuestion& question) const;
    bool makeWrongAnswer(MMathList& out);

    bool randomIntegerZero(MExpression& zero, MExpression& factor) const;
    bool randomFractionZero(MExpression& zero, MExpression& factor) const;
    bool randomIrrationalPair(MExpression& zero, MExpression& conjugate, MExpression& factor) const;
    bool randomImaginaryPair(MExpression& zero, MExpression& conjugate, MExpression& factor) const;
    bool isNewZero(const MExpression& zero) const;
};

// Writing functions from irrational and imaginary zeros.
class MWritingPolyConjugateGenerator : public MWritingPolyFunctionsGenerator
{
    PLETHIC_TOPIC_CLASS(MWritingPolyConjugateGenerator)

public:
    MWritingPolyConjugateGenerator();
};

// Writing functions from integer and fraction zeros.
class MWritingPolyRationalGenerator : public MWritingPolyFunctionsGenerator
{
    PLETHIC_TOPIC_CLASS(MWritingPolyRationalGenerator)

public:
    MWritingPolyRationalGenerator();
};
