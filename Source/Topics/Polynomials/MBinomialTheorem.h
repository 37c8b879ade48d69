#pragma once

// The binomial theorem: a coefficient, a named term or the whole expansion of
// a power (A + B)ⁿ of a random binomial. Wrong choices take the neighbouring
// or the mirrored term, forget the binomial coefficient, use another row of
// Pascal's triangle, or walk away from the answer one random step at a time.

#include <memory>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"

class MExpQuestion;

namespace Ui {
class MBinomialTheoremOptions;
}

class MBinomialTheoremOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MBinomialTheoremOptions(const MOptionTable& table, QWidget* parent);
    ~MBinomialTheoremOptions() override;

public slots:
    // The two power lists never cross: raising the lowest power above the
    // highest drags the highest up with it, and the reverse.
    void OnCbnSelChangeMaxDegree();
    void OnCbnSelChangeMinDegree();

private:
    std::unique_ptr<Ui::MBinomialTheoremOptions> ui;
};

class MBinomialTheoremGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MBinomialTheoremGenerator)

public:
    enum Option {
        optMultipleChoice,
        optCoefficients,
        optExponentsInside,
        optDifference,
        optVariables,
        optComplexity,
        optMinDegree,
        optMaxDegree,
        optionCount
    };
    enum Complexity { findCoefficient, findTerm, findExpansion };
    enum { kindCode = 370 };
    // The power lists offer 2 to 7; the coefficient table and C(n, k) in 32
    // bits are made for those powers.
    enum { smallestPower = 2, largestPower = 7 };

    MBinomialTheoremGenerator();

    MQuestion* generateQuestion() override;

    // The power indexes generation uses: each within the lists, the lowest
    // never above the highest.
    void powerIndexes(int& lowest, int& highest) const;

    MExpression firstTerm;
    MExpression secondTerm;
    MExpression storedAnswer;
    int power = 2;
    int termNumber = 1;

protected:
    bool repairOptions(std::vector<qint32>& values) const override;

private:
    void buildQuestionParts(MMathList& body, MMathList& answer, qint32 signature[6]);
    bool drawBinomial();
    int randomCoefficient() const;
    MExpression expansionTerm(int k) const;
    MMathList buildBody() const;
    MMathList buildAnswer(int k, bool store);
    void addWrongAnswers(MExpQuestion& question, int& count);
    MExpression wrongExpansion(int mode) const;
    MMathList perturbedAnswer();
    CString setDirectionsAndPrompt();
};
