#pragma once

// Factoring special cases: differences of two squares, perfect square
// trinomials and sums of two squares, with linear, quadratic or cubic factors
// (p X + q Y)(r X + s Y) and a common factor that may hold a number and letters.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MFactorSpecialOptions;
}

class MFactorSpecialOptions : public MClassicFormOptions<Ui::MFactorSpecialOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MFactorSpecialGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFactorSpecialGenerator)

public:
    enum Option {
        optMultipleChoice,
        optCommonFactor,
        optVariableFactor,
        optTwoVariables,
        optSumsOfSquares,
        optVariableLast,
        optComplexity,
        optFactorDegree,
        optCoefficientNotOne,
        optSize,
        optDifferentLetter,
        optionCount
    };
    enum { kindCode = 106 };

    // One drawn factorisation (p X + q Y)(r X + s Y) with its letters and
    // common factor CF = K times letters.
    struct Draw
    {
        int p = 1, q = 1, r = 1, s = 1, K = 1;
        MExpression cf{1}, v{1}, u{1}, t{1};
    };

    MFactorSpecialGenerator();

    MQuestion* generateQuestion() override;

    // Slider position to N; 10 outside 0..7.
    static int boundOfPosition(int position);
    int numberSizeBound() const;
    // Draws the letters, one factorisation and the common factor; false when
    // the draws gave up.
    bool randomSpecialFactorization(Draw& d) const;

private:
    bool drawFactors(Draw& d, int n, bool difference) const;
    void drawCommonFactor(Draw& d, int n) const;
    bool drawSumQuestion(Draw& d) const;
    MExpression wrongChoice(const Draw& d, const MExpression& X, const MExpression& Y, bool sum, int recipe,
                            bool& valid) const;
    bool fillWrongChoices(MExpQuestion& question, const Draw& d, const MExpression& X, const MExpression& Y,
                          bool sum) const;
};
