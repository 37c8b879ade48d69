#pragma once

// Right triangle ratios: the value of one of the six trigonometric functions
// of an acute angle given as a measure (rounded to four places), of the angle
// marked on a drawn right triangle, of angle A of a triangle given by its
// side lengths, or from the value of another function of the same angle.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;
class MTriangle;

namespace Ui {
class MRightTriTrigRatiosOptions;
}

class MRightTriTrigRatiosOptions : public MClassicFormOptions<Ui::MRightTriTrigRatiosOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Enables the units group for the angle-measure kind and the "Given"
    // group for the triangle kinds, and keeps enough ratios checked.
    void applyOptionRules();

protected:
    MAfterRules applyDialogRules() override;
};

class MRightTriTrigRatiosGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRightTriTrigRatiosGenerator)

public:
    enum Option {
        optMultipleChoice,
        optUseSine,
        optUseCosine,
        optUseTangent,
        optUseCosecant,
        optUseSecant,
        optUseCotangent,
        optUnits,
        optGivenSides,
        optComplexity,
        optionCount
    };
    enum Complexity { givenMeasure, givenDiagram, givenMeasurements, givenRatio };
    enum { kindCode = 318 };

    MRightTriTrigRatiosGenerator();

    MQuestion* generateQuestion() override;

    // Draws everything and builds body and answer; false when a redraw bound
    // was reached.
    bool randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // Draws the sides a, b and c; false when the draws gave up.
    bool randomizeTriangle();
    MMathList makeBody() const;
    MMathList makeAnswer() const;
    // Empty when a new triangle could not be drawn.
    MMathList makeWrongChoice();
    std::unique_ptr<MTriangle> makeTriangleFigure() const;

    // The ratio rule of the dialog on a set of option values: with no ratio
    // on, sine is turned on; with one and the other-ratio kind, a second one
    // (sine, or cosine when sine is the one). True when a value changed.
    static bool applyRatioRule(std::vector<qint32>& values);
    // The enabled ratio codes after the ratio rule, in code order.
    std::vector<int> enabledRatios() const;

    MExpression angle;
    int inRadians = 0;
    int askedRatio = 0;
    int secondRatio = 0;
    MExpression answerRatio;
    MExpression a;
    MExpression b;
    MExpression c;
    int hiddenSide = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;
};
