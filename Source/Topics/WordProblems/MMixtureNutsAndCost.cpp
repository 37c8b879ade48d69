// The mixed-nuts scenario and the cost scenario of the mixture topic, with the
// table of goods that the cost problems mix.

#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Topics/WordProblems/MMixture.h"
#include "Topics/WordProblems/MMixtureText.h"

using namespace MixtureText;

namespace {

struct Goods
{
    const char* good1;
    const char* good2;
    // May hold "%s%s" for the person's name and its possessive suffix.
    const char* mixture;
    bool plural[3];
    double minAmount, maxAmount;
    double minPrice, maxPrice;
};

const Goods kGoods[12] = {
    {"brand X coffee", "brand Y coffee", "%s%s special coffee blend", {false, false, false}, 0.5, 14, 3, 25},
    {"arabica coffee beans",
     "robusta coffee beans",
     "%s%s Premium Coffee Blend",
     {true, true, false},
     0.5,
     14,
     4,
     14},
    {"Indonesian cinnamon", "Thai cinnamon", "Brand M Cinnamon", {false, false, false}, 0.5, 14, 9, 20},
    {"brand X sugar", "brand Y sugar", "generic sugar", {false, false, false}, 0.4, 20, 0.64, 5},
    {"bleached flour", "unbleached flour", "baking flour", {false, false, false}, 0.5, 16, 1.2, 8},
    {"walnuts", "peanuts", "mixed nuts", {true, true, true}, 0.5, 8, 2, 12},
    {"sliced peaches", "sliced bananas", "fruit salad", {true, true, false}, 0.5, 12, 2, 10},
    {"arugula", "spinach", "premium salad mix", {false, false, false}, 0.5, 12, 2, 6},
    {"copper", "tin", "bronze", {false, false, false}, 0.5, 12, 2, 10},
    {"cane molasses", "beet molasses", "%s%s Premium Molasses", {false, false, false}, 0.5, 12, 0.8, 4},
    {"soybean oil", "canola oil", "vegetable oil", {false, false, false}, 0.5, 15, 0.8, 4},
    {"peanuts", "spices", "%s%s Red Hot Peanuts", {true, true, true}, 0.5, 12, 0.8, 4},
};

constexpr int kBronzeRow = 9;

const char* verbFor(bool plural)
{
    return plural ? "cost" : "costs";
}

} // namespace

void MMixtureGenerator::buildNutProblem()
{
    const bool pure = pureVariant();
    drawQuantities(4, 20, 0.15, 0.75, pure ? 1 : -1);
    unit = weightUnit();
    const CString U = unit;
    const CString N = personName, P = pronoun, PP = possessivePronoun;
    const double q1 = amount1, q2 = amount2, T = totalAmount, r1 = pct(rate1), r2 = pct(rate2),
                 m = pct(mixRate);
    if (problemKind == 0) {
        if (pure && chance(50))
            questionText = text("%s mixed %g %s of peanuts with %g %s of mixed nuts containing %g%% peanuts.",
                                c(N), q2, c(U), q1, c(U), r1);
        else if (pure)
            questionText =
                text("%g %s of mixed nuts containing %g%% peanuts were mixed with %g %s of peanuts.", q1,
                     c(U), r1, q2, c(U));
        else
            questionText = text("%g %s of mixed nuts containing %g%% peanuts were mixed with %g %s of "
                                "another kind of mixed nuts that contain %g%% peanuts.",
                                q1, c(U), r1, q2, c(U), r2);
        questionText += chance(50) ? "  What percent of the new mixture is peanuts?"
                                   : "  Peanuts are what percent of the new mixture?";
        answer1 = mixRate;
    } else if (problemKind == 1) {
        if (!pure) {
            questionText = text("How many %s of mixed nuts that contain %g%% peanuts must %s add to %g %s of "
                                "mixed nuts that contain %g%% peanuts to make a mixture with %g%% peanuts?",
                                c(U), r1, c(N), q2, c(U), r2, m);
        } else if (chance(50)) {
            exchangeIngredients();
            questionText = text("How many %s of peanuts must %s add to %g %s of mixed nuts containing %g%% "
                                "peanuts to make a mixture with %g%% peanuts?",
                                c(U), c(N), amount2, c(U), pct(rate2), m);
        } else {
            questionText = text("How many %s of mixed nuts that contain %g%% peanuts must %s add to %g %s of "
                                "peanuts to make a mixture with %g%% peanuts?",
                                c(U), r1, c(N), q2, c(U), m);
        }
        answer1 = amount1;
    } else if (problemKind == 2) {
        if (pure)
            questionText = text("%s made a nut mixture that contains %g%% peanuts by mixing %g %s of mixed "
                                "nuts with %g %s of peanuts.  The mixed nuts contained what percent peanuts?",
                                c(N), m, q1, c(U), q2, c(U));
        else
            questionText = text("%s made a nut mixture that contains %g%% peanuts by mixing together %g %s "
                                "of mixed nuts that contain %g%% peanuts and %g %s of a different brand of "
                                "mixed nuts.  The second brand of mixed nuts contained what percent peanuts?",
                                c(N), m, q2, c(U), r2, q1, c(U));
        answer1 = rate1;
    } else {
        const bool brandX = chance(50);
        if (pure && brandX)
            questionText = text("Brand X sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make "
                                "their product they add peanuts to Brand A's mixed nuts which contain %g%% "
                                "peanuts.  How much of each do they combine?",
                                T, c(U), m, r1);
        else if (pure)
            questionText = text("%s sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make %s "
                                "product %s adds peanuts to Brand A's mixed nuts which contain %g%% peanuts. "
                                " How much of each does %s combine?",
                                c(N), T, c(U), m, c(PP), c(P), r1, c(P));
        else if (brandX)
            questionText =
                text("Brand X sells %g %s bags of mixed nuts that contain %g%% peanuts.  To make their "
                     "product they combine Brand A mixed nuts which contain %g%% peanuts and Brand B mixed "
                     "nuts which contain %g%% peanuts.  How much of each do they need to use?",
                     T, c(U), m, r1, r2);
        else
            questionText =
                text("Farmer %s%s Produce Stand sells %g %s bags of mixed nuts that contain %g%% peanuts.  "
                     "To make %s product %s combines Brand A mixed nuts which contain %g%% peanuts and Brand "
                     "B mixed nuts which contain %g%% peanuts.  How much of each does %s need to use?",
                     c(N), c(possessiveSuffix()), T, c(U), m, c(PP), c(P), r1, r2, c(P));
        answer1 = amount1;
        answer2 = amount2;
        unit = text("%s of Brand A", c(U));
        answerLabel2 = pure ? text("%s of peanuts", c(U)) : text("%s of Brand B", c(U));
    }
}

