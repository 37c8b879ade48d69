#pragma once

// Exact values by the double-angle and half-angle identities: a function of
// twice or half a special angle (sin 60°, cos 22½°), or a function of 2θ or
// θ/2 given one ratio of θ and its quadrant (sin θ = 3/5, 90° < θ < 180°).

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDoubleHalfIdentityOptions;
}

class MDoubleHalfIdentityOptions : public MClassicFormOptions<Ui::MDoubleHalfIdentityOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MDoubleHalfIdentityGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDoubleHalfIdentityGenerator)

public:
    // Functions are numbered 0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot.
    enum Option {
        optMultipleChoice,
        optIdentity,
        optUnits,
        optComplexity,
        findSine,
        findCosine,
        findTangent,
        findCosecant,
        findSecant,
        findCotangent,
        givenSine,
        givenCosine,
        givenTangent,
        givenCosecant,
        givenSecant,
        givenCotangent,
        includeBeyond360,
        optionCount
    };
    enum Kind { doubleAngle, halfAngle, eitherAngle };
    enum Complexity { atAnAngle, givenARatio };
    enum { kindCode = 369, degreesCode = 90, radiansCode = 91 };

    MDoubleHalfIdentityGenerator();

    MQuestion* generateQuestion() override;
    // An empty find or given group gets sine back, as the dialog does.
    bool repairOptions(std::vector<qint32>& values) const override;

    // Body, answer and signature of a new question.
    void prepareQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    void pickAngle();
    void pickQuadrant();
    MMathList questionBody() const;
    // The exact value asked; an empty list when it is undefined.
    MMathList answerList() const;
    // f(2θ) and f(θ/2) from the signed sides of θ's reference triangle.
    static MExpression doubleAngleValue(int function, const MExpression& y, const MExpression& x,
                                        const MExpression& r);
    static MExpression halfAngleValue(int function, const MExpression& y, const MExpression& x,
                                      const MExpression& r, int turnShift);
    // The quadrant (1 to 4) of θ/2 for θ in quadrant c of its turn, turnShift
    // whole turns away.
    static int halfAngleQuadrant(int c, int turnShift);

    int identityKind = doubleAngle;
    int unitCode = degreesCode;
    int findFunction = 0;
    int givenFunction = 0;
    int angle = 0;
    MExpression sideY = MExpression(0);
    MExpression sideX = MExpression(0);
    MExpression sideR = MExpression(0);
    MExpression theta = MExpression(0);
    MExpression lowerBound = MExpression(0);
    MExpression upperBound = MExpression(0);
    int turnShift = 0;

private:
    bool degrees() const { return unitCode == degreesCode; }
    int enabledOfSix(int first) const;
    void setTexts(MExpQuestion& question);
    void changeParameters(const int allowed[6]);
};
