#pragma once

// What the arithmetic and the geometric sequences topics share: a sequence
// given in one of seven forms (four terms, explicit or recursive formula, two
// terms, or one term with the common difference or ratio) and up to eight
// asked parts, in the same option layout (the question type, the given form,
// the recursive form, then the topic's own fields, then the eight parts from
// "is it of this kind" to "the recursive formula"). The dialog rules, the
// given list, the answer lines with their labels, the texts and the choices
// are built here from the topic's words and its sequence record.

#include <vector>

#include "Common/Expression/MExpression.h"
#include "Common/ObjectModel/CString.h"
#include "Topics/MClassicTopic.h"

class MMathList;

// The eight parts in field order.
enum MSequencePart {
    partState,
    partCommon,
    partFirstFive,
    partNextThree,
    partFarTerm,
    partRandomTerm,
    partExplicit,
    partRecursive,
    sequencePartCount
};

// The words of one topic.
struct MSequenceTopicTexts
{
    // Directions prefixes and given titles, by given form.
    const char* prefixes[7];
    const char* givenTitles[7];
    // "arithmetic" or "geometric".
    const char* kindWord;
    // The phrase of each part in field order (none for the state part).
    const char* phrases[sequencePartCount];
    // The answer label of each part in field order (null: none).
    const char* labels[sequencePartCount];
    // "Arithmetic Seq.: " and "Arithmetic Sequences".
    const char* descriptionHead;
    const char* shortDescription;
    // The state part alone.
    const char* stateDirections;
    const char* stateDescription;
    const char* statePrompt;
    // "Not arithmetic".
    const char* notOfKind;
    // The letter of the common difference or ratio.
    char commonLetter;
};

// Whether the part can be asked about a sequence given in the form.
bool sequencePartAllowed(int part, int given);
// The dialog rules on the option ints: parts that do not apply are cleared,
// and with no part left the first allowed of the state, common and first
// five parts is set. True when something changed.
bool applySequencePartRules(std::vector<qint32>& values, int givenOption, int firstPart);

// The options generation reads (the dialog's working copy, or a copy's own
// without a dialog), each value outside its field's range replaced by the
// default, so a value no control can give never indexes a table.
std::vector<qint32> optionsInRange(const MClassicFrame& frame);

// The dialog of both topics: the given forms in the combo box and the rules.
class MSequenceTopicOptions : public MClassicOptions
{
    Q_OBJECT

public:
    MSequenceTopicOptions(const MOptionTable& table, int firstPart, QWidget* parent);

protected:
    // After setupUi: the given forms, then the frame's set-up.
    void finishSequenceSetUp(const char* const givenItems[7]);
    MAfterRules applyDialogRules() override;

private:
    int m_firstPart;
};

class MSequenceTopicGenerator : public MClassicGenerator
{
public:
    MQuestion* generateQuestion() override;

    // The options the question reads: the dialog's copy with its rules
    // applied, so a combination the dialog cannot give never reaches the
    // builders.
    qint32 part(int which) const;
    qint32 current(int option) const;

    // Work members of the question being built.
    bool notOfKind = false;
    MExpression terms[5];
    int partCount = 0;
    int givenIndex = 0;
    int secondIndex = 0;
    int askedIndex = 0;

protected:
    MSequenceTopicGenerator(const MOptionTable& table, const MSequenceTopicTexts& texts, int firstPart,
                            int kindCode);

    bool repairOptions(std::vector<qint32>& values) const override;

    // The draws of one question after countParts: the terms or the record and
    // the indexes; false gives the question up.
    virtual bool buildQuestionParts() = 0;
    virtual MExpression sequenceTerm(int k) const = 0;
    virtual MExpression commonValue() const = 0;
    virtual MMathList firstFourTerms() const = 0;
    virtual MMathList explicitLine() const = 0;
    virtual MMathList recursiveLine() const = 0;
    virtual qint32 sequenceHash() const = 0;
    // The record as if the drawn terms were of the kind, for the first wrong
    // choice of a question whose sequence is not.
    virtual void adoptDrawnTerms() = 0;
    virtual void perturbSequence() = 0;
    // The record before a near miss, put back when the miss is refused.
    virtual void keepSequence() = 0;
    virtual void restoreSequence() = 0;
    // The index of the 52nd or the 8th term.
    virtual int farIndex() const = 0;

    // Counts the parts asked and draws the "not of the kind" flag.
    void countParts();
    // The body: the sequence in its given form, and the asked term.
    MMathList givenList() const;
    MMathList answer() const;
    // Of the current record, the lines of the asked parts (not the state).
    MMathList answerLines() const;
    // The index of the first of the next three terms.
    int nextThreeStart() const;

    int given() const;
    bool stateAlone() const { return partCount == 1 && part(partState) != 0; }

private:
    void writeTexts(MExpQuestion& question);
    bool offerWrongChoices(MExpQuestion& question);

    const MSequenceTopicTexts& m_texts;
    int m_firstPart;
    int m_kindCode;
    std::vector<qint32> m_current;
};

// The topic generator over its sequence record (arithmetic or geometric):
// the terms, the first four terms, the hash and the near misses come from
// the record.
template <class Sequence> class MSequenceTopicOn : public MSequenceTopicGenerator
{
public:
    Sequence sequence;

protected:
    using MSequenceTopicGenerator::MSequenceTopicGenerator;

    MExpression sequenceTerm(int k) const override { return sequence.term(k); }
    MMathList firstFourTerms() const override { return sequence.firstFourTermsList(); }
    qint32 sequenceHash() const override { return sequence.signatureHash(); }
    void perturbSequence() override { sequence.perturb(); }
    void keepSequence() override { m_kept = sequence; }
    void restoreSequence() override { sequence = m_kept; }

private:
    Sequence m_kept;
};
