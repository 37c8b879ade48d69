#pragma once

// Acute angle measures to the nearest degree by the inverse functions: from a
// four-place value of sin, cos or tan, or from a drawn right triangle with
// the unknown angle marked "?". Wrong choices are the typical slips: the
// wrong function or ratio, the function for its inverse, radian mode.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MInverseTrigOptions;
}

class MInverseTrigOptions : public MClassicFormOptions<Ui::MInverseTrigOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MInverseTrigGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MInverseTrigGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSidesShown,
        optUseSine,
        optUseCosine,
        optUseTangent,
        optSimpleOrientation,
        optGivenTriangle,
        optionCount
    };
    enum SidesShown { allSides, ratioSides };
    enum { kindCode = 207 };

    MInverseTrigGenerator();

    MQuestion* generateQuestion() override;
    // A stored set with every function cleared asks sine, as the dialog does.
    bool repairOptions(std::vector<qint32>& values) const override;

    // Each fills the body, the answer and the signature; false when the draws
    // gave up.
    void ratioQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool triangleQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList wrongChoiceList() const;

    int functionIndex = 0;
    int angle = 0;
    double ratioValue = 0;
    double opposite = 0;
    double adjacent = 0;
    double hypotenuse = 0;

private:
    bool drawSides();
    double wrongRatioAngle() const;
    double wrongTriangleAngle() const;
};
