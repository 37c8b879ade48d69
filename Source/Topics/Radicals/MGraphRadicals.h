#pragma once

// Graphing radical functions: f(x) = a·root(n, x + c) + k with a square or
// cube root, to sketch, to give the domain and range of, or both. The preset
// class asks for the domain and range, as the catalogue offers it.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MGraphRadicalsOptions;
}

class MGraphRadicalsOptions : public MClassicFormOptions<Ui::MGraphRadicalsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGraphRadicalsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphRadicalsGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optRootKind,
        optVerticalShiftFrequency,
        optHorizontalShiftFrequency,
        optMultiplierFrequency,
        optGraphTask,
        optMultiplierCanBeNegative,
        optMultiplierInsideRadical,
        optProvideBlankGraph,
        optAllowFractions,
        optionCount
    };
    enum GraphTask { sketchTask, domainRangeTask, bothTasks };
    enum { kindCode = 362 };

    MGraphRadicalsGenerator();

    MQuestion* generateQuestion() override;

    // The options as generation reads them, a value outside the dialog's
    // range taken as the default, so that no table is read out of bounds.
    int rootKind() const;
    int graphTask() const;

    // Working members of the question being built.
    int rootIndex = 2;
    MExpression multiplierValue = MExpression(0);
    MExpression verticalShiftValue = MExpression(0);
    MExpression radicandConstant = MExpression(0);
    MExpression radicalFunction = MExpression(0);
    int domainRangeLineCount = 0;
    // The question's planes, held until the question takes them.
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;

private:
    bool drawParameters();
    MExpression drawMultiplier() const;
    MExpression buildFunction(const MExpression& a, const MExpression& k, const MExpression& c) const;
    void plotFunction(MGeometryGraph& graph, const MExpression& a, const MExpression& k, const MExpression& c,
                      int size) const;
    MMathList domainRangeText(const MExpression& a, const MExpression& k, const MExpression& c,
                              bool variant) const;
    MMathList answerList(const MExpression& a, const MExpression& k, const MExpression& c, bool variant);
    // The same root, multiplier and shifts as the key: on a plane the same
    // curve under the same label, however the function is written.
    bool repeatsKey(const MExpression& a, const MExpression& k, const MExpression& c) const;
    // Sets the next wrong choice unless it repeats the key or an earlier choice.
    void offerChoice(MExpQuestion& question, int& next, const MExpression& a, const MExpression& k,
                     const MExpression& c, bool variant);
    void addSpecialWrongChoices(MExpQuestion& question, int& next);
    void setTexts(MExpQuestion& question);
    int workSpace() const;

    MGraphQuestionPlanes m_planes;
    // The key's root and parameter values, which the wrong choices may not repeat.
    struct KeyCurve
    {
        int rootIndex = 2;
        double a = 1;
        double k = 0;
        double c = 0;
    };
    KeyCurve m_key;
};

class MRadicalsDomainRangeGenerator : public MGraphRadicalsGenerator
{
    PLETHIC_TOPIC_CLASS(MRadicalsDomainRangeGenerator)

public:
    MRadicalsDomainRangeGenerator();
    ~MRadicalsDomainRangeGenerator() override;
};
