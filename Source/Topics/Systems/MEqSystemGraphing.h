#pragma once

// Solving systems by graphing: two lines through a point with small integer
// coordinates, given by their y-intercepts and at least 30 degrees apart (or,
// as special cases, parallel or the same line). On request the question
// carries an empty plane, and the answer key draws the lines, the point and
// the answer in red over it.

#include <memory>

#include "Topics/MGraphQuestionPlanes.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/Systems/MEqSystemParts.h"

class MLinearEquation;
class MMathList;

namespace Ui {
class MEqSystemGraphingOptions;
}

class MEqSystemGraphingOptions : public MClassicFormOptions<Ui::MEqSystemGraphingOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MEqSystemGraphingGenerator : public MEqSystemGenerator
{
    PLETHIC_TOPIC_CLASS(MEqSystemGraphingGenerator)

public:
    enum Option {
        optMultipleChoice,
        optAnswerRange,
        optProvideGraph,
        optIncludeSpecial,
        optXOnly,
        optEquationForm,
        optionCount
    };
    enum EquationForm { standardForm, slopeInterceptForm, anyForm };
    enum { kindCode = 141, minimumAngle = 30, axisPercent = 6, labelGap = 144 };

    MEqSystemGraphingGenerator();

    MQuestion* generateQuestion() override;

    // The grid half-width R of the answer range: 5, 10 or 20; a range the
    // dialog cannot give counts as the first.
    int answerRange() const;
    void buildSystem(MMathList& body, MMathObject& answer, MLinearEquation& first, MLinearEquation& second,
                     MOrderedPair& point, int& caseCode, qint32 signature[6]) const;

private:
    void addFigures(MExpQuestion& question, const MLinearEquation& first, const MLinearEquation& second,
                    const MOrderedPair& point, int caseCode, const MMathObject& answer);

    MGraphQuestionPlanes m_planes;
};
