#include "Topics/Trigonometry/MTrigChoices.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Printable/MMathList.h"
#include "Common/Printable/MMathObject.h"

bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& draw, int firstPlace)
{
    for (int place = firstPlace; place < 5; ++place) {
        bool taken = false;
        for (int tries = 0; tries < bound && !taken; ++tries) {
            if (set.stopRequested())
                return false;
            const MMathList wrong = draw();
            if (wrong.count() == 0)
                return false;
            taken = question.setChoiceList(place, wrong, false);
        }
        if (!taken)
            return false;
    }
    return true;
}

void offerTextChoices(MExpQuestion& question, std::initializer_list<const char*> texts)
{
    int place = 1;
    for (const char* text : texts)
        if (question.setChoice(place, MMathObject(text), false))
            ++place;
}
