#pragma once

// Matrix operations: sums, differences, scalar multiples and products of
// numeric or algebraic matrices, one or two operations per question, some
// undefined by their sizes; and the three preset classes of single kinds of
// operation.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMatrix.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MMatrixOperationsOptions;
}

class MMatrixOperationsOptions : public MClassicFormOptions<Ui::MMatrixOperationsOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMatrixOperationsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixOperationsGenerator)

public:
    // In stored order.
    enum Option {
        optMultipleChoice,
        optAddSub,
        optMatrixType,
        optScalar,
        optProduct,
        optUndefined,
        optComplexity,
        optSize,
        optionCount
    };
    enum { kindCode = 301 };
    enum Operation { opSum = 1, opScalar = 2, opProduct = 3 };

    MMatrixOperationsGenerator();

    MQuestion* generateQuestion() override;

    // Scalar multiples alone can never be undefined.
    static bool onlyScalar(const std::vector<qint32>& values);
    // The entry-count bounds by size position, clamped to 0..4.
    static void entryBounds(int position, int& fewest, int& most);

    // The question built last.
    MExpression question;
    MExpression answer;
    MMatrix result;
    bool resultUndefined = false;
    int operationCount = 1;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool within(int rows, int columns) const;
    bool undefinedAllowed() const;
    int pickOperation() const;
    int smallestDimension() const;
    MMatrix makeMatrix(bool sumsForbidden, int rows, int columns);
    void applyOperation(bool sumsForbidden, int operation, int& rows, int& columns, bool undefined);
    void applyProduct(bool sumsForbidden, int& rows, int& columns, bool undefined);
    bool buildExpression();
    void chooseVariables();
    bool makeContent(MMathList& body, MMathList& answerLine, qint32 signature[6]);
    MMathList makeWrongChoice() const;
    void updateDescription();

    int m_kind = 1;
    MExpression m_variables[3];
    int m_fewest = 2;
    int m_most = 6;
    MMatrix m_lastMade;
    bool m_gaveUp = false;
    bool m_undefinedWanted = false;
};

class MMatrixMultGenerator : public MMatrixOperationsGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixMultGenerator)

public:
    MMatrixMultGenerator();
    ~MMatrixMultGenerator() override;
};

class MMatrixAddGenerator : public MMatrixOperationsGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixAddGenerator)

public:
    MMatrixAddGenerator();
    ~MMatrixAddGenerator() override;
};

class MMatrixScalarMultGenerator : public MMatrixOperationsGenerator
{
    PLETHIC_TOPIC_CLASS(MMatrixScalarMultGenerator)

public:
    MMatrixScalarMultGenerator();
    ~MMatrixScalarMultGenerator() override;
};
