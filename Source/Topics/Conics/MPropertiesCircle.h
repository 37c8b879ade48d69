#pragma once

// Circles, graphing and properties: the equation of a circle in standard or
// general form, whose centre, radius or both are asked, optionally with a
// sketch. The answer is the property lines or a small plane with the circle
// drawn and those lines beside it; with a plane to draw on, the answer key
// lays the red drawing over the student's plane. Wrong choices are nearby
// circles, or for a bare radius typical mistakes and other radii.

#include <memory>

#include "Common/Graphs/MConicCircle.h"
#include "Topics/Conics/MConicPropertiesGenerator.h"
#include "Topics/MTopicRegistration.h"

class MConicSection;
class MExpQuestion;
class MGeometryGraph;
class MMathList;
class MVerticalList;

namespace Ui {
class MPropertiesCircleOptions;
}

class MPropertiesCircleOptions : public MClassicFormOptions<Ui::MPropertiesCircleOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: something is always asked,
    // and the student's plane and the centre mark only come with a sketch.
    // True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MPropertiesCircleGenerator : public MConicPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MPropertiesCircleGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenForm,
        optCenterAtOrigin,
        optProvideGraph,
        optSketchGraph,
        optIdentifyCenter,
        optIdentifyRadius,
        optMarkCenter,
        optionCount
    };
    enum Form { standardForm, generalForm, anyForm };
    enum { kindCode = 331, scrambledGeneralForm = 2 };

    MPropertiesCircleGenerator();
    ~MPropertiesCircleGenerator() override;

    MQuestion* generateQuestion() override;

    MVerticalList answerText(const MConicCircle& circle) const;
    MMathList answerFor(const MConicCircle& circle);

    MConicCircle currentCircle;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    bool radiusAlone() const;
    void drawAnswerOnGraph(MGeometryGraph& graph, const MConicSection& conic, int size) const override;
    void setDirectionsAndTitle(CString& prompt);
    int addRadiusMistakeChoices(MExpQuestion& question) const;
    // A wrong choice; empty when the draw gave up.
    MMathList makeWrongChoice();
};
