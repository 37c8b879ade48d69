#include "Online/MVeltraAssignmentJson.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include "Common/Document/MVeltraContentPart.h"
#include "Common/Document/MVeltraImage.h"
#include "Common/Document/MVeltraQuestionContent.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"

namespace {

QString text(const CString& value)
{
    return value.toQString();
}

QJsonArray questionsJson(const std::vector<std::unique_ptr<MVeltraQuestionContent>>& questions)
{
    QJsonArray out;
    for (const auto& question : questions)
        out.append(veltraQuestionJson(*question));
    return out;
}

} // namespace

QJsonObject veltraPartJson(const MVeltraContentPart& part)
{
    if (part.isPicture())
        return {{QStringLiteral("picture"), QString::fromLatin1(part.hash().toHex())}};
    return {{QStringLiteral("text"), text(part.text())}};
}

QJsonObject veltraQuestionJson(const MVeltraQuestionContent& content)
{
    QJsonObject out{{QStringLiteral("idConsts"), QString::fromLatin1(content.idConsts().toBase64())},
                    {QStringLiteral("answerIndex"), content.answerIndex()},
                    {QStringLiteral("modifiedByUser"), content.modifiedByUser()},
                    {QStringLiteral("choicesDistinct"), content.choicesDistinct()}};
    if (content.body())
        out.insert(QStringLiteral("body"), veltraPartJson(*content.body()));
    QJsonArray choices;
    for (int i = 0; i < content.choiceCount(); ++i)
        choices.append(veltraPartJson(*content.choice(i)));
    out.insert(QStringLiteral("choices"), choices);
    if (content.hasVariants()) {
        QJsonObject variants;
        const struct
        {
            const char* name;
            bool freeResponse;
            bool withAnswer;
        } forms[] = {{"freeResponse", true, false},
                     {"freeResponseWithAnswer", true, true},
                     {"multipleChoice", false, false},
                     {"multipleChoiceWithAnswer", false, true}};
        for (const auto& form : forms)
            if (const MVeltraContentPart* part = content.variantPart(form.freeResponse, form.withAnswer))
                variants.insert(QLatin1String(form.name), veltraPartJson(*part));
        out.insert(QStringLiteral("variants"), variants);
    }
    return out;
}

QJsonObject veltraSetJson(const MVeltraExportedSet& set)
{
    const MVeltraQuestionSetRecord& r = *set.record;
    return {{QStringLiteral("className"), text(r.className())},
            {QStringLiteral("topic"), text(r.topicName())},
            {QStringLiteral("product"), text(r.sourceProductName())},
            {QStringLiteral("settings"), QString::fromLatin1(r.settingsBytes().toBase64())},
            {QStringLiteral("directions"), text(r.directions())},
            {QStringLiteral("maxChoices"), r.maxChoicesShown()},
            {QStringLiteral("greatestInteger"), r.usesGreatestInteger()},
            {QStringLiteral("combinatorics"), r.usesCombinatorics()},
            {QStringLiteral("vectorVariables"), r.usesVectorVariables()},
            {QStringLiteral("figures"), r.usesFigures()},
            {QStringLiteral("noneOfThese"), r.noneOfTheseUse()},
            {QStringLiteral("units"), r.units()},
            {QStringLiteral("variablePreference"), r.usesVariablePreference()},
            {QStringLiteral("customDirections"), r.customDirections()},
            {QStringLiteral("questions"), questionsJson(set.questions)},
            {QStringLiteral("additionalQuestions"), questionsJson(set.additional)}};
}

std::vector<const MVeltraContentPart*> veltraPartsOf(const MVeltraQuestionContent& content)
{
    std::vector<const MVeltraContentPart*> parts;
    if (content.body())
        parts.push_back(content.body());
    for (int i = 0; i < content.choiceCount(); ++i)
        parts.push_back(content.choice(i));
    for (bool freeResponse : {true, false})
        for (bool withAnswer : {false, true})
            if (const MVeltraContentPart* part = content.variantPart(freeResponse, withAnswer))
                parts.push_back(part);
    return parts;
}

QByteArray veltraContentDigest(const MVeltraQuestionContent& content)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const MVeltraContentPart* part : veltraPartsOf(content)) {
        digest.addData(part->hash());
        digest.addData("|", 1);
    }
    return digest.result();
}
