#pragma once

// Planes: the equation of a plane Ax + By + Cz = D whose three intercepts are
// nonzero integers in -4..4, with the intercepts asked for, a sketch of the
// plane on oblique axes, or the sketch with the equations of its traces.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class M3DGraph;
class MMathList;

namespace Ui {
class MPlaneOptions;
}

class MPlaneOptions : public MClassicFormOptions<Ui::MPlaneOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MPlaneGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MPlaneGenerator)

public:
    enum Option { optMultipleChoice, optComplexity, optProvideGraph, optionCount };
    enum Complexity { intercepts, sketch, sketchWithTraces };
    enum { kindCode = 323, range = 4, workSize = 2880, answerSize = 1872, red = 255, grey = 9868950 };

    MPlaneGenerator();
    ~MPlaneGenerator() override;

    MQuestion* generateQuestion() override;

    // The plane through the intercepts a, b, c: A = L/a, B = L/b, C = L/c,
    // D = L with L their least common multiple.
    void setIntercepts(int a, int b, int c, int factor);
    // The axes with the plane's triangle and, with traces, the label
    // "Traces" holding the three trace equations in lowest terms.
    std::unique_ptr<M3DGraph> planeFigure(double size, bool traces, qint32 colour) const;

private:
    bool drawPlane();
    MMathList buildBody();
    MMathList answerFor() const;
    MMathList wrongChoice();

    int m_a = 1;
    int m_b = 1;
    int m_c = 1;
    int m_coefficients[4] = {1, 1, 1, 1};
    std::unique_ptr<M3DGraph> m_workAxes;
    std::unique_ptr<M3DGraph> m_answerFigure;
};
