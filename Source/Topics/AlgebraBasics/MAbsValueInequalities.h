#pragma once

// Absolute value inequalities: solve |I(x)| with operations around it against
// a number and, by default, graph the solution. Wrong choices come from
// typical wrong steps: the bars dropped, the signs reversed, another problem
// of the same kind, or a random compound.
//
// Also holds the builder of the absolute-value side that the absolute value
// equations share.

#include <functional>
#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MCompoundInequality;
class MGenerator;
class MInequality;

// The absolute-value side L(x) = O(|I(x)|) and the parts it was made from.
struct MAbsoluteValueSide
{
    MExpression side;
    MExpression inner;
    // The outer part written over the placeholder letter.
    MExpression outer;
    char placeholder = 'o';
    // The solution of I(x) = 0 and its value.
    MExpression vertex;
    double vertexX = 0.0;
    bool opensUp = true;
    bool innerIsQuotient = false;
    bool outerIsQuotient = false;

    // O(I(x)): the side with the bars dropped.
    MExpression withoutBars() const;
    // O(I(d)) simplified.
    MExpression withoutBarsAt(const MExpression& d) const;
    // L(d) simplified.
    MExpression sideAt(const MExpression& d) const;
    // L(x0): the value at the vertex.
    double vertexValue() const;
};

// What the options of either absolute value topic ask of the side and of the
// number it is compared with.
struct MAbsoluteValueOptions
{
    int bound = 0;
    int numberFormat = 0;
    int operationsInside = 0;
    int operationsOutside = 0;
    bool tenMinusX = false;
    bool divisionFirst = false;
};

// Builds the side and writes signature ints 1 to 4; false when no outer part
// allowed by the division rule was found or the vertex could not be solved.
bool buildAbsoluteValueSide(const MExpression& x, const MAbsoluteValueOptions& options, int signature[6],
                            MAbsoluteValueSide& out);

// Clears the signature, then builds sides until `finish` accepts one: true
// then, false when every one of `attempts` sides failed or the generator was
// asked to stop.
bool buildOnAbsoluteValueSide(const MExpression& x, const MAbsoluteValueOptions& options, int attempts,
                              const MGenerator& generator, int signature[6],
                              const std::function<bool(const MAbsoluteValueSide&)>& finish);

// Whether the right side is a division's bound number: with integers, a
// quotient inside and nothing outside, or a quotient outside.
bool absoluteValueDivisionPresent(const MAbsoluteValueSide& side, int numberFormat, int operationsOutside);

// Draws the right side c against the side: in the special case beyond the
// vertex value (no solution, or every number for an inequality), else a value
// the side takes away from the vertex. False when `draws` draws found none or
// the generator was asked to stop.
bool drawAbsoluteValueRightSide(const MAbsoluteValueSide& side, const MAbsoluteValueOptions& options,
                                bool special, int draws, const MGenerator& generator, MExpression& c);

namespace Ui {
class MAbsValueInequalitiesOptions;
}

class MAbsValueInequalitiesOptions : public MClassicFormOptions<Ui::MAbsValueInequalitiesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MAbsValueInequalitiesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MAbsValueInequalitiesGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optDirectionsMode,
        optOperationsInside,
        optOperationsOutside,
        optProvideGraph,
        optSpecialCases,
        optTenMinusX,
        optDivisionFirst,
        optionCount
    };
    enum { kindCode = 131 };

    MAbsValueInequalitiesGenerator();

    MQuestion* generateQuestion() override;

    // The question Q, the answer A (the inner part against ±w), the bars
    // dropped N and all six signature ints; false when the draws gave up.
    bool buildInequality(const MExpression& x, MInequality& q, MCompoundInequality& a, MInequality& n,
                         int signature[6]) const;

    // The bound of the dialog's size-of-numbers position of a generator.
    static int numberSizeBound(const MGenerator* generator);

private:
    struct Working;
    bool makeWrongCandidate(Working& w, int recipe, MMathObject& candidate);
    bool fillWrongChoices(MExpQuestion& question, Working& w);
};
