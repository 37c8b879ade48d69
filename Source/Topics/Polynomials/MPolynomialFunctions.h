#pragma once

// Polynomial functions and equations: one polynomial per question, built as a
// product of factors that the chosen factoring skills undo, posed as
// f(x) = P, y = P or P = 0, with any mix of seven tasks (the number of
// complex zeros, the possible numbers of real, imaginary, positive and
// negative zeros, the possible rational zeros, factoring and the zeros). The
// answer is a stack of lines, one per task; a wrong choice is the same stack
// with lines made by typical mistakes. Seven preset classes list the topic
// again with other defaults.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MVerticalList.h"
#include "Common/Expression/MSolutionSet.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;
class MMathList;

namespace Ui {
class MPolynomialFunctionsOptions;
}

class MPolynomialFunctionsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MPolynomialFunctionsOptions(const MOptionTable& table, QWidget* parent);
    ~MPolynomialFunctionsOptions() override;

    // Writes the fields into the controls once, refilling the lists that the
    // options decide, without emitting signals.
    void initControls();
    // The enable rules, the repairs, the wording by form and the degree lists.
    void updateControls();

    // The degree range the checked skills allow.
    static void allowedDegreeRange(const std::vector<qint32>& values, int& smallest, int& largest);

public slots:
    void OnCbnSelChangeMaxDegree();
    void OnCbnSelChangeMinDegree();

protected:
    void applyRulesToControls() override;

private:
    void retranslateUi();
    void refillDegreeLists(int smallest, int largest);
    void refillWording();
    void fitControlsToValues() override;

    std::unique_ptr<Ui::MPolynomialFunctionsOptions> ui;
};

class MPolynomialFunctionsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MPolynomialFunctionsGenerator)

public:
    enum Option {
        optMultipleChoice,
        basicFactoring,
        quadraticFormula,
        grouping,
        quadraticForm,
        sumDifferenceOfCubes,
        guessRationalRoots,
        factoringDifficulty,
        poseAs,
        giveFactored,
        giveOne,
        givenType,
        givenNumberKind,
        stateComplex,
        stateReal,
        stateImaginary,
        stateSigns,
        statePossibleRational,
        factorCompletely,
        findZeros,
        typeToFind,
        maxDegree,
        minDegree,
        optionCount
    };
    enum Difficulty { easy, medium, hard };
    enum PoseAs { functionNotation, yNotation, equation };
    enum GivenType { givenZero, givenFactor, givenIntercept };
    enum NumberKind { rationalKind, irrationalKind, anyKind };
    enum { kindCode = 338, largestDegree = 10 };

    MPolynomialFunctionsGenerator();

    MQuestion* generateQuestion() override;

    // 2 on Hard, else 1.
    static int guessedRootCount(int difficulty);

    // Question parts (13.115 to 13.118 of the design).
    bool buildPolynomial();
    bool chooseDegree();
    MExpression makeGivenFactor();
    MExpression basicQuadraticFactor() const;
    MExpression irreducibleQuadratic(int level) const;
    MExpression groupingProduct(int n) const;
    MExpression quadraticFormProduct(int n, bool noSquareDifference) const;
    MExpression cubesBinomial(int n) const;
    MExpression rationalRootProduct(int n) const;
    MExpression groupingCubesProduct() const;
    MExpression quadraticFormCubesProduct() const;

    MMathList presentPolynomial(const MExpression& p) const;
    // A choice's lines as the choices are told apart: the factoring line's
    // polynomial is simplified once and only when the other lines are the
    // same, so that a new wrong choice does not simplify every earlier
    // choice's factoring again.
    struct ChoiceKey
    {
        MVerticalList lines;
        MMathList single; // a choice that is not a list of lines
        int factoringLine = -1;
        MExpression factoring;
        MExpression simplifiedFactoring;
        bool simplified = false;

        const MExpression& value();
        bool sameAs(ChoiceKey& other);
    };

    MMathList buildAnswer(const MExpression& p, ChoiceKey& key);
    MSolutionSet solveZeros(const MExpression& p, bool rationalOnly);
    MMathList makeWrongAnswer(ChoiceKey& key);
    void addFactoringLine(MVerticalList& lines, ChoiceKey& key, const MExpression& shown) const;
    // The zeros of the factored polynomial with a number changed.
    MSolutionSet wrongSolutionSet();
    void composeDirectionsAndTitle(MExpQuestion& question);

    MExpression factored;
    // factored simplified, made at the first comparison of a question, so
    // that a wrong factoring or a changed polynomial is compared with it
    // without simplifying it again each draw.
    const MExpression& factoredValue();
    MExpression factoredSimplest;
    bool factoredSimplified = false;
    // The factors solved in this question and their zeros.
    std::vector<std::pair<MExpression, MSolutionSet>> solvedFactors;
    MExpression multipliedOut;
    MExpression variable;
    int mainDegree = 0;
    int powerOfX = 0;
    MExpression givenItem;
    int partCount = 0;
    int bodyWidth = 0;
    MSolutionSet correctZeros;

protected:
    // A preset class's values: options 1 to 20 in field order, then the
    // minimum and the maximum degree.
    void usePresetRow(const std::array<qint32, 22>& row);
    // Degree texts outside the lists, a minimum above the maximum, and skills
    // or tasks all off are mended as the dialog would.
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool flag(int option) const { return this->option(option) != 0; }
    const char* word() const;
    int technique(int n) const;
    MExpression buildMainFactor(int technique) const;
    void addRationalLines(MVerticalList& lines, const MMathList& candidates) const;
    void addLine(MVerticalList& lines, const CString& label, const MMathList& value, bool always) const;
};

// The count list text: n, n - 2, ... down to 0 or 1 ("5, 3, or 1", "3 or 1"),
// or n alone when single.
CString possibleCountText(int n, bool single);

// The preset classes: the topic with other defaults, stored as the topic.
#define PLETHIC_POLYNOMIAL_PRESET(Type)                                                                      \
    class Type : public MPolynomialFunctionsGenerator                                                        \
    {                                                                                                        \
        PLETHIC_TOPIC_CLASS(Type)                                                                            \
                                                                                                             \
    public:                                                                                                  \
        Type();                                                                                              \
    };

PLETHIC_POLYNOMIAL_PRESET(MFactoringAllTypesGenerator)
PLETHIC_POLYNOMIAL_PRESET(MConjugateRootTheoremGenerator)
PLETHIC_POLYNOMIAL_PRESET(MDescartesRuleOfSignsGenerator)
PLETHIC_POLYNOMIAL_PRESET(MRationalRootTheoremGenerator)
PLETHIC_POLYNOMIAL_PRESET(MFundamentalTheoremGenerator)
PLETHIC_POLYNOMIAL_PRESET(MPolynomialEquationsGenerator)
PLETHIC_POLYNOMIAL_PRESET(MFactorsAndRootsGenerator)

#undef PLETHIC_POLYNOMIAL_PRESET
