#pragma once

// Hyperbolas, graphing and properties: the equation of a hyperbola in
// standard, general or scrambled general form, whose vertices, foci,
// asymptotes, direction of opening, axis lengths, latus rectum or
// eccentricity are asked, optionally with a sketch that can show the central
// rectangle and the asymptotes in grey. The answer is the property lines or a
// small plane with the hyperbola drawn and those lines beside it; with a
// plane to draw on, the answer key lays the red drawing over the student's
// plane. Wrong choices are nearby hyperbolas, the other direction of opening,
// or for a bare axis length other lengths.

#include <memory>
#include <vector>

#include "Common/Graphs/MHyperbola.h"
#include "Topics/Conics/MConicPropertiesGenerator.h"
#include "Topics/MTopicRegistration.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

namespace Ui {
class MPropertiesHyperbolasOptions;
}

class MPropertiesHyperbolasOptions : public MClassicFormOptions<Ui::MPropertiesHyperbolasOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: something is always asked,
    // the student's plane and the central rectangle come only with a sketch,
    // and the marks only with a sketch of a markable property. True when a
    // value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MPropertiesHyperbolasGenerator : public MConicPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MPropertiesHyperbolasGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenForm,
        optOrientation,
        optCenterAtOrigin,
        optProvideGraph,
        optDrawCentralRectangle,
        optSketchGraph,
        optIdentifyVertices,
        optIdentifyFoci,
        optIdentifyAsymptotes,
        optIdentifyDirection,
        optIdentifyConjugateAxis,
        optIdentifyTransverseAxis,
        optIdentifyLatusRectum,
        optIdentifyEccentricity,
        optMarkOnGraph,
        optionCount
    };
    enum Form { standardForm, generalForm, anyForm };
    enum Orientation { opensUpDown, opensLeftRight, eitherWay };
    enum { kindCode = 327 };

    MPropertiesHyperbolasGenerator();
    ~MPropertiesHyperbolasGenerator() override;

    MQuestion* generateQuestion() override;

    MVerticalList answerText(const MHyperbola& hyperbola) const;
    MMathList answerFor(const MHyperbola& hyperbola);

    MHyperbola currentHyperbola;
    // Wrong-choice attempts of the question being built.
    int wrongChoiceAttempts = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    void makeRandomHyperbola();
    void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const override;
    void setDirectionsAndTitle(CString& prompt);
    // The other direction of opening or wrong lengths from choice 1 on; the
    // next free choice (5 when none may follow).
    int addValueChoices(MExpQuestion& question) const;
    // A wrong hyperbola; empty when the draw gave up.
    MMathList makeWrongChoice();
};
