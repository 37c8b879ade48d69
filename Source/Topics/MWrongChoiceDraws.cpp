#include "Topics/MWrongChoiceDraws.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Toolkit/MExpressionCompare.h"

namespace {

// Expressions, maybe with text between them.
bool ofExpressions(const MMathList& list)
{
    bool any = false;
    for (int k = 0; k < list.count(); ++k) {
        const int kind = list.itemAt(k)->kind();
        if (kind != MMathObject::kindExpression && kind != MMathObject::kindText)
            return false;
        any = any || kind == MMathObject::kindExpression;
    }
    return any;
}

} // namespace

bool drawWrongChoices(MExpQuestion& question, const std::function<bool()>& stop,
                      const std::function<MMathList()>& draw, const MWrongChoiceRule& rule)
{
    // Choices of expressions are told apart with each one simplified once;
    // others (figures, matrices, lines) are compared as the question compares
    // them, which costs no copies.
    const bool byValue = ofExpressions(question.choiceList(0));
    MDistinctChoices choices;
    for (int k = 0; byValue && k < rule.firstPlace; ++k)
        choices.admit(k, question.choiceList(k));
    auto offer = [&](int place, const MMathList& wrong) {
        if (!byValue)
            return question.setChoiceList(place, wrong, false);
        return choices.admit(place, wrong) && question.replaceChoice(place, wrong, false);
    };
    int tries = 0;
    for (int place = rule.firstPlace; place < 5;) {
        if (tries >= rule.bound || stop())
            return false;
        ++tries;
        const MMathList wrong = draw();
        if (wrong.isEmpty() && rule.emptyDraw == MWrongChoiceRule::emptyGivesUp)
            return false;
        if (wrong.isEmpty() && rule.emptyDraw == MWrongChoiceRule::emptySkipped)
            continue;
        if (rule.invalidSkipped && wrong.hasInvalidExpression())
            continue;
        if (offer(place, wrong)) {
            ++place;
            if (!rule.boundShared)
                tries = 0;
        }
    }
    return true;
}

bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& candidate)
{
    MWrongChoiceRule rule;
    rule.bound = bound;
    return drawWrongChoices(
        question, [&set] { return set.stopRequested(); }, candidate, rule);
}

bool fillWrongChoicesWithin(MExpQuestion& question, const MGenerator& set, int firstPlace, int bound,
                            const std::function<MMathList()>& candidate)
{
    MWrongChoiceRule rule;
    rule.bound = bound;
    rule.firstPlace = firstPlace;
    rule.boundShared = true;
    return drawWrongChoices(
        question, [&set] { return set.stopRequested(); }, candidate, rule);
}
