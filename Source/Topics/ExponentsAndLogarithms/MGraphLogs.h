#pragma once

// Graphing logarithmic functions f(x) = log_b(a x - c) + k: the student
// sketches the graph, states the domain and range, or both. A graph answer is
// a small plane, with the domain and range lines beside it when they are
// asked; a blank plane given with the question gets the curve in red over it
// in the key. The domain-and-range preset asks only those two lines.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MGeometryGraph.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MMathList;

namespace Ui {
class MGraphLogsOptions;
}

class MGraphLogsOptions : public MClassicFormOptions<Ui::MGraphLogsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

// The parts of one function log_b(a x - c) + k.
struct MLogFunctionParts
{
    MExpression b = MExpression(1);
    MExpression a = MExpression(1);
    MExpression c = MExpression(1);
    MExpression k = MExpression(1);
};

class MGraphLogsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphLogsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optBase,
        optNotation,
        optBlankGraph,
        optCoefficient,
        optFractionalBases,
        optComplexity,
        optionCount
    };
    enum Base { base10, baseE, base10OrE, anyBase };
    enum Complexity { graphOnly, domainRange, graphAndDomainRange };
    enum { kindCode = 346, choiceCount = 5 };

    MGraphLogsGenerator();

    MQuestion* generateQuestion() override;

    MLogFunctionParts chooseFunctionParts() const;
    static MExpression makeFunction(const MLogFunctionParts& p);
    // "Domain: " and "Range: " lines; swap exchanges what the two lines say.
    MMathList makeDomainRangeText(const MLogFunctionParts& p, bool swap) const;
    MMathList makeChoice(const MLogFunctionParts& p, bool swap);

private:
    int answerLineCount() const { return option(optComplexity) != graphOnly ? 2 : 0; }
    void plotFunction(MGeometryGraph& graph, const MLogFunctionParts& p, int size) const;
    MMathList makeBody(const MLogFunctionParts& p, const MExpression& f);
    void addTypicalWrongAnswers(int& next, MExpQuestion& question, const MLogFunctionParts& p);
    void setDirectionsAndTitle(MExpQuestion& question);
    int workSpace() const;

    MGraphQuestionPlanes m_planes;
    std::unique_ptr<MGeometryGraph> workGraph;
    std::unique_ptr<MGeometryGraph> answerGraph;
};

// The domain-and-range preset: any base, coefficients of x, no graphs.
class MLogsDomainRangeGenerator : public MGraphLogsGenerator
{
    PLETHIC_TOPIC_CLASS(MLogsDomainRangeGenerator)

public:
    MLogsDomainRangeGenerator();
    ~MLogsDomainRangeGenerator() override;
};
