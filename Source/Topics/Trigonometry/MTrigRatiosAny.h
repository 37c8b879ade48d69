#pragma once

// Trig functions of any angle: the exact value of one of the six functions at
// a special angle, a value rounded to four places at any whole angle, or the
// exact ratio for an angle whose terminal side passes through a given point;
// the angle in standard position on a plane or as text.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MTrigRatiosAnyOptions;
}

class MTrigRatiosAnyOptions : public MClassicFormOptions<Ui::MTrigRatiosAnyOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    // Keeps at least one function: none checked turns "Sine" back on.
    MAfterRules applyDialogRules() override;
};

class MTrigRatiosAnyGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MTrigRatiosAnyGenerator)

public:
    enum Option {
        optMultipleChoice,
        optUseSine,
        optUseCosine,
        optUseTangent,
        optUseCosecant,
        optUseSecant,
        optUseCotangent,
        optAngleUnits,
        optGiven,
        optComplexity,
        optLessThanOneTurn,
        optOnlyPositive,
        optionCount
    };
    enum Complexity { exactValue, roundedValue, givenPoint };
    enum { kindCode = 321 };

    MTrigRatiosAnyGenerator();

    MQuestion* generateQuestion() override;

    // Body, answer and signature ints; false when a redraw loop gave up.
    bool randomizeQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // The angle (and for the point kind the point) of a question; fills
    // signature ints 1 to 4. False when the draws gave up.
    bool pickAngle(qint32 signature[4]);
    MMathList makeBody();
    // The value of function f at the angle (degrees) or from the point, or
    // the text "Undefined" where the function does not exist.
    MMathList makeAnswer(int f, double degrees, const MExpression& px, const MExpression& py) const;
    MMathList makeWrongChoice();

    // The functions the options enable, in the order 0 to 5; sine alone when
    // none is (a stored set may have them all off).
    std::vector<int> enabledFunctions() const;

    double angle = 0.0;
    int inRadians = 0;
    MExpression x;
    MExpression y;
    int ratioIndex = 0;
    int redraw = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool pickPoint(qint32 signature[4]);
    MMathList makeDiagramBody();
};
