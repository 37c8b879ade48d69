#pragma once

// Continuous relations: the graph of a line, an absolute-value curve, a
// parabola, an ellipse or a zig-zag path, upright or turned sideways,
// restricted or running off the window; the student applies the vertical
// line test, states the domain and range, or both. Two preset classes serve
// the topic index.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Common/Expression/MOrderedPair.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/RelationsAndFunctions/MExpressionInterval.h"

class MGeometryGraph;
class MMathList;
class MShape;

namespace Ui {
class MRelationsAndFunctionsContinuousZtOptions;
}

class MRelationsAndFunctionsContinuousZtOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option {
        domainRangeExtent,
        shapeLine,
        shapeAbsoluteValue,
        shapeParabola,
        shapeEllipse,
        shapeZigZag,
        notation,
        complexity,
        count
    };

    explicit MRelationsAndFunctionsContinuousZtOptions(QWidget* parent = nullptr);
    ~MRelationsAndFunctionsContinuousZtOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MRelationsAndFunctionsContinuousZtOptions> ui;
};

class MRelationsAndFunctionsContinuousZtGenerator
    : public MModernTopic<MRelationsAndFunctionsContinuousZtOptions>
{
    PLETHIC_TOPIC_CLASS(MRelationsAndFunctionsContinuousZtGenerator)

public:
    using Opt = MRelationsAndFunctionsContinuousZtOptions;
    enum { kindCode = 386 };
    enum Shape { line, absoluteValue, parabola, ellipse, zigZag };
    enum Extent { restricted, oneDirection, bothDirections };

    MRelationsAndFunctionsContinuousZtGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;

    static void computeDomainAndRange(const MExpression& f, MExpressionInterval& domain,
                                      MExpressionInterval& range, int extent, bool swapped);
    // The filled polygons (arrowheads) among the group's descendants.
    static int countPolygons(const MShape& group);

    // The relation of the last question built for real; its wrong choices
    // keep the shape and the extent kind.
    bool isFunction = false;
    qint32 shape = line;
    qint32 extent = restricted;

    // The curve of the last build (f in x; swapped: the relation is x = f(y)).
    MExpression curve;
    bool swapped = false;
    MExpressionInterval domain;
    MExpressionInterval range;
    MOrderedPair zigZagPairs[8];
    int zigZagCount = 0;

private:
    void drawCurve(bool function);
    void drawLine(bool function);
    void drawAbsoluteValue(bool function);
    void drawParabola(bool function);
    void drawEllipse();
    void drawZigZag(bool function);
    void appendAnswer(MMathList& work, bool function) const;
    int complexityKind() const;
    void graphCurve(MGeometryGraph& plane);

    int ellipseCentre[2] = {0, 0};
    int ellipseAxes[2] = {3, 3};
    MPlaneCache m_planes;
};

class MRelationsContinuousDomainRangeZtGenerator : public MRelationsAndFunctionsContinuousZtGenerator
{
    PLETHIC_TOPIC_CLASS(MRelationsContinuousDomainRangeZtGenerator)

public:
    MRelationsContinuousDomainRangeZtGenerator();
};

class MRelationsContinuousVLTZtGenerator : public MRelationsAndFunctionsContinuousZtGenerator
{
    PLETHIC_TOPIC_CLASS(MRelationsContinuousVLTZtGenerator)

public:
    MRelationsContinuousVLTZtGenerator();
};
