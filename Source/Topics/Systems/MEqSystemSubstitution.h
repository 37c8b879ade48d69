#pragma once

// Solving systems by substitution: a system of two linear equations in x and
// y written so that substitution is the natural method (equations solved for
// y, or a coefficient of +1), some with a horizontal line y = c; with special
// cases some systems have no solution or infinitely many.

#include <memory>

#include "Topics/MTopicRegistration.h"
#include "Topics/Systems/MEqSystemParts.h"

class MMathList;

namespace Ui {
class MEqSystemSubstitutionOptions;
}

class MEqSystemSubstitutionOptions : public MClassicFormOptions<Ui::MEqSystemSubstitutionOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MEqSystemSubstitutionGenerator : public MEqSystemGenerator
{
    PLETHIC_TOPIC_CLASS(MEqSystemSubstitutionGenerator)

public:
    enum Option {
        optMultipleChoice,
        optComplexity,
        optNumberSize,
        optXOnly,
        optIncludeSpecial,
        optIncludeHorizontal,
        optionCount
    };
    enum Complexity { bothSolved, oneSolved, coefficientOne, noneSolved };
    enum { kindCode = 142 };

    MEqSystemSubstitutionGenerator();

    MQuestion* generateQuestion() override;

    // The system and its display; false when the draws gave up.
    bool buildSystem(MMathList& body, MMathObject& answer, MOrderedPair& pair, int& caseCode,
                     qint32 signature[6]) const;

private:
    bool drawSystem(MSystemCoefficients& s, int n, int complexity) const;
    void makeSpecial(MSystemCoefficients& s, int n) const;
};
