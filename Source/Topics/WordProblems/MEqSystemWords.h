#pragma once

// Systems of equations word problems: two unknowns found from two linear
// facts. Most scenarios are a system a·x + b·y = c drawn so that elimination
// takes only a subtraction, multiplying one equation, or multiplying both;
// the others are a sum and difference, travel with and against a current, and
// a two-digit number whose digits are reversed.

#include <memory>
#include <vector>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MEqSystemWordsOptions;
}

class MEqSystemWordsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MEqSystemWordsOptions(const MOptionTable& table, QWidget* parent);
    ~MEqSystemWordsOptions() override;
    // Shows the size bound and switches off the scenarios that the number
    // format and the complexity rule out, keeping one scenario on.
    void updateControls();

protected:
    void applyRulesToControls() override;

private:
    std::unique_ptr<Ui::MEqSystemWordsOptions> ui;
};

class MEqSystemWordsGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MEqSystemWordsGenerator)

public:
    enum Option {
        optMultipleChoice,
        optNumberSize,
        optNumberFormat,
        optComplexity,
        optOnlyX,
        optScenario1,
        optScenario8 = optScenario1 + 7,
        optionCount
    };
    enum { kindCode = 205, scenarioCount = 8, fallbackScenario = 3 };
    enum Complexity { addOrSubtract, multiplyOne, multiplyBoth, anyComplexity };

    MEqSystemWordsGenerator();

    MQuestion* generateQuestion() override;

    // Whether the number format and the complexity allow the scenario (1 to 8).
    static bool scenarioAllowed(int scenario, qint32 numberFormat, qint32 complexity);
    // The dialog's rule on a set of option ints: scenarios the format or the
    // complexity rule out are cleared and, when none is left, scenario 3 is
    // switched on. True when something changed.
    static bool applyScenarioRule(std::vector<qint32>& values);

    static int sizeBoundOf(int position);
    int sizeBound() const;
    double randomValue(double limit) const;
    // A multiple of step from lo to hi.
    double stepValue(double lo, double hi) const;
    void drawCoefficients(double minX, double maxX, double minY, double maxY, double coefficientStep);
    MMathList answerText(double first, double second) const;

    // Fills the record, the body, the answer and the signature ints; false
    // when a scenario found no numbers within its bound.
    bool buildProblem(MMathList& body, MMathList& answer, qint32 signature[6]);
    void buildSumDifferenceProblem();
    bool buildCurrentProblem();
    void buildFundraiserProblem(qint32 signature[6]);
    void buildLandscapingProblem(qint32 signature[6]);
    void buildTicketProblem(qint32 signature[6]);
    void buildVanBusProblem(qint32 signature[6]);
    bool buildRoundTripProblem(qint32 signature[6]);
    void buildDigitProblem();

    // The question record of the question being built.
    double x = 0.0;
    double y = 0.0;
    double step = 1.0;
    double coefX1 = 0.0, coefY1 = 0.0, constant1 = 0.0;
    double coefX2 = 0.0, coefY2 = 0.0, constant2 = 0.0;
    bool firstIsMoney = false;
    bool secondIsMoney = false;
    CString unit1, unit2;
    CString label1, label2;
    CString personName, pronoun, possessivePronoun;
    CString personName2, pronoun2, possessivePronoun2;
    int scenario = 0;
    int complexity = 0;
    CString questionText;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void resetRecord();
    int drawScenario() const;
    bool drawWrongChoices(MExpQuestion& question) const;
    void drawCoefficientPair(double minX, double maxX, double minY, double maxY, double k);
    // The first two signature ints of the linear-system scenarios.
    void systemSignature(qint32 signature[6]) const;
    CString quantityOf(double coefficient, const CString& singular, const CString& plural) const;
};
