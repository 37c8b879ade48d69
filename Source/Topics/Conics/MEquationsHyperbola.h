#pragma once

// Hyperbolas, writing equations: a hyperbola described by a combination of
// its features (vertices, foci, the conjugate axis, the central rectangle,
// the focal distance, the asymptotes, the difference of the distances to the
// foci, centre and orientation with axis lengths, eccentricity, a graph, or
// one of its equations), whose equation is asked in standard or general
// form. Wrong choices are nearby hyperbolas in the same form, which may open
// the other way.

#include <memory>
#include <vector>

#include "Common/Graphs/MHyperbola.h"
#include "Topics/Conics/MConicEquationGenerator.h"
#include "Topics/MTopicRegistration.h"

class MVerticalList;

namespace Ui {
class MEquationsHyperbolaOptions;
}

class MEquationsHyperbolaOptions : public MConicEquationOptions
{
    Q_OBJECT

public:
    MEquationsHyperbolaOptions(const MOptionTable& table, QWidget* parent);
    ~MEquationsHyperbolaOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MEquationsHyperbolaOptions> ui;
};

class MEquationsHyperbolaGenerator : public MConicEquationGenerator
{
    PLETHIC_TOPIC_CLASS(MEquationsHyperbolaGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenKind,
        optOrientation,
        optAnswerForm,
        optAvoidFractions,
        optCenterAtOrigin,
        optionCount
    };
    enum Kind {
        kindStandard,
        kindGeneral,
        kindAnyEquation,
        kindVerticesConjugateLength,
        kindVerticesConjugateEnds,
        kindVerticesFoci,
        kindVerticesPerimeter,
        kindVerticesFocalDistance,
        kindVerticesAsymptotes,
        kindFociAsymptotes,
        kindFociConjugateLength,
        kindFociConjugateEnds,
        kindFociDifference,
        kindCenterAxisLengths,
        kindCenterRectangle,
        kindGraph,
        kindEccentricityVertices,
        kindEccentricityFoci,
        kindEccentricityCenterVertex,
        kindEccentricityCenterFocus,
        kindCount
    };
    enum { kindCode = 328 };
    // The central rectangle and asymptotes of a graph clue.
    static constexpr qint32 guideColour = 0x00323232;

    MEquationsHyperbolaGenerator();
    ~MEquationsHyperbolaGenerator() override;

    MHyperbola currentHyperbola;

protected:
    const MConicSection& conic() const override { return currentHyperbola; }
    bool drawConic() override;
    MMathList clueBody() override;
    MMathList wrongChoice() override;
    MMathList graphBody() const override;

private:
    void addFirstLines(MVerticalList& lines) const;
    void addSecondLines(MVerticalList& lines) const;
};
