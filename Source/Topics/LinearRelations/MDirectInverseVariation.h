#pragma once

// Direct and inverse variation: classify an equation as a direct or an inverse
// variation, find its constant of variation, or solve a short problem about two
// values that vary together.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Topics/MModernTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MDirectInverseVariationZtOptions;
}

class MDirectInverseVariationZtOptions : public MModernOptions
{
    Q_OBJECT

public:
    enum Option {
        anyFormEquation,
        varyWithSquareOrCube,
        onlyIntegers,
        numRange,
        variation,
        complexity,
        count
    };

    explicit MDirectInverseVariationZtOptions(QWidget* parent = nullptr);
    ~MDirectInverseVariationZtOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MDirectInverseVariationZtOptions> ui;
};

class MDirectInverseVariationZtGenerator : public MModernTopic<MDirectInverseVariationZtOptions>
{
    PLETHIC_TOPIC_CLASS(MDirectInverseVariationZtGenerator)

public:
    using Opt = MDirectInverseVariationZtOptions;
    enum { kindCode = 384 };

    MDirectInverseVariationZtGenerator();

    void buildQuestion(bool forWrongChoice) override;
    void setDirectionsAndTitle() override;
    MMathList makeWrongAnswer() override;

    // Slider position to the largest numerator (100 for any other position).
    static int numberSizeBound(int position);

    // The variation and power drawn for the current question.
    qint32 kind = 1;
    qint32 power = 1;

private:
    MExpression raiseToPower(const MExpression& x);
    double buildEquationQuestion(int bound);
    double buildSolveQuestion(int bound);
    MEquation directEquation(int form, const MExpression& y, const MExpression& xn, int a, int b) const;
    MEquation inverseEquation(int form, const MExpression& y, const MExpression& xn, int a, int b) const;

    double resultValue = 0;
    MExpression answerExpression;
};
