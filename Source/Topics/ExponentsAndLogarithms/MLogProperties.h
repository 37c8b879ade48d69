#pragma once

// Properties of logarithms: a single logarithm is expanded into a sum and
// difference of logarithms with coefficients, or such an expression is
// condensed into a single logarithm. Every question comes from one template
// over the placeholders A, B, C, D (arguments), R, S (exponents) and M (the
// index of a root); a wrong choice is the answer of another template over the
// same base and values. The condensing preset starts in the other direction.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MLogPropertiesOptions;
}

class MLogPropertiesOptions : public MClassicFormOptions<Ui::MLogPropertiesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MLogPropertiesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLogPropertiesGenerator)

public:
    enum Option { optMultipleChoice, optNumParts, optBase, optNumberType, optCondense, optionCount };
    enum Base { base10, baseE, base10OrE, anyBase };
    enum NumberType { numeric, algebraic, either };
    enum { kindCode = 348 };
    // The placeholders of the templates, in the order of their values.
    enum Placeholder { phA, phB, phC, phD, phR, phS, phM, placeholderCount };

    MLogPropertiesGenerator();

    MQuestion* generateQuestion() override;

    // The template of a row of the table that numParts chooses (rows from 1),
    // built over the placeholders; invalid for a row the table lacks.
    MExpression templateRow(int numParts, int row) const;

    // The three forms of the current logarithm.
    MExpression single;
    MExpression expanded;
    MExpression condensed;
    // The drawn base and the value of each placeholder.
    MExpression base;
    MExpression values[placeholderCount];

private:
    bool buildForms(bool wrongAnswer);
    void drawBaseAndValues();
    bool drawNumericArguments();
    bool refusedForCondensing() const;
    void substituteArguments(MExpression& e) const;
    void substituteCounts(MExpression& e) const;
    MMathList answerList() const;
    void setTexts(MExpQuestion& question);

    MExpression m_placeholders[placeholderCount];
};

// The condensing preset: the same topic, condensing from the start.
class MCondenseLogsGenerator : public MLogPropertiesGenerator
{
    PLETHIC_TOPIC_CLASS(MCondenseLogsGenerator)

public:
    MCondenseLogsGenerator();
    ~MCondenseLogsGenerator() override;
};
