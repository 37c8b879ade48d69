#pragma once

// The assignment as the online classroom receives it, in JSON:
//   {"courseId", "title", "worksheet" (the canonical worksheet bytes, Base64),
//    "sets": [{"className", "topic", "product", "settings" (Base64),
//              "directions", "maxChoices", "greatestInteger", "combinatorics",
//              "vectorVariables", "figures", "noneOfThese", "units",
//              "variablePreference", "customDirections",
//              "questions": [question], "additionalQuestions": [question]}]}
// A question is {"idConsts" (Base64), "answerIndex", "modifiedByUser",
// "choicesDistinct", "body"?, "choices": [part], "variants"?: {"freeResponse",
// "freeResponseWithAnswer", "multipleChoice", "multipleChoiceWithAnswer"}};
// a part is {"text": web text} or {"picture": its identity in hexadecimal},
// the picture itself going in the upload.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "Common/Document/MVeltraQuestionContent.h"
#include "Common/Document/MVeltraQuestionSetRecord.h"

// One set as exported: its record, its questions and the extra questions
// made for the platform.
struct MVeltraExportedSet
{
    std::unique_ptr<MVeltraQuestionSetRecord> record;
    std::vector<std::unique_ptr<MVeltraQuestionContent>> questions;
    std::vector<std::unique_ptr<MVeltraQuestionContent>> additional;
};

QJsonObject veltraPartJson(const MVeltraContentPart& part);
QJsonObject veltraQuestionJson(const MVeltraQuestionContent& content);
QJsonObject veltraSetJson(const MVeltraExportedSet& set);

// Every part of a question, for the picture upload and the identical-question
// check.
std::vector<const MVeltraContentPart*> veltraPartsOf(const MVeltraQuestionContent& content);
// A digest of everything a question shows: equal for identical questions.
QByteArray veltraContentDigest(const MVeltraQuestionContent& content);
