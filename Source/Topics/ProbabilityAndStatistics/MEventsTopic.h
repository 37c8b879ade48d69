#pragma once

// The frame of the two topics on a pair of events A and B: options that
// start with the question type, the number format, the notation and the
// problem kind; a dialog whose rule boxes stay usable only for the kinds
// that read them; and the assembly of a question from one drawn problem,
// whose wrong choices are the answers of new problems of the same kind (or,
// for a "determine" question, the other of the two words).

#include <QtGlobal>

#include "Common/Expression/MMathList.h"
#include "Topics/MClassicTopic.h"

#include "Common/Expression/MExpression.h"
#include "Topics/ProbabilityAndStatistics/MProbabilityEvents.h"

// The body of one problem as its statements are given or asked; the value of
// the statement asked is kept.
class MProblemBody
{
public:
    MProblemBody(const MProbabilityEvents& events, MMathList& body) : m_events(events), m_body(body) {}

    void give(MProbabilityEvents::Statement which);
    void ask(MProbabilityEvents::Statement which);

    MExpression asked;

private:
    const MProbabilityEvents& m_events;
    MMathList& m_body;
};

// With a signature to fill: the problem's case and the hashes of P(A), P(B)
// and P(A and B) as its ints 0 to 3.
void writeEventsSignature(qint32* signature, int problemCase, const MProbabilityEvents& events);

class MEventsOptions : public MClassicOptions
{
    Q_OBJECT

public:
    enum { optProblemKind = 3 };

protected:
    MEventsOptions(const MOptionTable& table, QWidget* parent);

    // The dialog rule of the event topics: for kind 2 the rule boxes are
    // cleared and disabled; otherwise they are enabled and, when none is
    // checked, the first is checked.
    void keepRuleBoxes(const char* const* names, const int* options, int count);
};

class MEventsGenerator : public MClassicPoolGenerator
{
public:
    enum { optMultipleChoice = 0, optUseDecimals = 1, optNotation = 2, optProblemKind = 3 };

    struct Texts
    {
        const char* directions;
        const char* title;
    };

    // Draws one problem: its statements appended to body, its answer in
    // answer, the six signature ints when signature is given (a draw for a
    // wrong choice passes none). Returns the relation of the events.
    virtual int buildProblem(MMathList& body, MMathList& answer, qint32* signature) = 0;

protected:
    explicit MEventsGenerator(const MOptionTable& table);

    // The answer of a "determine" question for the other relation.
    virtual MMathList otherAnswer(int relation) const = 0;

    // The value as an answer: the exact value, or the decimal of its double.
    MMathList valueAnswer(const MExpression& value) const;
    // A new record for the relation, with the options' format and notation.
    MProbabilityEvents events(int relation) const;
    // A complement (or union) draw: only when the option is set, then
    // chance(percent).
    bool optionalChance(int option, int percent) const;

    // The question from one problem: its texts by kind (other kinds leave
    // the texts as they are), two choices for kind 0, else four wrong
    // choices from new problems; null when a bound is reached.
    MQuestion* assemble(int kindCode, const Texts texts[3]);
};
