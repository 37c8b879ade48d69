#pragma once

// Exact values by the angle sum and difference identities: the sine, cosine
// or tangent of a sum or difference of two special angles that is an odd
// multiple of 15 degrees, such as sin 75° or cos(−π/12).

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MSumDifferenceIdentityOptions;
}

class MSumDifferenceIdentityOptions : public MClassicFormOptions<Ui::MSumDifferenceIdentityOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MSumDifferenceIdentityGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSumDifferenceIdentityGenerator)

public:
    enum Option {
        optMultipleChoice,
        optUnits,
        optIdentity,
        optUseSine,
        optUseCosine,
        optUseTangent,
        optionCount
    };
    enum Identity { sumIdentity, differenceIdentity, eitherIdentity };
    enum { kindCode = 368, degreesCode = 90, radiansCode = 91 };

    MSumDifferenceIdentityGenerator();

    MQuestion* generateQuestion() override;
    // With every function cleared, sine comes back (as the dialog does).
    bool repairOptions(std::vector<qint32>& values) const override;

    // Two special angles up to 180° whose sum or difference (by sign) has a
    // reference angle of 15° or 75°.
    void pickAngles();
    MMathList questionBody() const;
    // The exact value of the function at first + sign × second degrees.
    static MMathList exactValueList(int first, int second, int function, int sign);

    int firstAngle = 0;
    int secondAngle = 0;
    int sign = 1;
    int unitCode = degreesCode;
    int functionIndex = 0;

private:
    int angle() const { return firstAngle + sign * secondAngle; }
    void setTexts(MExpQuestion& question);
    // The fixed candidates, in order; returns the next free index.
    int addFixedWrongChoices(MExpQuestion& question) const;
    void changeParameters();
};
