#pragma once

// Permutations: list every arrangement of r of n items, evaluate P(n, r)
// (alone or inside a small expression), or count the distinct arrangements of
// the letters of a word.

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/ProbabilityAndStatistics/MCountingTopic.h"

class MExpQuestion;

namespace Ui {
class MPermutationsOptions;
}

class MPermutationsOptions : public MCountingOptions
{
    Q_OBJECT

public:
    MPermutationsOptions(const MOptionTable& table, QWidget* parent);
    ~MPermutationsOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MPermutationsOptions> ui;
};

class MPermutationsGenerator : public MCountingGenerator
{
    PLETHIC_TOPIC_CLASS(MPermutationsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optComplexity,
        optAndExpressions,
        optLettersRepeat,
        optionCount
    };
    enum Complexity { listing, evaluating, words };
    enum { kindCode = 372 };

    MPermutationsGenerator();

    MQuestion* generateQuestion() override;

    // The size mapped by the kind: the listing class, the word length or the
    // largest n.
    static int sizeBound(int complexity, int size);
    static QString rangeText(int complexity, int size);

    // The parts of one question; each fills body, answer, signature and pool.
    void buildListQuestion();
    // False when no P(n, r) of the band was found within the draw bound (only
    // a stored size the dialog cannot give leaves the band empty).
    bool buildEvaluateQuestion();
    bool buildWordQuestion();

private:
    void setTexts();
};
