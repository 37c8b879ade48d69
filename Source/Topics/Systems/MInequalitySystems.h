#pragma once

// Graphing systems of linear inequalities: two inequalities in x and y whose
// boundary lines meet at a small integer point (or, as a special case, are
// parallel); the student sketches both boundaries, dashed where strict, and
// shades the region that satisfies both. The choices are small planes.

#include <memory>

#include "Common/Expression/MLinearInequality.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MGeometryGraph;
class MMathList;

namespace Ui {
class MInequalitySystemsOptions;
}

class MInequalitySystemsOptions : public MClassicFormOptions<Ui::MInequalitySystemsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MInequalitySystemsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MInequalitySystemsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optAnswerRange,
        optForm,
        optProvideGraph,
        optIncludeSpecial,
        optionCount
    };
    enum Form { standardForm, slopeInterceptForm };
    enum { kindCode = 145, minimumAngle = 30, axisPercent = 10, parallelPercent = 10 };

    MInequalitySystemsGenerator();

    MQuestion* generateQuestion() override;

    // The half-width w of the window: 5, or 10 for the wider range; a range the
    // dialog cannot give counts as the first.
    int halfWidth() const;
    void randomSystem(MMathList& body, MLinearInequality system[2], qint32 signature[6]) const;

private:
    std::unique_ptr<MGeometryGraph> choicePlane(const MLinearInequality system[2]);
    bool placeWrongChoices(MExpQuestion& question, MLinearInequality current[2]);

    MGraphQuestionPlanes m_planes;
};
