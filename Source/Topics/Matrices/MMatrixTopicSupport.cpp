#include "Topics/Matrices/MMatrixTopicSupport.h"

#include "Common/Document/MExpQuestion.h"
#include "Common/Document/MGenerator.h"
#include "Common/Printable/MMathList.h"

bool fillWrongChoices(const MGenerator& generator, MExpQuestion& question,
                      const std::function<MMathList()>& draw, int tries)
{
    for (int index = 1; index < 5; ++index) {
        bool accepted = false;
        for (int attempt = 0; attempt < tries && !accepted; ++attempt) {
            if (generator.stopRequested())
                return false;
            accepted = question.setChoiceList(index, draw(), false);
        }
        if (!accepted)
            return false;
    }
    return true;
}
