#pragma once

// Mixture word problems: two ingredients, each holding a share of one
// substance (solutions, metals, juices, soils, nut mixes) or each with a price
// per unit (goods). A question asks for the mixture's concentration or price,
// one amount, one ingredient's concentration or price, or both amounts.

#include <memory>
#include <vector>

#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MMathList;

namespace Ui {
class MMixtureOptions;
}

class MMixtureOptions : public MClassicFormOptions<Ui::MMixtureOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MMixtureGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MMixtureGenerator)

public:
    // Field order is the stored order: the amount kind (kind 1) comes before
    // the mixture-concentration kind (kind 0).
    enum Option {
        optMultipleChoice,
        optNumberFormat,
        optKindAmount,
        optKindMixture,
        optKindRate,
        optKindTwoAmounts,
        optPure,
        optChemistry,
        optMetals,
        optJuices,
        optDirt,
        optNuts,
        optCost,
        optionCount
    };
    enum { kindCode = 202 };
    enum Scenario { chemistry = 1, metals = 2, juices = 3, dirt = 4, nuts = 5, cost = 11 };

    MMixtureGenerator();

    MQuestion* generateQuestion() override;

    // The option that enables a problem kind (0 to 3) or a scenario code.
    static int kindOption(int kind);
    static int scenarioOption(int scenarioCode);
    // The dialog's rule: at least one kind and one scenario stay on. Returns
    // true when it had to switch one on.
    static bool keepOneKindAndScenario(std::vector<qint32>& values);

    bool buildProblem(MMathList& body, MMathList& answer, qint32 signature[6]);
    void drawQuantities(double minAmount, double maxAmount, double minRate, double maxRate,
                        double fixedRate2);
    MMathList answerText(double value1, double value2) const;
    void perturbAnswer(double& value1, double& value2) const;

    void buildChemistryProblem();
    void buildMetalProblem();
    void buildJuiceProblem();
    void buildDirtProblem();
    void buildNutProblem();
    void buildCostProblem();
    void goodsTable(CString& good1, CString& good2, CString& mixture, bool plural[3]);

    // The question record of the question being built.
    double amount1 = 0.0, amount2 = 0.0, totalAmount = 0.0;
    double rate1 = 0.0, rate2 = 0.0, mixRate = 0.0;
    double substance1 = 0.0, substance2 = 0.0, totalSubstance = 0.0;
    CString unit;
    CString answerLabel2;
    CString personName, pronoun, possessivePronoun;
    int problemKind = 0;
    int scenario = 0;
    CString questionText;
    double answer1 = 0.0, answer2 = 0.0;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    bool kindEnabled(int kind) const;
    bool scenarioEnabled(int scenarioCode) const;
    bool drawKindAndScenario();
    bool pureVariant() const;
    void deriveQuantities();
    bool acceptDraw(double minAmount, double maxAmount, double minRate, double maxRate, double fixedRate2,
                    bool integers);
    void drawDecimalValues(double minAmount, double maxAmount, double minRate, double maxRate);
    void drawIntegerValues(double minAmount, double maxAmount, double minRate, double maxRate);
    bool buildCleanValues(double minAmount, double maxAmount, double minRate, double maxRate,
                          double fixedRate2, bool integers);
    void exchangeIngredients();
    CString possessiveSuffix() const;
    void keepKeyForm(double& value1, double& value2) const;
    void pairInKeyForm(double& value1, double& value2) const;
};
