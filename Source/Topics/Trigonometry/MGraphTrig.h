#pragma once

// Graphing trigonometric functions: y = a·f(bθ + c) + d for one of the six
// functions, in degrees or radians. A question asks to graph the function (on
// a printed blank plane or in free space), to find its amplitude, to find its
// period, or several of these; multiple-choice questions offer small graphs
// or amplitude and period texts.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MGraphTrigOptions;
}

class MGraphTrigOptions : public MClassicFormOptions<Ui::MGraphTrigOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // A stored angle unit of 2 (either, drawn per question) checks neither
    // units button, so that reading the controls back keeps the 2.
    void exchangeOptions(MDataExchange& dx) override;

protected:
    MAfterRules applyDialogRules() override;
};

// One graphed function: its kind (0 sin, 1 cos, 2 tan, 3 csc, 4 sec, 5 cot)
// and y = a·f(bθ + c) + d, c in the question's angle unit.
struct MTrigCurve
{
    int kind = 0;
    MExpression a = MExpression(1);
    MExpression b = MExpression(1);
    MExpression c = MExpression(0);
    MExpression d = MExpression(0);
};

class MGraphTrigGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphTrigGenerator)

public:
    enum Option {
        optMultipleChoice,
        optAngleUnit,
        optAmplitudeChange,
        optPeriodChange,
        optPhaseShift,
        optVerticalShift,
        optNegative,
        optSine,
        optCosine,
        optTangent,
        optCosecant,
        optSecant,
        optCotangent,
        optGraph,
        optFindAmplitude,
        optFindPeriod,
        optBlankGraph,
        optionCount
    };
    enum Kind { sine, cosine, tangent, cosecant, secant, cotangent };
    enum { kindCode = 367, degreesUnit = 90, radiansUnit = 91 };

    MGraphTrigGenerator();
    ~MGraphTrigGenerator() override;

    MQuestion* generateQuestion() override;

    // The dialog's rules on a set of values: a function and a task are always
    // set (sine, graph the function), and no blank graph without graphing.
    // True when a value changed.
    static bool applyOptionRules(std::vector<qint32>& values);

    // The period in degrees (360/|b|, or 180/|b| for tangent and cotangent)
    // and whether the kind has an amplitude (sine and cosine only).
    static double periodInDegrees(const MTrigCurve& curve);
    static bool hasAmplitude(int kind);
    // Whether two curves take the same values across the window of the first.
    bool sameCurve(const MTrigCurve& first, const MTrigCurve& second) const;

    // Builders; each works from the curve it is given.
    MExpression buildFunction(const MTrigCurve& curve) const;
    MMathList buildChoice(const MTrigCurve& curve);
    std::unique_ptr<MGeometryGraph> makeGraph(bool small, const MTrigCurve& curve);
    void drawFunctionOnGraph(MGeometryGraph& graph, const MTrigCurve& curve) const;
    MMathList amplitudePeriodText(const MTrigCurve& curve) const;

    // Work fields of the question being built.
    int angleUnit = degreesUnit;
    MTrigCurve work;
    // The curve of the question itself; the work fields end with the last
    // wrong choice's.
    MTrigCurve asked;
    int taskCount = 0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    qint32 use(int option) const { return m_use[static_cast<size_t>(option)]; }
    void randomizeParameters(bool wrong);
    MExpression randomAmplitude() const;
    MExpression randomPeriodCoefficient() const;
    MExpression randomPhase() const;
    void buildQuestionContent(MMathList& body, MMathList& answer, qint32 signature[6]);
    void buildBody(MMathList& body);
    // Offers a choice at index i; refused when equal to an earlier one, or,
    // for graphs, when its curve is one already shown.
    bool offerChoice(MExpQuestion& question, int i, const MTrigCurve& curve);
    void addDerivedChoices(int& count, MExpQuestion& question);
    bool addRandomChoices(int count, MExpQuestion& question);
    // The directions (also the prompt) and the set's description.
    CString updateDirectionsAndTitle();

    // The options of the question being built, after the dialog's rules.
    std::vector<qint32> m_use;
    std::vector<MTrigCurve> m_shown;
    std::unique_ptr<MGeometryGraph> m_blankPlane;
    std::unique_ptr<MGeometryGraph> m_answerOverlay;
    MGraphQuestionPlanes m_planes;
};
