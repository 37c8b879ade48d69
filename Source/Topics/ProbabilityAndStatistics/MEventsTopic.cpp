#include "Topics/ProbabilityAndStatistics/MEventsTopic.h"

#include <QAbstractButton>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MExpressionEvaluate.h"
#include "Common/ObjectModel/MRandom.h"
#include "Common/Expression/MMathObject.h"

void MProblemBody::give(MProbabilityEvents::Statement which)
{
    m_body.appendCopies(m_events.statement(which, 0));
}

void MProblemBody::ask(MProbabilityEvents::Statement which)
{
    m_body.appendCopies(m_events.statement(which, 1));
    asked = m_events.valueOf(which);
}

void writeEventsSignature(qint32* signature, int problemCase, const MProbabilityEvents& events)
{
    if (!signature)
        return;
    signature[0] = problemCase;
    signature[1] = events.valueA().hash();
    signature[2] = events.valueB().hash();
    signature[3] = events.valueAAndB().hash();
}

MEventsOptions::MEventsOptions(const MOptionTable& table, QWidget* parent) : MClassicOptions(table, parent) {}

void MEventsOptions::keepRuleBoxes(const char* const* names, const int* options, int count)
{
    const bool allowed = value(optProblemKind) != 2;
    bool anyChecked = false;
    for (int i = 0; i < count; ++i) {
        allowCheckBox(names[i], options[i], allowed);
        anyChecked = anyChecked || value(options[i]) != 0;
    }
    if (allowed && !anyChecked) {
        setValue(options[0], 1);
        if (auto* box = findChild<QAbstractButton*>(QString::fromLatin1(names[0])))
            box->setChecked(true);
    }
}

MEventsGenerator::MEventsGenerator(const MOptionTable& table) : MClassicPoolGenerator(table) {}

MMathList MEventsGenerator::valueAnswer(const MExpression& value) const
{
    if (option(optUseDecimals) == 0)
        return MMathList(MMathObject(value));
    double v = 0;
    evaluate(value, &v, 0, 0.0);
    return MMathList(MMathObject(MExpression(v)));
}

MProbabilityEvents MEventsGenerator::events(int relation) const
{
    return MProbabilityEvents(relation, option(optUseDecimals), option(optNotation), MExpression("A"),
                              MExpression("B"));
}

bool MEventsGenerator::optionalChance(int optionIndex, int percent) const
{
    return option(optionIndex) != 0 && chance(percent);
}

MQuestion* MEventsGenerator::assemble(int kindCode, const Texts texts[3])
{
    MMathList body;
    MMathList answer;
    qint32 signature[6] = {0, 0, 0, 0, 0, 0};
    clearCandidateChoices();
    const int relation = buildProblem(body, answer, signature);
    auto question = startQuestion(kindCode, signature, "");
    const int kind = option(optProblemKind);
    if (kind >= 0 && kind <= 2) {
        directions = texts[kind].directions;
        description = texts[kind].title;
    }
    question->setQuestion(body);
    question->setChoiceList(0, answer, true);
    if (kind == 0) {
        question->setNumChoices(2);
        question->setChoiceList(1, otherAnswer(relation), false);
        question->setNumChoicesShown(2);
    } else {
        // A kind the dialog cannot give has no answer, so every new problem
        // repeats the empty choice: the bound ends the search.
        for (int place = 1; place < 5; ++place) {
            bool taken = false;
            for (int tries = 0; !taken; ++tries) {
                if (tries >= maxRedraws || stopRequested())
                    return nullptr;
                MMathList scratchBody;
                MMathList scratchAnswer;
                buildProblem(scratchBody, scratchAnswer, nullptr);
                taken = question->setChoiceList(place, scratchAnswer, false);
            }
        }
    }
    finishQuestion(*question, true);
    return question.release();
}
