#include "Topics/MWrongChoiceDraws.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Printable/MMathList.h"

bool fillWrongChoices(MExpQuestion& question, const MGenerator& set, int bound,
                      const std::function<MMathList()>& candidate)
{
    for (int i = 1; i < 5; ++i) {
        bool placed = false;
        for (int tries = 0; tries < bound && !placed && !set.stopRequested(); ++tries)
            placed = question.setChoiceList(i, candidate(), false);
        if (!placed)
            return false;
    }
    return true;
}
