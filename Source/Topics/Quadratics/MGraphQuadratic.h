#pragma once

// Graphing quadratic functions and inequalities: a random parabola in
// standard, vertex or transformational form, in a window fitted to its vertex,
// with choices that are small graphs of other parabolas. In inequality mode
// the region above or below the parabola is shaded.

#include <memory>
#include <utility>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MGeometryGraph;
class MMathObject;

namespace Ui {
class MGraphQuadraticOptions;
}

class MGraphQuadraticOptions : public MClassicFormOptions<Ui::MGraphQuadraticOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Inequalities need no notation: its group is hidden.
    void setInequalityMode();
    bool inequalityMode() const { return m_inequalityMode; }

protected:
    MAfterRules applyDialogRules() override;

private:
    bool m_inequalityMode = false;
};

// One parabola y = a x^2 + b x + c of a question, with the function shown for
// it and its relation code (90 an equation, else an inequality sign).
struct MQuadraticCurve
{
    MExpression a;
    MExpression b;
    MExpression c;
    MExpression function;
    int relation = 90;
};

class MGraphQuadraticGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphQuadraticGenerator)

public:
    enum Option {
        optMultipleChoice,
        optForm,
        optNotation,
        optComplexity,
        optLeadingOne,
        optFractions,
        optProvideGraph,
        optGraphMode,
        optionCount
    };
    enum Form { standardForm, vertexForm, transformationalForm };
    enum Complexity { quadraticOnly, latticeVertex, offLatticeVertex };
    enum { kindCode = 118, functionMode = 55, inequalityMode = 65, equationRelation = 90 };

    explicit MGraphQuadraticGenerator(int graphMode = functionMode);

    MQuestion* generateQuestion() override;

    MExpression randomLeadingCoefficient() const;
    // False when the lattice-point draw gave up.
    bool randomParabola(MQuadraticCurve& p, qint32 signature[3]);
    // The window for y = a x^2 + b x + c: it holds the origin, the vertex and
    // the points two units to either side, about as high as it is wide,
    // shifted at random where there is room.
    static MPlaneKey fitGraphRanges(const MExpression& a, const MExpression& b, const MExpression& c,
                                    double size);

    bool isInequalityMode() const { return option(optGraphMode) == inequalityMode; }

    // The sides of the transformational form of the question built last.
    MExpression transformLeft;
    MExpression transformRight;

protected:
    // A stored graph mode other than the two becomes the class's own, with a
    // log line.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool drawCoefficients(MQuadraticCurve& p) const;
    void buildFunction(MQuadraticCurve& p);
    MMathObject bodyItem(const MQuadraticCurve& p);
    void drawParabola(MGeometryGraph& plane, const MExpression& f, int relation, int colour, int shade) const;
    std::unique_ptr<MGeometryGraph> choiceGraph(const MPlaneKey& key, const MExpression& f,
                                                int relation) const;
    bool placeWrongChoices(MExpQuestion& question, MQuadraticCurve current);

    std::vector<std::pair<MExpression, int>> m_usedGraphs;
};

// The catalogue entry "Graphing quadratic inequalities": the topic in
// inequality mode.
class MGraphQuadraticInequalityGenerator : public MGraphQuadraticGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphQuadraticInequalityGenerator)

public:
    MGraphQuadraticInequalityGenerator();
};
