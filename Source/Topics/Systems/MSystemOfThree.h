#pragma once

// Systems of three linear equations in three variables, built for the method
// the directions name (elimination, substitution, Cramer's rule or any), with
// an ordered triple, a single value or a special-case text as the answer;
// 13 in 100 systems are singular.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MSystemOfThreeOptions;
}

class MSystemOfThreeOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSystemOfThreeOptions(const MOptionTable& table, QWidget* parent);
    ~MSystemOfThreeOptions() override;

protected:
    // The range label, the complexity captions of the method and the
    // enabling rules of the check boxes and the question-contains buttons.
    MAfterRules applyDialogRules() override;

private:
    std::unique_ptr<Ui::MSystemOfThreeOptions> ui;
};

class MSystemOfThreeGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MSystemOfThreeGenerator)

public:
    enum Option {
        optMultipleChoice,
        optSize,
        optAnswers,
        optMethod,
        optComplexity,
        optContains,
        optReserved,
        optOnlyXYZ,
        optDifferentiate,
        optXOnly,
        optionCount
    };
    enum Method { elimination, substitution, cramer, anyMethod };
    enum NumberKind { integers, fractions, decimals };
    enum { kindCode = 310, singularMark = -999999 };

    MSystemOfThreeGenerator();

    MQuestion* generateQuestion() override;

    // The largest number of the slider position (13 off the table).
    static int largestNumber(int position);
    // The dialog's rules on a record: x only brings only x, y and z, and the
    // question's numbers agree with the answers'; true when one changed.
    static bool applyRules(std::vector<qint32>& values);
    // a11 a22 a33 - ... in 32-bit arithmetic that wraps.
    static qint32 determinant(const int a[3][3]);

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    // MSystemOfThreeBuild.cpp
    bool buildSystem(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool acceptSystem();
    bool drawSolution();
    bool drawCoefficients();
    bool eliminationCoefficients();
    bool easyElimination();
    bool avoidOpposites(int& p, const int& q, int& r);
    void shuffleRowsAndColumns();
    void swapRows(int i, int j);
    void swapColumns(int i, int j);
    bool substitutionCoefficients();
    bool cramerCoefficients();
    bool moveEntryToSingular();
    bool mayMove(int i, int j) const;
    bool keepsItsShape() const;
    int draw(bool nonZero) const;
    bool rowsEqual(int i, int j) const;
    bool isDegenerate() const;
    bool computeConstants();
    bool constantsInBound() const;
    void buildEquations();
    MExpression displayMultiplier(const MExpression& k) const;
    void solveForSubstituted();
    MMathList buildAnswer() const;
    MMathList singularAnswer() const;
    MMathList solutionItem(const MExpression& first, const MExpression& second,
                           const MExpression& third) const;
    MMathList wrongChoice();
    MExpression rowValue(int row) const;

    int m_a[3][3] = {};
    MExpression m_s[3];
    MExpression m_k[3];
    MExpression m_x[3];
    bool m_singular = false;
    int m_method = elimination;
    int m_complexity = 0;
    int m_j1 = 0;
    int m_j2 = 1;
    int m_r1 = 0;
    int m_r2 = 1;
    MEquation m_equations[3];
};
