#include "Common/Document/MVeltraQuestionContent.h"

#include <QtEndian>

MVeltraQuestionContent::MVeltraQuestionContent() = default;

MVeltraQuestionContent::~MVeltraQuestionContent() = default;

void MVeltraQuestionContent::setIdConsts(const qint32 values[6])
{
    m_idConsts = QByteArray(6 * 4, '\0');
    for (int i = 0; i < 6; ++i)
        qToBigEndian<qint32>(values[i], m_idConsts.data() + 4 * i);
}

bool MVeltraQuestionContent::setChoice(int index, std::unique_ptr<MVeltraContentPart> part)
{
    if (index < 0 || index >= maxChoices)
        return false;
    m_choices[size_t(index)] = std::move(part);
    return true;
}

const MVeltraContentPart* MVeltraQuestionContent::choice(int index) const
{
    if (index < 0 || index >= maxChoices)
        return nullptr;
    return m_choices[size_t(index)].get();
}

int MVeltraQuestionContent::choiceCount() const
{
    int count = 0;
    while (count < maxChoices && m_choices[size_t(count)])
        ++count;
    return count;
}

int MVeltraQuestionContent::variantIndex(bool freeResponse, bool withAnswer)
{
    return (freeResponse ? 0 : 2) + (withAnswer ? 1 : 0);
}

void MVeltraQuestionContent::setVariantPart(std::unique_ptr<MVeltraContentPart> part, bool freeResponse,
                                            bool withAnswer)
{
    m_variants[size_t(variantIndex(freeResponse, withAnswer))] = std::move(part);
}

const MVeltraContentPart* MVeltraQuestionContent::variantPart(bool freeResponse, bool withAnswer) const
{
    return m_variants[size_t(variantIndex(freeResponse, withAnswer))].get();
}

bool MVeltraQuestionContent::hasVariants() const
{
    for (const auto& part : m_variants) {
        if (part)
            return true;
    }
    return false;
}

void MVeltraQuestionContent::deleteImages()
{
    for (auto& part : m_choices)
        if (part)
            part->deleteImage();
    for (auto& part : m_variants)
        if (part)
            part->deleteImage();
    if (m_body)
        m_body->deleteImage();
}
