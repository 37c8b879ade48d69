#pragma once

// Multi-step inequalities: solve a linear inequality in one variable and, by
// default, graph its solution on a number line. Wrong choices are other
// inequalities, some of whose pictures disagree with their text.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpression;
class MInequality;
class MLineGraph;
class MMathList;
class MSolutionSet;

namespace Ui {
class MMultiStepInequalitiesOptions;
}

class MMultiStepInequalitiesOptions : public MClassicFormOptions<Ui::MMultiStepInequalitiesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMultiStepInequalitiesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMultiStepInequalitiesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optSideOfVariable,
        optComplexity,
        optVariableOnBothSides,
        optDirectionsMode,
        optProvideGraph,
        optSpecialCases,
        optionCount
    };
    enum { kindCode = 128 };

    MMultiStepInequalitiesGenerator();

    MQuestion* generateQuestion() override;

    // Draws the question inequality (its relation into relation), its signature
    // ints and the decimal-place limit; false when the builders gave up.
    bool buildInequality(const MExpression& variable, MInequality& question, int signature[6], int& relation);

    // The decimal-place limit of the inequality last built.
    int placeLimit = 2;

private:
    struct Working;
    bool makeAttempt(Working& w);
    void addAnswerShapes(MExpQuestion& question, Working& w) const;
    bool addSpecialChoices(MExpQuestion& question, Working& w, int& place) const;
    bool addWrongChoices(MExpQuestion& question, Working& w, int& place) const;
};

// For an inequality whose variable cancels: decides between no solution and all
// real numbers, and prepares the set and the number line for that answer.
// False, nothing changed, when the variable does not cancel.
bool solveConstantInequality(const MInequality& inequality, MSolutionSet& solutions, MLineGraph& line);
