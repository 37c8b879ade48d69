#pragma once

// Writing linear equations: the student writes the equation of a line in
// standard, slope-intercept or point-slope form. The line is given by its
// graph, its slope and y-intercept, an equation in some form, a point and the
// slope, two points, or a point and a parallel or perpendicular line.

#include <memory>

#include "Common/Expression/MEquation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MLinearEquation;
class MMathList;
class MOrderedPair;

namespace Ui {
class MLinearEquationsOptions;
}

class MLinearEquationsOptions : public MClassicFormOptions<Ui::MLinearEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // Keeps the answer form apart from the form the equation is given in and
    // asks for point-slope answers only where the question names a point; the
    // given buttons follow the answer form.
    void applyEnablingRules();

protected:
    void applyRulesToControls() override;
};

class MLinearEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLinearEquationsGenerator)

public:
    enum Option { optMultipleChoice, optGiven, optForm, optionCount };
    enum Given {
        givenGraph,
        givenSlopeAndIntercept,
        givenStandard,
        givenSlopeIntercept,
        givenPointSlope,
        givenAny,
        givenPointAndSlope,
        givenTwoPoints,
        givenParallel,
        givenPerpendicular,
        givenCount
    };
    enum Form { standardForm, slopeInterceptForm, pointSlopeForm, formCount };
    enum { kindCode = 140 };

    MLinearEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The answer form the dialog's rules leave for a given: a form the given
    // already shows, or a point-slope form without a named point, moves on.
    static int allowedForm(int given, int form);

    // Draws the line, fills the body, the prompt and the set's directions,
    // writes the answer in the answer form and signature ints 1 to 4. P is the
    // point a point-slope answer uses, Q the question's other point (hasQ says
    // whether there is one). False when a redraw bound was reached.
    bool buildGivenAndAnswer(MMathList& body, MEquation& answer, MLinearEquation& line, MOrderedPair& p,
                             MOrderedPair& q, bool& hasQ, CString& prompt, qint32 signature[6]);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    static constexpr int kQuestionAttempts = 20;
    // One question for one drawn line; null when its wrong choices ran out.
    MQuestion* drawQuestion();
    bool drawLineAndBody(int given, MMathList& body, MLinearEquation& line, MOrderedPair& p, MOrderedPair& q,
                         bool& hasQ);
    MEquation inForm(const MLinearEquation& line, const MOrderedPair& point) const;
};
