#pragma once

// Solving systems by elimination: a system of two linear equations in x and y
// built backwards from an integer solution, so that solving it takes the
// elimination step the teacher chose (adding, subtracting, multiplying one or
// both equations); with special cases some systems have no solution or
// infinitely many.

#include <memory>

#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/Systems/MEqSystemParts.h"

class MMathList;

namespace Ui {
class MEqSystemEliminationOptions;
}

class MEqSystemEliminationOptions : public MClassicFormOptions<Ui::MEqSystemEliminationOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MEqSystemEliminationGenerator : public MEqSystemGenerator
{
    PLETHIC_TOPIC_CLASS(MEqSystemEliminationGenerator)

public:
    enum Option {
        optMultipleChoice,
        optComplexity,
        optNumberSize,
        optXOnly,
        optIncludeSpecial,
        optArrangeTerms,
        optionCount
    };
    enum Complexity { addOnly, subtractOnly, multiplyOne, multiplyBoth };
    enum { kindCode = 143 };

    MEqSystemEliminationGenerator();

    MQuestion* generateQuestion() override;

    // The bound N of the "Size of numbers" slider position; 13 for a position
    // the slider does not have.
    static int numberSizeBound(int position);
    int numberSizeBound() const;
    // The system, its solution and case; false when the draws gave up.
    bool buildCoefficients(MSystemCoefficients& s) const;
    bool buildSystem(MMathList& body, MMathObject& answer, MOrderedPair& pair, int& caseCode,
                     qint32 signature[6]) const;

private:
    // fit: the solution is drawn among those whose constants stay within 3N.
    bool drawCoefficientsOnce(MSystemCoefficients& s, int n, bool special, int complexity, bool fit) const;
};
