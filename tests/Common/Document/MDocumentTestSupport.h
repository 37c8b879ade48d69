#pragma once

// Shared by the worksheet document tests: a fixture that answers the
// document's message boxes, the application's worksheet reset around every
// test, and small question sets of the test topic.

#include <memory>
#include <vector>

#include <QBuffer>
#include <QString>

#include <gtest/gtest.h>

#include "Common/Context/MAppContext.h"
#include "Common/Document/MDocument.h"
#include "Common/Document/MQuestion.h"
#include "Common/ObjectModel/MRandom.h"
#include "TestTopic.h"

struct ReportedMessage
{
    int kind;
    QString title;
    QString text;
};

// Questions measure themselves against the application's worksheet; a test
// that depends on its column count sets it for the test's span.
class WorksheetColumns
{
public:
    explicit WorksheetColumns(int n) : m_kept(appContext().document.numColumns)
    {
        appContext().document.numColumns = n;
    }
    ~WorksheetColumns() { appContext().document.numColumns = m_kept; }
    WorksheetColumns(const WorksheetColumns&) = delete;
    WorksheetColumns& operator=(const WorksheetColumns&) = delete;

private:
    qint32 m_kept;
};

class DocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (appContext().programInfo.title.isEmpty())
            appContext().programInfo.initialize();
        appContext().preferences.setDefaults();
        appContext().preferences.showReadOnlyNotice = 0;
        seedRandom(4242);
        MDocument::setMessageReporter([this](int kind, const QString& title, const QString& text) {
            messages.push_back({kind, title, text});
            return answer;
        });
        doc.reset();
    }
    void TearDown() override
    {
        MDocument::setMessageReporter(nullptr);
        // A test may have changed the preferences the reset takes its paper
        // and columns from; later tests measure against the defaults.
        appContext().preferences.setDefaults();
        doc.reset();
    }

    // A set of the test topic with n distinct questions of the given type.
    static TestTopic* makeSet(int n, int type = MQuestion::freeResponseType, int maxValue = 9)
    {
        auto* set = new TestTopic();
        set->maxValue = maxValue;
        set->optionsToDialog();
        for (int guard = 0; set->questionCount() < n && guard < 2000; ++guard) {
            MQuestion* question = set->makeQuestion();
            if (question)
                question->setQuestionType(type);
            if (!set->addQuestionIfUnique(question))
                delete question;
        }
        set->renumberQuestions();
        return set;
    }

    TestTopic* addSet(int n, int type = MQuestion::freeResponseType, int maxValue = 9)
    {
        TestTopic* set = makeSet(n, type, maxValue);
        set->setAnswersRevealed(doc.answersRevealed != 0);
        doc.sets.addTail(set);
        return set;
    }

    // Loads bytes into a worksheet that holds one set, is titled "Keep",
    // starts at 77 and stands upright; on failure that worksheet must be
    // exactly as it was.
    static bool loadIntoKeeper(const QByteArray& bytes, MDocument& keeper)
    {
        keeper.reset();
        keeper.heading.Title = "Keep";
        keeper.sets.addTail(makeSet(1));
        keeper.startNum = 77;
        keeper.setOrientation(0);
        QBuffer buffer;
        buffer.setData(bytes);
        return keeper.loadFromDevice(&buffer);
    }

    std::vector<ReportedMessage> messages;
    int answer = MDocument::answerYes;
    // The application's worksheet: questions measure themselves against its
    // columns and paper.
    MDocument& doc = appContext().document;
};
