#pragma once

// Ellipses, writing equations: an ellipse described by a combination of its
// features (vertices, co-vertices, foci, centre, height, width, a, b, c²,
// eccentricity, intercepts, orientation with axis lengths, a graph, or one of
// its equations), whose equation is asked in standard or general form. Wrong
// choices are nearby ellipses in the same form.

#include <memory>
#include <vector>

#include "Common/Graphs/MEllipse.h"
#include "Topics/Conics/MConicEquationGenerator.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MEquationsEllipseOptions;
}

class MEquationsEllipseOptions : public MConicEquationOptions
{
    Q_OBJECT

public:
    MEquationsEllipseOptions(const MOptionTable& table, QWidget* parent);
    ~MEquationsEllipseOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MEquationsEllipseOptions> ui;
};

class MEquationsEllipseGenerator : public MConicEquationGenerator
{
    PLETHIC_TOPIC_CLASS(MEquationsEllipseGenerator)

public:
    // Field order, which is also the stored order.
    enum Option { optMultipleChoice, givenKind, optAnswerForm, avoidFractions, centerAtOrigin, optionCount };
    enum Kind {
        kindStandard,
        kindGeneral,
        kindAnyEquation,
        kindVerticesCoVertices,
        kindVerticesFoci,
        kindFociCoVertices,
        kindFociMajorAxis,
        kindFociMinorAxis,
        kindCenterVertexFocus,
        kindCenterVertexCoVertex,
        kindCenterVertexC2,
        kindCenterFocusCoVertex,
        kindCenterFocusSize,
        kindCenterHeightWidth,
        kindCenterABSize,
        kindOriginFocusIntercept,
        kindAxesEndpoints,
        kindOrientationAxes,
        kindGraph,
        kindEccentricityVertices,
        kindEccentricityFoci,
        kindEccentricityCoVertices,
        kindEccentricityCenterVertex,
        kindEccentricityCenterFocus,
        kindEccentricityCenterCoVertex,
        kindCount
    };
    enum { kindCode = 330 };

    MEquationsEllipseGenerator();
    ~MEquationsEllipseGenerator() override;

    MEllipse currentEllipse;

protected:
    const MConicSection& conic() const override { return currentEllipse; }
    bool drawConic() override;
    MMathList clueBody() override;
    MMathList wrongChoice() override;

private:
    void addClueLines(MVerticalList& lines) const;
    MMathList centerClue() const;
    MMathList verticesClue() const;
    MMathList coVerticesClue() const;
    MMathList fociClue() const;
    MMathList majorAxisEndpointsClue() const;
    MMathList minorAxisEndpointsClue() const;
    MMathList vertexClue() const;
    MMathList coVertexClue() const;
    MMathList focusClue() const;
    MMathList heightClue() const;
    MMathList widthClue() const;
    MMathList eccentricityClue() const;
    MMathList interceptClue() const;
};
