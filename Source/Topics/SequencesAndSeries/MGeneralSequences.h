#pragma once

// General sequences: an arithmetic, a geometric or another sequence given by
// its first five terms, its explicit or its recursive formula, and one thing
// asked about it (its kind, the first four or the next three terms, the 10th
// term, or one of its formulas).

#include <memory>
#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/Expression/MEquation.h"
#include "Topics/MClassicTopic.h"
#include "Topics/MTopicRegistration.h"
#include "Topics/SequencesAndSeries/MArithmeticSequence.h"
#include "Topics/SequencesAndSeries/MGeometricSequence.h"

class MMathList;

namespace Ui {
class MGeneralSequencesOptions;
}

class MGeneralSequencesOptions : public MClassicFormOptions<Ui::MGeneralSequencesOptions>
{
    Q_OBJECT

public:
    using MClassicFormOptions::MClassicFormOptions;

protected:
    MAfterRules applyDialogRules() override;
};

class MGeneralSequencesGenerator : public MClassicGenerator
{
    PLETHIC_TOPIC_CLASS(MGeneralSequencesGenerator)

public:
    enum Option { optMultipleChoice, optGiven, optRecursiveForm, optQuestionKind, optionCount };
    enum Kind { kindClassify, kindFirstFour, kindNextThree, kindTenthTerm, kindExplicit, kindRecursive };
    enum SequenceType { arithmeticType, geometricType, neitherType };
    enum { kindCode = 358 };

    MGeneralSequencesGenerator();
    ~MGeneralSequencesGenerator() override;

    MQuestion* generateQuestion() override;

    // The dialog's rules on the option ints: with a formula given the kinds
    // that would show it, or the next three terms, become the 10th term; with
    // the terms given the first four terms become the next three. True when
    // something changed.
    static bool applyKindRules(std::vector<qint32>& values);

    // Work members of the question being built.
    MExpression terms[10];
    MEquation formula;
    int sequenceType = arithmeticType;
    MArithmeticSequence arithmetic;
    MGeometricSequence geometric;

private:
    int given() const { return m_current[optGiven]; }
    int kind() const { return m_current[optQuestionKind]; }
    bool forNextTerm() const { return m_current[optRecursiveForm] == 1; }
    bool explicitWanted() const { return given() == 1 || kind() == kindExplicit; }
    bool recursiveWanted() const { return given() == 2 || kind() == kindRecursive; }

    // The sequence of the drawn type with its ten terms and formula; count is
    // the number of terms a sequence of neither kind computes. False when no
    // geometric sequence stays within the size bound.
    bool buildSequence(int count);
    void buildNeither(int count);
    void rebuildFormula();
    void computeTerms();
    MMathList makeGivenList() const;
    MMathList makeAnswer() const;
    MMathList makeRecursiveDefinition() const;
    MMathList makeWrongChoice();
    void setTexts(MExpQuestion& question);

    std::vector<qint32> m_current;
};
