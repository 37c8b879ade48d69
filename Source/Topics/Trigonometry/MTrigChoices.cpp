#include "Topics/Trigonometry/MTrigChoices.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Expression/MMathList.h"
#include "Common/Expression/MMathObject.h"
#include "Topics/MWrongChoiceDraws.h"

bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& draw, int firstPlace)
{
    MWrongChoiceRule rule;
    rule.bound = bound;
    rule.firstPlace = firstPlace;
    rule.emptyDraw = MWrongChoiceRule::emptyGivesUp;
    return drawWrongChoices(
        question, [&set] { return set.stopRequested(); }, draw, rule);
}

void offerTextChoices(MExpQuestion& question, std::initializer_list<const char*> texts)
{
    int place = 1;
    for (const char* text : texts)
        if (question.setChoice(place, MMathObject(text), false))
            ++place;
}
