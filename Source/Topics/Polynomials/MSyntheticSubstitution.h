#pragma once

// Evaluating polynomial functions by the remainder theorem: f(x) = P(x) at
// x = c, where P is built as Q(x)(x - c) + R so that its value at c, the
// remainder of synthetic substitution, is R. Wrong values are P(-c) and
// random integers of the same size.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MSyntheticSubstitutionOptions;
}

class MSyntheticSubstitutionOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSyntheticSubstitutionOptions(const MOptionTable& table, QWidget* parent);
    ~MSyntheticSubstitutionOptions() override;

protected:
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSyntheticSubstitutionOptions> ui;
};

class MSyntheticSubstitutionGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSyntheticSubstitutionGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optFractions,
        optDegree2,
        optDegree3,
        optDegree4,
        optDegree5,
        optDegree6,
        optionCount
    };
    enum { kindCode = 339 };

    MSyntheticSubstitutionGenerator();

    MQuestion* generateQuestion() override;

    // The bound of a "Size of numbers" slider position.
    static int boundOfPosition(int position);

    // The current question: P, c, P(c) and the letter.
    MExpression polynomial;
    MExpression xValue;
    MExpression functionValue;
    MExpression variable;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    // Fills polynomial, xValue and functionValue; false when a bounded redraw
    // gave up.
    bool makePolynomial();
    std::unique_ptr<MMathList> bodyList() const;
    void setTexts(MExpQuestion& question);
    bool offerWrongValues(MExpQuestion& question) const;
};
