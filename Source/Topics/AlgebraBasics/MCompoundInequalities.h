#pragma once

// Compound inequalities: two linear inequalities joined by "and" (often as a
// double inequality) or by "or", solved and by default graphed on a number
// line. Wrong choices are the parts alone, the other connective, the two
// special sets and the answers of other compounds of the same kind.

#include <memory>

#include "Common/Expression/MMathSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MCompoundInequality;
class MExpression;
class MInequality;
class MLineGraph;
class MMathObject;

namespace Ui {
class MCompoundInequalitiesOptions;
}

class MCompoundInequalitiesOptions : public MClassicFormOptions<Ui::MCompoundInequalitiesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MCompoundInequalitiesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MCompoundInequalitiesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optJunctionType,
        optDirectionsMode,
        optConjunctionFormat,
        optComplexity,
        optProvideGraph,
        optSpecialCases,
        optTenMinusX,
        optionCount
    };
    enum { kindCode = 130 };

    MCompoundInequalitiesGenerator();

    MQuestion* generateQuestion() override;

    // A linear expression in x of the chosen complexity; writes record[0..1].
    MExpression randomLinearSide(const MExpression& x, int record[2]) const;
    // One inequality in x (its left side the given expression when there is
    // one); writes record[0..2]. False when no acceptable draw was found.
    bool buildSimpleInequality(const MExpression& x, int record[3], const MExpression* given,
                               MInequality& out) const;
    // Each fills the compound and the six signature ints; false when the
    // draws gave up.
    bool buildAndCompound(const MExpression& x, MCompoundInequality& a, int signature[6], bool special) const;
    bool buildOrCompound(const MExpression& x, MCompoundInequality& a, int signature[6], bool special) const;
    bool buildDoubleInequality(const MExpression& x, MCompoundInequality& a, int signature[6],
                               bool special) const;

    // Offers a candidate (with its number line in "Solve and graph") at a
    // place; true when the question took it.
    bool offerChoice(int place, MExpQuestion& question, const MMathObject& candidate, MLineGraph& line);
    // Offers each part alone, the other connective and the two special sets.
    void offerPartChoices(const MCompoundInequality& a, MExpQuestion& question, int& counter);

    // Answers already used as choices in the question being built.
    MMathSet usedAnswers;

private:
    bool buildCompound(const MExpression& x, MCompoundInequality& a, int signature[6], bool special,
                       bool conjunction) const;
    bool buildAnswer(const MExpression& x, MCompoundInequality& a, int signature[6], bool wrongChoice,
                     MLineGraph& line, MMathObject& solved) const;
};
