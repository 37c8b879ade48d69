#pragma once

// Graphs of polynomial functions: f(x) = P of degree 2 to 5, to sketch, with
// the maximum number of turns, the number of real zeros, the zeros and the
// relative extrema to the nearest tenth as asked. A sketch answer is a small
// plane with the facts in a label beside it; the wrong choices belong to
// other polynomials drawn the same way, or are other counts.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathSet.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MGraphPolyFunctionsOptions;
}

class MGraphPolyFunctionsOptions : public MClassicFormOptions<Ui::MGraphPolyFunctionsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGraphPolyFunctionsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphPolyFunctionsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optDegree2,
        optDegree3,
        optDegree4,
        optDegree5,
        optBlankGraph,
        optSketch,
        optMaxTurns,
        optZeroCount,
        optApproxZeros,
        optApproxExtrema,
        optionCount
    };
    enum { kindCode = 341, choiceCount = 5 };

    MGraphPolyFunctionsGenerator();

    MQuestion* generateQuestion() override;

    // The lines of the requested facts about P, as one item.
    MMathList answerText(const MExpression& p);
    MMathList makeAnswerList(const MExpression& p);
    void setDirectionsAndTitle();
    // The title and directions the options give, without a question.
    static void composeTexts(const bool asked[5], CString& title, CString& directionsText);

    MExpression polynomial;
    MSolutionSet zeros;
    MMathSet minima;
    MMathSet maxima;
    int partCount = 0;

protected:
    // A file may enable no degree, or ask for nothing; the dialog would
    // re-check degree 2 or the sketch.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) != 0; }
    void plotWithAnswers(MGeometryGraph& graph, const MExpression& p, int size);
    bool addCountChoices(int& next, MExpQuestion& question);
    int workSpace() const;

    MGraphQuestionPlanes m_planes;
};

class MPolynomialExtremesGenerator : public MGraphPolyFunctionsGenerator
{
    PLETHIC_TOPIC_CLASS(MPolynomialExtremesGenerator)

public:
    MPolynomialExtremesGenerator();
};

class MApproxPolyZerosGenerator : public MGraphPolyFunctionsGenerator
{
    PLETHIC_TOPIC_CLASS(MApproxPolyZerosGenerator)

public:
    MApproxPolyZerosGenerator();
};
