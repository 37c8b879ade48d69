#pragma once

// MVeltraQuestionContent: what the online platform receives of one question:
// its identifying constants, the correct choice, whether a teacher changed it,
// its shown choices, and either one body or four variants (free response or
// multiple choice, each without and with the answer). It owns its parts.

#include <array>
#include <memory>

#include <QByteArray>

#include "Common/Document/MVeltraContentPart.h"

class MVeltraQuestionContent
{
public:
    static constexpr int maxChoices = 5;

    MVeltraQuestionContent();
    ~MVeltraQuestionContent();
    MVeltraQuestionContent(const MVeltraQuestionContent&) = delete;
    MVeltraQuestionContent& operator=(const MVeltraQuestionContent&) = delete;

    // The six values, each as a big-endian int32, kept as the "IdConsts" bytes.
    void setIdConsts(const qint32 values[6]);
    const QByteArray& idConsts() const { return m_idConsts; }

    void setAnswerIndex(int index) { m_answerIndex = index; }
    int answerIndex() const { return m_answerIndex; }
    void setModifiedByUser(bool modified) { m_modifiedByUser = modified; }
    bool modifiedByUser() const { return m_modifiedByUser; }
    void setChoicesDistinct(bool distinct) { m_choicesDistinct = distinct; }
    bool choicesDistinct() const { return m_choicesDistinct; }

    // Takes the part; an index outside 0..4 refuses it (the part is freed).
    bool setChoice(int index, std::unique_ptr<MVeltraContentPart> part);
    const MVeltraContentPart* choice(int index) const;
    // Choices set, counted from 0 up to the first one missing.
    int choiceCount() const;

    void setBody(std::unique_ptr<MVeltraContentPart> part) { m_body = std::move(part); }
    const MVeltraContentPart* body() const { return m_body.get(); }
    void setVariantPart(std::unique_ptr<MVeltraContentPart> part, bool freeResponse, bool withAnswer);
    const MVeltraContentPart* variantPart(bool freeResponse, bool withAnswer) const;
    bool hasVariants() const;
    // Frees the picture of every part once the pictures have been sent.
    void deleteImages();

private:
    static int variantIndex(bool freeResponse, bool withAnswer);

    QByteArray m_idConsts;
    int m_answerIndex = -1;
    bool m_modifiedByUser = false;
    bool m_choicesDistinct = false;
    std::array<std::unique_ptr<MVeltraContentPart>, maxChoices> m_choices;
    std::unique_ptr<MVeltraContentPart> m_body;
    std::array<std::unique_ptr<MVeltraContentPart>, 4> m_variants;
};
