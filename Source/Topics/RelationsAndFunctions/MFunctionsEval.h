#pragma once

// Evaluating and graphing functions: a linear, absolute-value or quadratic
// function to evaluate at a point, to graph over a small discrete domain, or to
// graph whole. Wrong choices are the answers of other functions of the same
// kind.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

class MGeometryGraph;
class MSolutionSet;

namespace Ui {
class MFunctionsEvalZtOptions;
}

class MFunctionsEvalZtOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option {
        numberFormat,
        relationLine,
        relationLineWithBend,
        relationParabola,
        provideGraph,
        notation,
        complexity,
        count
    };

    explicit MFunctionsEvalZtOptions(QWidget* parent = nullptr);
    ~MFunctionsEvalZtOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MFunctionsEvalZtOptions> ui;
};

class MFunctionsEvalZtGenerator : public MModernTopic<MFunctionsEvalZtOptions>
{
    PLETHIC_TOPIC_CLASS(MFunctionsEvalZtGenerator)

public:
    using Opt = MFunctionsEvalZtOptions;
    enum { kindCode = 387 };
    enum FunctionKind { linear, absoluteValue, quadratic };
    enum Complexity { evaluate, graphDiscreteDomain, graphWhole };
    // The window of every graph and the extent of the discrete domain.
    enum { graphBound = 8 };

    MFunctionsEvalZtGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    // The integers x from -8 to 8, in increasing order, with -8 <= f(x) <= 8.
    static MSolutionSet discreteDomain(const MExpression& f);
    static void plotDomainPoints(const MExpression& f, const MSolutionSet& domain, MGeometryGraph& graph);

    // The function kind and point format of the current question; a question
    // built for a wrong choice keeps them.
    qint32 functionKind = linear;
    qint32 pointFormat = 0;

private:
    MExpression drawFunction() const;
    bool drawPointAndValue(const MExpression& f, MExpression& point, MExpression& value) const;
    void buildEvaluation(const MExpression& f);
    void buildGraphing(const MExpression& f, bool forWrongChoice);
    MExpression functionName(const MExpression& argument) const;
    std::unique_ptr<MGeometryGraph> plane(const char* name, double size, bool build) const;
    void setWorkingSpace();
};
