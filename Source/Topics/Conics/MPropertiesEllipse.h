#pragma once

// Ellipses, graphing and properties: the equation of an ellipse in standard,
// general or scrambled general form, whose centre, vertices, co-vertices,
// foci, axis lengths, latus rectum or eccentricity are asked, optionally with
// a sketch. The answer is the property lines or a small plane with the
// ellipse drawn and those lines beside it; with a plane to draw on, the
// answer key lays the red drawing over the student's plane. Wrong choices are
// nearby ellipses, or for a bare length or eccentricity other values of the
// same shape.

#include <memory>
#include <vector>

#include "Common/Graphs/MEllipse.h"
#include "Topics/Conics/MConicPropertiesGenerator.h"
#include "Topics/MTopicRegistration.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

namespace Ui {
class MPropertiesEllipseOptions;
}

class MPropertiesEllipseOptions : public MClassicFormOptions<Ui::MPropertiesEllipseOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: something is always asked,
    // the student's plane comes only with a sketch, and the marks only with a
    // sketch of a markable property. True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MPropertiesEllipseGenerator : public MConicPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MPropertiesEllipseGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenForm,
        optCenterAtOrigin,
        optProvideGraph,
        optSketchGraph,
        optMarkOnGraph,
        optIdentifyVertices,
        optIdentifyFoci,
        optIdentifyCoVertices,
        optIdentifyCenter,
        optIdentifyMajorAxis,
        optIdentifyMinorAxis,
        optIdentifyLatusRectum,
        optIdentifyEccentricity,
        optionCount
    };
    enum Form { standardForm, generalForm, anyForm };
    enum { kindCode = 329 };

    MPropertiesEllipseGenerator();
    ~MPropertiesEllipseGenerator() override;

    MQuestion* generateQuestion() override;

    MVerticalList answerText(const MEllipse& ellipse) const;
    MMathList answerFor(const MEllipse& ellipse);

    MEllipse currentEllipse;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    // The one property asked without a graph, or -1.
    int loneValueProperty() const;
    void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const override;
    void setDirectionsAndTitle(CString& prompt);
    // Wrong lengths or eccentricities from choice 1 on; the next free choice.
    int addValueChoices(MExpQuestion& question) const;
    // A wrong ellipse; empty when the draw gave up.
    MMathList makeWrongChoice();
};
