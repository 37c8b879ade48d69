#pragma once

// Graphing linear inequalities: a random inequality in x and y, in standard or
// slope-intercept form, whose graph the student sketches: the boundary line,
// dashed for a strict sign, and the shaded half-plane. The choices are small
// planes with other half-planes.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MGeometryGraph;
class MLinearInequality;
class MMathList;

namespace Ui {
class MGraphLinearInequalityOptions;
}

class MGraphLinearInequalityOptions : public MClassicFormOptions<Ui::MGraphLinearInequalityOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MGraphLinearInequalityGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphLinearInequalityGenerator)

public:
    enum Option { optMultipleChoice, optForm, optProvideGraph, optionCount };
    enum Form { standardForm, slopeInterceptForm };
    enum { kindCode = 144, half = 6 };

    MGraphLinearInequalityGenerator();

    MQuestion* generateQuestion() override;

    // The inequality of one question, its body item in the chosen form and the
    // first four signature ints (A, B, C and the sign).
    void randomInequality(MMathList& body, MLinearInequality& inequality, qint32 signature[6]) const;

private:
    std::unique_ptr<MGeometryGraph> choicePlane(const MLinearInequality& inequality);
    bool placeWrongChoices(MExpQuestion& question, const MLinearInequality& correct);

    MGraphQuestionPlanes m_planes;
};
