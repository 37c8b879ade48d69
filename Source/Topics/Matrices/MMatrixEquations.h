#pragma once

// Matrix equations: one- and two-step equations in one variable matrix named
// by a capital letter, some needing an inverse and some without a unique
// solution.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMatrix.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MMatrixEquationsOptions;
}

class MMatrixEquationsOptions : public MClassicFormOptions<Ui::MMatrixEquationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMatrixEquationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixEquationsGenerator)

public:
    enum Option { optMultipleChoice, optSize, optInverse, optComplexity, optIncludeNoUnique, optionCount };
    enum { kindCode = 304 };
    // Step kinds: add or subtract a matrix, multiply by a number, multiply by
    // a square matrix on the left.
    enum Step { stepAdd = 1, stepScalar = 2, stepCoefficient = 3 };

    MMatrixEquationsGenerator();

    MQuestion* generateQuestion() override;

    // The size table by slider position, clamped to 0..4: the least and most
    // entries of the variable matrix and the largest absolute entry.
    static void sizeBounds(int position, int& fewest, int& most, int& largest);

    // The question built last: the variable, its value and the two sides.
    char letter = 'X';
    MMatrix solution;
    MExpression left;
    MExpression right;
    bool noUnique = false;

private:
    MMatrix makeMatrix(int rows, int columns) const;
    bool applyStep(int kind, int& rows, int columns, bool checkDeterminant);
    bool buildEquation();
    bool drawQuestionEquation(MMathList& body, MMathList& answer, qint32 signature[6]);
    MMathList makeWrongChoice() const;

    int m_fewest = 2;
    int m_most = 4;
    int m_largest = 11;
};
