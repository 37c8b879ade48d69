#pragma once

// Logarithms and exponents as inverses: y = f(x) built from a logarithm of
// up to five transformations (outer factor and addend, inner factor, power
// and addend), or its exponential inverse, is to be inverted. Both forms are
// made from one set of parameters, so each is the exact inverse of the
// other. The exponential-functions preset asks for the inverse of the
// exponential form.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MLogInversesOptions;
}

class MEquation;

class MLogInversesOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MLogInversesOptions(const MOptionTable& table, QWidget* parent);
    ~MLogInversesOptions() override;

    // The slider's range follows the kind of function before it shows a value.
    void exchangeOptions(MDataExchange& dx) override;

protected:
    MAfterRules applyDialogRules() override;

private:
    void fitSliderRange();

    std::unique_ptr<Ui::MLogInversesOptions> ui;
};

class MLogInversesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLogInversesGenerator)

public:
    enum Option { optMultipleChoice, optNumParts, optBase, optExpressionKind, optionCount };
    enum Base { base10, baseE, base10OrE, anyBase };
    enum ExpressionKind { logarithmic, exponential };
    enum { kindCode = 347, exponentialMaxParts = 4 };

    MLogInversesGenerator();

    MQuestion* generateQuestion() override;

    // The number of transformations the current function has.
    int transformationCount() const;

protected:
    // Exponential functions have at most four parts, as the dialog's slider.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    enum Place { inArgument, inExponent, inBase };

    void drawBase();
    void drawParameters();
    void drawParameterSet();
    void applyTransformation();
    void placeVariable();
    MExpression logarithmicForm() const;
    MExpression exponentialForm() const;
    void buildEquation(MEquation& body, MEquation& answer) const;
    MEquation answerForm() const;
    void setDirectionsAndTitle(MExpQuestion& question);

    // A·log_b(C·u^k + D) + B, with the letter x in u, k or b.
    MExpression m_a;
    MExpression m_b;
    MExpression m_addend;
    MExpression m_c;
    MExpression m_k;
    MExpression m_d;
    MExpression m_u;
    bool m_applied[5] = {false, false, false, false, false};
    Place m_place = inArgument;
};

// The preset for exponential functions: the topic asking for the inverse of
// an exponential function.
class MInversesExponentialFunctionsGenerator : public MLogInversesGenerator
{
    PLETHIC_TOPIC_CLASS(MInversesExponentialFunctionsGenerator)

public:
    MInversesExponentialFunctionsGenerator();
    ~MInversesExponentialFunctionsGenerator() override;
};
