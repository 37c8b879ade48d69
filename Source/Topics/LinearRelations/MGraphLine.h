#pragma once

// Graphing linear equations: the student graphs a line given by its intercepts
// or by an equation in standard, slope-intercept or any equivalent form; the
// choices are small coordinate planes with one line each.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MLinearEquation;
class MMathList;

namespace Ui {
class MGraphLineOptions;
}

class MGraphLineOptions : public MClassicFormOptions<Ui::MGraphLineOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MGraphLineGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphLineGenerator)

public:
    enum Option { optMultipleChoice, optProvideGraph, optComplexity, optionCount };
    enum Complexity { intercepts, standardForm, slopeIntercept, anyForm };
    enum { kindCode = 139 };

    MGraphLineGenerator();

    MQuestion* generateQuestion() override;

    // Draws the line of one question, appends its body items and writes the
    // normalised coefficients and the first signature ints.
    void buildLineAndBody(MMathList& body, MLinearEquation& line, MExpression& a, MExpression& b,
                          MExpression& c, qint32 signature[6]) const;

private:
    std::unique_ptr<MGeometryGraph> choicePlane(const MLinearEquation& line);

    MPlaneCache m_planes;
};
