// The six scenario builders of the mixture topic: vocabulary, units, the
// ranges of the quantities, the question sentences and the correct answers.

#include "Common/Context/MAppContext.h"
#include "Common/ObjectModel/MNumberTheory.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/ObjectModel/MTextUtils.h"
#include "Common/Toolkit/MVocabulary.h"
#include "Common/Toolkit/MAngleNotation.h"
#include "Topics/WordProblems/MMixture.h"
#include "Topics/WordProblems/MMixtureText.h"

using namespace MixtureText;

void MMixtureGenerator::buildChemistryProblem()
{
    unit = randomVolumeUnit();
    const bool pure = pureVariant();
    drawQuantities(0.5, 12, 0.01, 0.9, pure ? 0 : -1);
    static const char* const kSubstances[4][2] = {
        {"acid", "an"}, {"saline", "a"}, {"sugar", "a"}, {"alcohol", "an"}};
    const int pick = randomInt(0, 3);
    const CString S = kSubstances[pick][0];
    const CString A = kSubstances[pick][1];
    const CString U = unit;
    const CString N = personName, P = pronoun, Pc = capitalizeFirst(pronoun);
    const double q1 = amount1, q2 = amount2, T = totalAmount, r1 = pct(rate1), r2 = pct(rate2),
                 m = pct(mixRate);
    if (problemKind == 0) {
        if (pure)
            questionText = text("%g %s of a %g%% %s solution was mixed with %g %s of pure water.", q1, c(U),
                                r1, c(S), q2, c(U));
        else if (randomInt(1, 2) == 1)
            questionText = text("%g %s of a %g%% %s solution was mixed with %g %s of a %g%% %s solution.", q1,
                                c(U), r1, c(S), q2, c(U), r2, c(S));
        else
            questionText = text("%s %s solution was made by mixing %g %s of a %g%% %s solution and %g %s of "
                                "a %g%% %s solution.",
                                c(capitalizeFirst(A)), c(S), q1, c(U), r1, c(S), q2, c(U), r2, c(S));
        questionText += chance(50) ? "  What is the concentration of the mixture?"
                                   : "  Find the concentration of the new mixture.";
        answer1 = mixRate;
    } else if (problemKind == 1) {
        const bool shortForm = chance(50);
        if (pure && shortForm)
            questionText = text("How many %s of a %g%% %s solution must be mixed with %g %s of pure water to "
                                "make a %g%% solution?",
                                c(U), r1, c(S), q2, c(U), m);
        else if (pure)
            questionText = text("%s wants to make a %g%% %s solution.  %s has already poured %g %s of pure "
                                "water into a beaker.  How many %s of a %g%% %s solution must %s add to this "
                                "to create the desired mixture?",
                                c(N), m, c(S), c(Pc), q2, c(U), c(U), r1, c(S), c(P));
        else if (shortForm)
            questionText = text("How many %s of a %g%% %s solution must be mixed with %g %s of a %g%% %s "
                                "solution to make a %g%% solution?",
                                c(U), r1, c(S), q2, c(U), r2, c(S), m);
        else
            questionText = text("%s wants to make a %g%% %s solution.  %s has already poured %g %s of a %g%% "
                                "%s solution into a beaker.  How many %s of a %g%% %s solution must %s add "
                                "to this to create the desired mixture?",
                                c(N), m, c(S), c(Pc), q2, c(U), r2, c(S), c(U), r1, c(S), c(P));
        answer1 = amount1;
    } else if (problemKind == 2) {
        if (pure)
            questionText = text("%g %s of %s %s solution was mixed with %g %s of pure water to make a %g%% "
                                "%s solution.  Find the percent concentration of the first solution.",
                                q1, c(U), c(A), c(S), q2, c(U), m, c(S));
        else
            questionText = text("%g %s of %s %s solution was mixed with %g %s of a %g%% %s solution to make "
                                "a %g%% %s solution.  Find the percent concentration of the first solution.",
                                q1, c(U), c(A), c(S), q2, c(U), r2, c(S), m, c(S));
        answer1 = rate1;
    } else {
        if (pure)
            questionText = text("%s wants to make %g %s of a %g%% %s solution by mixing together a %g%% %s "
                                "solution and pure water.  How much of each solution must %s use?",
                                c(N), T, c(U), m, c(S), r1, c(S), c(P));
        else
            questionText = text("%s wants to make %g %s of a %g%% %s solution by mixing together a %g%% %s "
                                "solution and a %g%% %s solution.  How much of each solution must %s use?",
                                c(N), T, c(U), m, c(S), r1, c(S), r2, c(S), c(P));
        answer1 = amount1;
        answer2 = amount2;
        unit = text("%s of %g%% solution", c(U), r1);
        answerLabel2 = rate2 == 0 ? text("%s of pure water", c(U)) : text("%s of %g%% solution", c(U), r2);
    }
}

