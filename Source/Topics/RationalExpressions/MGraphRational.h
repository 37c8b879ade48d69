#pragma once

// Graphs of rational functions: f(x) = a / (x - h) + k or a general rational
// function, to graph, to state properties of (discontinuities, vertical
// asymptotes, holes, horizontal asymptote, x-intercepts, domain, range), or
// both. A graph answer is a small plane with the property lines beside it; a
// blank plane given with the question gets a red overlay in the key, whose
// open holes keep their page-coloured covers. The domain-and-range preset
// asks only those two of a / (x - h) + k.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/RationalExpressions/MRationalFunctionDraws.h"

class MGeometryGraph;
class MMathList;

namespace Ui {
class MGraphRationalOptions;
}

class MGraphRationalOptions : public MClassicFormOptions<Ui::MGraphRationalOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGraphRationalGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphRationalGenerator)

public:
    enum Option {
        optMultipleChoice,
        functionType,
        // Stored and restored; nothing reads it.
        reservedOption,
        askGraph,
        askDiscontinuities,
        askVerticalAsymptotes,
        askHoles,
        askHorizontalAsymptote,
        askXIntercepts,
        askDomain,
        askRange,
        provideGraph,
        optionCount
    };
    enum { kindCode = 342, choiceCount = 5 };
    // Open holes are covered in this colour, which the key's red leaves alone.
    static constexpr qint32 holeCoverColour = 0x00FFFEFE;

    // The prompt, the set's directions and its title for a set of options.
    struct Texts
    {
        CString prompt;
        CString directions;
        CString title;
    };

    MGraphRationalGenerator();

    MQuestion* generateQuestion() override;

    // The dialog's rules on a set of option values: the range only for
    // a / (x - h) + k, and the graph when nothing else is asked. True when a
    // value changed.
    static bool applyOptionRules(std::vector<qint32>& values);
    static Texts composeTexts(const std::vector<qint32>& values);

    MExpression buildRationalFunction(bool relaxed) const { return m_draws.buildRationalFunction(relaxed); }
    MMathList buildPropertiesText(const MExpression& f) const;
    // A small plane with the graph and its label, or the property lines.
    MMathList buildAnswerList(const MExpression& f);

    MExpression currentFunction;
    int propertyLineCount = 0;

protected:
    // Stored options get the dialog's rules, so a file cannot ask for nothing.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) != 0; }
    void readAsks();
    // The question's prompt and the set's directions and title for the options.
    void setPromptDirectionsTitle(MExpQuestion& question);
    MMathList buildQuestionBody();
    void drawAnswerGraph(MGeometryGraph& graph, const MExpression& f, int size);
    void addRelatedWrongAnswers(MExpQuestion& question, int& next);
    int workSpace() const;

    MRationalFunctionDraws m_draws;
    MGraphQuestionPlanes m_planes;
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
};

// The domain-and-range preset: a / (x - h) + k, no graph.
class MRationalDomainRangeGenerator : public MGraphRationalGenerator
{
    PLETHIC_TOPIC_CLASS(MRationalDomainRangeGenerator)

public:
    MRationalDomainRangeGenerator();
    ~MRationalDomainRangeGenerator() override;
};
