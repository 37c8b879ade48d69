#pragma once

// Logarithmic equations solved with the properties of logarithms: the left
// side is a sum or difference of two logarithms of one base, the right side a
// constant, and the product or quotient property turns the equation into a
// linear, a simple rational or a quadratic one. Values at which a logarithm
// has no value are extraneous and left out of the answer.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MLogEquationsHardOptions;
}

class MLogEquationsHardOptions : public MClassicFormOptions<Ui::MLogEquationsHardOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MLogEquationsHardGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLogEquationsHardGenerator)

public:
    enum Option {
        optMultipleChoice,
        optBase,
        optPrecision,
        optExtraneous,
        optIntegersOnly,
        optStepsInside,
        optLinear,
        optRational,
        optQuadratic,
        optionCount
    };
    enum Precision { rounded, exact };
    enum Kind { linearKind, rationalKind, quadraticKind };
    enum { kindCode = 353 };

    MLogEquationsHardGenerator();

    MQuestion* generateQuestion() override;

    // The dialog's four rules on a set of option values, in order; true when
    // they changed something.
    static bool applyRules(std::vector<qint32>& values);

    // The working members of the question being built.
    int kind = linearKind;
    MExpression variable;
    MExpression left;
    MExpression right;
    MExpression base;
    MSolutionSet answer;
    MSolutionSet extraneous;
    bool extraneousFlag = false;
    bool twoValues = false;
    bool firstIrrational = false;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool kindEnabled(int k) const;
    bool drawKind();
    bool buildEquation();
    bool buildOfKind(bool withExtraneous);
    MExpression numberIn(int lo, int hi, int avoid = 0) const;
    void drawValueAndArgument(MExpression& value, MExpression& argument) const;
    int drawFactor() const;
    MExpression innerArgument(MExpression& c, MExpression& k) const;
    void drawShifts(MExpression& l, MExpression& m) const;
    MExpression logOf(const MExpression& argument) const;
    MExpression sumOfLogs(const MExpression& first, const MExpression& second) const;
    bool acceptSolution(MExpression solution, const MExpression& value);
    bool buildLinear();
    bool buildRational();
    bool surelyRefused(const MExpression& A, const MExpression& k, const MExpression& p, const MExpression& c,
                       bool sumForm, bool refuseRadicals) const;
    bool buildQuadratic();
    bool buildQuadraticExtraneous();
    bool factorPair(int n, int d, int& u, int& w, int& e) const;
    bool checkExtraneous();
    void setDirectionsAndTitle(MExpQuestion& question);
    int addSpecialWrongAnswers(MExpQuestion& question);
    MSolutionSet makeWrongAnswer();
    MExpression wrongValue(const MSolutionSet& built) const;
};
