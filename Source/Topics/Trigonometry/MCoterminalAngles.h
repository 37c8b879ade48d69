#pragma once

// Coterminal angles: whether two angles are coterminal, the coterminal angle
// within one turn, or a positive and a negative coterminal angle.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MCoterminalAnglesOptions;
}

class MCoterminalAnglesOptions : public MClassicFormOptions<Ui::MCoterminalAnglesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MCoterminalAnglesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MCoterminalAnglesGenerator)

public:
    enum Option { optMultipleChoice, optUnits, optQuestionKind, optionCount };
    enum Kind { kindTwoAngles, kindOneAngle, kindPositiveNegative };
    enum { kindCode = 316 };

    MCoterminalAnglesGenerator();

    MQuestion* generateQuestion() override;

    // Draws A (and B, P, N as the kind needs) and writes their expressions.
    void drawAngles();
    void buildQuestion(MMathList& body, MMathList& answer, qint32 signature[6]);
    // One wrong choice of the kinds 1 and 2, written like the answer.
    MMathList wrongAnswer() const;

    // The list of an angle as written: the number and "°" in degrees, the
    // exact radian measure in radians.
    MMathList written(int degrees) const;

    // The answers of the kind "positive and negative": the normalised angle
    // (a whole turn more when that is the angle itself, so 0 gives 360 and
    // 360 gives 0) and the normalised angle less one turn (one more turn off
    // when that is the angle itself).
    static int positiveCoterminal(int a);
    static int negativeCoterminal(int a);
    // The normalised angles, truncated to whole degrees, agree.
    static bool areCoterminal(int a, int b);

    int angle = 0;
    int secondAngle = 0;
    MExpression angleExpression;
    MExpression secondAngleExpression;
    int firstAnswer = 0;
    int secondAnswer = 0;
    MExpression firstAnswerExpression;
    MExpression secondAnswerExpression;

private:
    bool inDegrees() const { return option(optUnits) == 0; }
    int drawAngleBase(int from) const;
    MMathList pair(int positive, int negative) const;
};