void MMixtureGenerator::buildMetalProblem()
{
    const bool pure = pureVariant();
    drawQuantities(0.5, 12, 0.01, 0.9, pure ? 1 : -1);
    unit = randomMassUnit();
    const CString M = randomMetal();
    const CString U = unit;
    const CString N = personName, P = pronoun, Pc = capitalizeFirst(pronoun);
    const double q1 = amount1, q2 = amount2, T = totalAmount, r1 = pct(rate1), r2 = pct(rate2),
                 m = pct(mixRate);
    if (problemKind == 0) {
        if (pure)
            questionText = text("A metal alloy weighing %g %s and containing %g%% %s is melted and mixed "
                                "with %g %s of pure %s.  What percent of the resulting alloy is %s?",
                                q1, c(U), r1, c(M), q2, c(U), c(M), c(M));
        else
            questionText =
                text("A metal alloy weighing %g %s and containing %g%% %s is melted and mixed with %g %s of "
                     "a different alloy which contains %g%% %s.  What percent of the resulting alloy is %s?",
                     q1, c(U), r1, c(M), q2, c(U), r2, c(M), c(M));
        answer1 = mixRate;
    } else if (problemKind == 1) {
        if (pure)
            questionText = text("How many %s of a metal containing %g%% %s must be combined with %g %s of "
                                "pure %s to form an alloy containing %g%% %s?",
                                c(U), r1, c(M), q2, c(U), c(M), m, c(M));
        else
            questionText = text("How many %s of a metal containing %g%% %s must be combined with %g %s of a "
                                "metal containing %g%% %s to form an alloy containing %g%% %s?",
                                c(U), r1, c(M), q2, c(U), r2, c(M), m, c(M));
        answer1 = amount1;
    } else if (problemKind == 2) {
        if (pure)
            questionText = text("%s created a metal containing %g%% %s by combining %g %s of pure %s with %g "
                                "%s of another metal.  What percent of the other metal was %s?",
                                c(N), m, c(M), q2, c(U), c(M), q1, c(U), c(M));
        else
            questionText = text("%s created a metal containing %g%% %s by combining two other metals.  One "
                                "of these other metals weighed %g %s and contained %g%% %s.  If the other "
                                "weighed %g %s, then what percent of it was %s?",
                                c(N), m, c(M), q2, c(U), r2, c(M), q1, c(U), c(M));
        answer1 = rate1;
    } else {
        if (pure)
            questionText = text(
                "A metallurgist needs to make %g %s of an alloy containing %g%% %s.  %s is going to melt and "
                "combine one metal that is %g%% %s with pure %s.  How much of each should %s use?",
                T, c(U), m, c(M), c(Pc), r1, c(M), c(M), c(P));
        else
            questionText = text("A metallurgist needs to make %g %s of an alloy containing %g%% %s.  %s is "
                                "going to melt and combine one metal that is %g%% %s with another metal that "
                                "is %g%% %s.  How much of each should %s use?",
                                T, c(U), m, c(M), c(Pc), r1, c(M), r2, c(M), c(P));
        answer1 = amount1;
        answer2 = amount2;
        unit = text("%s of %g%% %s", c(U), r1, c(M));
        answerLabel2 = rate2 == 1 ? text("%s of pure %s", c(U), c(M)) : text("%s of %g%% %s", c(U), r2, c(M));
    }
}

void MMixtureGenerator::buildJuiceProblem()
{
    const bool pure = pureVariant();
    drawQuantities(2, 10, 0.05, 0.6, pure ? 1 : -1);
    const CString J = pure ? (chance(50) ? "apple juice" : "grape juice") : "";
    unit = juiceUnit();
    const CString U = unit;
    const CString N = personName, PP = possessivePronoun;
    const double q1 = amount1, q2 = amount2, T = totalAmount, r1 = pct(rate1), r2 = pct(rate2),
                 m = pct(mixRate);
    if (problemKind == 0) {
        if (pure)
            questionText = text(
                "For %s birthday party %s mixed together %g %s of Brand A fruit punch and %g %s of %s.  If "
                "Brand A contains %g%% fruit juice, then what percent of the final mixture is fruit juice?",
                c(PP), c(N), q1, c(U), q2, c(U), c(J), r1);
        else
            questionText = text("For %s birthday party %s mixed together %g %s of Brand A fruit punch and %g "
                                "%s of Brand B.  Brand A contains %g%% fruit juice and Brand B contains %g%% "
                                "fruit juice.  What percent of the mixture is fruit juice?",
                                c(PP), c(N), q1, c(U), q2, c(U), r1, r2);
        answer1 = mixRate;
    } else if (problemKind == 1) {
        if (pure)
            questionText = text("How much of Brand A fruit punch (%g%% fruit juice) must be mixed with %g %s "
                                "of %s to create a mixture containing %g%% fruit juice?",
                                r1, q2, c(U), c(J), m);
        else
            questionText =
                text("How much of Brand A fruit punch (%g%% fruit juice) must be mixed with %g %s of Brand B "
                     "fruit punch (%g%% fruit juice) to create a mixture containing %g%% fruit juice?",
                     r1, q2, c(U), r2, m);
        answer1 = amount1;
    } else if (problemKind == 2) {
        if (pure)
            questionText =
                text("%s mixed together %g %s of Brand A fruit drink and %g %s of %s.  Find the percent of "
                     "fruit juice in Brand A if the mixture contained %g%% fruit juice.",
                     c(N), q1, c(U), q2, c(U), c(J), m);
        else
            questionText = text("%s mixed together %g %s of Brand A fruit drink and %g %s of Brand B fruit "
                                "drink which contains %g%% fruit juice.  Find the percent of fruit juice in "
                                "Brand A if the mixture contained %g%% fruit juice.",
                                c(N), q1, c(U), q2, c(U), r2, m);
        answer1 = rate1;
    } else {
        if (pure)
            questionText =
                text("%s asked you to make %g %s of fruit punch that contains %g%% fruit juice by mixing "
                     "together some Sweet Tropical Fruit Punch and some %s.  How much of each ingredient do "
                     "you need if the Sweet Tropical Fruit Punch contains %g%% juice?",
                     c(N), T, c(U), m, c(J), r1);
        else
            questionText = text("%s asked you to make %g %s of fruit punch that contains %g%% fruit juice by "
                                "mixing together some amount of Brand A fruit punch and some amount of Brand "
                                "B fruit punch.  Brand A contains %g%% fruit juice and Brand B contains %g%% "
                                "fruit juice.  How much of each do you need?",
                                c(N), T, c(U), m, r1, r2);
        answer1 = amount1;
        answer2 = amount2;
        if (rate2 == 1) {
            unit = text("%s fruit punch", c(U));
            answerLabel2 = text("%s %s", c(U), c(J));
        } else {
            unit = text("%s of Brand A", c(U));
            answerLabel2 = text("%s of Brand B", c(U));
        }
    }
}

