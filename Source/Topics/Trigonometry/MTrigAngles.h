#pragma once

// Angles and angle measure: the quadrant of an angle's terminal side, its
// measure read from a figure with a hint arc, a sketch of it in standard
// position, or its reference angle, in degrees or exact radians.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MShape;

namespace Ui {
class MTrigAnglesOptions;
}

class MTrigAnglesOptions : public MClassicFormOptions<Ui::MTrigAnglesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    // The kind forces "Given": a figure for the measure kind, a text for the
    // quadrant and sketch kinds; only the reference kind leaves it free.
    MAfterRules applyDialogRules() override;
};

// Preset subclasses run this constructor and then change the option fields
// (units, given, questionKind, beyondOneTurn, the question type).
class MTrigAnglesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MTrigAnglesGenerator)

public:
    enum Option { optMultipleChoice, optUnits, optGiven, optQuestionKind, optBeyondOneTurn, optionCount };
    enum Kind { kindQuadrant, kindMeasure, kindSketch, kindReference };
    enum { kindCode = 317 };

    MTrigAnglesGenerator();
    ~MTrigAnglesGenerator() override;

    MQuestion* generateQuestion() override;

    // Draws the angle of the question; false when the draws gave up.
    bool pickAngle();
    MMathList buildQuestionBody();
    MMathList answerForAngle(double b) const;
    // One wrong choice; an empty list when the draws gave up.
    MMathList wrongAnswer() const;
    // Adds the labelled hint arc for the current angle and radians flag.
    void addMeasureHintArc(MShape& figure) const;

    // Work fields of the question being built.
    double angle = 0.0;
    int maxAngle = 360;
    int minAngle = -360;
    MExpression angleExpression;
    int inRadians = 0;
    std::unique_ptr<MShape> workGraph;
    std::unique_ptr<MShape> answerSketch;

private:
    bool drawCandidate(bool allowQuadrantal, bool coin, double& a) const;
};

// An angle with the same reference angle and number of turns, in a random
// quadrant (negated for a negative angle), never the angle itself.
double otherQuadrantDistractor(double a);
