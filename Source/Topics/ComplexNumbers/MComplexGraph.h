#pragma once

// Graphing complex numbers: a + bi plotted in the complex plane (horizontal
// axis "Real", vertical "Imaginary"), or read from a plotted point.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MExpQuestion;
class MMathList;

namespace Ui {
class MComplexGraphOptions;
}

class MComplexGraphOptions : public MClassicFormOptions<Ui::MComplexGraphOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog offers Easy and Medium only.

protected:
    MAfterRules applyDialogRules() override;
};

class MComplexGraphGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MComplexGraphGenerator)

public:
    enum Option { optMultipleChoice, optIdentifyFromGraph, optProvideGraph, optionCount };
    enum { kindCode = 307 };
    static constexpr double planeSize = 2304;
    static constexpr double choiceScale = 0.65;

    MComplexGraphGenerator();

    MQuestion* generateQuestion() override;

    // The plane -5..5 both ways, planeSize square, named "Question Graph",
    // with the point (a, b) plotted when withPoint.
    static std::unique_ptr<MGeometryGraph> plane(bool withPoint, int a, int b);
    // The answer or a choice: that plane with the point, scaled by
    // choiceScale, so that its grid keeps a line at every integer.
    static std::unique_ptr<MGeometryGraph> choicePlane(int a, int b);

    // The working number: the question's, then each wrong answer's.
    int a = 0, b = 0;

private:
    void drawComplexNumber(MExpQuestion& question, bool identify) const;
    MMathList numberList(int re, int im) const;
    MMathList wrongAnswerList(int questionA, int questionB);
};
