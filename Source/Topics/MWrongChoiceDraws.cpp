#include "Topics/MWrongChoiceDraws.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"

bool drawWrongChoices(MExpQuestion& question, const std::function<bool()>& stop,
                      const std::function<MMathList()>& draw, const MWrongChoiceRule& rule)
{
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
        if (question.setChoiceList(place, wrong, false)) {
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
