#pragma once

// Exponential equations requiring logarithms: a·b^(c·x + d) + e = f, solved
// exactly with a logarithm or rounded to ten-thousandths; some equations have
// no solution. Wrong choices solve with the other common bases, swap base and
// argument, move near the rounded answer, or solve the equation with its
// parameters permuted.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MExponentialEquationsOptions;
}

class MExponentialEquationsOptions : public MClassicFormOptions<Ui::MExponentialEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MExponentialEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MExponentialEquationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optBase,
        optPrecision,
        optStepsInside,
        optStepsOutside,
        optIncludeNoSolution,
        optIntegersOnly,
        optionCount
    };
    enum Precision { rounded, exact };
    enum { kindCode = 350 };

    MExponentialEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The three signature ints of the parameters: hash(u)·100 + hash(v) for
    // (a, b), (e, f) and (c, d), wrapping in 32 bits.
    static qint32 pairHash(const MExpression& u, const MExpression& v);

    // The parameters of a·b^(c·x + d) + e = f, the variable, the base saved
    // for the wrong answers, the answer's value and whether it has none.
    MExpression a, b, e, f, c, d;
    MExpression x;
    MExpression savedBase;
    double numericAnswer = 0;
    int noSolution = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void buildEquation(MMathList& body, MMathList& answer, qint32 signature[3]);
    void drawParameters();
    MExpression stepValue(bool factor) const;
    MMathList bodyList() const;
    MMathList answerList();
    MExpression solution(const MExpression& pa, const MExpression& pb, const MExpression& pe,
                         const MExpression& pf, const MExpression& pc, const MExpression& pd) const;
    void addTypicalMistakes(int& next, MExpQuestion& question);
    MMathList otherWrongAnswer();
    MExpression guardedSolution() const;
    void setTexts(MExpQuestion& question);
};

// Permutes the contents of three expressions in place, one of the six orders
// drawn uniformly.
void shuffleThreeExpressions(MExpression& first, MExpression& second, MExpression& third);
