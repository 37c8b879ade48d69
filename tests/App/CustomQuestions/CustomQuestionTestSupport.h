#pragma once

// Shared by the custom question tests: the set's class registered, default
// preferences, the worksheet's messages recorded, and a custom question that
// uses every part of the stored form.

#include <ostream>

#include <QBuffer>
#include <QStringList>

#include "App/CustomQuestions/MCustomQuestionGenerator.h"
#include "App/Shell/MGlobalObject.h"
#include "App/Shell/ShellTestSupport.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/CArchive.h"
#include "ArchiveBytes.h"

inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.constData() << '"';
}

class CustomQuestionTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(registerCustomQuestionClasses());
        theApp().preferences.setDefaults();
        theApp().preferences.showReadOnlyNotice = 0;
        MDocument::setMessageReporter([this](int, const QString& title, const QString& text) {
            messages << title + QStringLiteral(": ") + text;
            return int(MDocument::answerNo);
        });
        theApp().document.reset();
    }

    void TearDown() override
    {
        MDocument::setMessageReporter({});
        theApp().document.reset();
        theApp().preferences.setDefaults();
        ShellTest::TearDown();
    }

    static MUserGraphElement* element(const char* command, qint32 colour = MUserGraphElement::defaultColour)
    {
        auto* made = new MUserGraphElement;
        made->command = command;
        made->colour = colour;
        return made;
    }

    // A multiple-choice question with a graph (and an answer overlay), a
    // graph on the answer and one on the second wrong choice.
    static MCustomQuestionContent sampleContent()
    {
        MCustomQuestionContent content;
        content.questionType = MGenerator::multipleChoiceType;
        content.questionText = "Which line is [y = 2x + 1]?";
        content.answerText = "The steep one";
        content.wrongChoices = {CString("[y = x]"), CString(""), CString("[y = -x + 1]")};
        MCustomGraph plane;
        plane.xMin = -5;
        plane.xMax = 5;
        plane.elements.add(element("(1, 3)"));
        plane.answerElements.add(element("y = 2x + 1", 0x000000CC));
        content.questionGraph = plane;
        MCustomGraph answer;
        answer.size = 1872;
        answer.elements.add(element("y = 2x + 1"));
        content.choiceGraphs[0] = answer;
        MCustomGraph wrong = answer;
        wrong.elements.elementAt(0)->command = "y = x";
        wrong.elements.elementAt(0)->width = 1.5;
        content.choiceGraphs[2] = wrong;
        return content;
    }

    static MCustomQuestionGenerator* makeSet(const MCustomQuestionContent& content)
    {
        auto* set = new MCustomQuestionGenerator;
        set->content = content;
        MQuestion* question = set->makeQuestion();
        if (question && !set->addQuestionIfUnique(question))
            delete question;
        set->renumberQuestions();
        return set;
    }

    static QByteArray stored(CObject& object)
    {
        return archiveBytes([&](CArchive& ar) { object.serialize(ar); });
    }

    static void load(CObject& object, QByteArray bytes)
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        object.serialize(ar);
        ar.close();
    }

    QStringList messages;
};
