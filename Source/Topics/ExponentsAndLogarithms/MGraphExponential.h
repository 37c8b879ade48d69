#pragma once

// Graphing exponential functions y = a·b^(x + h) + k: the student sketches
// the graph of a given function, or writes the equation of a given graph. The
// wrong choices are graphs or equations of related functions: shifts or
// coefficient and base exchanged, or a fresh draw.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MGraphExponentialOptions;
}

class MGraphExponentialOptions : public MClassicFormOptions<Ui::MGraphExponentialOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGraphExponentialGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphExponentialGenerator)

public:
    enum Option {
        optMultipleChoice,
        optGrowthDecay,
        optNotation,
        optComplexity,
        optProvideGraph,
        optPositive,
        optNegative,
        optShiftHorizontal,
        optShiftVertical,
        optionCount
    };
    enum GrowthDecay { growth, decay, either };
    enum Complexity { sketchGraph, writeEquation };
    enum { kindCode = 201, choiceCount = 5 };
    // Inches, times 1440 for drawing units.
    static constexpr double largeGraphSize = 2.8;
    static constexpr double smallGraphSize = 1.6;

    MGraphExponentialGenerator();

    MQuestion* generateQuestion() override;

    // Draws a, b, h and k; a wrong choice may ask for an extra coefficient
    // even when both coefficient options are off.
    void drawParameters(bool extraCoefficient);
    // a·b^(x + h) + k of the current parameters, each simplified.
    MExpression buildFunction() const;
    // The window of the current parameters: 14 wide centred on x = -h, 20
    // high starting at the asymptote y = k on the side the curve lies.
    MPlaneKey fitGraphWindow(double inches) const;
    // The largest base a coefficient of this size allows: the integer part of
    // the square root of 20 / |a|.
    static int largestBase(double absoluteCoefficient);

    MExpression coefficient = MExpression(1);
    MExpression base = MExpression(2);
    MExpression horizontalShift = MExpression(0);
    MExpression verticalShift = MExpression(0);

private:
    MMathList equationLine(const MExpression& f) const;
    std::unique_ptr<MGeometryGraph> graphOf(const MExpression& f, double inches, qint32 colour) const;
    // A wrong choice: the parameters changed or drawn again, then its function's line or graph.
    MExpression drawWrongFunction(bool extraCoefficient);
    MMathList wrongChoice(const MExpression& f) const;
    bool anyShift() const;

    // The empty planes of the windows met so far, copied for each graph: the
    // choices of a question mostly share one window.
    mutable MGraphQuestionPlanes m_planes;
};
