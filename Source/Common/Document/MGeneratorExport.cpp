// The two copies of a set that leave the open worksheet: the summary the online
// platform receives and the read-only form a stored worksheet carries.

#include "Common/Document/MGeneratorExport.h"

#include <algorithm>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MGenerator.h"
#include "Common/Document/MQuestion.h"
#include "Common/Document/MReadOnlyGenerator.h"
#include "Common/Expression/MExpression.h"
#include "Common/Expression/MMathList.h"
#include "Common/Document/MVeltraContentPart.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"

namespace {

// What the questions of a set use, gathered in one pass.
struct QuestionUse
{
    int maxChoicesShown = 0;
    int withNoneOfThese = 0;
    int metric = 0;
    int imperial = 0;
    bool variablePreference = false;
    bool figures = false;
};

QuestionUse questionUseOf(const MGenerator& set)
{
    QuestionUse use;
    for (int i = 0; i < set.questionCount(); ++i) {
        const MQuestion* question = set.questionAt(i);
        use.maxChoicesShown = std::max(use.maxChoicesShown, int(question->numChoicesShown));
        if (question->choiceIsNoneOfThese >= 0)
            ++use.withNoneOfThese;
        if (question->preferenceUnits == MVeltraQuestionSetRecord::unitsMetric)
            ++use.metric;
        else if (question->preferenceUnits == MVeltraQuestionSetRecord::unitsImperial)
            ++use.imperial;
        if (question->preferenceVariablePreference != 0)
            use.variablePreference = true;
        if (question->containsFigure())
            use.figures = true;
    }
    return use;
}

int noneOfTheseUse(const QuestionUse& use, int count)
{
    if (use.withNoneOfThese == 0)
        return MVeltraQuestionSetRecord::noneOfTheseNever;
    return use.withNoneOfThese == count ? MVeltraQuestionSetRecord::noneOfTheseAlways
                                        : MVeltraQuestionSetRecord::noneOfTheseSometimes;
}

// An empty set counts as imperial, as the platform expects of a set that
// recorded nothing.
int unitsUse(const QuestionUse& use, int count)
{
    if (use.metric == count && count > 0)
        return MVeltraQuestionSetRecord::unitsMetric;
    if (use.imperial == count)
        return MVeltraQuestionSetRecord::unitsImperial;
    return MVeltraQuestionSetRecord::unitsEither;
}

} // namespace

bool directionsAsWebText(const MPrintable& parsed, const CString& source, CString& out)
{
    out = CString();
    if (veltraWebText(parsed, 2, out))
        return true;
    appContext().log.log(2, "%s - Can't convert to directions to MathJax: '%s'", "MGenerator::exportSummary",
                         source.constData());
    return false;
}

std::unique_ptr<MVeltraQuestionSetRecord> MGenerator::exportSummary()
{
    auto record = std::make_unique<MVeltraQuestionSetRecord>();
    record->setClassName(className());
    record->setSettingsBytes(settingsBytes());
    record->setTopicName(topicName());
    record->setSourceProductName(sourceProductName());

    const int count = questionCount();
    const QuestionUse use = questionUseOf(*this);
    record->setMaxChoicesShown(use.maxChoicesShown);
    record->setUsesGreatestInteger(anyQuestionContainsNodeKind(MExpression::kindGreatestInteger));
    record->setUsesCombinatorics(anyQuestionContainsNodeKind(MExpression::kindPermutations) ||
                                 anyQuestionContainsNodeKind(MExpression::kindCombinations));
    record->setUsesVectorVariables(anyQuestionContainsNodeKind(MExpression::kindVectorVariable));
    record->setUsesFigures(use.figures);
    record->setNoneOfTheseUse(noneOfTheseUse(use, count));
    record->setUnits(unitsUse(use, count));
    record->setUsesVariablePreference(use.variablePreference);
    record->setCustomDirections(getRuntimeClass()->className() == "MCustomQuestionGenerator" ||
                                (p_bUseCustomDirections != 0 && p_strCustomDirections != directions));

    const CString current = currentDirections();
    MMathList parsed;
    parsed.setText(current, 0, nullptr);
    CString webText;
    directionsAsWebText(parsed, current, webText);
    record->setDirections(webText);
    return record;
}

std::unique_ptr<MReadOnlyGenerator> MGenerator::makeReadOnlyCopy()
{
    return MReadOnlyGenerator::makeCopyOf(*this);
}
