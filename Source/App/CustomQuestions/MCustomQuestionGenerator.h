#pragma once

// MCustomQuestionGenerator: a question set holding one question that the
// teacher wrote in the custom question editor. The question's texts, type and
// graphs are the set's options (MCustomQuestionContent), so the set stores
// them and every question it makes is that one question. The class lives in
// the shell's library; its registry record holds its place in the shared
// class list and receives the creation function from
// registerCustomQuestionClasses.

#include <memory>

#include <QPointer>

#include "App/CustomQuestions/MCustomQuestionContent.h"
#include "Common/Document/MGenerator.h"

class MCustomQuestionOptions;
class MExpQuestion;

class MCustomQuestionGenerator : public MGenerator
{
public:
    static constexpr qint32 topicSchema = 1;

    MCustomQuestionGenerator();
    ~MCustomQuestionGenerator() override;

    static CObject* createObject() { return new MCustomQuestionGenerator; }
    // The placed record "MCustomQuestionGenerator" (null before registration).
    static CRuntimeClass* classRecord();
    CRuntimeClass* getRuntimeClass() const override;

    // After MGenerator's part: the content's record (schema 1).
    void serialize(CArchive& ar) override;
    MQuestion* generateQuestion() override;
    void optionsToDialog() override;
    void dialogToOptions() override;
    // The editor, made on first use; worker copies never make one.
    MCustomQuestionOptions* editor();
    // A custom set always holds one question.
    int queryOptionsAndGenerate(bool editing, bool showAddContinue, int count,
                                const CString& buttonText) override;
    void setQuestionType(int type) override;

    // A text-only MExpQuestion (no graph, number line or work shape; body and
    // choices editable as text) can be opened in the editor.
    static bool canConvertQuestion(MQuestion* question);
    // Opens a convertible question in the editor as a custom question and,
    // when the teacher accepts, writes the edited type, texts, choices and
    // number of shown choices back into it. False when cancelled or not
    // convertible; then the question is unchanged.
    static bool fromQuestion(MQuestion* question);
    // The content a question converts to: its text, its correct choice as the
    // answer, its other choices in order, its type.
    static MCustomQuestionContent contentOf(const MExpQuestion& question);

    MCustomQuestionContent content;

private:
    // Writes the edited type, texts and choices into a converted question;
    // what the teacher left alone stays as the topic made it.
    static void applyEdits(MExpQuestion& target, const MCustomQuestionContent& original,
                           MCustomQuestionContent& now);

    // A topic's question opened in the editor: the question as the page has
    // it, and the content it converted to.
    struct Converting
    {
        std::unique_ptr<MExpQuestion> question;
        MCustomQuestionContent original;
    };

    QPointer<MCustomQuestionOptions> m_editor;
    // Set while a topic's question is converted: the preview then shows what
    // OK would write back into it, in the page's order. Never stored.
    std::unique_ptr<Converting> m_converting;
};

// Installs the creation function of the custom question set into its record;
// called first thing in main (after the topics) and by tests. Idempotent;
// true when the record exists.
bool registerCustomQuestionClasses();
