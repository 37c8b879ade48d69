#pragma once

// Combinations: list every selection of r of n items, or evaluate C(n, r)
// (alone or inside a small expression); the wrong choices are mostly what
// permutations would give.

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/ProbabilityAndStatistics/MCountingTopic.h"

class MExpression;

namespace Ui {
class MCombinationsOptions;
}

class MCombinationsOptions : public MCountingOptions
{
    Q_OBJECT

public:
    MCombinationsOptions(const MOptionTable& table, QWidget* parent);
    ~MCombinationsOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MCombinationsOptions> ui;
};

class MCombinationsGenerator : public MCountingGenerator
{
    PLETHIC_TOPIC_CLASS(MCombinationsGenerator)

public:
    enum Option { optMultipleChoice, optSize, optComplexity, optAndExpressions, optionCount };
    enum Complexity { listing, evaluating };
    enum { kindCode = 373 };

    MCombinationsGenerator();

    MQuestion* generateQuestion() override;

    static int sizeBound(int complexity, int size);
    static QString rangeText(int complexity, int size);

    void buildListQuestion();
    // False when no C(n, r) of the band was found within the draw bound.
    bool buildEvaluateQuestion();

private:
    // Wraps C(n, r) in a sum, product or quotient and offers the matching
    // wrong count of P(n, r); false when no form was found.
    bool wrapInExpression(const MExpression& count, MExpression& shown, int q);
    void setTexts();
};
