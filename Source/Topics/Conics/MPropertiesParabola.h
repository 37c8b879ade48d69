#pragma once

// Parabolas, graphing and properties: the equation of a parabola in one of
// six forms, to be sketched, to have some of its properties stated, or both.
// The answer is a column of labelled property lines or a small plane with the
// parabola drawn and those lines beside it; with a plane to draw on, the
// answer key lays the red drawing over the student's plane. Wrong choices are
// nearby parabolas rendered the same way.

#include <memory>

#include "Common/Graphs/MParabola.h"
#include "Topics/Conics/MConicPropertiesGenerator.h"
#include "Topics/MTopicRegistration.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

namespace Ui {
class MPropertiesParabolaOptions;
}

class MPropertiesParabolaOptions : public MClassicFormOptions<Ui::MPropertiesParabolaOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: something is always asked,
    // marks and the student's plane only with a sketch, marks only of
    // features that can be marked, and function notation only for the first
    // three forms. True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MPropertiesParabolaGenerator : public MConicPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MPropertiesParabolaGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenForm,
        optOrientation,
        optNotation,
        optVertexAtOrigin,
        optProvideGraph,
        optSketchGraph,
        optIdentifyVertex,
        optIdentifyFocus,
        optIdentifyAxisOfSymmetry,
        optIdentifyDirectrix,
        optIdentifyMinMax,
        optIdentifyDirection,
        optIdentifyLatusRectum,
        optIdentifySideIntercept,
        optIdentifyHardIntercepts,
        optMarkOnGraph,
        optionCount
    };
    enum Form { standardForm, vertexForm, interceptForm, transformationalForm, generalForm, anyForm };
    enum { kindCode = 325, scrambledGeneralForm = 5 };

    MPropertiesParabolaGenerator();
    ~MPropertiesParabolaGenerator() override;

    MQuestion* generateQuestion() override;

    // The answer lines of a parabola, one per property asked.
    MVerticalList answerText(const MParabola& parabola) const;
    // The graph choice (with a sketch) or the answer lines.
    MMathList answerFor(const MParabola& parabola);

    MParabola currentParabola;
    int wrongChoiceAttempts = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    void makeRandomParabola(bool keepOrientation);
    MMathList questionBody();
    void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const override;
    void setDirectionsAndTitle(CString& prompt);
    // Fills the choices when only the direction is asked; false otherwise.
    bool addDirectionChoices(MExpQuestion& question) const;
    bool addWrongChoices(MExpQuestion& question);
    void setWorkingSpace(MExpQuestion& question);
};
