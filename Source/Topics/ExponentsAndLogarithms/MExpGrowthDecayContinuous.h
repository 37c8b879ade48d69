#pragma once

// Continuous exponential growth and decay word problems: quantity(t) =
// A0·e^(k·t). From the rate k, from a doubling time or half-life, or from two
// readings of the quantity, a question asks for the quantity at another time
// or for the time a stated quantity is reached, in one of six stories (an
// island's population, E. coli bacteria, a savings account, a radioactive
// isotope, atmospheric pressure against elevation, a cooling cup of coffee).

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MExpGrowthDecayContinuousZtOptions;
}

class MExpGrowthDecayContinuousZtOptions : public MClassicFormOptions<Ui::MExpGrowthDecayContinuousZtOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

// One drawn story: its numbers, units and the text of the question form.
struct MContinuousScenario
{
    double earlier = 0;     // P, forms 0, 1, 4 and 5 only
    double current = 0;     // A0
    double later = 0;       // A, the target of forms 1, 3 and 5
    double interval = 0;    // T, doubling time or half-life
    double rate = 0;        // k, negative for decay
    double earlierTime = 0; // s
    double laterTime = 0;   // t
    int quantityScale = 1;
    int timeScale = 1;
    int rateScale = 1;
    CString timeUnit;
    CString quantityUnit;
    CString xAxisName;
    CString yAxisName;
    CString text;
};

class MExpGrowthDecayContinuousZtGenerator : public MClassicPoolGenerator
{
    PLETHIC_TOPIC_CLASS(MExpGrowthDecayContinuousZtGenerator)

public:
    enum Option {
        optMultipleChoice,
        optAnswers,
        optBlankGraph,
        optProvideGraph,
        optTerminology,
        optType,
        optTimePrecision,
        optChangeInT,
        optRatePrecision,
        optGiven,
        optFind,
        optionCount
    };
    enum { kindCode = 383 };
    // What buildAnswer made of the answer: no finite value, a value rounded
    // past the exact one (away from the start), or an accepted one.
    enum class Rounding { noValue, roundedAway, accepted };

    MExpGrowthDecayContinuousZtGenerator();

    MQuestion* generateQuestion() override;

    // The story of the code (1 to 3 grow, 101 to 103 decay, any other code
    // tells 103) for the question form, drawn afresh.
    void buildScenario(int code, MContinuousScenario& out) const;
    // The later and the earlier quantity of the form, rounded to the quantity
    // scale; forms 2 and 3 leave the earlier one alone.
    void computeQuantities(MContinuousScenario& s) const;
    // The exact answer of the form from the seven constants, appended to the
    // line, and its rounded value.
    Rounding buildAnswer(bool decay, MMathList& line, MExpression& value, MExpression P, MExpression A0,
                         MExpression A, MExpression k, MExpression T, MExpression s, MExpression t,
                         const MContinuousScenario& scenario) const;
    void setDirectionsAndTitle();

    // The form of the question being built: 2 × given + find.
    int questionForm = 0;

private:
    bool makeWrongCandidate(bool decay, const MExpression& answer, const MContinuousScenario& s,
                            MExpression& w, MMathList& line) const;
    bool changedCopiesCandidate(bool decay, const MContinuousScenario& s, MExpression& w,
                                MMathList& line) const;
    MExpression plotRate(bool decay, const MContinuousScenario& s) const;
};
