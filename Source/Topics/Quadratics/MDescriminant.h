#pragma once

// The discriminant b² - 4ac of a quadratic equation, shown in standard form
// or rearranged: its value, the number of real solutions, or both with the
// type of the solutions. (The class names keep their historic spelling: they
// are written into stored sets.)

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MDescriminantOptions;
}

class MDescriminantOptions : public MClassicFormOptions<Ui::MDescriminantOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MDescriminantGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MDescriminantGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optDirectionsKind,
        optEquationForm,
        optClassifyRational,
        optionCount
    };
    // The kinds of solutions an equation is drawn for.
    enum Target { anyKind = 0, oneReal = 1, twoRational = 2, twoIrrational = 3, noReal = 4 };
    enum { kindCode = 324 };

    MDescriminantGenerator();

    MQuestion* generateQuestion() override;

    // Slider position to the coefficient bound; 13 outside 0..9.
    static int numberSizeBound(int position);
    // The answer for the coefficients: D, the count word, or D with the type
    // phrase; randomType gives a random type instead of D's.
    MMathList answerList(int a, int b, int c, bool randomType) const;

    // The working equation: its variable and coefficients; never stored.
    MExpression variable;
    int a = 1, b = 0, c = 0;

private:
    int directionsKind() const;
    int target() const;
    bool drawQuadratic();
    void drawCoefficients(int& na, int& nb, int& nc) const;
    MMathList equationList() const;
    MMathList wrongAnswerList() const;
};