void MMixtureGenerator::goodsTable(CString& good1, CString& good2, CString& mixture, bool plural[3])
{
    const int row = randomInt(1, 12);
    const Goods& g = kGoods[row - 1];
    good1 = g.good1;
    good2 = g.good2;
    mixture = text(g.mixture, c(personName), c(possessiveSuffix()));
    for (int i = 0; i < 3; ++i)
        plural[i] = g.plural[i];
    drawQuantities(g.minAmount, g.maxAmount, g.minPrice, g.maxPrice, -1);
    // Bronze is mostly copper, the cheaper metal.
    for (int tries = 0; row == kBronzeRow && tries < maxRedraws && !stopRequested(); ++tries) {
        if (rate1 <= rate2 && amount1 / totalAmount >= 0.6)
            break;
        drawQuantities(g.minAmount, g.maxAmount, g.minPrice, g.maxPrice, -1);
    }
}

void MMixtureGenerator::buildCostProblem()
{
    CString G1, G2, X;
    bool plural[3] = {false, false, false};
    goodsTable(G1, G2, X, plural);
    const CString V1 = verbFor(plural[0]), V2 = verbFor(plural[1]), VX = verbFor(plural[2]);
    unit = weightUnit();
    const CString U = unit;
    const double q1 = amount1, q2 = amount2, T = totalAmount;
    const CString r1 = money(rate1), r2 = money(rate2), m = money(mixRate);
    if (problemKind == 0) {
        if (chance(50)) {
            const char* W = nearlyEqual(q1, 1.0, 4) ? "was" : "were";
            questionText =
                text("%g %s of %s which %s %s/%s %s combined with %g %s of %s which %s %s/%s.  Find the cost "
                     "per %s of the mixture.",
                     q1, c(U), c(G1), c(V1), c(r1), c(U), W, q2, c(U), c(G2), c(V2), c(r2), c(U), c(U));
        } else {
            questionText = text("%g %s of %s was made by combining %g %s of %s which %s %s/%s with %g %s of "
                                "%s which %s %s/%s.  Find the cost per %s of the mixture.",
                                T, c(U), c(X), q1, c(U), c(G1), c(V1), c(r1), c(U), q2, c(U), c(G2), c(V2),
                                c(r2), c(U), c(U));
        }
        answer1 = mixRate;
    } else if (problemKind == 1) {
        questionText = text("How many %s of %s which %s %s/%s must be added to %g %s of %s which %s %s/%s to "
                            "make %s which %s %s/%s?",
                            c(U), c(G1), c(V1), c(r1), c(U), q2, c(U), c(G2), c(V2), c(r2), c(U), c(X), c(VX),
                            c(m), c(U));
        answer1 = amount1;
    } else if (problemKind == 2) {
        if (chance(50))
            questionText = text("What is the price per %s of %s if %g %s were mixed with %g %s of %s which "
                                "%s %s/%s to make %g %s of %s which %s %s/%s?",
                                c(U), c(G1), q1, c(U), q2, c(U), c(G2), c(V2), c(r2), c(U), T, c(U), c(X),
                                c(VX), c(m), c(U));
        else
            questionText = text("%g %s of %s were mixed with %g %s of %s which %s %s/%s to make %s which %s "
                                "%s/%s.  What is the price per %s of %s?",
                                q1, c(U), c(G1), q2, c(U), c(G2), c(V2), c(r2), c(U), c(X), c(VX), c(m), c(U),
                                c(U), c(G1));
        answer1 = rate1;
    } else {
        questionText = text("%s which %s %s/%s %s made by combining %s which %s %s/%s with %s which %s "
                            "%s/%s.  Find the number of %s of %s and %s required to make %g %s of %s.",
                            c(capitalizeFirst(X)), c(VX), c(m), c(U), plural[2] ? "are" : "is", c(G1), c(V1),
                            c(r1), c(U), c(G2), c(V2), c(r2), c(U), c(U), c(G1), c(G2), T, c(U), c(X));
        answer1 = amount1;
        answer2 = amount2;
        unit = text("%s of %s", c(U), c(G1));
        answerLabel2 = text("%s of %s", c(U), c(G2));
    }
}
