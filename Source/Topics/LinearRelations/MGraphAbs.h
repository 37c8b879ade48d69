#pragma once

// Graphing absolute value equations: the student graphs y = b|a x + c| + k or
// y = -b|a x + c| + k, the graph of y = |x| or y = -|x| moved along one or both
// axes and, on request, made steeper. The choices are small coordinate planes
// whose graphs differ visibly.

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MEquation;
class MExpQuestion;

namespace Ui {
class MGraphAbsOptions;
}

class MGraphAbsOptions : public MClassicFormOptions<Ui::MGraphAbsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

// One function of the topic: k + b|a x + c| opening upward (kind 1) or
// k - b|a x + c| opening downward (kind 2). Its vertex is (-c / a, k).
struct MAbsFunctionParameters
{
    MExpression k;
    MExpression c;
    MExpression a = MExpression(1);
    MExpression b = MExpression(1);
    int kind = 1;
};

class MGraphAbsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGraphAbsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberFormat,
        optOpening,
        optShiftAxes,
        optProvideGraph,
        optCoefficientInside,
        optCoefficientOutside,
        optionCount
    };
    enum NumberFormat { integers, fractions, decimals };
    enum Opening { upward, downward, eitherOpening };
    enum ShiftAxes { oneAxis, bothAxes, oneOrBoth };
    enum { kindCode = 136, upwardKind = 1, downwardKind = 2 };

    MGraphAbsGenerator();

    // After MGenerator's part, all int32: 2000 + the question-type option (the
    // thousands are the schema, 2), options 2 to 5, then options 6 and 7.
    // Schema history: before 2 the two coefficient options did not exist and
    // load as 0. A schema above 2 throws before anything else is read.
    void serialize(CArchive& ar) override;
    MQuestion* generateQuestion() override;

    // One random shift or coefficient; 1000 x its value goes to valueOut.
    MExpression randomParameter(qint32& valueOut, bool isCoefficient) const;
    static MExpression absFunction(const MAbsFunctionParameters& f);
    bool vertexInRange(const MExpression& k, const MExpression& c, const MExpression& a) const;
    // The two graphs are too alike to stand as two choices.
    static bool looksAlike(const MAbsFunctionParameters& first, const MAbsFunctionParameters& second);
    // The correct function of the question; false when its draw gave up.
    bool drawCorrectFunction(MEquation& equation, MAbsFunctionParameters& f, qint32 signature[6]);

    int rangeHalfWidth = 4;
    MExpression insideCoefficient = MExpression(1);
    MExpression outsideCoefficient = MExpression(1);
    int openingKind = upwardKind;

private:
    void loadTopicPart(CArchive& ar);
    MAbsFunctionParameters wrongCandidate(const MAbsFunctionParameters& correct, int attempt) const;
    bool placeWrongChoice(MExpQuestion& question, int i, const MAbsFunctionParameters& correct,
                          std::vector<MAbsFunctionParameters>& shown);
    std::unique_ptr<MGeometryGraph> choicePlane(int r, const MExpression& f);

    MPlaneCache m_planes;
};
