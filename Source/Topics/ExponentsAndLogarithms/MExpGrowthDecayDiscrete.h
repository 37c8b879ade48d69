#pragma once

// Discrete exponential growth and decay word problems: a quantity changes by a
// fixed percentage once per period (a month, a year, a floor, a domino, a
// pass, a bounce), so after t periods A becomes A·(1 + r)^t. A question asks
// for the later quantity, the number of periods needed to reach a quantity,
// or the rate, in one of twelve stories; an optional plane lets the student
// plot the situation or shows its graph.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MExpGrowthDecayDiscreteZtOptions;
}

class MExpGrowthDecayDiscreteZtOptions : public MClassicFormOptions<Ui::MExpGrowthDecayDiscreteZtOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

// One drawn story: its numbers, words and the question text of the asked form.
struct MDiscreteScenario
{
    double initial = 0; // A
    double later = 0;   // L, rounded to the quantity scale
    double rate = 0;    // r, negative for decay
    double periods = 0; // t
    int quantityScale = 1;
    int timeScale = 1;
    int rateScale = 1;
    CString periodWord;
    CString periodWordPlural;
    bool ordinal = false;
    int baseYear = 0;
    CString quantityUnit;
    CString xAxisName;
    CString yAxisName;
    CString text;
};

class MExpGrowthDecayDiscreteZtGenerator : public MClassicPoolGenerator
{
    PLETHIC_TOPIC_CLASS(MExpGrowthDecayDiscreteZtGenerator)

public:
    enum Option {
        optMultipleChoice,
        optAnswers,
        optBlankGraph,
        optProvideGraph,
        optGraphKind,
        optType,
        optChangeInT,
        optRates,
        optGiven,
        optionCount
    };
    enum Form { findLater, findPeriods, findRate };
    enum GraphKind { discretePoints, continuousFunction, bothKinds };
    enum { kindCode = 382 };

    MExpGrowthDecayDiscreteZtGenerator();

    MQuestion* generateQuestion() override;

    // The story of the code (1 to 6 grow, 101 to 106 decay) under the current
    // options; false when no draw rounded the right way within the bound.
    bool buildScenario(int code, MDiscreteScenario& out) const;
    // The exact answer of the form from the four constants, appended to the
    // line, and its rounded value; false when the answer has no finite value.
    bool buildAnswer(int form, bool decay, MMathList& line, MExpression& value, MExpression A, MExpression L,
                     MExpression r, MExpression t, const MDiscreteScenario& s) const;
    void setDirectionsAndTitle();

private:
    bool makeWrongCandidate(int form, bool decay, const MExpression& answer, const MDiscreteScenario& s,
                            MExpression& w, MMathList& line) const;
    bool changedCopiesCandidate(int form, bool decay, const MDiscreteScenario& s, MExpression& w,
                                MMathList& line) const;
    MMathList& periodsLine(MMathList& line, const MExpression& e, const MDiscreteScenario& s) const;
};