void MMixtureGenerator::buildDirtProblem()
{
    const bool pure = pureVariant();
    drawQuantities(0.5, 10, 0.1, 0.6, pure ? 1 : -1);
    unit = dirtUnit();
    CString D = "sand";
    if (chance(33))
        D = "clay";
    else if (chance(50))
        D = "silt";
    const CString U = unit;
    const CString N = personName, PP = possessivePronoun;
    const double q1 = amount1, q2 = amount2, T = totalAmount, r1 = pct(rate1), r2 = pct(rate2),
                 m = pct(mixRate);
    if (problemKind == 0) {
        if (pure)
            questionText = text("%g %s of %s was mixed into %g %s of soil containing %g%% %s.  What is the "
                                "%s content of the mixture?",
                                q2, c(U), c(D), q1, c(U), r1, c(D), c(D));
        else
            questionText = text("%g %s of soil containing %g%% %s was mixed into %g %s of soil containing "
                                "%g%% %s.  What is the %s content of the mixture?",
                                q1, c(U), r1, c(D), q2, c(U), r2, c(D), c(D));
        answer1 = mixRate;
    } else if (problemKind == 1) {
        if (pure)
            questionText = text("How much %s do you need to add to %g %s of soil with %g%% %s in order to "
                                "make a soil with %g%% %s?",
                                c(D), q1, c(U), r1, c(D), m, c(D));
        else
            questionText = text("How much soil with %g%% %s do you need to add to %g %s of soil with %g%% %s "
                                "in order to make a soil with %g%% %s?",
                                r2, c(D), q1, c(U), r1, c(D), m, c(D));
        answer1 = amount2;
    } else if (problemKind == 2) {
        if (pure)
            questionText = text("%s and %s brother mixed together some soil and some %s to make %g %s of "
                                "soil with a %g%% %s content.  They used %g %s of %s and %g %s of a soil "
                                "they purchased.  What was the %s content of the soil they purchased?",
                                c(N), c(PP), c(D), T, c(U), m, c(D), q2, c(U), c(D), q1, c(U), c(D));
        else
            questionText =
                text("%s and %s brother mixed together two types of soil to make %g %s of soil with a %g%% "
                     "%s content.  They used %g %s of a soil with %g%% %s content and %g %s of another type "
                     "of soil.  What was the %s content of the second type of soil?",
                     c(N), c(PP), T, c(U), m, c(D), q2, c(U), r2, c(D), q1, c(U), c(D));
        answer1 = rate1;
    } else {
        if (pure)
            questionText = text("To build the garden of your dreams you need %g %s of soil containing %g%% "
                                "%s.  You have two types of soil you can combine to achieve this: soil with "
                                "%g%% %s and pure %s.  How much of each soil should you use?",
                                T, c(U), m, c(D), r1, c(D), c(D));
        else
            questionText = text("To build the garden of your dreams you need %g %s of soil containing %g%% "
                                "%s.  You have two types of soil you can combine to achieve this: soil with "
                                "%g%% %s and soil with %g%% %s.  How much of each soil should you use?",
                                T, c(U), m, c(D), r1, c(D), r2, c(D));
        answer1 = amount1;
        answer2 = amount2;
        unit = text("%s with %g%% %s", c(U), r1, c(D));
        answerLabel2 = rate2 == 1 ? text("%s of %s", c(U), c(D)) : text("%s with %g%% %s", c(U), r2, c(D));
    }
}
