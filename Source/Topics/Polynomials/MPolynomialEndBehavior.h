#pragma once

// End behaviour of polynomial functions: f(x) = P of degree 2 to 5, whose end
// behaviour is stated in arrow notation or in words, or whose general shape
// is sketched. The statement has exactly four possible answers (two parities
// times two signs); the sketch's wrong choices are graphs of other degree and
// sign pairs.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Graphs/MPlaneCache.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MPolynomialEndBehaviorOptions;
}

class MPolynomialEndBehaviorOptions : public MClassicFormOptions<Ui::MPolynomialEndBehaviorOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MPolynomialEndBehaviorGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MPolynomialEndBehaviorGenerator)

public:
    enum Option {
        optMultipleChoice,
        optDescribeUsing,
        optComplexity,
        optDegree2,
        optDegree3,
        optDegree4,
        optDegree5,
        optionCount
    };
    enum DescribeUsing { arrowNotation, words };
    enum Complexity { stateBehaviour, sketchShape };
    enum { kindCode = 340 };

    MPolynomialEndBehaviorGenerator();

    MQuestion* generateQuestion() override;

    // The answer for a degree and sign: the sketch of the polynomial, or the
    // two ends in words or arrows (which only the parity and sign decide).
    MMathList makeEndBehaviorAnswer(int degree, bool negate, const MExpression& p);

    int degree = 2;
    int negate = 0;
    MExpression polynomial;
    // Marks the (degree, sign) pairs used by the current question's choices:
    // degree for a positive leading coefficient, degree + 10 for a negative.
    bool usedPairs[20] = {};

protected:
    // A file may enable no degree; the dialog would re-check degree 2.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) != 0; }
    MMathList arrowAnswer(bool leftUp, bool rightUp) const;

    MPlaneCache m_planes;
};

class MSketchingPolynomialFunctionsGenerator : public MPolynomialEndBehaviorGenerator
{
    PLETHIC_TOPIC_CLASS(MSketchingPolynomialFunctionsGenerator)

public:
    MSketchingPolynomialFunctionsGenerator();
};
