#pragma once

// Matrix inverses: one random square integer matrix, asking whether it has an
// inverse or for the inverse itself, plainly or with the determinant kept
// factored out.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMatrix.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MMatrixInverseOptions;
}

class MMatrixInverseOptions : public MClassicFormOptions<Ui::MMatrixInverseOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MMatrixInverseGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixInverseGenerator)

public:
    enum Option { optMultipleChoice, optMatrixSize, optComplexity, optFactored, optSmall, optionCount };
    enum { kindCode = 303 };

    MMatrixInverseGenerator();

    MQuestion* generateQuestion() override;

    // The answer line of the matrix under the current options: "Yes"/"No",
    // "No inverse exists" or the inverse.
    MMathList makeAnswer(const MMatrix& of) const;

    // The question built last.
    MMatrix matrix;
    MExpression determinant;
    bool invertible = false;

private:
    bool drawQuestionMatrix(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList wrongInverse() const;
};
