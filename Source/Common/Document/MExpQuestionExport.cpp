// The content record of a question for the online platform: its choices as
// web text or pictures, and its body, or pictures of the whole question in the
// four ways a student may see it when the question holds graphs or figures.

#include <algorithm>

#include <QSet>

#include "Common/Document/MExpQuestion.h"
#include "Common/Expression/MMathObject.h"
#include "Common/Document/MVeltraContentPart.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/Document/MVeltraQuestionContent.h"

namespace {

// Either notation will do; the part becomes a picture only when neither does.
constexpr int kEitherNotation = 2;

} // namespace

std::unique_ptr<MVeltraContentPart> MExpQuestion::exportVariant(int type, bool revealed, bool picture)
{
    questionType = type;
    answerRevealed = revealed ? 1 : 0;
    layoutValid = 0;
    if (picture)
        return std::make_unique<MVeltraContentPart>(std::make_unique<MVeltraImage>(*this));
    return std::make_unique<MVeltraContentPart>(body, kEitherNotation);
}

std::unique_ptr<MVeltraQuestionContent> MExpQuestion::exportContent()
{
    auto content = std::make_unique<MVeltraQuestionContent>();
    content->setIdConsts(signatureParams);
    content->setAnswerIndex(correctIndex);
    content->setModifiedByUser(modificationStatus != 1);

    const int shown = std::max(0, std::min(int(numChoicesShown), MVeltraQuestionContent::maxChoices));
    MMathList noneOfThese{MMathObject("None of these")};
    QSet<QByteArray> hashes;
    for (int i = 0; i < shown; ++i) {
        MMathList& source = i == choiceIsNoneOfThese ? noneOfThese : choices[i];
        auto part = std::make_unique<MVeltraContentPart>(source, kEitherNotation);
        hashes.insert(part->hash());
        content->setChoice(i, std::move(part));
    }
    content->setChoicesDistinct(hashes.size() == shown);

    const bool anyGraph = graph || numberLine || answerGraph;
    if (!anyGraph && !workShape && !multipleChoiceShape) {
        content->setBody(std::make_unique<MVeltraContentPart>(body, kEitherNotation));
        return content;
    }

    const qint32 keptType = questionType;
    const qint32 keptRevealed = answerRevealed;
    const qint32 keptLayoutValid = layoutValid;
    const MHitArea keptHitArea = hitArea;
    const bool freeResponsePicture = anyGraph || workShape;
    const bool revealedPicture = freeResponsePicture || !specialAnswer.isEmpty() || !body.canWriteMath(2);
    const bool choicePicture = anyGraph || multipleChoiceShape || alwaysShowWorkShape != 0;
    // A work shape shown in every form, with nothing that the answer or the
    // choices add, looks the same four times: one picture stands for all.
    const bool alike =
        !anyGraph && workShape && !answerShape && alwaysShowWorkShape != 0 && !multipleChoiceShape;

    std::unique_ptr<MVeltraContentPart> parts[4];
    parts[0] = exportVariant(freeResponseType, false, freeResponsePicture);
    if (!alike) {
        parts[1] = exportVariant(freeResponseType, true, revealedPicture);
        choicesHidden = true;
        parts[2] = exportVariant(multipleChoiceType, false, choicePicture);
        parts[3] = exportVariant(multipleChoiceType, true, choicePicture);
    }
    questionType = keptType;
    answerRevealed = keptRevealed;
    layoutValid = keptLayoutValid;
    hitArea = keptHitArea;
    choicesHidden = false;

    if (alike) {
        content->setBody(std::move(parts[0]));
        return content;
    }
    content->setVariantPart(std::move(parts[0]), true, false);
    content->setVariantPart(std::move(parts[1]), true, true);
    content->setVariantPart(std::move(parts[2]), false, false);
    content->setVariantPart(std::move(parts[3]), false, true);
    return content;
}
