#pragma once

// Writing logarithms in terms of others: the logarithms of three integers to
// one base are given as rough decimals or as letters, and the logarithm of a
// product, quotient or power of them is to be written with the properties of
// logarithms. Wrong choices are the slips students make (the target valued
// with a calculator, the template valued on the givens as numbers) and the
// answers of other targets, in which the logarithm of the base counts as the
// base itself.

#include <array>
#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

namespace Ui {
class MLogGameOptions;
}

class MLogGameOptions : public MClassicFormOptions<Ui::MLogGameOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;
};

class MLogGameGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MLogGameGenerator)

public:
    enum Option { optMultipleChoice, optBase, optGivenKind, optNumOperations, optUseBaseFactor, optionCount };
    enum Base { base10, anyBase };
    enum GivenKind { approximations, letters };
    enum { kindCode = 349 };

    MLogGameGenerator();

    MQuestion* generateQuestion() override;

    // The template of a row (from 1) of the table of the number of operations
    // over the placeholders p, q, r, s, t; invalid for a row the table lacks.
    static MExpression templateRow(int numOperations, int row, const MExpression& p, const MExpression& q,
                                   const MExpression& r, const MExpression& s, const MExpression& t);

    // The drawn base, the number of givens (3, or 4 with the base as the
    // fourth), the givens and the value of each one's logarithm.
    int base = 10;
    int givenCount = 3;
    int givens[4] = {0, 0, 0, 0};
    MExpression givenValues[4];
    // The current template, target logarithm and answer.
    MExpression pattern;
    MExpression target;
    MExpression answer;

private:
    bool drawGivens();
    bool drawGivensOnce();
    using Route = std::array<int, 4>;
    bool buildTarget(bool forKey);
    MExpression routeValue(const Route& route) const;
    bool shortestRoute(const Route& templateRoute, bool forKey);
    MMathList buildBody() const;
    MExpression templateOnValues() const;
    void findDependencies();
    bool alsoAnswers(const MExpression& candidate) const;
    void offer(MExpQuestion& question, int& next, const MExpression& candidate) const;
    void addTypicalMistakes(int& next, MExpQuestion& question);
    void addOtherTargetChoices(int& next, MExpQuestion& question);
    void setTexts(MExpQuestion& question);

    MExpression m_placeholders[4];
    // The question's answer, and the integer relations among the givens'
    // logarithms (k_j with the product of given j to the power k_j equal to
    // 1): each one gives the target another correct form.
    MExpression m_key;
    std::vector<std::array<int, 4>> m_dependencies;
};
