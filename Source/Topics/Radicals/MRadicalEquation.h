#pragma once

// Radical equations: equations with square roots (or powers with the exponent
// 1/2) in one variable, of five shapes, whose candidate solutions may be
// extraneous. The answer is the solution set ("No solution." when no
// candidate holds); wrong choices change one of the two candidate roots.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MEquation;
class MSolutionSet;

namespace Ui {
class MRadicalEquationOptions;
}

class MRadicalEquationOptions : public MClassicFormOptions<Ui::MRadicalEquationOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

    // The dialog's rules on a record of options: some equation type is always
    // allowed, the steps are one or two when only the binomial shapes are,
    // and the radical is isolated only in the shapes that can isolate it.
    // True when a value changed.
    static bool applyRules(std::vector<qint32>& values);

protected:
    MAfterRules applyDialogRules() override;
};

class MRadicalEquationGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MRadicalEquationGenerator)

public:
    // Field order, which is also the stored order of schemas 2 and 3.
    enum Option {
        optMultipleChoice,
        optNumRange,
        optStepsIndex,
        optUseSingleRadical,
        optUseRadicalEqualsRadical,
        optUseRadicalEqualsVariable,
        optUseRadicalEqualsBinomial,
        optUseRadicalEqualsRadicalPlusNumber,
        optRadicalIsolated,
        optMixRationalExponents,
        optionCount
    };
    enum EquationType {
        singleRadical,
        radicalEqualsRadical,
        radicalEqualsVariable,
        radicalEqualsBinomial,
        radicalEqualsRadicalPlusNumber
    };
    enum { kindCode = 154 };

    MRadicalEquationGenerator();

    MQuestion* generateQuestion() override;

    static int boundOfPosition(int position);
    int numberSizeBound() const;

    // The equation of the drawn type, its solution set and the six signature
    // ints; false when a draw gave up.
    bool buildEquation(MEquation& equation, MSolutionSet& solutions, int signature[6]);

    MExpression firstVariable;
    MExpression firstRoot;
    MExpression secondRoot;
    int equationType = singleRadical;
    int stepCount = 0;
    int useRationalExponent = 0;

protected:
    // Schema 1 stored one equation type (0 to 4) in place of the five flags.
    bool readOtherLayout(CArchive& ar, qint32 schema, std::vector<qint32>& values) const override;
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) == 1; }
    MExpression root(const MExpression& radicand) const;
    MExpression randomRootPair(int& a, int& b) const;
    bool buildSingleRadical(MExpression& left, MExpression& right, int signature[6]);
    bool buildRadicalEqualsRadical(MExpression& left, MExpression& right, MSolutionSet& solutions,
                                   int signature[6]);
    void buildRadicalEqualsVariable(MExpression& left, MExpression& right, MSolutionSet& solutions,
                                    int signature[6]);
    bool buildRadicalEqualsBinomial(MExpression& left, MExpression& right, MSolutionSet& solutions,
                                    int signature[6]);
    bool buildRadicalEqualsRadicalPlusNumber(MEquation& equation, MSolutionSet& solutions, int signature[6]);
    bool arrangeRadicalPlusNumber(const MExpression& a, const MExpression& c, int difference, MEquation& out);
    MSolutionSet wrongSolutionSet();
};
