#pragma once

// Factoring quadratic expressions: a trinomial (or binomial) in one or two
// variables, built backwards from a common factor and two linear factors with
// integer coefficients, to be factored completely; some questions rest on a
// trinomial that does not factor over the integers.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpression;

namespace Ui {
class MFactorOptions;
}

class MFactorOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MFactorOptions(const MOptionTable& table, QWidget* parent);
    ~MFactorOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MFactorOptions> ui;
};

class MFactorGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MFactorGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optCommonFactor,
        optDifferenceOfSquares,
        optPerfectSquares,
        optNegative,
        optComplexity,
        optTwoVariables,
        optBinomial,
        optUnfactorable,
        optVariableFactor,
        optNewLetter,
        optionCount
    };
    enum { kindCode = 100 };

    MFactorGenerator();

    MQuestion* generateQuestion() override;

    // The size table: slider position to the bound N of the numbers; 10 for
    // a position outside 0..7.
    static int boundOfPosition(int position);
    // N for the dialog's current slider position.
    int numberSizeBound() const;
    // One factorisation (p v + q u)(r v + s u) with the numeric common factor
    // K, drawn by the dialog's options; false when the draws gave up.
    bool randomFactorization(int& p, int& q, int& r, int& s, int& K) const;

private:
    struct Working;

    bool drawLeadingCoefficients(int n, int q, int s, int& p, int& r) const;
    void drawLetters(Working& w) const;
    bool buildUnfactorable(Working& w, int abc[3], MExpression& shown, MExpression& answer,
                           bool& notFactorable) const;
    MExpression wrongChoice(const Working& w, int recipe, bool& valid) const;
    bool fillWrongChoices(MExpQuestion& question, const Working& w) const;
};
