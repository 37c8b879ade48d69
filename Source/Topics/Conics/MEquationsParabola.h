#pragma once

// Parabolas, writing equations: a parabola described by its equation in
// another form, its vertex with the focus, directrix, an intercept or a point,
// its focus and directrix, three points, a graph, or its opening and focal
// distance, whose equation is asked in the standard, vertex, intercept,
// transformational or general conic form (the forms solved for a letter
// optionally in function notation). Wrong choices are the answer with
// changed numbers or nearby parabolas in the same form.

#include <memory>
#include <vector>

#include "Common/Graphs/MParabola.h"
#include "Common/Expression/MEquation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MEquationsParabolaOptions;
}

class MEquationsParabolaOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MEquationsParabolaOptions(const MOptionTable& table, QWidget* parent);
    ~MEquationsParabolaOptions() override;

    // The dialog's rules on a record of options: the given form is never the
    // answer form (the answer moves to a neighbouring form), and the
    // transformational and general forms take no function notation. True
    // when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MEquationsParabolaOptions> ui;
};

class MEquationsParabolaGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MEquationsParabolaGenerator)

public:
    // Field order, which is also the stored order.
    enum Option {
        optMultipleChoice,
        optGivenInformation,
        optOrientation,
        optNotation,
        optAnswerForm,
        optionCount
    };
    enum Given {
        givenStandard,
        givenVertexForm,
        givenIntercept,
        givenTransformational,
        givenGeneral,
        givenAnyEquation,
        givenOriginFocus,
        givenOriginDirectrix,
        givenVertexFocus,
        givenVertexDirectrix,
        givenVertexIntercept,
        givenVertexPoint,
        givenFocusDirectrix,
        givenThreePoints,
        givenGraph,
        givenOriginDistance,
        givenVertexAxisLatus,
        givenCount
    };
    enum Form { formStandard, formVertex, formIntercept, formTransformational, formGeneral, formCount };
    enum { kindCode = 326 };

    MEquationsParabolaGenerator();
    ~MEquationsParabolaGenerator() override;

    MQuestion* generateQuestion() override;

    MParabola currentParabola;
    MEquation currentEquation;
    int givenShown = givenVertexFocus;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    int answerForm() const;
    bool functionNotation(int form) const;
    int chooseGiven() const;
    bool makeRandomParabola();
    MMathList questionBody() const;
    MMathList equationBody() const;
    MEquation equationInAnswerForm(const MParabola& parabola) const;
    MMathList answerEquation(const MParabola& parabola, bool keep);
    bool drawWrongEquation(MEquation& out) const;
    MMathList makeWrongChoice();

    // left - right of the key and of each wrong choice offered so far.
    std::vector<MExpression> m_offered;
};
