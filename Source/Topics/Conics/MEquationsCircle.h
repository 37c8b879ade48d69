#pragma once

// Circles, writing equations: a circle described by one kind of clue (an
// equation in another form, a translation, the centre with the radius, area,
// circumference, a point or a tangent line, the quadrant of the centre with
// tangent lines, a diameter, three points or a graph), whose equation is
// asked in standard or general form. Wrong choices are nearby circles, the
// right circle under a misread translation, or the general form with changed
// numbers.

#include <memory>
#include <vector>

#include "Common/Graphs/MConicCircle.h"
#include "Common/Expression/MEquation.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/Conics/MConicEquationGenerator.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MEquationsCircleOptions;
}

class MEquationsCircleOptions : public MConicEquationOptions
{
    Q_OBJECT

public:
    MEquationsCircleOptions(const MOptionTable& table, QWidget* parent);
    ~MEquationsCircleOptions() override;

    // The dialog's rules on a record of options: a given equation locks the
    // answer into the other form, and the tangent-lines clue never has its
    // centre at the origin. True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MEquationsCircleOptions> ui;
};

class MEquationsCircleGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MEquationsCircleGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenKind,
        optAnswerForm,
        optAvoidFractions,
        optCenterAtOrigin,
        optionCount
    };
    enum Kind {
        kindStandard,
        kindGeneral,
        kindAnyEquation,
        kindTranslatedStandard,
        kindTranslatedGeneral,
        kindTranslatedAny,
        kindRadius,
        kindArea,
        kindCircumference,
        kindPoint,
        kindTangent,
        kindQuadrantTangents,
        kindDiameter,
        kindThreePoints,
        kindGraph,
        kindCount
    };
    enum { kindCode = 332 };

    MEquationsCircleGenerator();
    ~MEquationsCircleGenerator() override;

    MQuestion* generateQuestion() override;

    // The tangent lines of the quadrant clue for the current circle; false
    // when the circle cannot have that clue (centre far from both axes, or
    // at the origin).
    bool makeTangentClue();

    MConicCircle currentCircle;
    int kindShown = kindRadius;
    MEquation answerEquation;
    MOrderedPair firstPoint;
    MOrderedPair secondPoint;
    MOrderedPair thirdPoint;
    MOrderedPair diameterStart;
    MOrderedPair diameterEnd;
    int shiftX = 0;
    int shiftY = 0;
    MMathList tangentClue;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    int chooseKind() const;
    bool drawCircle();
    MMathList questionBody() const;
    MMathList answerFor(MConicCircle circle, bool isAnswer);
    MMathList makeWrongChoice();
    MMathList numberChangedChoice() const;
};
